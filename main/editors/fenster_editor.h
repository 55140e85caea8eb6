// The window editor: a modeless dialog (1006) inside an MDI child frame that edits one window
// type in place, either a type of the current variant (project mode, with the list of its
// placed windows and the inputs of the one shown) or a record of the window catalogue
// (catalogue mode). U_w is typed in, computed from frame and glazing, or looked up in one of
// two tables. In project mode every change recomputes the variant and tells the open views.
// Copies taken at opening let the user discard everything when the editor closes.
#pragma once

#include "main/editors/editor_dienste.h"
#include "main/editors/editor_gemeinsam.h"
#include "main/editors/fenster_editor_dienste.h"
#include "main/editors/fenster_uwert.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/container.h"
#include "platform/kern/gdi.h"
#include "platform/kern/geometrie.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/steuer.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

class TRFenster;
class TPFenster;
class TProjekt;
class TFensterWindow;

inline constexpr int IDD_FENSTER = 1006;
inline constexpr DWORD HILFE_FENSTER = 1106;

// Controls of dialog 1006.
enum : int {
    IDC_FE_BEZEICHNUNG = 115,
    IDC_FE_G = 116,
    IDC_FE_KLASSE = 117,
    IDC_FE_SONDERVERGLASUNG = 104,
    IDC_FE_VERFAHREN0 = 113,
    IDC_FE_VERFAHREN1 = 114,
    IDC_FE_VERFAHREN2 = 119,
    IDC_FE_VERFAHREN3 = 120,
    IDC_FE_UW = 118,
    IDC_FE_RAHMENANTEIL = 129,
    IDC_FE_VERGLASUNG = 123,
    IDC_FE_RAHMENART = 124,
    IDC_FE_VERGLASUNG2 = 137,
    IDC_FE_PSI = 126,
    IDC_FE_PSI_TEXT = 125,
    IDC_FE_PSI_EINHEIT = 9005,
    IDC_FE_30 = 135,
    IDC_FE_20 = 136,
    IDC_FE_UF = 134,
    IDC_FE_UG = 133,
    IDC_FE_SPALTE = 130,
    IDC_FE_ZEILE = 131,
    IDC_FE_RAHMENGRUPPE_TEXT = 9001,
    IDC_FE_UG_TEXT = 9002,
    IDC_FE_UF_EINHEIT = 9003,
    IDC_FE_UG_EINHEIT = 9004,
    IDC_FE_UF_TEXT = 9006,
    IDC_FE_DELTAU_TEXT = 127,
    IDC_FE_RAHMENANTEIL_TEXT = 128,
    IDC_FE_AUSDATENBANK = 150,
    IDC_FE_INDATENBANK = 102,
    IDC_FE_MASSNAHME = 103,
    IDC_FE_WEITERE = 122,
    IDC_FE_LISTE = 27,
    IDC_FE_KEINE = 105,
    IDC_FE_ORIENTIERUNG = 10195,
    IDC_FE_NEIGUNG = 108,
    IDC_FE_VERSCHATTUNG = 101,
    IDC_FE_FC_TEXT = 106,
    IDC_FE_FC = 107,
    IDC_FE_FS_TEXT = 109,
    IDC_FE_FS = 111,
    IDC_FE_HEIZKOERPER = 110,
    IDC_FE_ABDECKUNG = 112,
    IDC_FE_ORIENTIERUNG_TEXT = 404,
    IDC_FE_NEIGUNG_TEXT = 405,
    IDC_FE_GRAD = 406,
    IDC_FE_RAHMEN_LISTE = 400,
    IDC_FE_RAHMEN_PF = 423,
    IDC_FE_RAHMEN_TYP = 234,
};

// Popup menu 32 of the list and its command; the main-menu commands the editor answers.
inline constexpr int IDM_FE_PROJEKTFENSTER = 32;
enum : UINT {
    CM_FE_FLAECHE = 12101,
    CM_FE_DATENBLATT = 2490,
    CM_FE_INDATENBANK = 3030,
};

// How a control of the layout follows the frame's size.
enum TFeMitgang : unsigned {
    FE_BREITER = 1, // wider by dx
    FE_HOEHER = 2,  // taller by dy
    FE_RECHTS = 4,  // right by dx
    FE_RUNTER = 8,  // down by dy
};
// Rectangles 1 to 18 of the layout.
extern const std::array<TEditorLayoutEintrag, 18> kFensterLayout;
// The place of a control (its converted rectangle) for a client area of cx x cy.
TRect FensterLayoutRechteck(const TRect& umgerechnet, unsigned mitgang, int cx, int cy,
                            bool grosseSchrift);

class TFensterBearbeitenDialog : public TEditorDialog {
public:
    TFensterBearbeitenDialog(TWindow* parent, int resId, TRFenster* typ, TPFenster* platziert);
    ~TFensterBearbeitenDialog() override;

    bool CanClose() override;

