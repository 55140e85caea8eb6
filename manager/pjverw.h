// The main form of the project manager: the recent-project list, the two commands that start
// the proof programs and, while a project is open, its description in three tabs. The form
// has two states, no project and project open, held in ProjektOffen.
#pragma once

#include "manager/beschreibungsdatei.h"
#include "manager/lastfile.h"
#include "platform/formulare/formular.h"
#include "platform/kern/messagebox.h"
#include "platform/system/prozess.h"
#include "platform/system/standarddialoge.h"

#include <cstdint>
#include <memory>
#include <string>

class TAboutBox;
class TOKBottomDlg;

// The registry keys of the form.
inline constexpr const char* MRUSchluessel = "Software\\QKS\\Gebplanik\\MRU";
inline constexpr const char* BearbeiterSchluessel = "Software\\QKS\\Gebplanik\\USER";
// Lines of the description that hold the editor's data.
inline constexpr int BearbeiterErsteZeile = 14;
inline constexpr int BearbeiterLetzteZeile = 20;

class TFormPjVerw : public formulare::TForm {
public:
    explicit TFormPjVerw(formulare::TComponent* AOwner);
    ~TFormPjVerw() override;

    // Menu "Projekt".
    formulare::TMainMenu* MainMenu1;
    formulare::TMenuItem* Projekt1;
    formulare::TMenuItem* Neu1;
    formulare::TMenuItem* ffnen1;
    formulare::TMenuItem* Schlieen2;
    formulare::TMenuItem* Speichern1;
    formulare::TMenuItem* Speichernunter1;
    formulare::TMenuItem* Lschen1;
    formulare::TMenuItem* Schlieen1; // "Beenden"
    // Menu "Nachweise".
    formulare::TMenuItem* Nachweise1;
    formulare::TMenuItem* Energieeinsparverordnung1;
    formulare::TMenuItem* Schallschutz1;
    formulare::TMenuItem* SommerlicherWaermeschutz1; // never shown
    // Menu "Hilfe".
    formulare::TMenuItem* Hilfe1;
    formulare::TMenuItem* Inhalt1;
    formulare::TMenuItem* UpgradeAssistent1;
    formulare::TMenuItem* Info1;
    formulare::TMenuItem* Service1;

    formulare::TToolBar* ToolBar1;
    formulare::TToolButton* ToolButtonNeu;
    formulare::TToolButton* ToolButtonOeffnen;
    formulare::TToolButton* ToolButtonSpeichern;
    formulare::TToolButton* ToolButtonHilfe;

    // Left panel.
    formulare::TPanel* PanelLinks;
    formulare::TGroupBox* GroupBoxZuletzt;
    formulare::TListBox* ListBox1;
    formulare::TButton* ButtonNeu;
    formulare::TButton* ButtonOeffnen;
    formulare::TBitBtn* BitBtnKolviren;
    formulare::TBitBtn* BitBtnDornvelt;
    formulare::TBitBtn* BitBtnSommer; // never shown

    // The description.
    formulare::TPageControl* PageControl1;
    formulare::TTabSheet* TabSheetBeschreibung;
    formulare::TTabSheet* TabSheetBearbeiter;
    formulare::TTabSheet* TabSheetKommentar;
    formulare::TTabSheet* TabSheetVorgehen;
    formulare::TEdit* Edit1;
    formulare::TDateTimePicker* DateTimePicker1;
    formulare::TEdit* EditID601;
    formulare::TEdit* EditID602;
    formulare::TEdit* Edit27;
    formulare::TEdit* EditID603;
    formulare::TEdit* Edit10;
    formulare::TEdit* Edit11;
    formulare::TEdit* EditID604;
    formulare::TEdit* Edit28;
    formulare::TEdit* Edit29;
    formulare::TEdit* Edit30;
    formulare::TEdit* Edit5;
    formulare::TEdit* Edit6;
    formulare::TEdit* EditID605;
    formulare::TEdit* Edit2;
    formulare::TEdit* EditID606;
    formulare::TEdit* Edit31;
    formulare::TEdit* Edit32;
    formulare::TEdit* Edit3;
    formulare::TEdit* Edit4;
    formulare::TEdit* Edit7;
    formulare::TEdit* Edit8;
    formulare::TEdit* Edit9;
    formulare::TMemo* MemoKommentar;
    formulare::TBitBtn* BitBtnBearbeiterOeffnen;
    formulare::TBitBtn* BitBtnBearbeiterSpeichern;

