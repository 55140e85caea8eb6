/*
 * Builds the program's main frame, its application object and the about box. The application makes
 * the MDI client and the frame in InitMainWindow, then, in InitInstance, loads the plant tables,
 * registers the open command and watches the default printer. The frame's Find first takes
 * commands for help mode, then the project manager's message, then its static table, and finally
 * the base frame. HilfeModus is shared by ProcessAppMsg, HilfeBefehl and the frame's Find. A
 * deferred printer change passes from StandardDruckerGeaendert to IdleAction through
 * druckerwechselOffen_. The about box reads its texts from a version table that is queried by
 * resource-style paths.
 */
#include "main/shell/viruzo_anwendung.h"

#include "main/report/datenwindow.h"
#include "main/resources/viruzo_menue.h"
#include "main/shell/anlagentabellen.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_client.h"
#include "main/shell/viruzo_start.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/modal.h"
#include "platform/druck/drucker.h"
#include "platform/formulare/formular.h"
#include "platform/system/dateien.h"
#include "platform/system/registry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

// InitMainWindow turns each 0 into a separator 6 wide and each other id into a button. The two
// zeros after 1190 therefore give two separators in a row.
const UINT kSymbolleiste[] = {1211, 0, 1010, 0,    24337, 24340, 0, 5001, 5006, 0, 1190,
                              0,    0, 3030, 4010, 4000,  4005,  0, 0,    2495, 0, 24380};
// Count derived from the array itself, so it stays right when entries are added or removed.
const int kSymbolleisteAnzahl = int(std::size(kSymbolleiste));

namespace {

// Labels of the tool buttons (their hints are the strings of their commands).
const char* Knopftext(UINT befehl) {
    // Any id missing from this switch gets an empty label. Every non-zero id in kSymbolleiste has
    // a case here.
    switch (befehl) {
    case 1211:
        return "Verwaltung";
    case 1010:
        return "Speichern";
    case 24337:
        return "Drucken";
    case 24340:
        return "Vorschau";
    case 5001:
        return "Einstellungen";
    case 5006:
        return "Volumen";
    case 1190:
        return "Nachweise";
    case 3030:
        return "Datenbank";
    case 4010:
        return "Bauteile";
    case 4000:
        return "Baustoffe";
    case 4005:
        return "Fenster";
    case 2495:
        return "Projekt";
    case 24380:
        return "Hilfe";
    }
    return "";
}

HWND Handle(TWindow* f) {
    return f ? f->GetHandle() : nullptr;
}

// The project window in front of everything: the program's window first, then the window
// among the MDI children.
void ProjektWindowNachVorn() {
    // Nothing to bring forward when no project window exists.
    if (!ProjektWindow) {
        return;
    }
    ProjektWindow->SetForegroundWindow();
    // Only an MDI child can also be made the active child. Any other window is just put in the
    // foreground.
    if (auto* kind = dynamic_cast<TMDIChild*>(ProjektWindow)) {
        kind->Aktivieren();
    }
}

} // namespace

// ---- TStatusBarZeit ---------------------------------------------------------------------

TStatusBarZeit::TStatusBarZeit(TWindow* parent) : TStatusBar(parent, ID_STATUSZEILE) {
    // Widths and alignments of the three project fields. The indices these calls return are what
    // the client later passes to SetFeldText through the member pointers.
    ProjektFeld = FeldEinfuegen(27, Links);
    VarianteFeld = FeldEinfuegen(15, Links);
    GeaendertFeld = FeldEinfuegen(15, Mitte);
    SetFeldText(ProjektFeld, LadeText(7074).c_str());
    SetFeldText(GeaendertFeld, LadeText(7073).c_str());
}

// ---- TViruzoRahmen ----------------------------------------------------------------------

TViruzoRahmen::TViruzoRahmen(gebplanApp& app, rarezevORARuzori* client)
    : TMDIFrame(kAnwendungsname, client), app_(app) {}

void TViruzoRahmen::CmHilfeInhalt() {
    // HilfeBenutzt is set only when the help call succeeds, so CanClose sends HELP_QUIT only when
    // the help viewer was really used.
    if (WinHelp(GetHandle(), HilfeDatei, HELP_FINDER, 0)) {
        app_.HilfeBenutzt = true;
    }
}

