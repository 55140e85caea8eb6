// The MDI client of viruzo's main window: the start-up work once the frame exists (settings,
// splash, catalogues, font check, the bars, the posted message that opens the project) and
// the commands of menu 100 that are not the application's own.
#pragma once

#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/system/standarddialoge.h"

#include <functional>
#include <string>
#include <vector>

// Posted to the client at the end of its set-up: opens the project of the command line.
inline constexpr UINT WM_PROJEKT_OEFFNEN = 0x5FD;

inline constexpr int IDD_STARTBILD_GROSS = 3;
inline constexpr int IDD_STARTBILD_KLEIN = 4;

// The splash: centred on the screen, it closes itself on the first idle moment.
class TStartUpDialog : public TDialog {
public:
    TStartUpDialog(TWindow* parent, int resId);
    ~TStartUpDialog() override;

protected:
    void SetupWindow() override;
    void EvTimer(UINT timerId) override;
    void EvClose() override;
};

// One file dropped on the main window.
struct TFileDrop {
    std::string Datei;
    TPoint Punkt;
    bool ImClient;
};

class rarezevORARuzori : public TMDIClient {
public:
    rarezevORARuzori();
    ~rarezevORARuzori() override;

    bool CanClose() override;

    // The path of the project to open: the command line, a chosen, restored or dropped path.
    char Dateiname[260] = {};
    // The data of the open-file dialog of the open command and of restoring a copy.
    TOpenSaveData DialogDaten;
    // The project editor dialog inside the project window, and the other dialogs the client
    // forwards to or keeps.
    TWindow* ProjektDialog = nullptr;
    TWindow* SWDialog = nullptr;
    TWindow* SWA1Dialog = nullptr;
    TWindow* BauteilKatalogWindow = nullptr;
    TWindow* FensterKatalogWindow = nullptr;
    TWindow* BaustoffDialog = nullptr;
    TWindow* FensterDialog = nullptr;
    TWindow* BauteilDateiDialog = nullptr;
    TStartUpDialog* Startbild = nullptr;
    bool KontextHilfeBenutzt = false;

    // Files dropped on the main window: each opens a data window titled with its path.
    void DateienAbgelegt(const std::vector<TFileDrop>& dateien);

    // Commands.
    void CmProjektverwaltung();
    void CmAnProjektDialog();
    void CmProjektNeu();
    void CmProjektOeffnen();
    void CmProjektSchliessen();
    void CmProjektLoeschen();
    // With a project open: asks whether to close it, then closes every child window. False
    // when the user or a window said no.
    bool ProjektVorherSchliessen();
    void CmFensterOeffnen();
    void CmProjektwindowVorne();
    void CmOptionen();
    void CmTaschenrechner();
    void CmKontextHilfe();
    void CmNichts() {}
    void CmSommerschutz();
    void CmFlaechenheizung();
    void CmDrucken();
    void CmSchliessen();
    void CmUeberlappend();
    void CmNebeneinander();
    void CmSymboleAnordnen();
    void CmAlleSchliessen();
    void FreigabeWennOffen(TCommandEnabler& ce);
    LRESULT EvProjektOeffnen(WPARAM, LPARAM);
    // WM_DROPFILES of the client or the main window (wParam: the drop).
    LRESULT EvDropFiles(WPARAM drop, LPARAM);

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;
    // The status bar's message area names the window in front: the hint of the command that
    // opened another window must not stay there as if it described this one.
    void AktivesKindGewechselt(TMDIChild* neu) override;

private:
    // The current WM_COMMAND's id.
    UINT AktuellerBefehl() const;
};

// Height of the system font above which the large splash is used.
inline constexpr int kGrosseSchrift = 18;
// The splash resource for a system font of this height.
int StartbildVorlage(int schriftHoehe);

// The font check of the start-up: the message number to show (7066 TrueType off, 7067 no
// "Arial"), or 0.
int SchriftPruefen(int ttEnable, int arialAnzahl);

// Starts the desktop calculator: the program of [Programme] Taschenrechner in gebplan.ini, or
// the first of the usual ones that starts; always with an empty argument list. False when
// none could be started.
bool TaschenrechnerStarten();
