// The project window: an MDI child that lives exactly as long as a project is open, with the
// project editor dialog 1002 as its client window. The dialog holds the two tree lists of the
// current variant, their button rows and the results panel; it lays its controls out when the
// window is resized, saves the project into an autosave copy every few minutes, and asks
// whether to save when the project closes.
#pragma once

#include "main/report/nachweise_befehle.h"
#include "main/shell/ergebnis_anzeige.h"
#include "main/shell/projekt_baeume.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer_eigen.h"
#include "platform/system/standarddialoge.h"

#include <array>
#include <string>
#include <vector>

class rarezevORARuzori;
class TProjektWindow;
class TEdit;

inline constexpr int IDD_PROJEKT = 1002;
// Controls of dialog 1002.
inline constexpr int IDC_HUELLBAUM = 120;
inline constexpr int IDC_AUFBAUBAUM = 121;
inline constexpr int IDC_ZUSATZANFORDERUNG = 110;
// The autosave timer of the dialog: one tick a minute.
inline constexpr UINT ID_AUTOSAVE_TIMER = 2;
inline constexpr UINT kAutosaveTakt = 60000;
// Posted to the project window (and the other windows) after a change of the project.
inline constexpr UINT WM_PROJEKT_GEAENDERT = 0x5FE;

// The size from which the project window's layout was designed: 1050 x 600 with large fonts
// (system font higher than 18 pixels), else 780 x 480.
TSize EntwurfsGroesse();

// One control of the layout: its id, its rectangle in the template (dialog units: left, top,
// right, bottom) and how it follows a change of the window's size.
enum class TMitgang {
    ObererBaum,    // position kept, grows by the extra width and half the extra height
    UntererBaum,   // moves down by half the extra height, grows as the upper tree
    ObereKnoepfe,  // move down by half the extra height
    UntereKnoepfe, // move down by the extra height
    RechteSeite,   // moves right by the extra width
};
struct TLayoutEintrag {
    int id;
    TRect vorlage;
    TMitgang mitgang;
};
// The 65 controls of the layout in table order.
extern const std::array<TLayoutEintrag, 65> kProjektLayout;

// Where a control goes for a client area of w x h: its converted rectangle moved and grown
// by the extra size against the design size.
TRect LayoutRechteck(const TRect& umgerechnet, TMitgang mitgang, int w, int h, bool grosseSchrift);

class TProjektDialog : public TDialog {
public:
    TProjektDialog(TWindow* parent, int resId = IDD_PROJEKT);
    ~TProjektDialog() override;

    bool CanClose() override;

    // Asks the editors and summer protection windows to close, then (unless told otherwise)
    // closes the report windows of the project; false when one refuses.
    bool BearbeitungsfensterSchliessen(bool ausgabefenster = true);
    // Closes and deletes the report windows of the project without asking.
    void AusgabefensterSchliessen();
    bool AusgabefensterOffen() const;

    // Fills the layout table and converts it to pixels.
    void LayoutVorbereiten();
    // Places every control for a client area of this size.
    void LayoutAnpassen(const TSize& groesse);
    // The autosave tick: counts a minute and saves a copy when the interval is reached.
    void AutosaveTick();
    // Removes the autosave copy and its side files when there is one.
    void AutosaveDateiLoeschen();
    // ---- Saving and the variants (projekt_speichern.cpp) ----
    // Saves the open project to its own path (a never saved one under a new name); false when
    // nothing was saved, after a message.
    bool ProjektSpeichern();
    // Asks for a new path and saves the project there with its side files; false when
    // cancelled or not saved.
    bool ProjektSpeichernUnter();
    // Open editors with changes take them as their save point after the question; false when
    // the user cancels.
    bool BearbeitungenUebernehmen();
    // The variants manager, then the dialog set up again for the current variant.
    void VariantenVerwalten();
    // Trees, results panel and autosave timer set up again (after the variant changed).
    void Neueinrichten();
    void CmSpeichern();
    void CmSpeichernUnter();
    // The file dialog's data of the save-as command; it keeps the last chosen path.
    TOpenSaveData SpeichernDaten;

