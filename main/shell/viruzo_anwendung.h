// viruzo's application object and its main window: a decorated MDI frame with menu 100, the
// tool bar and the status bar with the project's fields; the help mode of F1, the message
// of the project manager, the about box and the version table it reads.
#pragma once

#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <functional>
#include <string>

class rarezevORARuzori;

inline constexpr const char* kAnwendungsname = "QKS KOLVIREN";
inline constexpr int IDD_INFO = 22000;
inline constexpr int IDI_ANWENDUNG = 1001;
inline constexpr int IDI_DATEI = 1002;
inline constexpr int ID_STATUSZEILE = 32040;
inline constexpr int ID_SYMBOLLEISTE = 32041;
// Extras > Anlagentabellen: which table files of the plant assessment are in use.
inline constexpr int CM_ANLAGENTABELLEN = 6510;

// The status bar: a message area for hints and three fields for the project.
class TStatusBarZeit : public TStatusBar {
public:
    explicit TStatusBarZeit(TWindow* parent);
    int ProjektFeld;
    int VarianteFeld;
    int GeaendertFeld;
};

// The tool bar's buttons and separators in order; 0 stands for a separator.
extern const UINT kSymbolleiste[];
extern const int kSymbolleisteAnzahl;

class gebplanApp;

// The main window. Commands take the frame's route (active child, MDI client); the
// application's own commands and the bars' switches are answered here.
class TViruzoRahmen : public TMDIFrame {
public:
    TViruzoRahmen(gebplanApp& app, rarezevORARuzori* client);

    void CmHilfeInhalt();
    void CmHilfeVerwenden();
    void CmInfo();
    void CmAnlagentabellen();
    void CmBeenden();
    void CmNichts() {}
    void CmStatuszeile();
    void CmSymbolleiste();
    LRESULT EvProjektverwaltung(WPARAM wParam, LPARAM lParam);
    LRESULT EvDropFiles(WPARAM drop, LPARAM lParam);
    // A section of the system's settings changed (lParam: its name); "windows" names the
    // default printer.
    LRESULT EvWinIniChange(WPARAM wParam, LPARAM abschnitt);

protected:
    bool Find(TEreignis& e) override;

private:
    gebplanApp& app_;
};

class gebplanApp : public TApplication {
public:
    gebplanApp();
    ~gebplanApp() override;

    void InitMainWindow() override;
    void InitInstance() override;
    bool ProcessAppMsg(TWindow* ziel, TEreignis& e) override;
    bool CanClose() override;

    // The project manager's message: 0 closes the project (and ends the program when none is
    // open afterwards), 1 brings the project window to the front; others change nothing.
    LRESULT Projektverwaltung(WPARAM wParam, LPARAM lParam);
    // A WM_COMMAND in help mode or while F1 is held: the help topic of the command instead of
    // the command. True when the command was taken.
    bool HilfeBefehl(UINT id);
    // The default printer may have changed: the report windows' printer follows it (see
    // BerichtDruckerStandardFolgen), once no report window prints or previews.
    void StandardDruckerGeaendert();
    bool IdleAction(long idleCount) override;

    rarezevORARuzori* GetClient() const { return client_; }
    TViruzoRahmen* GetRahmen() const { return rahmen_; }

    bool HilfeBenutzt = false;
    bool HilfeModus = false;
    void* Drucker = nullptr;
    int DruckLaeuft = 0;

private:
    bool druckerwechselOffen_ = false;
    rarezevORARuzori* client_ = nullptr;
    TViruzoRahmen* rahmen_ = nullptr;
};

// Called with the main window whenever the program's loop is idle; set only by a program
// built on this one before it runs (none in viruzo itself).
void LeerlaufHakenSetzen(std::function<void(TWindow*)> haken);

// Writes the shell's open command for project files into the registry store: the full path
// of the program followed by " %1". Failures are ignored.
void OeffnenBefehlEintragen(const std::string& programm);

// The version table of the program, queried like a version resource.
class TProjectRCVersion {
public:
    TProjectRCVersion();
    bool ProductName(std::string& wert) const;
    bool ProductVersion(std::string& wert) const;
    bool LegalCopyright(std::string& wert) const;
    bool SpecialBuild(std::string& wert) const;

private:
    bool Wert(const char* schluessel, std::string& wert) const;
    unsigned long sprache_ = 0;
};

// The about box (dialog 22000).
class gebplanAboutDlg : public TDialog {
public:
    explicit gebplanAboutDlg(TWindow* parent);

protected:
    void SetupWindow() override;

private:
    TStatic* version_;
    TStatic* copyright_;
    TStatic* debug_;
};

void ViruzoInfoVorlageRegistrieren();