    // The file dialogs' settings.
    TOpenSaveData SaveDialog1;
    TOpenSaveData OpenDialog1;

    // The open project (paths in full; empty when none is open).
    std::string BeschreibungsDatei;
    std::string ProjektDatei;
    std::string SchallDatei;
    int32_t ListenIndex = -1;
    // The processes last started (null before the first start; a new start replaces them).
    std::unique_ptr<TProzess> EnEVProzess;
    std::unique_ptr<TProzess> SchallProzess;
    verwaltung::TBeschreibung BeschreibungsSatz;
    bool ProjektOffen = false;
    // The version text of the open project's description file as read (empty for a new
    // project): a later one than the manager's own is kept when the file is written again.
    std::string BeschreibungsVersion;

    std::unique_ptr<TBeschreibungLastFilename> LetzteDateien;
    // The about box and the service dialog of the program (set at start).
    TAboutBox* AboutBox = nullptr;
    TOKBottomDlg* OKBottomDlg = nullptr;

    // The edit of description line n (null for line 1, the date, and line 24).
    formulare::TEdit* ZeilenEdit(int n) const;

    void BeschreibungAusFormular();
    void BeschreibungInFormular();
    // The record and the description file agree (just read or written): what the form shows
    // now is the unchanged state, which Speichern1Click does not write again.
    void StandMerken();
    // A new project's description: the record cleared (BeschreibungInit), no file read yet.
    void NeueBeschreibung();
    void DateinamenSetzen(const std::string& pfad);
    void ZustandKeinProjekt();
    void ZustandProjektOffen();
    bool ProjektSchliessen();
    // Saves the description when the form or the record changed since it was read or last
    // written (or the file is missing); false (after telling the user) when it could not be
    // written.
    bool Speichern1Click();
    void BearbeiterOeffnen(bool interaktiv);
    bool ProjektLaden(const std::string& pfad);
    void ListeFuellen();
    // A new user's first start: a copy of the shipped sample project in the working folder,
    // opened and put on the recent list; once per user, never when a file of its name is
    // there.
    void BeispielAnbieten();

    // Events.
    void Neu1Click();
    void ffnen1Click();
    void Schlieen2Click();
    void Speichernunter1Click();
    void Lschen1Click();
    void Schlieen1Click();
    void KOLVIREN20001Click();
    void DORNVELT20001Click();
    void Inhalt1Click();
    void Info1Click();
    void Service1Click();
    void ListBox1Click();
    void BitBtnBearbeiterSpeichernClick();
    void FormClose(formulare::TCloseAction& Action);

    // Turns a project data file of the earlier program into a new project.
    bool WSVOProjektKonvertieren(const std::string& pfad);
    // Asks viruzo and the sound-insulation program to close when they run (the question with
    // this icon); false when one of them keeps running.
    bool ProgrammeSchliessen(UINT icon = MB_ICONWARNING);

    // The two programs the manager starts: whether the process last started still runs, the
    // message to every running one (0 close, 1 come to the front), the close request.
    bool EnEVProgrammLaeuft();
    bool SchallProgrammLaeuft();
    // False (after telling the user) when viruzo did not answer in time.
    bool EnEVProgrammMelden(WPARAM wParam);
    void SchallProgrammMelden(WPARAM wParam);
    bool EnEVProgrammSchliessen(UINT icon);
    bool SchallProgrammSchliessen(UINT icon);
    // viruzo wrote the description anew: read it again, keeping the comment as last taken
    // from the form.
    void BeschreibungNeuLesen();

protected:
    void Dispatch(formulare::TMessage& message) override;

private:
    void Aufbauen();
    int Meldung(const std::string& text, const std::string& caption, UINT flags);
    // The fields of the form into a record (the work of BeschreibungAusFormular).
    void FormularInSatz(verwaltung::TBeschreibung& satz) const;
    // The record as the file holds it, in the form the form gives it back; valid only while
    // gesichertGueltig_.
    verwaltung::TBeschreibung gesichert_;
    bool gesichertGueltig_ = false;
    formulare::TEdit* zeilen_[verwaltung::BeschreibungsZeilen] = {};
    // The form's receiver of the other programs' messages.
    int busEmpfaenger_ = 0;
};
