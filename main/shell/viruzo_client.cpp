/*
 * Runs the program's MDI client, which owns the three catalogues and the open project for as long
 * as the shell exists. SetupWindow shows the start picture, reads the catalogues and posts the
 * opening of the project named on the command line. A static table routes the menu commands.
 * Project editor commands are forwarded with their own id to the project dialog, window commands
 * open report or list windows, and the project commands create, open, close and delete the
 * project. Commands in kWennOffen are enabled only while ProjektGeoeffnet is non-zero. Files
 * dropped on the client each open an empty base data window.
 */
#include "main/shell/viruzo_client.h"

#include "main/catalogues/katalog_dienste.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/sommer_editor.h"
#include "main/report/ansichten.h"
#include "main/report/basisdatenfenster.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/aufmass_befehle.h"
#include "main/shell/ausweis_assistenten.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/katalog_start.h"
#include "main/shell/optionen.h"
#include "main/shell/projekt_dateien.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/projekt_oeffnen.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_start.h"
#include "main/shell/wizard_aufrufe.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/system/dateien.h"
#include "platform/system/prozess.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

// Commands that the project editor dialog carries out.
const UINT kAnProjektDialog[] = {1010, 1020, 5001, 5006,  6102, 6100, 6101, 1070, 1071,
                                 1072, 1073, 1074, 11845, 1080, 1081, 1082, 1083};
// Commands that open report windows, the summer room lists and the proofs.
const UINT kFenster[] = {2492, 2491, 2494, 2493, 2497, 2496, 2482, 2600, 6103,
                         6104, 6105, 6106, 6107, 1190, 4000, 4005, 4010};
// Commands enabled only while a project is open.
const UINT kWennOffen[] = {1010, 1020, 5001,  5006, 6102,  6100, 6101, 1070, 1071, 1072,
                           1073, 1074, 11845, 1080, 1081,  1082, 1083, 1030, 1040, 2492,
                           2491, 2494, 2493,  2497, 2496,  2482, 2600, 6103, 6104, 6105,
                           6106, 6107, 1190,  2495, 11844, 1090, 1091};

constexpr DWORD kStartbildStil = WS_POPUP | WS_BORDER;

const TSteuerVorlage kStartbildGrossSteuer[] = {
    {"STATIC", 101, "KOLVIREN", 10, 50, 220, 30, SS_CENTER | WS_VISIBLE},
    {"STATIC", -1, "Wärmeschutznachweis nach EnEV 2001", 10, 90, 220, 10, SS_CENTER | WS_VISIBLE},
    {"STATIC", -1, "EnEV 4.00", 10, 110, 220, 10, SS_CENTER | WS_VISIBLE},
};
const TSteuerVorlage kStartbildKleinSteuer[] = {
    {"STATIC", 101, "KOLVIREN", 10, 70, 300, 30, SS_CENTER | WS_VISIBLE},
    {"STATIC", -1, "Wärmeschutznachweis nach EnEV 2001", 10, 115, 300, 10, SS_CENTER | WS_VISIBLE},
    {"STATIC", -1, "EnEV 4.00", 10, 135, 300, 10, SS_CENTER | WS_VISIBLE},
};
const TDialogVorlage kStartbildGross = {IDD_STARTBILD_GROSS,
                                        "",
                                        0,
                                        0,
                                        240,
                                        180,
                                        "MS Sans Serif",
                                        8,
                                        kStartbildStil,
                                        kStartbildGrossSteuer,
                                        std::size(kStartbildGrossSteuer)};
const TDialogVorlage kStartbildKlein = {IDD_STARTBILD_KLEIN,
                                        "",
                                        0,
                                        0,
                                        320,
                                        221,
                                        "MS Sans Serif",
                                        8,
                                        kStartbildStil,
                                        kStartbildKleinSteuer,
                                        std::size(kStartbildKleinSteuer)};

HWND Handle(TWindow* f) {
    return f ? f->GetHandle() : nullptr;
}

TWindow* Hauptfenster() {
    TApplication* app = TApplication::Aktuelle();
    return app ? app->GetMainWindow() : nullptr;
}

void Meldung(HWND owner, UINT text, UINT caption, UINT typ) {
    MessageBox(owner, LadeText(text).c_str(), LadeText(caption).c_str(), typ);
}

