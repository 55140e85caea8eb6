// The component editor: a modeless dialog (5001) inside an MDI child frame that edits one
// component type, section by section and layer by layer. Every change is written into the
// type at once, the type (and for a project type the variant) is recomputed and the open
// views are told. A copy of the type taken at opening lets the user discard everything when
// the editor closes. A catalogue type is edited as the editor's own copy, which reaches the
// catalogue only at OK: what the catalogue does to its record meanwhile (a rename, a turn,
// another program's change) never touches the copy the user works on.
#pragma once

#include "main/editors/editor_dienste.h"
#include "main/editors/editor_gemeinsam.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/kern/geometrie.h"
#include "platform/kern/container.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TRBauteil;
class TPBauteil;
class TEinfachBauteil;
class TBaustoff;
class TProjekt;
class TBauteilWindow;

inline constexpr int IDD_BAUTEIL = 5001;
inline constexpr DWORD HILFE_BAUTEIL = 1102;

// Controls of dialog 5001.
enum : int {
    IDC_BT_ART = 20,
    IDC_BT_NEU = 21,
    IDC_BT_SCHICHTBAUM = 22,
    IDC_BT_TAUWASSER = 23,
    IDC_BT_U = 24,
    IDC_BT_BEREICHWAHL = 25,
    IDC_BT_URTEIL = 26,
    IDC_BT_PBLISTE = 27,
    IDC_BT_KEINEPB = 217,
    IDC_BT_UMITTEL_TEXT = 220,
    IDC_BT_U_TEXT = 221,
    IDC_BT_EINHEIT1 = 222,
    IDC_BT_EINHEIT2 = 223,
    IDC_BT_UMITTEL = 224,
    IDC_BT_MASSNAHME = 434,
    IDC_BT_SCHICHTAUFBAU = 506,
    IDC_BT_DIREKT = 507,
    IDC_BT_HEIZUNGVOR = 509,
    IDC_BT_TYP = 511,
    IDC_BT_BEREICHE = 512,
    IDC_BT_KLIMA = 513,
    IDC_BT_DATENBANK = 515,
    IDC_BT_AENDERN = 516,
    IDC_BT_UWERT = 517,
    IDC_BT_LOESCHEN = 518,
    IDC_BT_HEIZUNG = 10011,
    IDC_BT_ZELLEDIT = 500,
};

// Commands of the popup menus 25 (layer tree) and 38 (placed components).
enum : UINT {
    CM_BT_SCHICHTNEU = 101,
    CM_BT_AUSDATENBANK = 12300,
    CM_BT_AENDERN = 12302,
    CM_BT_LOESCHEN = 12303,
    CM_BT_KOPIEREN = 12307,
    CM_BT_BAUSTOFFSPEICHERN = 12311,
    CM_BT_OPTIMIEREN = 11846,
};
inline constexpr int IDM_BT_SCHICHTEN = 25;
inline constexpr int IDM_BT_PBAUTEILE = 38;
// The tree list's notification that asks to change the selected row.
inline constexpr UINT BLN_ZEILE_AENDERN = 48;

// How a control of the layout follows the frame's size.
enum TBtMitgang : unsigned {
    MG_BREITER = 1,     // wider by dx
    MG_RECHTS = 2,      // right by dx
    MG_HOEHER_HALB = 4, // taller by dy/2
    MG_RUNTER_HALB = 8, // down by dy/2
};
// Entries 1 to 24 of the layout table.
extern const std::array<TEditorLayoutEintrag, 24> kBauteilLayout;
// The place of a control (its converted rectangle) for a client area of w x h.
TRect BauteilLayoutRechteck(const TRect& umgerechnet, unsigned mitgang, int w, int h,
                            bool grosseSchrift);

class TBauteilDialog : public TEditorDialog {
public:
    TBauteilDialog(TWindow* parent, int resId, TRBauteil* typ, int bereich, TPBauteil* platziert);
    ~TBauteilDialog() override;

    bool CanClose() override;

    // --- State ---
    int Geaendert = 0;
    int ProjektBauteil = 0;
    int EditZeile = -1;
    int EditSpalte = -1;
    TEdit* ZellEdit = nullptr;
    int Kopfzustand = 0; // 1 while the headings show units
    TBauteilWindow* Rahmen = nullptr;
    // The type edited: a project's type, or the editor's own copy of a catalogue type.
    TRBauteil* Bauteil;
    std::unique_ptr<TRBauteil> Sicherung;
    // The catalogue's record of a catalogue type (null for a project's type); the catalogue
    // keeps it alive while the program runs.
    TRBauteil* Katalogsatz = nullptr;
    // A catalogue type's record as its file held it when the editor opened.
    std::string Geoeffnet;
    TEinfachBauteil* Bereich = nullptr;
    TPBauteil* PBauteil = nullptr;
    TISListImp<TPBauteil> PBSicherungen;
    int PBIndex = -1;
    int PBNummer = -1;
    std::array<int, 11> SchichtBreiten{};
    std::array<int, 5> PBBreiten{{145, 80, 115, 100, 100}};
    std::array<TRect, 30> Layout{};

    TSftTree* Schichtbaum() const { return schichtbaum_; }
    TSftTree* PBListe() const { return pbListe_; }

