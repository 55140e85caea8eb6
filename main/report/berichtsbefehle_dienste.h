// Commands of the report windows: popup menu 6510 "Ausgabe bearbeiten" with its enablers, the
// page-edit token that lets one report window at a time edit its page, the component-graphic
// switches, rotating and reversing a cross-section, the sort of the component overview, the
// page numbering and go-to-page dialogs. Editors that a double click or "Bauteil bearbeiten"
// asks for, and the notice that the project changed, go to the shell through two small
// services that it installs.
#pragma once

#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <functional>

class TDatenWindow;
class TRBauteil;
class TRFenster;
class TSpinEdit;

enum : UINT {
    CM_SEITE_BEARBEITEN = 6505,
    CM_BAUTEILGRAFIK = 6520,
    CM_GLASERGRAFIK = 6521,
    CM_TEMPERATURGRAFIK = 6522,
    CM_UM_90_DREHEN = 6503,
    CM_SCHICHTEN_UMKEHREN = 6504,
    CM_SEITENNUMMERIERUNG = 6514,
    CM_HUELLFLAECHEN = 910,
    CM_BAUTEILAUFBAUTEN = 911,
    CM_BAUTEIL_BEARBEITEN = 1121,
    CM_SPALTENBREITE_STANDARD = 11844,
    CM_GEHE_ZU_SEITE = 11843,
};
inline constexpr int IDM_AUSGABE_BEARBEITEN = 6510;
inline constexpr int IDD_SEITENNUMMERIERUNG = 32;
inline constexpr int IDD_GEHE_ZU_SEITE = 5555;

// Menu 6510; its first popup is the report window's context menu.
bool AusgabeMenueLaden(TMenu& menue);

// The page-edit token is Bearbeitungssperre (datenwindow.h); the sort of the component
// overview is BauteilUebersichtNachHuelle (ansichten.h).

// What an editor request names: a placed component or window by its number (the row of a
// table), or a component type with a section or a window type (the blocks of the page).
enum class TEditorArt { PlatziertesBauteil, PlatziertesFenster, Bauteiltyp, Fenstertyp };
struct TEditorAnfrage {
    TEditorArt art = TEditorArt::PlatziertesBauteil;
    int nummer = -1;  // placed element's number, or the type's number in the variant
    int code = -1;    // the row's code (component kind, 10 window)
    int bereich = -1; // section of a component type
    TRBauteil* bauteil = nullptr;
    TRFenster* fenster = nullptr;
    int projekt = 0; // 1 when the type belongs to the project
};
// The shell opens (or raises) the editor; with none installed the request is dropped.
using TEditorDienst = std::function<void(TDatenWindow&, const TEditorAnfrage&)>;
TEditorDienst EditorDienstSetzen(TEditorDienst dienst);
void BerichtEditorAnfordern(TDatenWindow& w, const TEditorAnfrage& a);

// The notice that the project changed (0x5FE with 0, 1 or 2 to every window showing project
// data). Until the shell installs its own, the report windows of the window's MDI client get
// it.
using TAenderungsDienst = std::function<void(TDatenWindow&, int)>;
TAenderungsDienst AenderungsDienstSetzen(TAenderungsDienst dienst);
void BerichtAenderungMelden(TDatenWindow& w, int was);

// Dialog 32 "Seite einrichten": the first page number, 0 to 999 (transfer: 4 characters).
class TSeitenNummerierungDialog : public TDialog {
public:
    TSeitenNummerierungDialog(TWindow* parent, int resId, char* puffer);
    TSpinEdit* Nummer;

protected:
    void SetupWindow() override;
};

// Dialog 5555 "Gehe zu Seite": a page from 1 to the page count (transfer: 4 characters).
class TGoToSeiteDialog : public TDialog {
public:
    TGoToSeiteDialog(TWindow* parent, int resId, char* puffer, int seitenanzahl);
    TSpinEdit* Seite;

protected:
    void SetupWindow() override;
};