    // ---- Storing a build-up in the user's catalogue (projekt_speichern_datenbank.cpp) ----
    void InDatenbankSpeichern();
    bool BauteilInDatenbankSpeichern(const TRBauteil* typ);
    bool FensterInDatenbankSpeichern(const TRFenster* typ);
    // The project settings with the settings wizard and the recalculation.
    void ProjekteinstellungenAendern();
    // Refreshes the results panel and both trees after a change.
    void Aktualisieren();

    // ---- The two trees (projekt_dialog_baeume.cpp) ----
    void HuellflaechenBaumFuellen();
    void BauteilaufbautenBaumFuellen();
    // Select the remembered row again after a refill (or the last one before it).
    void HuellZeileWiederherstellen();
    void AufbauZeileWiederherstellen();
    void AufbauZeileFarbeZuruecksetzen(int zeile);
    // The selection of a tree read from its current row, then the buttons.
    void HuellAuswahlLesen();
    void AufbauAuswahlLesen();
    void SchaltflaechenAktualisieren();
    // Removes every highlight of both trees.
    void MarkierungAufheben();
    // Highlights the placed items of a type; the first row, or -1.
    int BauteilMarkieren(TRBauteil* b);
    int FensterMarkieren(TRFenster* f);
    // Opens the facade of each use and highlights the use's row in the envelope tree.
    template <class TListe, class TPlatz>
    int VerwendungenMarkieren(const TListe& verwendungen, TPlatz* (TProjekt::*suchen)(int) const,
                              int art);
    void Markieren();
    void AufbauMarkieren();
    void AufbauAlleAufklappen();
    void AufbauAlleZuklappen();
    void HuellAlleAufklappen();
    void HuellAlleZuklappen();
    void HuellZeileAufklappen();
    void AufbauZeileAufklappen();
    // In-place editing of a name (huell: in the envelope tree).
    void EditierenBeginnen(bool huell);
    // False while the edit stays open (an empty name).
    bool EditierenBeenden();
    void EditierenAbbrechen();
    // Drag feedback and drops of both trees.
    void HuellZiehen();
    void AufbauZiehen();
    void HuellAblegen();
    void AufbauAblegen();
    void ZiehenAbbrechen();

    // ---- Operations on the envelope tree (baum_operationen_huelle.cpp) ----
    void HuellflaecheNeu();
    void HuellflaecheAendern();
    // Columns 0 name, 1 short name, 2 type, 3 area.
    void SpalteBearbeiten(int spalte);
    // A row of the envelope tree activated with the column under the cursor.
    void HuellSpalteGeklickt();
    void HuellflaecheKopieren();
    void HuellflaecheLoeschen();
    void ProjektbauteilBewegen();
    void HuellflaecheZuordnen();
    void NeuZuordnen();
    void HuellflaechenDatenblatt();
    // An item is a placed component or a placed window (one of the two set), a type a
    // component type or a window type, a host a placed component or window.
    void ProjektbauteilVerschieben(TPBauteil* b, TPFenster* f, TFassade* ziel);
    void ProjektbauteilUnterordnen(TPBauteil* b, TPFenster* f, TPBauteil* hb, TPFenster* hf);
    void ProjektbauteilKopieren(TPBauteil* b, TPFenster* f, TFassade* ziel);
    void ProjektbauteilKopierenIn(TPBauteil* b, TPFenster* f, TPBauteil* hb, TPFenster* hf);
    void TypAufHuellflaecheEinfuegen(TRBauteil* rb, TRFenster* rf, TFassade* ziel);
    void TypInProjektbauteilEinfuegen(TRBauteil* rb, TRFenster* rf, TPBauteil* hb, TPFenster* hf);
    void TypNeuZuordnen(TRBauteil* rb, TRFenster* rf, TPBauteil* b, TPFenster* f);
    // The envelope-area wizard on a facade: 1 when it ended with OK.
    int HuellflaecheBearbeiten(TFassade* f);
    // Command 101: the new-component wizard, then a new build-up, a new envelope area or the
    // assignment of the selected build-up (main/shell/wizard_aufrufe_huelle.cpp).
    void ProjektbauteileErstellen();

