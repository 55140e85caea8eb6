// The tree-list control: a list of rows in columns, each row on a level (0, 1, 2, ...) below
// the nearest row above it with a lower level, so that rows form a tree that folds up. The
// control is a child window reached by its id; the code drives it with the messages below
// (SendMessage / SendDlgItemMessage) or with the member functions of TBaumliste, which do the
// same. It tells its parent what the user did with WM_COMMAND (id, BLN_... code, control).
//
// Rows and columns count from 0; texts are Windows-1252. The control keeps every state (rows,
// levels, expansion, selection, caret, widths) itself; the parent decides what a request
// means: an expand request (BLN_AUFKLAPPEN_...) changes nothing until the parent toggles the
// row, a drag shows the cursor and takes the drop only as the parent answers in the drag
// record, and an in-place edit is the parent's own edit control laid over a cell.
#pragma once

#include "platform/kern/gdi.h"
#include "platform/qt/steuer.h"

#include <memory>
#include <string>
#include <vector>

// ---- Messages (wParam, lParam -> result) -------------------------------------------------
enum : UINT {
    // Rows.
    BLM_ZEILE_ANHAENGEN = 1029, // 0, text -> index of the new row (level 0)
    BLM_ZEILE_EINFUEGEN = 1031, // position (-1 appends), text -> index or -1
    BLM_EBENE_SETZEN = 1046,    // row, level -> 0 or -1
    BLM_ZEILE_LOESCHEN = 1044,  // row -> rows left, or -1 (only this row goes)
    BLM_ALLE_LOESCHEN = 1074,   // -> 0
    BLM_ZEILENZAHL = 1059,      // -> number of rows
    BLM_AUFGEKLAPPT = 1053,     // row -> nonzero when the row is expanded
    BLM_AUFKLAPPEN = 1054,      // row (-1 all), MAKELPARAM(1 expand / 0 collapse,
                                //   0x8000 also every row below it) -> 0 or -1
    // Cells. A text is a row's cells separated by tabs where a message takes a row's text.
    BLM_SPALTE_WAEHLEN = 1112,    // column (negative: the next text call does nothing)
    BLM_ZELLTEXT_LESEN = 1033,    // row, char buffer of BL_TEXT_MAX -> length or -1
    BLM_ZELLTEXT_LAENGE = 1034,   // row -> length of the cell text of the chosen column or -1
    BLM_ZELLTEXT_SETZEN = 1035,   // row, text -> 0 or -1
    BLM_UEBERSCHRIFT = 1037,      // 0, text: heading of the chosen column
    BLM_ZEILENKOPF = 1201,        // row, text: row-header text
    BLM_ZEILENKOPF_TITEL = 1172,  // 0, text: heading of the row-header column; shows the column
    BLM_ZEILENKOPF_BREITE = 1171, // width in pixels (0 hides the row-header column)
    BLM_ZELLE_SCHREIBEN = 1141,   // 0, TBaumZelle* -> 0 or -1
    BLM_ZELLE_LESEN = 1142,       // 0, TBaumZelle* (row and column set) -> 0 or -1
    // Selection and position.
    BLM_CARET_LESEN = 1056,      // -> caret row or -1
    BLM_MELDUNGSZEILE = 1057,    // -> row of the last notification or -1
    BLM_CARET_SETZEN = 1058,     // row -> row or -1
    BLM_AUSWAHL = 1060,          // -> selected row (the caret row when several are) or -1
    BLM_AUSWAEHLEN = 1061,       // row -> row (it alone is selected and is the caret row) or -1
    BLM_AUSWAHL_SETZEN = 1067,   // 1 select / 0 deselect, row (-1: all) -> row / count, or -1
    BLM_AUSWAHL_ANZAHL = 1068,   // -> number of selected rows
    BLM_AUSWAHL_LISTE = 1069,    // n, int[n] -> rows written, ascending
    BLM_KLICKSPALTE = 1143,      // -> column of the last click (-1 the row header)
    BLM_KLICKSPALTE_2 = 1126,    // the same
    BLM_OBERSTE_LESEN = 1072,    // -> first row shown
    BLM_OBERSTE_SETZEN = 1073,   // row -> 0 or -1
    BLM_ZEILE_ZEIGEN = 1190,     // row: scrolled into view
    BLM_SPALTE_ZEIGEN = 1191,    // column: scrolled into view
    BLM_ZELLRECHTECK = 1129,     // row, int* column -> const TRect* (client coordinates,
                                 //   valid until the next call) or 0 when the cell is not shown
    BLM_ZEILE_BEI_PUNKT = 1212,  // 0, MAKELPARAM(x, y) of a client point -> row or -1
    BLM_SPALTE_BEI_PUNKT = 1213, // 0, MAKELPARAM(x, y) -> column, -1 row header, -2 none
    // Dragging rows.
    BLM_ZIEHDATEN = 1091,       // -> TBaumZiehdaten* of the drag in progress
    BLM_ZIELZEILE = 1184,       // -> row carrying the drop mark or -1
    BLM_ZIELMARKE = 1185,       // row or -1, 1 on / 0 off
    BLM_ZIEHARTEN = 1187,       // 0, BL_ZIEHEN_... bits (0: rows are not dragged)
    BLM_MEHRFACHAUSWAHL = 1150, // 3 extended selection (Ctrl, Shift), 0 one row
    // Set-up.
    BLM_SPALTEN_SETZEN = 1163,   // n, const TBaumSpalte[n]
    BLM_SPALTEN_LESEN = 1162,    // 0, const TBaumSpalte** (may be null) -> n; widths current
    BLM_SPALTEN_ANPASSEN = 1161, // column or -1 (all): width fitted to heading and texts
    BLM_SCHRIFT = 1113,          // const TFont*, 1 redraw: font of the rows
    BLM_KOPFSCHRIFT = 1204,      // const TFont*, 1 redraw: font of the headings
    BLM_FARBEN_LESEN = 1145,     // 0, TBaumFarben*
    BLM_FARBEN_SETZEN = 1146,    // 0, const TBaumFarben*
    BLM_BILDER = 1087,           // 0, const TBitmap[3]: item pictures (see TBaumliste)
    BLM_EDITIEREN = 1154,        // 2 the parent edits a cell with its own edit / 0 done
};

