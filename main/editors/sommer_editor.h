// The summer heat protection editor: a modeless dialog (1008) inside an MDI child frame that
// keeps the critical rooms of the summer check and the windows of each room in a tree, one
// row per room with its S, S_max and verdict, one row per window below it. Mode 0 works on
// the variant's first room set after DIN 4108-2, mode 1 on the second after E DIN 4108-2/A1;
// each mode is open at most once. Rooms and windows are edited through the wizards of the
// summer check; every change recomputes the room, tells the open views and marks the project
// modified. Placed windows of the envelope come in by a dialog or dragged from the project
// window's envelope tree.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/container.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"

#include <array>
#include <string>
#include <vector>

class TSWRaum;
class TSWFenster;
class TPFenster;
class TProjekt;
class TSWWindow;

inline constexpr int IDD_SOMMER = 1008;
inline constexpr DWORD HILFE_SOMMER = 1565;
inline constexpr int IDM_SOMMER = 55;
// Rows of a room hold at most this many windows.
inline constexpr int SW_MAX_FENSTER = 8;

// Controls of dialog 1008.
enum : int {
    IDC_SW_ZUKLAPPEN = 101,
    IDC_SW_AUFKLAPPEN = 102,
    IDC_SW_NEUER_RAUM = 103,
    IDC_SW_NEUES_FENSTER = 104,
    IDC_SW_AENDERN = 105,
    IDC_SW_KOPIEREN = 106,
    IDC_SW_LOESCHEN = 107,
    IDC_SW_TITEL_A1 = 111,
    IDC_SW_HINWEIS_DIN = 117,
    IDC_SW_PROJEKTFENSTER = 119,
    IDC_SW_BAUM = 121,
    IDC_SW_ANTEIL = 122,
    IDC_SW_ENEV = 124,
    IDC_SW_TITEL_DIN = 125,
    IDC_SW_HINWEIS_A1 = 127,
    IDC_SW_EDIT = 500,
};

// Items of menu 55.
enum : UINT {
    CM_SW_NEUER_RAUM = 12000,
    CM_SW_AENDERN = 12001,
    CM_SW_KOPIEREN = 12002,
    CM_SW_LOESCHEN = 12003,
    CM_SW_DATENBLATT = 12004,
    CM_SW_NEUES_FENSTER = 12005,
};

// A row of the tree: a room (fenster null) or a window of the room.
struct TSWZeile {
    TSWRaum* raum = nullptr;
    TSWFenster* fenster = nullptr;
};

class TSWDialog : public TDialog {
public:
    // mode: 0 DIN 4108-2, 1 E DIN 4108-2/A1 (only the low byte counts).
    TSWDialog(TWindow* parent, int resId, int mode);
    ~TSWDialog() override;

    bool CanClose() override;

    // --- State ---
    bool Modus;                        // true: the second set, after E DIN 4108-2/A1
    std::array<int, 3> Spaltenbreiten; // columns 0 to 2, from "SWWindowSp"
    int Zeile = 0;                     // the selected row
    TSWRaum* Raum = nullptr;           // at most one of the two is set
    TSWFenster* Fenster = nullptr;
    TBaumliste* ZielBaum = nullptr; // the tree showing the drop mark
    TEdit* EditFeld = nullptr;      // the in-place edit over a name
    int EditZeile = -1;
    int EditSpalte = -1;
    TSWWindow* Rahmen = nullptr;
    TMDIClient* Client = nullptr;

    TSftTree* Baum() const { return baum_; }
    // The variant whose set the editor shows, and its lists; taken afresh on each use, so
    // that a variant switched or a project closed meanwhile leaves no stale pointers.
    TProjekt* Variante() const;
    TISListImp<TSWRaum>* Raeume() const;
    TISListImp<TSWFenster>* FensterListe() const;
    // The rows in fill order: each room, then its windows (whether expanded or not).
    std::vector<TSWZeile> Zeilen() const;

    // --- Display ---
    void BaumAufbauen();
    void RaumZeileAnzeigen(TSWRaum* raum);
    // The row of the room (art 0) or window (art 1) with that number, -1 when absent.
    int ZeileSuchen(int nummer, int art) const;
    // The room or window of the row (-1: the caret row); returns the row.
    int AuswahlErmitteln(int zeile = -1);
    void AuswahlWiederherstellen();
    void KnoepfeAktualisieren();
    // The tree refilled, the window share and the EnEV text shown (set-up and project-changed
    // message).
    void Aktualisieren();

    // --- Commands ---
    void AlleAufklappen();
    void AlleZuklappen();
    void NeuerRaum();
    void NeuesFenster();
    void ProjektfensterEinfuegen();
    void Aendern();
    void Kopieren();
    void Loeschen();
    void Datenblatt();
    void CmSchliessen();
    void CmHilfe();
    void FensterKopieren(TSWFenster* fenster, TSWRaum* raum);
    void FensterVerschieben(TSWFenster* fenster, TSWRaum* raum);
    // A placed window dropped from the project window onto the row under the drop mark.
    void ProjektfensterZuordnen(TPFenster* platziert);

    // --- Tree notifications ---
    void EvAuswahl();
    void EvAufklappen();
    void EvZiehen();
    void EvAblegen();
    void EvZiehenEnde();
    void EvEditBeginn();
    void EvEditAbbruch();
    void EvEditEnde();
    void EvKontext();

    // The room of a window, by its room number.
    TSWRaum* RaumVon(const TSWFenster* f) const;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    // The target of "Neues Fenster" and the like: the selected room or the selected window's.
    TSWRaum* ZielRaum() const;
    int Frage(UINT text, UINT titel, UINT art, const char* a = nullptr, const char* b = nullptr);
    void Aenderung(); // the change epilogue
    void RaumBerechnen(TSWRaum* raum);
    void PFensterAnRaum(TPFenster* platziert, TSWRaum* raum);
    bool EditBeenden();
    void EditEntfernen();

    TSftTree* baum_;
    TFont schrift_;
    TFont fett_;
    TMenu menue_;
    std::array<TBitmap, 3> bilder_;
};

class TSWWindow : public TMDIChild {
public:
    TSWWindow(TMDIClient& client, const char* title, TWindow* clientWnd);
    ~TSWWindow() override;

    TSWDialog* Dialog = nullptr;

    LRESULT EvProjektAenderung(WPARAM, LPARAM);

protected:
    bool Find(TEreignis& e) override;
};

// Commands 6103 (mode 0) and 6104 (mode 1): the open editor of the mode raised, or a new one
// made, entered in the shell's registry and created. Returns the frame.
TSWWindow* SommerEditorOeffnen(TMDIClient& client, int modus);
// Installs the makers of commands 6103 and 6104 in the shell.
void SommerEditorEinrichten();

// For the project window's envelope tree: the tree of an open summer editor that is the window
// under the cursor, else null; and the drop of a placed window there (the editors of DIN
// 4108-2 first). True when an editor took it.
TSftTree* SommerBaumUnter(HWND fenster);
bool SommerEditorAblegen(HWND fenster, TPFenster* platziert);
// Removes the drop marks of the open summer editors' trees.
void SommerZielmarkenEntfernen();

// Registers template 1008 and menu 55 (again does no harm).
void SommerEditorVorlagenRegistrieren();
