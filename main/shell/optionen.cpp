/*
 * Keeps the program's display and autosave options through a dialog, finds and restores an
 * autosave copy left in the temporary folder, and warns when the user's data folder lacks free
 * space. OptionenBearbeiten reads the stored options, runs TOptionenDialog, whose CanClose writes
 * the controls back into the shared option variables, and then compares them with values taken
 * before the dialog to switch the bars and the autosave timer. SicherungskopieSuchen relies on
 * AutosaveKopieFinden, which accepts a file only after its header, stored path and a full open
 * have passed, and then copies the copy over the project file, into a new project, or names it for
 * later deletion. The free-space check works on the user's data folder and builds its warning
 * through SpeicherplatzWarnung and SpeicherplatzText.
 */
#include "main/shell/optionen.h"

#include "main/shell/dialog_knoepfe.h"
#include "main/shell/projekt_dateien.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/sicherungskopie_dialog.h"
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_client.h"
#include "model/dateikopf.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/system/dateien.h"
#include "platform/system/standarddialoge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Check-box style shared by the boxes; the first box adds WS_GROUP so the tab group starts there.
constexpr DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// IDs 101, 104 and 102 are the three check boxes and 103 the interval edit; the constructor binds
// its controls by these IDs, so the two must stay in step.
const TSteuerVorlage kOptionenSteuer[] = {
    {"BUTTON", 101, "Statuszeile anzeigen", 10, 10, 120, 10, kBox | WS_GROUP},
    {"BUTTON", 104, "Symbolleiste anzeigen", 10, 24, 120, 10, kBox},
    {"BUTTON", 102, "Automatisches Speichern alle", 10, 38, 110, 10, kBox},
    {"EDIT", 103, "", 122, 36, 20, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"STATIC", -1, "min.", 146, 38, 20, 8, SS_LEFT | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 10, 60, 50, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 66, 60, 50, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 122, 60, 50, 16, kKnopf},
};
const TDialogVorlage kOptionen = {IDD_OPTIONEN,
                                  "Optionen",
                                  0,
                                  0,
                                  182,
                                  84,
                                  "MS Sans Serif",
                                  8,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  kOptionenSteuer,
                                  std::size(kOptionenSteuer)};

// Caption and text are both resource string IDs, loaded before the box is shown.
void Meldung(HWND owner, UINT text, UINT caption, UINT typ) {
    MessageBox(owner, LadeText(text).c_str(), LadeText(caption).c_str(), typ);
}

// The header of a current project file, then a 16-bit value and the stored project path.
bool KopfUndPfadLesen(const std::string& datei, std::string& gespeichert) {
    std::ifstream f(SystemPfad(datei), std::ios::binary);
    if (!f) {
        return false;
    }
    TDateiKopf kopf;
    std::int16_t zahl = 0;
    // 260 bytes is the fixed width of the path field, so the read takes exactly this many bytes.
    char pfad[260] = {};
    // A file shorter than header, count and path field together is rejected.
    if (!f.read(reinterpret_cast<char*>(&kopf), sizeof kopf) ||
        !f.read(reinterpret_cast<char*>(&zahl), sizeof zahl) || !f.read(pfad, sizeof pfad)) {
        return false;
    }
    // A default-constructed header is the reference for maker and product; the version is checked
    // against AktuelleDateiVersion and the type must be the project type.
    TDateiKopf aktuell;
    if (std::memcmp(kopf.Hersteller, aktuell.Hersteller, sizeof kopf.Hersteller) != 0 ||
        std::memcmp(kopf.Produkt, aktuell.Produkt, sizeof kopf.Produkt) != 0 ||
        std::strncmp(kopf.Version, AktuelleDateiVersion, sizeof kopf.Version) != 0 ||
        kopf.Dateityp != DateitypProjekt) {
        return false;
    }
    // Forces a terminator, so a path field filled to all 260 bytes still yields a string of at
    // most 259 characters.
    pfad[sizeof pfad - 1] = 0;
    gespeichert = pfad;
    return true;
}

} // namespace

void OptionenVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kOptionen);
}

// ---- TOptionenDialog --------------------------------------------------------------------

TOptionenDialog::TOptionenDialog(TWindow* parent, int resId) : TDialog(parent, resId) {
    // The template is registered before TDialog needs it to build the window.
    OptionenVorlageRegistrieren();
    Statuszeile = new TCheckBox(this, 101);
    Symbolleiste = new TCheckBox(this, 104);
    Automatisch = new TCheckBox(this, 102);
    Intervall = new TSpinEdit(this, 103, 4);
    // The interval is held between 1 and 60 minutes.
    Intervall->Minimum = 1;
    Intervall->Maximum = 60;
    StandardKnoepfe(this);
}