void TViruzoRahmen::CmHilfeVerwenden() {
    if (WinHelp(GetHandle(), HilfeDatei, HELP_HELPONHELP, 0)) {
        app_.HilfeBenutzt = true;
    }
}

void TViruzoRahmen::CmInfo() {
    gebplanAboutDlg dlg(this);
    dlg.Execute();
}

void TViruzoRahmen::CmAnlagentabellen() {
    AnlagentabellenZeigen(GetHandle());
}

void TViruzoRahmen::CmBeenden() {
    CloseWindow();
}

void TViruzoRahmen::CmStatuszeile() {
    if (TStatusBar* s = GetStatusleiste()) {
        // Flips visibility: a visible bar is hidden and a hidden bar is shown. The client posts
        // this command at start to hide a bar the options turn off.
        LeisteZeigen(ID_STATUSZEILE, !s->IsWindowVisible());
    }
}

void TViruzoRahmen::CmSymbolleiste() {
    if (TControlBar* s = GetWerkzeugleiste()) {
        LeisteZeigen(ID_SYMBOLLEISTE, !s->IsWindowVisible());
    }
}

LRESULT TViruzoRahmen::EvDropFiles(WPARAM drop, LPARAM lParam) {
    // The files go to the client when it is viruzo's.
    if (auto* c = dynamic_cast<rarezevORARuzori*>(GetClientWindow())) {
        // The client takes over the drop handle and finishes it itself.
        return c->EvDropFiles(drop, lParam);
    }
    // No handler took the drop, so the handle is released here.
    DragFinish(reinterpret_cast<HDROP>(drop));
    return 0;
}

LRESULT TViruzoRahmen::EvWinIniChange(WPARAM, LPARAM abschnitt) {
    const char* name = reinterpret_cast<const char*>(abschnitt);
    // A null section name or any section other than "windows" is ignored.
    if (name && std::strcmp(name, "windows") == 0) {
        app_.StandardDruckerGeaendert();
    }
    return 0;
}

LRESULT TViruzoRahmen::EvProjektverwaltung(WPARAM wParam, LPARAM lParam) {
    return app_.Projektverwaltung(wParam, lParam);
}

bool TViruzoRahmen::Find(TEreignis& e) {
    // In help mode a command shows its help topic instead of running.
    if (e.msg == WM_COMMAND && !e.nurPruefen && e.lParam == 0 &&
        app_.HilfeBefehl(LOWORD(e.wParam))) {
        e.ergebnis = 0;
        return true;
    }
    // Tested directly rather than through the static table, and answered for checks as well, so
    // that no other handler sees it.
    if (e.msg == ProjektverwaltungNachricht) {
        if (!e.nurPruefen) {
            e.ergebnis = EvProjektverwaltung(e.wParam, e.lParam);
        }
        return true;
    }
    // Built once on the first call and shared by all frames. Entries hold member pointers, so the
    // table works for any instance passed to Suchen.
    static const TAntworten<TViruzoRahmen> tabelle =
        TAntworten<TViruzoRahmen>()
            .Nachricht(WM_DROPFILES, &TViruzoRahmen::EvDropFiles)
            .Nachricht(WM_WININICHANGE, &TViruzoRahmen::EvWinIniChange)
            .Befehl(24381, &TViruzoRahmen::CmHilfeInhalt)
            .Befehl(24382, &TViruzoRahmen::CmHilfeVerwenden)
            .Befehl(24389, &TViruzoRahmen::CmInfo)
            .Befehl(CM_ANLAGENTABELLEN, &TViruzoRahmen::CmAnlagentabellen)
            .Befehl(24310, &TViruzoRahmen::CmBeenden)
            .Befehl(12500, &TViruzoRahmen::CmNichts)
            .Befehl(ID_STATUSZEILE, &TViruzoRahmen::CmStatuszeile)
            .Befehl(ID_SYMBOLLEISTE, &TViruzoRahmen::CmSymbolleiste);
    return tabelle.Suchen(this, e) || TMDIFrame::Find(e);
}

// ---- gebplanApp -------------------------------------------------------------------------