// Takes a member pointer so that one helper can write any of the three fields. When the status bar
// does not exist yet, nothing is written.
void StatusFeld(int TStatusBarZeit::*feld, const std::string& text) {
    if (StatusZeile) {
        StatusZeile->SetFeldText(StatusZeile->*feld, text.c_str());
    }
}

} // namespace

int StartbildVorlage(int schriftHoehe) {
    // Above kGrosseSchrift the 240×180 template is chosen; at or below it, the 320×221 template.
    return schriftHoehe > kGrosseSchrift ? IDD_STARTBILD_GROSS : IDD_STARTBILD_KLEIN;
}

int SchriftPruefen(int ttEnable, int arialAnzahl) {
    // The TrueType check comes first. With TrueType switched off the answer is 7066, even when
    // Arial is present.
    if (ttEnable == 0) {
        return 7066;
    }
    return arialAnzahl == 0 ? 7067 : 0;
}

// ---- TStartUpDialog ---------------------------------------------------------------------

TStartUpDialog::TStartUpDialog(TWindow* parent, int resId) : TDialog(parent, resId) {
    // Both templates are registered, whichever one resId names.
    DialogVorlageRegistrieren(nullptr, kStartbildGross);
    DialogVorlageRegistrieren(nullptr, kStartbildKlein);
}

TStartUpDialog::~TStartUpDialog() {
    // Clears the client's pointer only if it still names this dialog. The same test in EvClose
    // keeps the client from holding a pointer to a closed or deleted start picture.
    if (auto* c = dynamic_cast<rarezevORARuzori*>(GetParent()); c && c->Startbild == this) {
        c->Startbild = nullptr;
    }
}

void TStartUpDialog::SetupWindow() {
    TDialog::SetupWindow();
    TRect r = GetWindowRect();
    // Centred on the screen. For example, a screen 1024 wide and a window 480 wide give x = 272.
    int x = (GetSystemMetrics(SM_CXSCREEN) - r.Width()) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - r.Height()) / 2;
    SetWindowPos(nullptr, TRect(x, y, x + r.Width(), y + r.Height()),
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER);
    // A timer of 0 ms ticks once nothing else is waiting: when the start-up is through.
    SetTimer(1, 0);
}

void TStartUpDialog::EvTimer(UINT) {
    // The timer is killed before anything else, so it fires only once. The close is posted, not
    // done inline, so it runs on a later pass of the message loop.
    KillTimer(1);
    PostMessage(WM_CLOSE);
}

void TStartUpDialog::EvClose() {
    // The object stays with the client, which owns it as its child.
    Destroy(IDCANCEL);
    if (auto* c = dynamic_cast<rarezevORARuzori*>(GetParent()); c && c->Startbild == this) {
        c->Startbild = nullptr;
    }
}

// ---- rarezevORARuzori -------------------------------------------------------------------

rarezevORARuzori::rarezevORARuzori() {
    SetBkgndColor(RGB(192, 192, 192));
    ShellTexteLaden();
    // Global open flags of the catalogue windows start at 0 for each new client.
    BauteilKatalogOffen = FensterKatalogOffen = BaustoffKatalogOffen = BaustoffWahlOffen = 0;
    BtAusDateiWindowOffen = FnstAusDateiWindowOffen = 0;
    // The shipped catalogues from the program's data folder, the user's own in the user's.
    const std::string benutzer = BenutzerDatenVerzeichnis();
    // Owned by this client and deleted in its destructor.
    BaustoffKatalog = new TBaustoffDatei(ProgrammPfad, benutzer);
    FensterKatalog = new TFensterDatei(ProgrammPfad, benutzer);
    BauteilKatalog = new TBauteilDatei(ProgrammPfad, benutzer);
    if (benutzer.empty()) {
        // Without a folder for the user's data the user's catalogues are kept nowhere, least
        // of all in the program's folder; the user is told at start.
        BaustoffKatalog->OhneBenutzerordner();
        FensterKatalog->OhneBenutzerordner();
        BauteilKatalog->OhneBenutzerordner();
    }
    for (TFensterListe* l :
         {&FensterDatenWindows, &BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
          &BauteilGlaserWindows, &BauteilTempWindows, &BauteilWindows, &FensterWindows}) {
        l->clear();
    }
    // Setup of the shared open-file dialog: project files first, starting in the program folder.
    DialogDaten.Flags = 0x83006;
    DialogDaten.Filter = "Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*";
    DialogDaten.InitialDir = ProgrammPfad;
    DialogDaten.DefExt = "pro";
    // The editors tell the other windows of their changes through the shell's broadcast.
    EditorDienste().AenderungMelden = [](int was, int quelle) {
        ProjektAenderungMelden(was, quelle);
    };
    // The catalogue browsers and the editor's material dialogs.
    KatalogDiensteEinrichten();
    // The take-off dialog for the editors' area lines.
    AufmassDiensteEinrichten();
    // The summer heat protection editors of commands 6103 and 6104.
    SommerEditorEinrichten();
    // The room and window wizards it starts.
    SommerWizardsEinrichten();
    // The report windows of the main menu's commands.
    AnsichtenAlsBerichtFabrikenSetzen();
    // The wizards of zodudovu that the project dialog and the editors call.
    WizardAufrufeEinrichten();
}