// Notification codes (high word of WM_COMMAND's wParam). The gestures behind them:
enum : UINT {
    BLN_FOKUS = 3,              // the control got the focus
    BLN_AUSWAHL = 5,            // the user changed the selection or the caret row
    BLN_ZIEHEN_BEGINN = 8,      // a row is dragged: the first move
    BLN_ZIEHEN = 9,             // ... each further move (the drag record is filled)
    BLN_ABLEGEN = 10,           // released where the parent allowed the drop
    BLN_ZIEHEN_ABBRUCH = 11,    // Escape, WM_CANCELMODE, or released where it was refused
    BLN_EDIT_ABBRUCH = 14,      // Escape in the parent's edit over a cell
    BLN_EDIT_ENDE = 15,         // Enter in it (not in a multi-line edit that takes Enter),
                                //   or the focus left it
    BLN_AUFKLAPPEN_MAUS = 33,   // click on a row's expand button
    BLN_ZEILE_KLICK = 36,       // double click on a row's picture or its row header
    BLN_KOPF_KLICK = 37,        // click on a column heading (its column: BLM_KLICKSPALTE)
    BLN_AUFKLAPPEN_TASTE = 43,  // +, -, *, Left or Right on a row with rows below it
    BLN_ZEILE_AKTIVIERT = 44,   // Enter on the caret row
    BLN_ZELLE_DOPPELKLICK = 45, // double click on a cell, or F2: the parent may edit it
    BLN_ZEICHEN = 46,           // a character typed on the caret row (no Ctrl, no Alt): the
                                //   parent may start editing with it (TBaumliste::Getippt)
    BLN_KONTEXT_TASTE = 74,     // Shift+F10 or the menu key
    BLN_KONTEXT_MAUS = 75,      // right button pressed on the control
};

