// Page editing of the report windows: the state of a mouse drag over a page (an input field's
// height, a table's column border, the page margins) and the hit tests of the handles. What
// the drag shows while it runs is kept here and drawn by the window's paint routine after the
// page, never painted straight onto the screen.
#pragma once

#include "platform/kern/geometrie.h"

#include <cstdint>

class TDC;

// Cursors of page editing (the platform shows its own shapes for them).
inline constexpr int IDC_GROESSE_NWSO = 32642; // north-west / south-east
inline constexpr int IDC_GROESSE_NOSW = 32643; // north-east / south-west
inline constexpr int IDC_GROESSE_WO = 32644;   // west-east
inline constexpr int IDC_GROESSE_NS = 32645;   // north-south
inline constexpr int IDC_VERWEIS = 24105;      // a table row that opens its editor

// One row of the envelope, component or area table on the shown page: the placed element it
// shows (number, and code 10 for a window, else the component kind); -5 where it shows none.
struct TZeilenverweis {
    int16_t Nummer = -5;
    int16_t Code = -5;
    bool Gueltig() const { return Nummer > -5 && Code >= -4; }
};
inline constexpr int kZeilenverweise = 64;

// What is being dragged and how it looks.
enum class TZiehart { Nichts, Eingabefeld, Spaltengrenze, Seitenrand };

struct TSeitenbearbeitung {
    int TrefferBlock = -1;   // selectable block hit by the last press
    int TrefferTabelle = -1; // table block hit by the last press
    int Grenze = -1;         // dragged column border (zone number)
    int GrenzBlock = -1;     // its block
    int UeberGrenze = -1;    // the border the mouse last passed over, and its block
    int UeberBlock = -1;
    int Randgriff = -1;      // margin handle hit
    bool RandZiehen = false; // margins are being dragged
    TRect Randgriffe[8];
    int Feldgriff = -1;     // input-field handle hit
    bool Bewegt = false;    // an input field's size changed
    bool Gedrueckt = false; // the button went down in page-edit mode and is not released
    TPoint Letzter;         // last mouse position, page units
    // The drag feedback in page units: the field's frame, the border's 2-unit band, or the
    // dragged page rectangle.
    TZiehart Ziehart = TZiehart::Nichts;
    TRect Rueckmeldung;

    // Back to the state of a fresh press.
    void Zuruecksetzen();
};

// The border-drag flag: one for all report windows.
extern int Spaltengrenzziehen;

// The eight margin handles of a page rectangle: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right (6 x 6 inside the corners), 4 top, 5 left, 6 bottom, 7 right (12-unit bands
// centred on the edges between the corners).
void RandgriffeBerechnen(const TRect& seite, TRect griffe[8]);
// The handle under a point, -1 none.
int RandgriffTreffer(const TRect griffe[8], const TPoint& p);
// The cursor of a margin handle.
int RandgriffCursor(int griff);

// The handle frame around an input field (framed, with grapples, 5 units thick): which of
// its nine places lies under the point: -1 outside, 0 top left, 1 top centre, 2 top right,
// 3 middle left, 4 inside, 5 middle right, 6 bottom left, 7 bottom centre, 8 bottom right.
int GriffrahmenTreffer(const TRect& block, const TPoint& p);
int GriffrahmenCursor(int griff);
// Draws the frame: the outline five units outside the block and the eight grapples.
void GriffrahmenZeichnen(TDC& dc, const TRect& block);