    // ---- Operations on the build-up tree (baum_operationen_aufbau.cpp) ----
    void BauteilaufbauNeu();
    void BauteilaufbauAendern();
    void AufbauEditorOeffnen();
    void BauteilaufbauKopieren();
    void BauteilaufbauLoeschen();
    void AusDatenbankEinfuegen();
    void NameKopieren();
    void BauteilaufbauUmbenennen(TRBauteil* b, const char* text);
    void FensteraufbauUmbenennen(TRFenster* f, const char* text);
    // A placed item (the selection) dropped on a row of the envelope tree.
    void ElementAblegen(const THuellAuswahl& ziel, bool kopieren);
    // The commands and notifications of both operation files.
    bool BaumBefehleFind(TEreignis& e);

    // ---- Commands that open report windows (main/report/nachweise_befehle.cpp) ----
    // The proofs dialog, then the EnEV proof and the moisture proof of its choice.
    void NachweiseOeffnen();
    TWindow* EnEVNachweisOeffnen();
    TWindow* FeuchteNachweisOeffnen();
    // Data sheet of the type selected in the build-up tree, or of the placed element.
    TWindow* DatenblattAufbauOeffnen();
    TWindow* DatenblattProjektOeffnen();
    // Periodic heat transfer and temperature-profile report of the selected type (projekt: of
    // the selected placed component).
    TWindow* PeriodenOeffnen(bool projekt);
    TWindow* TemperaturverlaufOeffnen(bool projekt);
    // The temperature-profile (glaser false) or Glaser graphic of the active tree's selection.
    TWindow* GrafikOeffnen(bool glaser);
    TWindow* TemperaturGrafikOeffnen(TRBauteil* typ);
    TWindow* GlaserGrafikOeffnen(TRBauteil* typ);
    bool NachweisBefehleFind(TEreignis& e);
    // The proof selection and the button states of the proofs dialog's last OK.
    TNachweisAuswahl Nachweisauswahl;

    // ---- Volume and heating-system commands (aufmass_befehle.cpp) ----
    void VolumenBearbeiten();
    void HeizungsanlageAuswaehlen();
    bool AufmassBefehleFind(TEreignis& e);

    // ---- Results panel (projekt_dialog_ergebnisse.cpp) ----
    void ErgebnisseAnzeigen();
    void ZusatzanforderungAnzeigen();
    // What the panel shows since its last refill.
    const TErgebnisTexte& Ergebnisse() const { return ergebnisse_; }

    // Selection state of the trees; the pointers refer into the current variant.
    int HuellZeileAktuell = 0;
    int AufbauZeileAktuell = 0;
    bool HuellAktiv = true;
    std::vector<int> MarkierteAufbauZeilen;
    std::vector<int> MarkierteHuellZeilen;
    TFassade* Fassade = nullptr;
    TRBauteil* RBauteil = nullptr;
    TPBauteil* PBauteil = nullptr;
    TRFenster* RFenster = nullptr;
    TPFenster* PFenster = nullptr;
    int Gruppe = -1;
    TSftTree* ZielBaum = nullptr;
    TEdit* EditFeld = nullptr;
    bool EditHuell = false;
    int EditZeile = -1;
    int EditSpalte = -1;
    // (kind, number) per entry of the drop-down list of defects.
    std::vector<TTypNummer> ZusatzPaare;

    void SetProjektWindow(TProjektWindow* fenster) { projektWindow_ = fenster; }
    void SetClient(rarezevORARuzori* client) { client_ = client; }
    TProjektWindow* GetProjektWindow() const { return projektWindow_; }