namespace {

std::function<void(TWindow*)>& LeerlaufHaken() {
    static std::function<void(TWindow*)> haken;
    return haken;
}

} // namespace

void LeerlaufHakenSetzen(std::function<void(TWindow*)> haken) {
    LeerlaufHaken() = std::move(haken);
}

gebplanApp::gebplanApp() : TApplication(kAnwendungsname) {
    ViruzoMenueRegistrieren();
    ViruzoInfoVorlageRegistrieren();
    // Set the program path only when it is still empty. A path that is already set is kept.
    if (ProgrammPfad[0] == 0) {
        ProgrammPfadSetzen(ProgrammVerzeichnis());
    }
    ProjektGeoeffnet = 0;
}

gebplanApp::~gebplanApp() {
    // Stops the printer watch before the main window it reports to goes away, then releases the
    // report printer and clears the global status bar pointer.
    StandardDruckerBeobachten(nullptr);
    BerichtDruckerFreigeben();
    StatusZeile = nullptr;
}

void gebplanApp::InitMainWindow() {
    client_ = new rarezevORARuzori;
    rahmen_ = new TViruzoRahmen(*this, client_);
    rahmen_->SetIcon(nullptr, IDI_ANWENDUNG);
    TMenu menue;
    if (LoadMenu(nullptr, IDM_HAUPTMENUE, menue)) {
        rahmen_->AssignMenu(menue);
    }
    // Every start mode except minimised-without-activation is turned into maximised.
    if (nCmdShow != SW_SHOWMINNOACTIVE) {
        nCmdShow = SW_SHOWMAXIMIZED;
    }
    auto* leiste = new TControlBar(nullptr, ID_SYMBOLLEISTE);
    for (UINT befehl : kSymbolleiste) {
        if (befehl == 0) {
            leiste->TrennerEinfuegen(6);
        } else {
            // The labels are written in UTF-8 and converted to the ANSI code page the buttons
            // expect.
            leiste->ButtonEinfuegen(befehl, Utf8NachAnsi(Knopftext(befehl)).c_str());
        }
    }
    rahmen_->SetWerkzeugleiste(leiste);
    auto* status = new TStatusBarZeit(nullptr);
    rahmen_->SetStatusleiste(status);
    // A global pointer, so that the client and other windows can write the project fields.
    StatusZeile = status;
    SetMainWindow(rahmen_);
}

void gebplanApp::InitInstance() {
    // The base creates the main window. Every step after it needs that window's handle.
    TApplication::InitInstance();
    // The user's table files complete the plant tables before any project is calculated.
    AnlagentabellenLaden(Handle(GetMainWindow()));
    // Makes the main window accept dropped files. The frame passes them on to the client.
    DragAcceptFiles(GetMainWindow(), true);
    OeffnenBefehlEintragen(ExePfad());
    StandardDruckerBeobachten(GetMainWindow());
}

void gebplanApp::StandardDruckerGeaendert() {
    // The printer of a running job or preview is not pulled away under it.
    if (BerichtDruckAktiv) {
        druckerwechselOffen_ = true;
        return;
    }
    druckerwechselOffen_ = false;
    BerichtDruckerStandardFolgen();
}

bool gebplanApp::IdleAction(long idleCount) {
    // The hook, when set, runs on every idle pass before the deferred printer check.
    if (LeerlaufHaken()) {
        LeerlaufHaken()(GetMainWindow());
    }
    if (druckerwechselOffen_ && !BerichtDruckAktiv) {
        StandardDruckerGeaendert();
    }
    return TApplication::IdleAction(idleCount);
}