// Texts read from a cell are cut to this many bytes with the closing zero.
inline constexpr int BL_TEXT_MAX = 256;
// "Default colour" of a cell's text. The same value as a background is a colour of its own
// (light yellow, RGB 255, 255, 127, the sum rows' background).
inline constexpr COLORREF BL_STANDARDFARBE = 0x7FFFFF;
// No background of the cell's own: the control's background.
inline constexpr COLORREF BL_KEIN_HINTERGRUND = 0xFFFFFFFF;
// Drag modes.
inline constexpr LPARAM BL_ZIEHEN_HERAUS = 1; // rows are dragged and may leave the control
inline constexpr LPARAM BL_ZIEHEN_INNEN = 2;  // over itself the control marks the target row
// Cursors the parent answers during a drag.
inline constexpr int BL_CURSOR_VERSCHIEBEN = 24101;
inline constexpr int BL_CURSOR_KOPIEREN = 24103;
inline constexpr int BL_CURSOR_KEIN_ZIEL = 24104;

// Alignment of a column.
enum : int { BL_LINKS = 0, BL_RECHTS = 1, BL_MITTE = 2 };

// A column: width in pixels (-1: the rest of the control's width; only the last column),
// alignment of its texts and heading, heading text (Windows-1252). A right-aligned or centred
// column holds numbers and shows each whole: once it shows a text it is never narrower than
// its widest cell text and its heading need, neither by a width set or read from the settings
// nor as the filling column when the columns before it take the room (the control scrolls
// sideways). A left-aligned text cut short by its column ends in an ellipsis.
struct TBaumSpalte {
    int breite = 100;
    int ausrichtung = BL_LINKS;
    int flags = 0;
    const char* titel = nullptr;
};

// Colours of one cell; BL_KEIN_HINTERGRUND and BL_STANDARDFARBE give the control's colours.
inline constexpr UINT BLZ_FARBEN = 2;
inline constexpr UINT BLZ_BILD = 4;
struct TBaumZelle {
    UINT maske = BLZ_FARBEN;
    int zeile = 0;
    int spalte = 0;
    COLORREF hintergrund = BL_KEIN_HINTERGRUND;
    COLORREF textfarbe = BL_STANDARDFARBE;
    // BLZ_BILD: a picture drawn at the right end of the cell (null removes it).
    const TBitmap* bild = nullptr;
};

struct TBaumFarben {
    COLORREF hintergrund = 0xFFFFFF;
    COLORREF text = 0x000000;
    COLORREF auswahlHintergrund = 0x800000; // navy
    COLORREF auswahlText = 0xFFFFFF;
    COLORREF kopfHintergrund = 0xC0C0C0;
    COLORREF zielmarke = 0x808080;
};

// The drag in progress, filled before each BLN_ZIEHEN_BEGINN / BLN_ZIEHEN / BLN_ABLEGEN.
struct TBaumZiehdaten {
    TPoint punkt;           // cursor position, screen coordinates
    HWND fenster = nullptr; // the window under the cursor (deepest window object)
    int zeile = -1;         // row under the cursor when it is over this control, else -1
    int quellzeile = -1;    // the dragged row
    BOOL kopieren = FALSE;  // the copy modifier (Ctrl) is held
    BOOL erlaubt = FALSE;   // the parent writes: a drop is allowed here
    int cursor = 0;         // the parent writes: cursor to show (BL_CURSOR_...)
};

