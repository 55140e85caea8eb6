/*
 * Opens the project file named in the client's file-name buffer, starts a new project, or upgrades
 * an older file and reports a file that cannot be read. ProjektOeffnen replaces the global
 * OffenesProjekt with a fresh TGesamtProjekt. It then either builds a new project for a missing
 * file, or asks about an autosave copy and hands over to Lesen. Lesen opens the window on result
 * 0, sends results 2 to 11 through Umwandeln, which converts the file in place and calls Lesen
 * again, and otherwise clears the project and shows the failure text. The globals OffenesProjekt,
 * ProjektGeoeffnet, ProjektUnbenannt and ProjektGeaendert are shared with the rest of the shell,
 * and each path here sets them together with the status-bar fields.
 */
#include "main/shell/projekt_oeffnen.h"

#include "main/shell/optionen.h"
#include "main/shell/projekt_dateien.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_client.h"
#include "main/shell/viruzo_start.h"
#include "model/fassade.h"
#include "model/dateifehler.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "model/struktur.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/system/dateien.h"
#include "platform/system/prozess.h"
#include "upgrade/kette.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Both the text and the caption are resource string ids loaded through LadeText.
void Meldung(HWND owner, UINT text, UINT caption, UINT typ) {
    MessageBox(owner, LadeText(text).c_str(), LadeText(caption).c_str(), typ);
}

// Leaves the shell with no project; the layout path is brought in line only after the pointer is
// null.
void NichtsOffen() {
    delete OffenesProjekt;
    OffenesProjekt = nullptr;
    ProjektGeoeffnet = 0;
    LayoutProjektpfadAbgleichen();
}

// The member pointer picks which status-bar field index receives the text; nothing happens while
// no status bar exists.
void Feld(int TStatusBarZeit::*feld, const std::string& text) {
    if (StatusZeile) {
        StatusZeile->SetFeldText(StatusZeile->*feld, text.c_str());
    }
}

// Only '/' is taken as a separator: "C:/p/a.BAK" gives "a.BAK", and a path without '/' is returned
// whole.
std::string NameMitErweiterung(const std::string& pfad) {
    std::size_t s = pfad.find_last_of('/');
    return s == std::string::npos ? pfad : pfad.substr(s + 1);
}

// A project file that cannot be opened: why, and which copies the user may turn to.
void NichtGeoeffnetMelden(rarezevORARuzori& client, const std::string& pfad,
                          const TDateiFehler& fehler) {
    // The zero-filled buffer stays an empty string if GetTempPath fails or needs more than 260
    // characters, so the message then lists no autosave copy.
    char temp[260] = {};
    const std::string tempOrdner = GetTempPath(sizeof temp, temp) ? temp : "";
    MessageBox(client.GetHandle(), ProjektNichtGeoeffnetText(pfad, fehler, tempOrdner).c_str(),
               LadeText(7014).c_str(), MB_OK | MB_ICONWARNING);
}

// Declared ahead because Umwandeln and Lesen call each other.
int Lesen(rarezevORARuzori& client, const std::string& verworfen);

// The upgrade of a file of an older format (reader result 2 to 11). `verworfen`: the autosave
// copy the user chose to drop, deleted once the upgraded file has opened.
int Umwandeln(rarezevORARuzori& client, int code, const std::string& pfad,
              const std::string& verworfen) {
    // Both helpers end the process on a refusal, so this -1 is reached only when that end returns;
    // the question comes before the backup is made.
    if (!KonvertierenFragen(client, code) || !SicherungskopieAnlegen(client, pfad)) {
        NichtsOffen();
        return -1;
    }
    // The chain replaces the file only with a result that reads back as a current project.
    if (!ProjektUmwandeln(pfad, code, ProgrammPfad, *OffenesProjekt)) {
        // The error is copied out before NichtsOffen deletes the project that holds it.
        const TDateiFehler fehler = OffenesProjekt->LetzterFehler;
        NichtsOffen();
        NichtGeoeffnetMelden(client, pfad, fehler);
        return 1;
    }
    // The description is written from the converted model still in memory; the model is then
    // dropped so that Lesen reads the converted file afresh.
    BeschreibungSchreiben(client);
    NichtsOffen();
    // Codes 2 to 8 are the WSVO formats in VersionsName, so only those get the notice; code 9
    // ("EnEV 1.0") does not.
    if (code <= 8) {
        KonvertierungsHinweis(client);
    }
    // The restore question was answered for this file already.
    return Lesen(client, verworfen);
}