    // --- State ---
    // The type edited: a project's type, or the editor's own copy of a catalogue type, which
    // reaches the catalogue only when the editor closes with its changes kept.
    TRFenster* Fenster;
    std::unique_ptr<TRFenster> Sicherung;
    // The catalogue's record of a catalogue type (null for a project's type); the catalogue
    // keeps it alive while the program runs.
    TRFenster* Katalogsatz = nullptr;
    // A catalogue type's record as its file held it when the editor opened.
    std::string Geoeffnet;
    TISListImp<TPFenster> PFSicherungen;
    TPFenster* PFenster = nullptr;
    int PFZeile = -1;
    int PFNummer = -1;
    int ProjektModus = 0;
    TFensterWindow* Rahmen = nullptr;
    int Geaendert = 0;
    int Beschaeftigt = 0;
    int Aktualisieren = 0; // set by the callers of ProjektfensterAktualisieren
    int TabellenSperre = 0;
    int OrientierungsSchalter = 0;
    TUwTabellen Tabellen;
    std::array<TRect, 19> Layout{};

    TSftTree* Liste() const { return liste_; }
    std::string Text(int id) const;
    void TextSetzen(int id, const char* text);
    // Whether the control has the focus; the number handler reads only such controls.
    virtual bool HatFokus(int id) const;

    // --- Display ---
    void FensterAnzeigen();
    void ProjektfensterAnzeigen();
    void ProjektfensterAusblenden();
    void ProjektfensterEinblenden();
    void ProjektfensterListeFuellen();
    void ProjektfensterAuswaehlen();
    void ProjektfensterAktualisieren();
    // The caption the frame gets.
    std::string Titel() const;

    // --- U_w ---
    void UwVerfahrenUmschalten();
    void TabellenListenFuellen();
    void TabellenAuswahlUebernehmen();
    void UwBerechnen();
    void PsiVorgabeSetzen();
    int Verfahren() const; // the checked method radio button, 0 to 3

    // --- Input handlers ---
    // The name field renames the type: its name and designation, the placed windows that
    // carry the type's name, the frame's caption; the views are told. An empty field shows
    // the name again.
    void NameUebernehmen();
    // Shows the type's name in the name field (after a rename made elsewhere).
    void NameZeigen();
    // A new name of the catalogue's record since the editor last looked (a rename here,
    // another program's read in) goes into the copy and the name field where the user left
    // the name as it was.
    void KatalogsatzFolgen();
    void ZahlGeaendert();
    void RahmenUndGlasGeaendert();
    void HeizkoerperKlick();
    void SonderverglasungKlick();
    void RahmenanteilKlick();
    void VerglasungTabelleGewaehlt();

    // --- Model ---
    void NeuBerechnenUndMelden();
    // Every input into the type and the shown placed window; a number its field's check
    // refuses is left out, so the type keeps its last accepted value.
    void EingabenUebernehmen();
    int AnforderungenPruefen();
    // Whether OK's check takes every field as it stands. When not, the editor comes to the
    // front and the first refused field is named as OK names it and gets the focus.
    bool EingabenPruefen();
    // After the project's file took the type: the type becomes the new restore point.
    void Speicherpunkt();

    // --- Commands ---
    void FlaecheBearbeiten();
    void VerschattungBearbeiten();
    void BaulicheMassnahme();
    void AusDatenbankEinfuegen();
    void InDatenbankSpeichern();
    void WeitereFensterdaten();
    void FensterdatenblattAnzeigen();
    void CmOk() override;
    void CmCancel() override;
    void CmHilfe();
    void ListeKlick();
    void ListeMenue();

    // Places the controls for a client area of cx x cy.
    void Layouten(int cx, int cy) override;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    // The own copy of a catalogue type, and its record's name as last followed.
    std::unique_ptr<TRFenster> entwurf_;
    std::string katalogName_;
    // After a change made through the editor: modified, recomputed and announced, the list
    // refilled; nothing while busy or refreshing.
    void Veraendert();
    // The number of field id (at most n characters of its text) when the field's check takes
    // it; false for a value OK would refuse, which thus never reaches the model.
    bool Angenommen(int id, std::size_t n, double& wert) const;
    // Whether the type differs from its restore copy.
    bool TypVeraendert() const;
    // Closing in catalogue mode: the catalogue's file is written when the type changed.
    bool KatalogSchreiben();
    void Austragen();
    void Zeigen(int id, bool an);
    void Schliessen(int ergebnis);

    TSftTree* liste_;
    TFont schrift_;
    TMenu menue_;
    // Set by "Abbruch" until its question is answered: the question then defaults to
    // discarding the changes.
    bool abbruch_ = false;
};

class TFensterWindow : public TEditorRahmen {
public:
    TFensterWindow(TMDIClient& client, const char* title, TWindow* clientWnd);

    TFensterBearbeitenDialog* Dialog = nullptr;

    LRESULT EvProjektAenderung(WPARAM, LPARAM);

protected:
    bool Find(TEreignis& e) override;
    // An editor in project mode refreshes its list of placed windows.
    void Aktiviert() override;
};

// Opens the editor of the type, or brings the open one to the top: the steps every opener
// follows. projekt: 1 project mode, 0 catalogue mode. Returns the frame.
TFensterWindow* FensterEditorOeffnen(TMDIClient& client, TRFenster* typ, TPFenster* platziert,
                                     int projekt);

// Registers template 1006 and menu 32 (again does no harm).
void FensterEditorVorlagenRegistrieren();