class TBaumliste : public TControl {
public:
    // A tree list of a dialog template, attached by its id.
    TBaumliste(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
    // A tree list made by code at a place in pixels.
    TBaumliste(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module = nullptr);
    ~TBaumliste() override;

    // The window class name templates use for it.
    virtual const char* GetClassName() const { return "BAUMLISTE"; }

    // Rows.
    int ZeileEinfuegen(int position, const char* text); // -1 appends
    bool EbeneSetzen(int zeile, int ebene);
    int Ebene(int zeile) const;
    int ZeileLoeschen(int zeile);
    void AlleLoeschen();
    int Zeilenzahl() const;
    bool HatUnterzeilen(int zeile) const;
    bool Aufgeklappt(int zeile) const;
    // Row -1: every row; alleDarunter: every row below it as well.
    bool Aufklappen(int zeile, bool auf, bool alleDarunter = false);
    // Whether the row is shown (all rows above it on lower levels are expanded).
    bool ZeileSichtbar(int zeile) const;

    // Cells.
    bool ZellTextSetzen(int zeile, int spalte, const char* text);
    std::string ZellText(int zeile, int spalte) const;
    bool ZelleSchreiben(const TBaumZelle& z);
    bool ZelleLesen(TBaumZelle& z) const;
    void ZeilenkopfSetzen(int zeile, const char* text);
    std::string Zeilenkopf(int zeile) const;
    void ZeilenkopfTitel(const char* text);
    void ZeilenkopfBreite(int breite);

    // Columns.
    void SpaltenSetzen(const TBaumSpalte* spalten, int anzahl);
    int Spaltenzahl() const;
    void UeberschriftSetzen(int spalte, const char* text);
    std::string Ueberschrift(int spalte) const;
    // Current widths in pixels as drawn (the filling column with the width it has now).
    std::vector<int> Spaltenbreiten() const;
    void SpaltenbreiteSetzen(int spalte, int breite);
    void SpaltenAnpassen(int spalte = -1);
    // Widens the column to its heading and texts; never narrows it.
    void SpalteAufweiten(int spalte);
    // Narrows the column so that all columns fit the control, down to its heading's width; never
    // widens it.
    void SpalteEinpassen(int spalte);
    // Whether the cell's whole text fits its column's width as the row is drawn.
    bool ZelltextGanz(int zeile, int spalte) const;

    // Selection, caret, scrolling.
    int Caret() const;
    bool CaretSetzen(int zeile);
    int Auswahl() const;
    bool Auswaehlen(int zeile);
    // Negative for a row that does not exist; -1 for all rows.
    int AuswahlSetzen(int zeile, bool an);
    std::vector<int> AusgewaehlteZeilen() const;
    bool IstAusgewaehlt(int zeile) const;
    void Mehrfachauswahl(bool an);
    int ObersteZeile() const;
    bool ObersteZeileSetzen(int zeile);
    void ZeileZeigen(int zeile);
    void SpalteZeigen(int spalte);
    int Meldungszeile() const;
    int Klickspalte() const;

    // Geometry in client coordinates.
    bool ZellRechteck(int zeile, int spalte, TRect& r) const;
    int ZeileBeiPunkt(const TPoint& p) const;
    int SpalteBeiPunkt(const TPoint& p) const;
    // Row height in pixels.
    int Zeilenhoehe() const;

    // Looks.
    void SchriftSetzen(const TFont& schrift);
    void KopfschriftSetzen(const TFont& schrift);
    const TBaumFarben& Farben() const;
    void FarbenSetzen(const TBaumFarben& f);
    // Pictures of rows: [0] with rows below it, collapsed, [1] with rows below it, expanded,
    // [2] without rows below it. Empty bitmaps draw nothing.
    void BilderSetzen(const TBitmap* bilder);

    // Drag and drop.
    void ZiehartenSetzen(LPARAM arten);
    TBaumZiehdaten* Ziehdaten();
    bool ZiehtGerade() const;
    int Zielzeile() const;
    void ZielmarkeSetzen(int zeile, bool an);

    // In-place editing by the parent (see BLM_EDITIEREN).
    void EditierenSetzen(bool an);
    bool Editiert() const;
    // The text of the key behind the last BLN_ZEICHEN (Windows-1252).
    std::string Getippt() const;

    // Redraw suspended (WM_SETREDRAW 0) or running.
    bool ZeichnenAn() const;

    struct Intern;

protected:
    bool Find(TEreignis& e) override;
    void ErzeugeBildschirmfenster() override;
    // Toggles the row when the parent did not take an expand request.
    void EvNotify(UINT code) override;
    void EvCancelMode() override;
    void EvSetFocus(HWND verloren) override;

private:
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam, bool& behandelt);
    std::unique_ptr<Intern> d_;
};

// The screen point where a control's context menu opens: at the mouse cursor when the cursor
// is over the control (a click asked for the menu), else below the caret row of a tree list
// or at the control's corner (a key asked for it).
TPoint KontextmenuePunkt(TWindow& steuer);