// Reads the project file of the client's file-name buffer after the restore question.
int Lesen(rarezevORARuzori& client, const std::string& verworfen) {
    delete OffenesProjekt;
    OffenesProjekt = new TGesamtProjekt(ProgrammPfad);
    // Marked open before reading, so a failure must go through NichtsOffen to reset it.
    ProjektGeoeffnet = 1;
    const std::string pfad = client.Dateiname;
    int ergebnis = OffenesProjekt->Oeffnen(pfad);
    if (ergebnis == 0) {
        // The dropped autosave copy is deleted only after a successful read, so a failed open
        // still finds it.
        if (!verworfen.empty()) {
            AutosaveKopieLoeschen(verworfen);
        }
        // A file keeps the results of the run before it was saved: written by an older
        // program, by one whose calculation has since been put right, or damaged. Every
        // variant is computed again from its inputs, so that no window or page shows a stored
        // result the inputs do not give. The inputs stay as they are: the project is not
        // thereby modified.
        for (TProjekt* v : *OffenesProjekt->Projekte) {
            v->Neuberechnen();
        }
        // What the reader repaired is told once and reaches the file only when the user saves.
        const bool repariert = !OffenesProjekt->Reparaturen.empty();
        LayoutProjektpfadAbgleichen();
        ProjektUnbenannt = 0;
        // A repaired file counts as modified, so the repairs are written only by the user's save;
        // the status field 7061 or 7073 mirrors this flag.
        ProjektGeaendert = repariert ? 1 : 0;
        ProjektfensterAnlegen(client, pfad);
        Feld(&TStatusBarZeit::ProjektFeld, LadeText(7062) + ": " + OffenesProjekt->GetFileName(1));
        Feld(&TStatusBarZeit::VarianteFeld,
             OffenesProjekt->AktuellesProjekt ? OffenesProjekt->AktuellesProjekt->Name : "");
        Feld(&TStatusBarZeit::GeaendertFeld, LadeText(repariert ? 7061 : 7073));
        if (repariert) {
            ReparaturHinweisZeigen(client.GetHandle(), OffenesProjekt->Reparaturen);
        }
        return 0;
    }
    // These reader results are older formats; any other non-zero result is a failure and is
    // returned unchanged to the caller.
    if (ergebnis >= 2 && ergebnis <= 11) {
        return Umwandeln(client, ergebnis, pfad, verworfen);
    }
    // The copy stays; the message names it.
    const TDateiFehler fehler = OffenesProjekt->LetzterFehler;
    // The project is cleared before the message, so no half-read project stays open behind the
    // box.
    NichtsOffen();
    NichtGeoeffnetMelden(client, pfad, fehler);
    return ergebnis;
}

} // namespace

const char* VersionsName(int code) {
    static const char* const namen[] = {"WSVO 1.0", "WSVO 2.0", "WSVO 3.0", "WSVO 4.0", "WSVO 5.0",
                                        "WSVO 6.0", "WSVO 7.0", "EnEV 1.0", "EnEV 2.0", "EnEV 3.0"};
    // Codes outside 2 to 11 give an empty name; code 9 gives namen[7], "EnEV 1.0".
    return code >= 2 && code <= 11 ? namen[code - 2] : "";
}

// The dialog comes first because the window is built around it; both learn of each other before
// Create, so the window's creation finds its dialog fully linked.
void ProjektfensterAnlegen(rarezevORARuzori& client, const std::string& titel) {
    auto* dialog = new TProjektDialog(nullptr, IDD_PROJEKT);
    client.ProjektDialog = dialog;
    auto* fenster = new TProjektWindow(client, titel.c_str(), dialog);
    ProjektWindow = fenster;
    dialog->SetProjektWindow(fenster);
    dialog->SetClient(&client);
    fenster->Create();
}

int ProjektOeffnen(rarezevORARuzori& client) {
    delete OffenesProjekt;
    OffenesProjekt = new TGesamtProjekt(ProgrammPfad);
    ProjektGeoeffnet = 1;
    const std::string pfad = client.Dateiname;

    // A missing file becomes a new project stored under that path.
    if (!DateiVorhanden(pfad.c_str())) {
        ProjektNeu(client);
        // ProjektNeu can end with no project left, and then opening is abandoned.
        if (!OffenesProjekt) {
            return -1;
        }
        // Replaces the command-line path ProjektNeu used; the project counts as named and
        // modified, so the first save writes this file.
        OffenesProjekt->ProjektPfadSetzen(pfad);
        LayoutProjektpfadAbgleichen();
        ProjektUnbenannt = 0;
        ProjektGeaendert = 1;
        Feld(&TStatusBarZeit::GeaendertFeld, LadeText(7061));
        Feld(&TStatusBarZeit::ProjektFeld, LadeText(7062) + ": " + OffenesProjekt->GetFileName(1));
        if (ProjektWindow) {
            ProjektWindow->SetCaption(pfad.c_str());
        }
        return 0;
    }

    std::string verworfen;
    // A non-zero answer abandons opening; otherwise `verworfen` may name an autosave copy to
    // delete once the file has been read.
    if (SicherungskopieSuchen(client, pfad, verworfen) != 0) {
        NichtsOffen();
        return -1;
    }
    // Restoring may have chosen another path.
    return Lesen(client, verworfen);
}