void TOptionenDialog::SetupWindow() {
    Intervall->WertSetzen(SpeicherIntervall);
    TDialog::SetupWindow();
    Statuszeile->SetCheck(StatuszeileAn ? BF_CHECKED : BF_UNCHECKED);
    Symbolleiste->SetCheck(SymbolleisteAn ? BF_CHECKED : BF_UNCHECKED);
    Automatisch->SetCheck(AutoSpeichern ? BF_CHECKED : BF_UNCHECKED);
    Intervall->WertSetzen(SpeicherIntervall);
}

bool TOptionenDialog::CanClose() {
    // Copies the controls back into the shared option variables, which OptionenBearbeiten then
    // compares with its snapshot; closing is never refused.
    StatuszeileAn = Statuszeile->GetCheck() == BF_CHECKED ? 1 : 0;
    SymbolleisteAn = Symbolleiste->GetCheck() == BF_CHECKED ? 1 : 0;
    AutoSpeichern = Automatisch->GetCheck() == BF_CHECKED ? 1 : 0;
    SpeicherIntervall = Intervall->Wert();
    return true;
}

void TOptionenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_OPTIONEN);
}

bool TOptionenDialog::Find(TEreignis& e) {
    static const TAntworten<TOptionenDialog> tabelle =
        TAntworten<TOptionenDialog>().Befehl(IDHELP, &TOptionenDialog::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

void OptionenBearbeiten(rarezevORARuzori& client) {
    // The stored options are read first, so the dialog opens on them and the snapshot below holds
    // the same values.
    OptionenLesen();
    // Snapshot before the dialog: after OK only a setting that differs from it sends a command or
    // touches the timer.
    const std::uint8_t status = StatuszeileAn;
    const std::uint8_t leiste = SymbolleisteAn;
    const std::uint8_t auto_ = AutoSpeichern;
    TOptionenDialog dialog(&client);
    if (dialog.Execute() != IDOK) {
        return;
    }
    OptionenSchreiben();
    TApplication* app = TApplication::Aktuelle();
    TWindow* haupt = app ? app->GetMainWindow() : nullptr;
    // Without an application or main window the bar commands are skipped, though the options are
    // already written.
    if (haupt && status != StatuszeileAn) {
        haupt->SendMessage(WM_COMMAND, ID_STATUSZEILE, 0);
    }
    if (haupt && leiste != SymbolleisteAn) {
        haupt->SendMessage(WM_COMMAND, ID_SYMBOLLEISTE, 0);
    }
    // The timer is touched only with an open project whose dialog is a TProjektDialog and only
    // when the autosave switch changed; a new interval alone does not restart it.
    auto* projekt = dynamic_cast<TProjektDialog*>(client.ProjektDialog);
    if (ProjektGeoeffnet && projekt && auto_ != AutoSpeichern) {
        if (!AutoSpeichern) {
            projekt->KillTimer(ID_AUTOSAVE_TIMER);
        } else if (projekt->SetTimer(ID_AUTOSAVE_TIMER, kAutosaveTakt) == 0) {
            Meldung(client.GetHandle(), 7003, 7004, MB_OK);
        }
    }
}

// ---- Autosave copies --------------------------------------------------------------------

std::string AutosaveKopieFinden(const std::string& ordner, const std::string& pfad) {
    // Only names matching BT0*.* are tried; the first that passes every test is returned, so among
    // several matching copies the one listed first wins.
    for (const std::string& name : DateienSuchen((ordner + "BT0*.*").c_str())) {
        const std::string datei = ordner + name;
        // Only the user's own regular files: no links, nothing another user put there.
        struct stat st {};
        // lstat does not follow links, so a symbolic link fails S_ISREG and is skipped.
        if (::lstat(SystemPfad(datei).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::getuid()) {
            continue;
        }
        std::string gespeichert;
        // An unreadable header or a stored path other than pfad means the file belongs to another
        // project or is none.
        if (!KopfUndPfadLesen(datei, gespeichert) || gespeichert != pfad) {
            continue;
        }
        // A copy that was cut short (the program ended while writing) is no copy.
        TGesamtProjekt probe(ProgrammPfad);
        if (probe.Oeffnen(datei) != 0) {
            continue;
        }
        return datei;
    }
    // Empty when no file qualifies, which the caller takes as nothing to restore.
    return {};
}

void AutosaveKopieLoeschen(const std::string& kopie) {
    // Side files are found by the copy's base name, so they go with it.
    DeleteFile(kopie.c_str());
    ZusatzdateienLoeschen(DateiBasis(kopie));
}

int SicherungskopieSuchen(rarezevORARuzori& client, const std::string& pfad,
                          std::string& verworfen) {
    // Cleared first, so the caller sees a name only when the user kept the project file and
    // dropped the copy.
    verworfen.clear();
    char ordner[260] = {};
    // GetTempPath answers 0 on failure; then nothing is looked for and opening goes on.
    if (GetTempPath(sizeof ordner, ordner) == 0) {
        return 0;
    }
    const std::string kopie = AutosaveKopieFinden(ordner, pfad);
    if (kopie.empty()) {
        return 0;
    }
    TSicherungskopieDaten wahl{1, 0, 0};
    TSicherungskopieDialog dialog(&client, IDD_SICHERUNGSKOPIE, &wahl);
    if (dialog.Execute() != IDOK) {
        // Cancelling the question ends the process with exit code 0.
        ProzessBeenden(0);
        return -1;
    }
    // Base name of the copy, from which its side files are copied and, at the end, deleted.
    const std::string quelle = DateiBasis(kopie);
    // Shown when a copy fails; the autosave copy is left untouched, so it is offered again.
    auto nichtWiederhergestellt = [&] {
        MessageBox(client.GetHandle(),
                   Utf8NachAnsi("Die Sicherungskopie konnte nicht übernommen werden. Sie bleibt "
                                "erhalten und wird beim nächsten Öffnen wieder angeboten.")
                       .c_str(),
                   LadeText(7004).c_str(), MB_OK | MB_ICONWARNING);
    };
    // On a failed copy 0 is still returned, so opening goes on with the old project file while the
    // copy stays.
    if (wahl.Ueberschreiben) {
        // The copy goes only once it stands over the project file.
        if (!CopyFile(kopie.c_str(), pfad.c_str(), FALSE)) {
            nichtWiederhergestellt();
            return 0;
        }
        DeleteFile(kopie.c_str());
        ZusatzdateienKopieren(quelle, DateiBasis(pfad));
    } else if (wahl.AlsNeuesProjekt) {
        // The dialog asks before it takes a name that does not exist yet (create prompt):
        // a new name is what this choice is for.
        TOpenSaveData daten = client.DialogDaten;
        // The client's flags demand an existing file; cleared only in this local copy so a new
        // name can be chosen.
        daten.Flags &= ~DWORD(OFN_FILEMUSTEXIST);
        if (!DateiOeffnenDialog(&client, daten)) {
            return -1;
        }
        client.DialogDaten = daten;
        // Set back so later open dialogs again demand an existing file.
        client.DialogDaten.Flags |= OFN_FILEMUSTEXIST;
        const std::string neu = daten.FileName;
        // An existing file is overwritten only after the user confirms message 7053; cancelling
        // abandons opening.
        if (DateiVorhanden(neu.c_str()) &&
            MessageBox(client.GetHandle(), LadeText(7053).c_str(), LadeText(7004).c_str(),
                       MB_OKCANCEL) != IDOK) {
            return -1;
        }
        if (!CopyFile(kopie.c_str(), neu.c_str(), FALSE)) {
            nichtWiederhergestellt();
            return -1;
        }
        DeleteFile(kopie.c_str());
        // The client's file-name buffer now holds the new path, which the caller opens after the 0
        // below.
        TextKopieren(client.Dateiname, sizeof client.Dateiname, neu);
        ZusatzdateienKopieren(quelle, DateiBasis(neu));
    } else {
        // Kept with its side files until the project file has opened.
        verworfen = kopie;
        return 0;
    }
    // Reached after overwrite or new project only: the side files have been copied and the copy's
    // own are removed.
    ZusatzdateienLoeschen(quelle);
    return 0;
}

// ---- Free space -------------------------------------------------------------------------

std::string SpeicherplatzText(long benoetigt, const std::string& laufwerk,
                              unsigned long long frei) {
    // Room for the whole name of the file system, however long.
    std::vector<char> text(250 + laufwerk.size());
    // Sizes are shown in thousands by integer division: 2500000 needed bytes give 2500, and
    // anything under 1000 gives 0; frei is narrowed to long after dividing.
    std::snprintf(text.data(), text.size(), LadeText(7130).c_str(), benoetigt / 1000,
                  laufwerk.c_str(), long(frei / 1000));
    return text.data();
}

std::string SpeicherplatzWarnung(long benoetigt, const std::string& ziel, unsigned long long frei) {
    const std::string dateisystem = DateisystemVon(ziel.c_str());
    // Falls back to the target path when the file system cannot be named.
    return SpeicherplatzText(benoetigt, dateisystem.empty() ? ziel : dateisystem, frei);
}

int SpeicherplatzPruefen(long benoetigt, const char* caption) {
    // What is checked for is written into the user's catalogues, in the user's data folder.
    const std::string ziel = BenutzerDatenVerzeichnis();
    std::uint64_t frei = 0;
    // A failed query counts as nothing free, so any positive need then gets the warning.
    if (!GetDiskFreeSpaceEx(ziel.c_str(), &frei, nullptr, nullptr)) {
        frei = 0;
    }
    // A need of zero or less always passes. Example: need 5000 with 4000 free gives the warning
    // and 0; with 5000 free it gives 1.
    if (benoetigt <= 0 || frei >= std::uint64_t(benoetigt)) {
        return 1;
    }
    // No owner window is given; MB_TASKMODAL keeps the box modal for the task.
    MessageBox(nullptr, SpeicherplatzWarnung(benoetigt, ziel, frei).c_str(), caption,
               MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    return 0;
}