    TSftTree* HuellBaum() const { return huellBaum_; }
    TSftTree* AufbauBaum() const { return aufbauBaum_; }
    // The layout table: [0] the design size, [1..65] the controls in pixels.
    const std::array<TRect, 66>& Layout() const { return layout_; }
    // Column widths as read from gebplan.ini (three of tree 120, one of tree 121).
    const std::array<int, 3>& HuellSpalten() const { return huellSpalten_; }
    int AufbauSpalte() const { return aufbauSpalte_; }

    // Autosave state.
    int Minuten = 0;
    bool AutosaveLaeuft = false;
    bool AutosaveVorhanden = false;
    // A failed autosave was told to the user; cleared by the next copy that is written.
    bool AutosaveFehlerGemeldet = false;
    char AutosaveDatei[260] = {};
    // Whether the working copies of the side files were all taken at opening.
    bool ArbeitskopienVollstaendig = true;

    // Commands of the table.
    void CmEnter();
    void CmProjektSchliessen();
    void CmEinstellen();

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void EvTimer(UINT timerId) override;

private:
    // Notification handlers of the trees.
    void EvHuellAuswahl();
    void EvAufbauAuswahl();
    void EvHuellFokus();
    void EvAufbauFokus();
    void EvHuellEditieren() { EditierenBeginnen(true); }
    void EvAufbauEditieren() { EditierenBeginnen(false); }
    void EvEditEnde() { EditierenBeenden(); }
    void EvEditAbbruch() { EditierenAbbrechen(); }
    void EvHuellKontext();
    void EvAufbauKontext();
    void CeKeineGruppe(TCommandEnabler& ce);
    void CePBauteil(TCommandEnabler& ce);
    void CeRBauteil(TCommandEnabler& ce);
    void CeHuellZuordnen(TCommandEnabler& ce);
    void CeNeuZuordnen(TCommandEnabler& ce);
    void ZelleMarkieren(TSftTree* baum, int zeile, int spalten, bool an);
    void SpaltenLesen();
    void SpaltenSchreiben();
    void BaeumeEinrichten();
    // The trees configured and filled, the envelope tree's columns fitted to their contents
    // when the stored first width is 0, the results shown, the autosave timer started: the
    // common part of the set-up and of the set-up again after a variant change.
    void BaeumeUndZeitgeberEinrichten();

    TSftTree* huellBaum_;
    TSftTree* aufbauBaum_;
    TComboBox* zusatzanforderung_;
    std::vector<TGlyphButton*> glyphen_;
    TErgebnisTexte ergebnisse_;
    std::array<TRect, 66> layout_{};
    bool layoutBereit_ = false;
    std::array<int, 3> huellSpalten_{};
    int aufbauSpalte_ = 290;
    TProjektWindow* projektWindow_ = nullptr;
    rarezevORARuzori* client_ = nullptr;
};

class TProjektWindow : public TMDIChild {
public:
    TProjektWindow(TMDIClient& client, const char* title, TProjektDialog* dialog);
    // Writes the window's size to gebplan.ini and ends the program (exit code 0).
    ~TProjektWindow() override;

    TProjektDialog* GetDialog() const { return dialog_; }
    // Width and height as read from gebplan.ini or defaulted.
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }

    LRESULT EvProjektGeaendert(WPARAM, LPARAM);

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    void CleanupWindow() override;
    void EvMDIActivate(HWND aktiviert, HWND deaktiviert) override;

private:
    rarezevORARuzori* client_;
    TProjektDialog* dialog_;
    int breite_ = 0;
    int hoehe_ = 0;
    TRect normal_;
};

// The status bar shows the open project: "Projekt: <name>", its variant and whether it changed.
void StatusProjektZeigen();
// The status bar after the project closed.
void StatusKeinProjekt(bool auchGeaendert);

void ProjektDialogVorlageRegistrieren();