std::string ProjektNichtGeoeffnetText(const std::string& pfad, const TDateiFehler& fehler,
                                      const std::string& tempOrdner) {
    std::string text = LadeText(7017);
    // The reader's own reason; without one the file could not be read at all.
    const std::string grund = fehler.Fehlerhaft()
                                  ? DateiFehlerText(fehler)
                                  : DateiFehlerText(TDateiFehler::Aus(TFehlerGrund::NichtLesbar));
    // Layout: the heading text, a blank line, the path, then the reason.
    text += "\n\n" + pfad + "\n" + grund;
    std::vector<std::string> kopien;
    const std::string bak = DateiBasis(pfad) + ".BAK";
    // A .BAK file opened itself is not offered as its own copy.
    if (bak != pfad && DateiVorhanden(bak.c_str())) {
        kopien.push_back(bak + Utf8NachAnsi(" (vor der letzten Umwandlung des Projekts; zum "
                                            "Öffnen unter einem Namen mit .pbt kopieren)"));
    }
    if (!tempOrdner.empty()) {
        std::string ordner = tempOrdner;
        // The folder is given a trailing '/' before the autosave copy is searched in it.
        if (ordner.back() != '/') {
            ordner += '/';
        }
        const std::string autosave = AutosaveKopieFinden(ordner, pfad);
        if (!autosave.empty()) {
            kopien.push_back(autosave + Utf8NachAnsi(" (automatische Sicherung; wird beim "
                                                     "nächsten Öffnen angeboten)"));
        }
    }
    // The heading appears only when at least one copy exists.
    if (!kopien.empty()) {
        text += Utf8NachAnsi("\n\nSicherungskopien dieses Projekts:");
        for (const std::string& k : kopien) {
            text += "\n- " + k;
        }
    }
    return text;
}

void ProjektNeu(rarezevORARuzori& client) {
    delete OffenesProjekt;
    OffenesProjekt = new TGesamtProjekt(ProgrammPfad);
    const std::string zeile = Kommandozeile();
    OffenesProjekt->ProjektPfadSetzen(zeile);
    // The description file takes the project's base name with ".pbe".
    OffenesProjekt->BeschreibungPfadSetzen(DateiBasis(zeile) + ".pbe");

    // One row per envelope area; a negative orientation or slope keeps the TFassade constructor's
    // value.
    struct TFlaeche {
        int art;
        bool fassade;
        int orientierung; // -1: the constructor's value
        double neigung;   // < 0: the constructor's value
    };
    // The first row (art 1) keeps both defaults; the last row is not a facade and has orientation
    // 0 and slope 30.0.
    const TFlaeche flaechen[6] = {{1, false, -1, -1.0}, {0, true, 7, -1.0}, {0, true, 4, -1.0},
                                  {0, true, 0, -1.0},   {0, true, 3, -1.0}, {0, false, 0, 30.0}};
    auto* variante = new TProjekt;
    for (int i = 0; i < 6; ++i) {
        auto* f = new TFassade;
        f->Nummer = std::int16_t(i);
        // The six names come from the string resources 7054 to 7059, in row order.
        LoadString(nullptr, UINT(7054 + i), f->Name, int(sizeof f->Name));
        f->Art = std::int16_t(flaechen[i].art);
        f->IstFassade = flaechen[i].fassade ? 1 : 0;
        if (flaechen[i].orientierung >= 0) {
            f->Orientierung = std::int16_t(flaechen[i].orientierung);
        }
        if (flaechen[i].neigung >= 0) {
            f->Neigung = flaechen[i].neigung;
        }
        variante->Fassaden->Add(f);
    }
    OffenesProjekt->Projekte->Add(variante);
    OffenesProjekt->AktuellesProjekt = variante;

    ProjektGeoeffnet = 1;
    // The new project is unnamed and unmodified until it is first saved.
    ProjektUnbenannt = 1;
    ProjektGeaendert = 0;
    LayoutProjektpfadAbgleichen();
    ProjektfensterAnlegen(client, OffenesProjekt->ProjektPfad());
    if (auto* dialog = dynamic_cast<TProjektDialog*>(client.ProjektDialog)) {
        dialog->ProjekteinstellungenAendern();
    }
    // The settings step can leave no project, and then the status bar is left alone.
    if (!OffenesProjekt) {
        return;
    }
    Feld(&TStatusBarZeit::ProjektFeld, LadeText(7060));
    Feld(&TStatusBarZeit::VarianteFeld, variante->Name);
}