bool gebplanApp::ProcessAppMsg(TWindow*, TEreignis& e) {
    if (e.msg == WM_KEYDOWN && e.wParam == VK_F1) {
        // GetKeyState is negative while a key is held. With Shift held, F1 is swallowed without
        // showing help.
        if (GetKeyState(VK_SHIFT) >= 0) {
            WinHelp(Handle(GetMainWindow()), HilfeDatei, HELP_CONTENTS, 0);
        }
        return true;
    }
    // F1 on a highlighted menu item: help mode, and the item is chosen, so that its command
    // reaches HilfeBefehl and shows its topic instead of running.
    if (e.msg == WM_ENTERIDLE && e.wParam == MSGF_MENU && GetKeyState(VK_F1) < 0) {
        // Help mode is switched on before the item is chosen. The command that follows therefore
        // finds HilfeModus set and shows its topic.
        HilfeModus = true;
        MenueEintragWaehlen();
        return true;
    }
    // A menu command in help mode: its topic instead (the popup menus offer their chosen
    // command here; the main menu's commands reach the same test on the main window's route).
    if (e.msg == WM_COMMAND && e.lParam == 0 && !e.nurPruefen && HilfeBefehl(LOWORD(e.wParam))) {
        return true;
    }
    // Outside help mode every other message takes its normal route.
    if (!HilfeModus) {
        return false;
    }
    // Escape leaves help mode and restores the arrow cursor. While in help mode, mouse moves are
    // swallowed and everything else passes.
    if (e.msg == WM_KEYDOWN && e.wParam == VK_ESCAPE) {
        HilfeModus = false;
        if (TWindow* haupt = GetMainWindow()) {
            haupt->SetCursor(IDC_ARROW);
        }
        return true;
    }
    return e.msg == WM_MOUSEMOVE;
}

bool gebplanApp::HilfeBefehl(UINT id) {
    // A held F1 alone also diverts the command, even when help mode is off.
    if (!HilfeModus && GetKeyState(VK_F1) >= 0) {
        return false;
    }
    // Each help request takes a single command. Help mode ends before the topic is shown.
    HilfeModus = false;
    WinHelp(Handle(GetMainWindow()), HilfeDatei, HELP_CONTEXT, id);
    return true;
}

bool gebplanApp::CanClose() {
    bool ok = TApplication::CanClose();
    // The help viewer is closed only when the program really closes and help was used.
    if (ok && HilfeBenutzt) {
        WinHelp(Handle(GetMainWindow()), HilfeDatei, HELP_QUIT, 0);
    }
    return ok;
}

LRESULT gebplanApp::Projektverwaltung(WPARAM wParam, LPARAM) {
    if (wParam == 0) {
        if (ModalesFensterOffen()) {
            // A dialog or wizard is open: its inputs are not yet in the project, and the
            // user could not close the project now either. The project stays open; the
            // answer 0 and the running program tell the project manager so.
            ProjektWindowNachVorn();
            MessageBox(nullptr,
                       Utf8NachAnsi("Das Projekt kann nicht geschlossen werden, solange ein "
                                    "Dialog geöffnet ist. Bitte schließen Sie zuerst den Dialog.")
                           .c_str(),
                       LadeText(7001).c_str(), MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        // The save question of a modified project shows in front.
        if (ProjektGeaendert) {
            ProjektWindowNachVorn();
        }
        if (client_) {
            // Sent, not posted. The close command runs, including its save question, before
            // ProjektGeoeffnet is tested. A cancelled close leaves the project open and the
            // program running.
            client_->SendMessage(WM_COMMAND, 1030, 0);
        }
        if (!ProjektGeoeffnet) {
            ProzessBeenden(0);
        }
    } else if (wParam == 1) {
        ProjektWindowNachVorn();
    }
    return 0;
}

void OeffnenBefehlEintragen(const std::string& programm) {
    HKEY schluessel = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, "Kolviren.Document\\shell\\open\\command", 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &schluessel,
                       nullptr) != ERROR_SUCCESS) {
        return;
    }
    // For example, a program at C:\prog\x.exe gives the value "C:\prog\x.exe %1".
    std::string wert = programm + " %1";
    RegSetValueEx(schluessel, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert.c_str()),
                  DWORD(wert.size() + 1));
    RegCloseKey(schluessel);
}

// ---- Version table ----------------------------------------------------------------------

namespace {

struct TVersionsEintrag {
    const char* pfad;
    const char* wert; // UTF-8
};

// German, Windows-1252.
constexpr unsigned long kUebersetzung = 0x040704E4;

const TVersionsEintrag kVersion[] = {
    {"\\StringFileInfo\\040704e4\\ProductName", "KOLVIREN"},
    {"\\StringFileInfo\\040704e4\\ProductVersion", "EnEV 4.00"},
    {"\\StringFileInfo\\040704e4\\LegalCopyright", "Copyright © QKS"},
};

} // namespace