void rarezevORARuzori::AktivesKindGewechselt(TMDIChild* neu) {
    if (StatusZeile) {
        StatusZeile->SetHintText(neu ? neu->GetWindowTextString().c_str() : "");
    }
}

rarezevORARuzori::~rarezevORARuzori() {
    // The child windows go first, while the catalogues and the project they may use still exist.
    Destroy();
    delete BaustoffKatalog;
    delete FensterKatalog;
    delete BauteilKatalog;
    BaustoffKatalog = nullptr;
    FensterKatalog = nullptr;
    BauteilKatalog = nullptr;
    // The project lives as long as the program's shell.
    delete OffenesProjekt;
    OffenesProjekt = nullptr;
    ProjektGeoeffnet = 0;
    // Called after the project pointer is cleared, so it sees no project open.
    LayoutProjektpfadAbgleichen();
}

void rarezevORARuzori::SetupWindow() {
    // Banding and options are read before the base setup, so the bars' settings used below are
    // already loaded.
    BandingLesen();
    OptionenLesen();
    TMDIClient::SetupWindow();
    DragAcceptFiles(this, true);

    // Shown without activation before the catalogues are read, so it stays visible during the slow
    // read. Its 0 ms timer closes it once the loop is idle again.
    Startbild = new TStartUpDialog(this, StartbildVorlage(SystemSchriftHoehe()));
    if (Startbild->Create()) {
        Startbild->ShowWindow(SW_SHOWNOACTIVATE);
    }

    KatalogeLesen(this);

    // "Arial" is always there: the platform maps it to its metric twin.
    int ttEnable = int(GetPrivateProfileInt("TrueType", "TTEnable", 1, "win.ini"));
    // Arial is passed as always present, so only the TrueType message 7066 can appear here.
    if (int meldung = SchriftPruefen(ttEnable, 1)) {
        Meldung(GetHandle(), UINT(meldung), 7004, MB_OK);
    }

    if (TWindow* haupt = Hauptfenster()) {
        if (!StatuszeileAn) {
            // Both bars start visible. Posting the toggle once hides a bar the options turn off.
            haupt->PostMessage(WM_COMMAND, ID_STATUSZEILE, 0);
        }
        if (!SymbolleisteAn) {
            haupt->PostMessage(WM_COMMAND, ID_SYMBOLLEISTE, 0);
        }
    }
    // Posted, so the command-line project opens only after setup and the start picture are
    // through.
    PostMessage(WM_PROJEKT_OEFFNEN, 0, 0);
}

bool rarezevORARuzori::CanClose() {
    if (!TMDIClient::CanClose()) {
        return false;
    }
    if (KontextHilfeBenutzt) {
        WinHelp(GetHandle(), HilfeDatei, HELP_QUIT, 0);
    }
    return true;
}

LRESULT rarezevORARuzori::EvProjektOeffnen(WPARAM, LPARAM) {
    // The command line is copied into the shared Dateiname, which ArbeitskopienAnlegen opens from.
    TextKopieren(Dateiname, sizeof Dateiname, Kommandozeile());
    ArbeitskopienAnlegen(*this);
    return 0;
}

UINT rarezevORARuzori::AktuellerBefehl() const {
    TEreignis* e = AktuellesEreignis();
    // Shared handlers bound to many ids tell them apart by this. It gives 0 when no event is being
    // handled.
    return e ? LOWORD(e->wParam) : 0;
}

void rarezevORARuzori::FreigabeWennOffen(TCommandEnabler& ce) {
    ce.Enable(ProjektGeoeffnet != 0);
}