    // --- Recalculation and display ---
    void Neuberechnen(int feuchte, int huelle, int modus);
    void WerteAnzeigen(int rechnen, int feuchte, int huelle, int modus);
    void SchichtenAnzeigen();
    void SchichtKnoepfeSetzen();
    void ProjektbauteileAnzeigen();
    void ProjektbauteileAktualisieren();
    void ProjektbauteilAuswaehlen();
    void MassnahmeKnopfSetzen();
    int SpeichernPruefen();
    // Makes row r the selected and current row, scrolled into view, and sets the buttons.
    void ZeileWaehlen(int r);
    int Schichtzahl() const;
    // The frame caption as SchichtenAnzeigen sets it.
    std::string Titel() const;

    // --- Layer editing ---
    void SchichtNeu();
    void BaustoffwahlOeffnen();
    void SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe);
    void SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe);
    void SchichtBearbeiten();
    void SchichtKopieren();
    void SchichtEntfernen();
    void SchichtaufbauWaehlen();
    void UWertDirektEingeben();
    bool FlaechenheizungPruefen();
    void FlaechenheizungKlick();
    void FlaechenheizungLage();
    void BaustoffInDatenbankSpeichern();
    void ZellenEingabeBeginnen();
    // Opens the in-place edit on cell (r, s) when that cell may be edited and is visible.
    bool ZelleEditieren(int r, int s);
    bool ZellenEingabeUebernehmen();
    void ZellenEingabeAbbrechen();
    void ZiehenUeber();
    void ZiehenEnde();
    void Ablegen();

    // --- Dialogs and windows of the type and its current section ---
    void BauteilEinstellungen();
    void BereicheBearbeiten();
    void KlimaBearbeiten();
    void TauwasserBeurteilen();
    void BaulicheMassnahme();
    void FlaecheBearbeiten();
    void FlaechenheizungEingeben();
    void PBListeKlick();
    // The window opened or raised, null when refused or without an MDI client.
    TWindow* TemperaturverlaufAnzeigen();
    TWindow* GlaserDiagrammAnzeigen();
    void DatenblattAnzeigen();
    void WaermeuebergangAnzeigen();
    void TemperaturvergleichAnzeigen();
    // 1 when the catalogue took the copy and wrote its file.
    int BauteilInDatenbankSpeichern();
    // Takes the edited catalogue type back into its file; a type another program changed or
    // deleted meanwhile is asked about. False (told) when not saved.
    bool KatalogTypSpeichern();
    // What the catalogue's record changed of its name or its turn since the editor last looked
    // (a rename or turn here, another program's change read in) goes into the copy where the
    // user left that part as it was; the caption follows.
    void KatalogsatzFolgen();
    // The editor that shows the result (this one, or the new type's), null when cancelled.
    TBauteilDialog* OptimierungStarten();
    void CmTemperaturverlauf() { TemperaturverlaufAnzeigen(); }
    void CmGlaserDiagramm() { GlaserDiagrammAnzeigen(); }
    void CmInDatenbank() { BauteilInDatenbankSpeichern(); }
    void CmOptimieren() { OptimierungStarten(); }

    // --- Commands ---
    void CmOk() override;
    // "Abbruch": the frame closes through CanClose, which asks about the changes.
    void CmCancel() override;
    void CmHilfe();
    void CmTyp();
    void ZellEditEnde();
    void KopfKlick();
    void BereichGewaehlt();
    void SchichtbaumMenue();
    void PBListeMenue();
    void PBListeAuswahl();
    void CeNeu(TCommandEnabler& ce);
    void CeAendern(TCommandEnabler& ce);
    void CeNurSchicht(TCommandEnabler& ce);

    // Places the controls for a client area of w x h.
    void Layouten(int w, int h) override;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;

private:
    // The change epilogue: modified flag, the graphics flag when asked, and the notice.
    void Geaendert_(int was, bool grafik);
    void Anzeige(); // WerteAnzeigen(1, 1, 0, 1) and SchichtenAnzeigen
    void EinfuegenAnZeile(int r, TBaustoff* m);
    // True when the section takes `neu` more layers; otherwise tells the user that a section
    // holds at most kMaxSchichten layers.
    bool SchichtenPlatz(int neu);
    void EditEntfernen();
    void SchichtBearbeiten_(int r);

    TSftTree* schichtbaum_;
    TSftTree* pbListe_;
    TFont kopfschrift_;
    TFont schrift_;
    TMenu schichtMenue_;
    TMenu pbMenue_;
    // Set by "Abbruch" until its question is answered: the question then defaults to
    // discarding the changes.
    bool abbruch_ = false;
    // The own copy of a catalogue type, and its record's name and turn as last followed.
    std::unique_ptr<TRBauteil> entwurf_;
    std::string katalogName_;
    std::int16_t katalogRichtung_ = 0;
};

class TBauteilWindow : public TEditorRahmen {
public:
    TBauteilWindow(TMDIClient& client, const char* title, TWindow* clientWnd);

    TBauteilDialog* Dialog = nullptr;

    LRESULT EvProjektAenderung(WPARAM, LPARAM);

protected:
    bool Find(TEreignis& e) override;
    // The editor of a project type refreshes its list of placed components.
    void Aktiviert() override;
};

// Opens the editor of the type, or brings the open one to the top: the steps every opener
// follows. projekt: the project flag of the new editor. Returns the frame.
TBauteilWindow* BauteilEditorOeffnen(TMDIClient& client, TRBauteil* typ, TPBauteil* platziert,
                                     int projekt);

// Registers template 5001 and the menus 25 and 38 (again does no harm).
void BauteilEditorVorlagenRegistrieren();