TProjectRCVersion::TProjectRCVersion() : sprache_(kUebersetzung) {}

bool TProjectRCVersion::Wert(const char* schluessel, std::string& wert) const {
    // A language of 0 makes every query fail.
    if (sprache_ == 0) {
        return false;
    }
    char pfad[128];
    // With the language shown, the key "ProductName" gives the path
    // \StringFileInfo\040704e4\ProductName, which %08lx spells in lowercase to match the table. A
    // key too long for 128 bytes is cut and then matches nothing.
    std::snprintf(pfad, sizeof pfad, "\\StringFileInfo\\%08lx\\%s", sprache_, schluessel);
    for (const auto& e : kVersion) {
        if (std::strcmp(e.pfad, pfad) == 0) {
            // The table's strings are UTF-8 and are returned converted to ANSI.
            wert = Utf8NachAnsi(e.wert);
            return true;
        }
    }
    return false;
}

bool TProjectRCVersion::ProductName(std::string& wert) const {
    return Wert("ProductName", wert);
}
bool TProjectRCVersion::ProductVersion(std::string& wert) const {
    return Wert("ProductVersion", wert);
}
bool TProjectRCVersion::LegalCopyright(std::string& wert) const {
    return Wert("LegalCopyright", wert);
}
bool TProjectRCVersion::SpecialBuild(std::string& wert) const {
    return Wert("SpecialBuild", wert);
}

// ---- About box --------------------------------------------------------------------------

namespace {

constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;

// 22001 to 22003 are the three fields the about box binds to TStatic objects. Field 22001 starts
// with "Version", which SetupWindow keeps as the middle word.
const TSteuerVorlage kInfoSteuer[] = {
    {"STATIC", -1, "KOLVIREN", 12, 10, 60, 20, SS_CENTER | WS_VISIBLE},
    {"STATIC", 22001, "Version", 80, 10, 150, 10, kText},
    {"STATIC", 22002, "", 80, 24, 150, 10, kText},
    {"STATIC", 22003, "", 80, 38, 150, 10, kText},
    {"STATIC", -1, "", 8, 54, 226, 2, SS_ETCHEDHORZ | WS_VISIBLE},
    {"STATIC", -1, "QKS", 12, 62, 150, 10, kText},
    {"BUTTON", IDOK, "Schließen", 178, 60, 56, 16, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};

const TDialogVorlage kInfo = {IDD_INFO,
                              "Info über KOLVIREN",
                              0,
                              0,
                              242,
                              84,
                              "MS Sans Serif",
                              8,
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER,
                              kInfoSteuer,
                              std::size(kInfoSteuer)};

} // namespace

void ViruzoInfoVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kInfo);
}

gebplanAboutDlg::gebplanAboutDlg(TWindow* parent) : TDialog(parent, IDD_INFO) {
    // Registers the template again, so the dialog can be created from its resource id when
    // constructed.
    ViruzoInfoVorlageRegistrieren();
    version_ = new TStatic(this, 22001, 255);
    copyright_ = new TStatic(this, 22002, 255);
    debug_ = new TStatic(this, 22003, 255);
}

void gebplanAboutDlg::SetupWindow() {
    TDialog::SetupWindow();
    TProjectRCVersion version;
    std::string name;
    std::string nummer;
    // Both values are needed: the field becomes "name Version number", for example "<name> Version
    // <number>". If either lookup fails, the template's "Version" stays.
    if (version.ProductName(name) && version.ProductVersion(nummer)) {
        std::string alt = version_->GetTextString();
        char puffer[256];
        std::snprintf(puffer, sizeof puffer, "%s %s %s", name.c_str(), alt.c_str(), nummer.c_str());
        version_->SetText(puffer);
    }
    std::string wert;
    if (version.LegalCopyright(wert)) {
        copyright_->SetText(wert.c_str());
    }
    // With this table SpecialBuild finds no entry, so the third field keeps its empty template
    // text.
    if (version.SpecialBuild(wert)) {
        debug_->SetText(wert.c_str());
    }
}