void rarezevORARuzori::CmProjektverwaltung() {
    ::SendMessage(HWND_BROADCAST, WM_KV_VERWALTUNG_NACH_VORN, 0, 0);
}

void rarezevORARuzori::CmAnProjektDialog() {
    if (ProjektDialog) {
        // The command arrives in the project dialog with the same id it had here. With no project
        // dialog, nothing happens.
        ProjektDialog->SendMessage(WM_COMMAND, AktuellerBefehl(), 0);
    }
}

// The windows these commands open come with their own classes, which install the function
// that makes them; the checks of the commands run here.
void rarezevORARuzori::CmFensterOeffnen() {
    const UINT befehl = AktuellerBefehl();
    switch (befehl) {
    case 6103:
    case 6104:
    case 4000:
    case 4005:
    case 4010:
        // These five open list windows. Every other command routed here opens a report window.
        ListenfensterOeffnen(*this, befehl);
        break;
    default:
        BerichtfensterOeffnen(*this, befehl);
        break;
    }
}

bool rarezevORARuzori::ProjektVorherSchliessen() {
    // The question is asked only with a project open. Answering anything but Yes keeps everything
    // as it is.
    if (ProjektGeoeffnet && OffenesProjekt) {
        char text[250];
        std::snprintf(text, sizeof text, LadeText(7005).c_str(),
                      OffenesProjekt->GetFileName(1).c_str());
        if (MessageBox(GetHandle(), text, LadeText(7001).c_str(), MB_YESNO | MB_ICONQUESTION) !=
            IDYES) {
            return false;
        }
    }
    // Closing the project window ends the program.
    if (!CloseChildren()) {
        return false;
    }
    if (OffenesProjekt) {
        delete OffenesProjekt;
        OffenesProjekt = nullptr;
    }
    LayoutProjektpfadAbgleichen();
    return true;
}

void rarezevORARuzori::CmProjektNeu() {
    // The new project is created only when the old one is really closed.
    if (ProjektVorherSchliessen()) {
        ProjektNeu(*this);
    }
}

void rarezevORARuzori::CmProjektOeffnen() {
    if (!ProjektVorherSchliessen()) {
        return;
    }
    // Cancelling the file dialog leaves no project open, since the old one is already closed.
    if (DateiOeffnenDialog(this, DialogDaten)) {
        TextKopieren(Dateiname, sizeof Dateiname, DialogDaten.FileName);
        ArbeitskopienAnlegen(*this);
    }
}

void rarezevORARuzori::CmProjektSchliessen() {
    // If a child refuses to close, the status fields keep their project text.
    if (!CloseChildren()) {
        return;
    }
    StatusFeld(&TStatusBarZeit::ProjektFeld, LadeText(7074));
    StatusFeld(&TStatusBarZeit::VarianteFeld, "");
}

// Deleting asks first, closes the windows without the save question, and only then deletes
// the project file, its side files, their working copies and the autosave copy.
void rarezevORARuzori::CmProjektLoeschen() {
    if (!OffenesProjekt) {
        return;
    }
    char text[250];
    std::snprintf(text, sizeof text, LadeText(7071).c_str(),
                  OffenesProjekt->GetFileName(1).c_str());
    if (MessageBox(GetHandle(), text, LadeText(7070).c_str(), MB_OKCANCEL | MB_ICONWARNING) !=
        IDOK) {
        return;
    }
    // The path and its base are taken before the project object is deleted.
    const std::string pfad = OffenesProjekt->ProjektPfad();
    const std::string basis = DateiBasis(pfad);
    std::string autosave;
    if (auto* dialog = dynamic_cast<TProjektDialog*>(ProjektDialog)) {
        if (dialog->AutosaveVorhanden) {
            autosave = dialog->AutosaveDatei;
            // The copy goes with the project below, not as a closing project's copy.
            dialog->AutosaveVorhanden = false;
        }
    }
    // Nothing is to be saved: the windows close without asking.
    ProjektGeaendert = 0;
    ProjektUnbenannt = 0;
    // The project is taken out of the global state first, so closing windows sees nothing to save.
    TGesamtProjekt* projekt = OffenesProjekt;
    OffenesProjekt = nullptr;
    ProjektGeoeffnet = 0;
    if (!CloseChildren()) {
        // If a window refuses to close, the project and its open flag are restored and no file is
        // touched.
        OffenesProjekt = projekt;
        ProjektGeoeffnet = 1;
        return;
    }
    delete projekt;
    LayoutProjektpfadAbgleichen();
    bool gut = ZusatzdateienLoeschen(basis);
    // The working copies are deleted first in the expression, so they go even when deleting the
    // side files failed. gut is true only when both succeed.
    gut = ArbeitskopienLoeschen(basis) && gut;
    if (!gut) {
        Meldung(GetHandle(), 7072, 7004, MB_OK);
    }
    if (!autosave.empty()) {
        DeleteFile(autosave.c_str());
        // Failures with the autosave copy are not reported.
        ZusatzdateienLoeschen(DateiBasis(autosave));
    }
    // The project file itself goes last, after everything derived from its base.
    DeleteFile(pfad.c_str());
    StatusFeld(&TStatusBarZeit::GeaendertFeld, LadeText(7073));
    StatusFeld(&TStatusBarZeit::ProjektFeld, LadeText(7074));
    StatusFeld(&TStatusBarZeit::VarianteFeld, "");
}