void ArbeitskopienAnlegen(rarezevORARuzori& client) {
    // The result is not used; the open state is checked through the globals instead.
    ProjektOeffnen(client);
    if (!ProjektGeoeffnet || !OffenesProjekt) {
        return;
    }
    // The success of taking the copies is stored in the dialog, and a failure is also reported to
    // the user.
    bool gut = ArbeitskopienNehmen(DateiBasis(OffenesProjekt->ProjektPfad()));
    if (auto* dialog = dynamic_cast<TProjektDialog*>(client.ProjektDialog)) {
        dialog->ArbeitskopienVollstaendig = gut;
    }
    if (!gut) {
        Meldung(client.GetHandle(), 7006, 7004, MB_OK);
    }
}

int KonvertierenFragen(rarezevORARuzori& client, int code) {
    char text[250];
    // The format resource takes the target format and the source version; the buffer truncates
    // anything past 250 bytes.
    std::snprintf(text, sizeof text, LadeText(7015).c_str(), "EnEV 4.0", VersionsName(code));
    if (MessageBox(client.GetHandle(), text, LadeText(7014).c_str(), MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        return 1;
    }
    // Declining the upgrade ends the program rather than leaving the file unopened.
    ProzessBeenden(0);
    return 0;
}

int SicherungskopieAnlegen(rarezevORARuzori& client, const std::string& pfad) {
    const std::string sicherung = DateiBasis(pfad) + ".BAK";
    // A file whose backup name is its own name could not be copied onto itself, so the upgrade is
    // refused.
    if (sicherung == pfad) {
        Meldung(client.GetHandle(), 7008, 7007, MB_OK | MB_ICONSTOP);
        ProzessBeenden(0);
        return 0;
    }
    const std::string name = NameMitErweiterung(sicherung);
    char text[250];
    std::snprintf(text, sizeof text, LadeText(7009).c_str(), name.c_str());
    if (MessageBox(client.GetHandle(), text, LadeText(7007).c_str(),
                   MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        ProzessBeenden(0);
        return 0;
    }
    // A second confirmation is asked only when an existing .BAK would be overwritten.
    if (DateiVorhanden(sicherung.c_str())) {
        std::snprintf(text, sizeof text, LadeText(7010).c_str(), name.c_str());
        if (MessageBox(client.GetHandle(), text, LadeText(7007).c_str(),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            ProzessBeenden(0);
            return 0;
        }
    }
    // Raw blocks of 512 bytes, each written with exactly the bytes read.
    bool gut = false;
    {
        std::ifstream quelle(SystemPfad(pfad), std::ios::binary);
        std::ofstream ziel(SystemPfad(sicherung), std::ios::binary | std::ios::trunc);
        gut = quelle.is_open() && ziel.is_open();
        char block[512];
        // gcount keeps a short last block exact: a 1300-byte file is written as 512, 512 and 276
        // bytes.
        while (gut && quelle) {
            quelle.read(block, sizeof block);
            std::streamsize n = quelle.gcount();
            if (n > 0 && !ziel.write(block, n)) {
                gut = false;
            }
        }
        // Success needs the read to have stopped at end of file without a hard error, and the
        // target to close without failure.
        gut = gut && quelle.eof() && !quelle.bad();
        ziel.close();
        gut = gut && !ziel.fail();
    }
    if (!gut) {
        Meldung(client.GetHandle(), 7011, 7007, MB_OK | MB_ICONSTOP);
        ProzessBeenden(0);
        return 0;
    }
    return 1;
}

void KonvertierungsHinweis(rarezevORARuzori& client) {
    Meldung(client.GetHandle(), 7013, 7012, MB_OK);
}

bool BeschreibungSchreiben(rarezevORARuzori& client) {
    if (!OffenesProjekt) {
        return false;
    }
    // The .pbe path follows the client's file name, not the project's stored path.
    OffenesProjekt->BeschreibungPfadSetzen(DateiBasis(client.Dateiname) + ".pbe");
    bool gut = OffenesProjekt->Beschreibung.Speichern(OffenesProjekt->BeschreibungPfad());
    ::SendMessage(HWND_BROADCAST, WM_KV_BESCHREIBUNG_NEU, 0, 0);
    return gut;
}