void rarezevORARuzori::CmProjektwindowVorne() {
    if (ProjektGeoeffnet && ProjektWindow) {
        ProjektWindow->BringWindowToTop();
    }
}

void rarezevORARuzori::CmOptionen() {
    OptionenBearbeiten(*this);
}

void rarezevORARuzori::CmTaschenrechner() {
    if (!TaschenrechnerStarten()) {
        Meldung(nullptr, 7022, 7021, MB_OK | MB_ICONERROR);
    }
}

bool TaschenrechnerStarten() {
    // The user's choice first, then the desktop calculators that are commonly installed.
    char eigenes[260] = {};
    // A calculator configured in the ini file is the only one tried. Otherwise the built-in list
    // is tried in order.
    GetPrivateProfileString("Programme", "Taschenrechner", "", eigenes, sizeof eigenes,
                            kGebplanIni);
    std::vector<std::string> kandidaten;
    if (eigenes[0]) {
        kandidaten.push_back(eigenes);
    } else {
        kandidaten = {"gnome-calculator", "kcalc",         "mate-calc",
                      "galculator",       "qalculate-gtk", "xcalc"};
    }
    for (const std::string& programm : kandidaten) {
        TProzess prozess;
        // The first candidate that starts wins. When none starts, the caller shows message 7022.
        if (prozess.Starten(SystemPfad(programm), {})) {
            return true;
        }
    }
    return false;
}

void rarezevORARuzori::CmKontextHilfe() {
    const int kontext = KontextHilfeNummer(GetActiveMDIChild());
    // A child with context 0, or no active child, opens the help finder on the main window
    // instead.
    const bool gezeigt = kontext != 0
                             ? WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, DWORD(kontext))
                             : WinHelp(Handle(Hauptfenster()), HilfeDatei, HELP_FINDER, 0);
    if (gezeigt) {
        KontextHilfeBenutzt = true;
    }
}

void rarezevORARuzori::CmSommerschutz() {
    MessageBox(GetHandle(),
               Utf8NachAnsi("Sommerlicher Wärmeschutz noch nicht implementiert!").c_str(),
               LadeText(7004).c_str(), MB_OK);
}

void rarezevORARuzori::CmFlaechenheizung() {
    MessageBox(GetHandle(), Utf8NachAnsi("Flächenheizung noch nicht implementiert!").c_str(),
               LadeText(7004).c_str(), MB_OK);
}

void rarezevORARuzori::CmDrucken() {
    Meldung(GetHandle(), 7019, 7018, MB_OK | MB_ICONWARNING);
}

void rarezevORARuzori::CmSchliessen() {
    Meldung(GetHandle(), 7020, 7001, MB_OK | MB_ICONWARNING);
}

void rarezevORARuzori::CmUeberlappend() {
    CascadeChildren();
}

void rarezevORARuzori::CmNebeneinander() {
    TileChildren();
}

void rarezevORARuzori::CmSymboleAnordnen() {
    ArrangeIcons();
}

void rarezevORARuzori::CmAlleSchliessen() {
    CloseChildren();
}

void rarezevORARuzori::DateienAbgelegt(const std::vector<TFileDrop>& dateien) {
    for (const TFileDrop& d : dateien) {
        TextKopieren(Dateiname, sizeof Dateiname, d.Datei);
        // An empty base data window titled with the path, maximised like the active child.
        TMDIChild* aktiv = GetActiveMDIChild();
        // A new window is maximised only when the active child is maximised.
        const bool maximiert = aktiv && aktiv->IsZoomed();
        // Each file gets its own window. Dateiname holds the last dropped path afterwards.
        auto* fenster = new didodazOVODezad(*this, Dateiname);
        fenster->SetIcon(nullptr, IDI_DATEI);
        // It has no client window to fit around: the size the window system gives a new MDI
        // child, three quarters of the client area, so that it shows its (empty) body and its
        // title bar's buttons.
        const TRect platz = GetClientRect();
        // For example, a client area of 800×600 gives 600×450, and one of 400×200 gives the
        // minimum 320×200.
        fenster->Attr.W = std::max(320, platz.Width() * 3 / 4);
        fenster->Attr.H = std::max(200, platz.Height() * 3 / 4);
        // Cascaded below the children already open.
        fenster->Attr.X = fenster->Attr.Y = 24 * int(GetMDIChildren().size() % 8);
        if (maximiert) {
            fenster->Attr.Style |= WS_MAXIMIZE;
        }
        fenster->Create();
    }
}

LRESULT rarezevORARuzori::EvDropFiles(WPARAM w, LPARAM) {
    auto drop = reinterpret_cast<HDROP>(w);
    std::vector<TFileDrop> dateien;
    LONG x = 0;
    LONG y = 0;
    // One drop point and one inside/outside answer apply to all files of the drop.
    bool imClient = DragQueryPoint(drop, &x, &y);
    // The index 0xFFFFFFFF asks for the number of files rather than a name.
    UINT anzahl = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i < anzahl; ++i) {
        // A first call with no buffer gives the name's length. The second call fills the string,
        // with one extra byte allowed for the terminating zero.
        std::string pfad(DragQueryFile(drop, i, nullptr, 0), '\0');
        DragQueryFile(drop, i, pfad.data(), UINT(pfad.size() + 1));
        dateien.push_back({pfad, TPoint(x, y), imClient});
    }
    DateienAbgelegt(dateien);
    // The handle is released after the windows are made, since the names are already copied.
    DragFinish(drop);
    return 0;
}

bool rarezevORARuzori::Find(TEreignis& e) {
    using R = rarezevORARuzori;
    // Built once by the lambda on the first call. An id in kWennOffen and in a command list gets
    // both an enabler and a handler.
    static const TAntworten<R> tabelle = [] {
        TAntworten<R> t;
        t.Nachricht(WM_PROJEKT_OEFFNEN, &R::EvProjektOeffnen);
        t.Nachricht(WM_DROPFILES, &R::EvDropFiles);
        for (UINT id : kWennOffen) {
            t.Freigabe(id, &R::FreigabeWennOffen);
        }
        t.Befehl(1211, &R::CmProjektverwaltung);
        for (UINT id : kAnProjektDialog) {
            t.Befehl(id, &R::CmAnProjektDialog);
        }
        for (UINT id : kFenster) {
            t.Befehl(id, &R::CmFensterOeffnen);
        }
        t.Befehl(999, &R::CmProjektNeu)
            .Befehl(1000, &R::CmProjektOeffnen)
            .Befehl(1030, &R::CmProjektSchliessen)
            .Befehl(1040, &R::CmProjektLoeschen)
            .Befehl(2495, &R::CmProjektwindowVorne)
            .Befehl(2520, &R::CmOptionen)
            .Befehl(6500, &R::CmTaschenrechner)
            .Befehl(24380, &R::CmKontextHilfe)
            .Befehl(11844, &R::CmNichts)
            .Befehl(1090, &R::CmSommerschutz)
            .Befehl(1091, &R::CmFlaechenheizung)
            .Befehl(1200, &R::CmDrucken)
            .Befehl(1300, &R::CmSchliessen)
            .Befehl(24361, &R::CmUeberlappend)
            .Befehl(24362, &R::CmNebeneinander)
            .Befehl(24363, &R::CmNebeneinander)
            .Befehl(24364, &R::CmSymboleAnordnen)
            .Befehl(24365, &R::CmAlleSchliessen);
        return t;
    }();
    return tabelle.Suchen(this, e) || TMDIClient::Find(e);
}
