/*
 * Reads the three global catalogues at start and tells the user about each file that cannot be
 * used or was converted. KatalogeLesen first warns about a missing home folder and moves the
 * user's files from the program folder into the data folder. It then opens each catalogue index
 * and hands Oeffnen's code to KatalogDateiKonvertieren, which either reports the file as not
 * available or runs the converter and reports the conversion. After that, the out-of-range notices
 * of all catalogues are gathered into one box, and the lock files are probed. The converter sits
 * in a function-local static that SetKatalogKonverter swaps. Building material and window
 * catalogues use indices 0 to 3; component types use only 1 and 2, mapped onto Pfad[index - 1].
 */
#include "main/shell/katalog_start.h"

#include "main/shell/katalog_dateifehler.h"
#include "main/shell/shell_zustand.h"
#include "model/katalog.h"
#include "platform/kern/dateisperre.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "upgrade/catalogues/katalog_umwandlung.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Starts as StandardKatalogKonverter on first use. A converter installed by SetKatalogKonverter
// holds for every later KatalogDateiKonvertieren.
TKatalogKonverter& Konverter() {
    static TKatalogKonverter k = StandardKatalogKonverter;
    return k;
}

// Any value not listed leaves the switch and counts as failed.
int Ergebnis(TKatalogUmwandlung u) {
    switch (u) {
    case TKatalogUmwandlung::Fertig:
        return KATALOG_UMGEWANDELT;
    case TKatalogUmwandlung::NichtsZuTun:
        return KATALOG_NICHTS_ZU_TUN;
    case TKatalogUmwandlung::Fehlgeschlagen:
        break;
    }
    return KATALOG_FEHLGESCHLAGEN;
}

// Element word and file prefix of each kind.
std::string Elementwort(int art) {
    // Kinds 0 to 3 index the string numbers; any other kind gives an empty word.
    static const UINT nummern[] = {7085, 7086, 7087, 7088};
    return art >= 0 && art <= 3 ? LadeText(nummern[art]) : std::string();
}
const char* Dateipraefix(int art) {
    // Kind 3 has an empty prefix, so its backup name starts with the catalogue tag.
    static const char* const praefixe[] = {"BS_", "BT_", "FNST_", ""};
    return art >= 0 && art <= 3 ? praefixe[art] : "";
}

// Catalogue word and file tag of each catalogue index.
std::string Katalogwort(int index) {
    // Indices 0 and 3 have fixed words, 1 and 2 come from the string table, and any other index is
    // empty.
    switch (index) {
    case 0:
        return "DIN";
    case 1:
        return LadeText(7089);
    case 2:
        return LadeText(7090);
    case 3:
        return "BAK";
    }
    return "";
}
const char* Dateikennung(int index) {
    // Each tag ends in a dot so that the converter's extension can be appended directly, as in
    // BS_ANW. followed by ext.
    static const char* const kennungen[] = {"DIN.", "QKS.", "ANW.", "BAK."};
    return index >= 0 && index <= 3 ? kennungen[index] : "";
}

// The old version as the first line and as the backup line name it.
const char* AlteVersion(int code) {
    static const char* const namen[] = {"WSVO 1.0", "WSVO 1.0/2.0", "WSVO 3.0", "WSVO 4.0",
                                        "WSVO 5.0", "WSVO 6.0",     "WSVO 7.0", "EnEV 1.0"};
    // Codes 2 to 9 index the table at code - 2, e.g. code 4 gives "WSVO 3.0"; other codes give an
    // empty name.
    return code >= 2 && code <= 9 ? namen[code - 2] : "";
}
const char* AlteVersionSicherung(int code) {
    // For the backup line, code 7 is shortened from "WSVO 6.0" to "6.0" and code 8 from "WSVO 7.0"
    // to "7.0"; every other code uses the first-line name.
    if (code == 7) {
        return "6.0";
    }
    if (code == 8) {
        return "7.0";
    }
    return AlteVersion(code);
}

std::string Formatiert(UINT nummer, const std::string& wert) {
    // The loaded text is the format string and wert its argument. snprintf cuts the result at 249
    // characters.
    char puffer[250];
    std::snprintf(puffer, sizeof puffer, LadeText(nummer).c_str(), wert.c_str());
    return puffer;
}

HWND Besitzer(TWindow* client) {
    // Without a client window the message box has no owner.
    return client ? client->GetHandle() : nullptr;
}

// The folder of a catalogue file: an old file is converted where it lies, and its backup is
// kept beside it (the user's files in the user's folder).
std::string OrdnerVon(const std::string& pfad) {
    // Keeps the trailing slash, e.g. "/a/b/x.dat" gives "/a/b/". A bare file name falls back to
    // the program folder.
    const std::size_t s = pfad.find_last_of('/');
    return s == std::string::npos ? std::string(ProgrammPfad) : pfad.substr(0, s + 1);
}

// A missing catalogue, an index out of range or an unknown kind gives the program folder.
std::string KatalogOrdner(int art, int index) {
    switch (art) {
    case KATALOG_BAUSTOFF:
        return BaustoffKatalog && index >= 0 && index <= 3 ? OrdnerVon(BaustoffKatalog->Pfad[index])
                                                           : std::string(ProgrammPfad);
    case KATALOG_FENSTER:
        return FensterKatalog && index >= 0 && index <= 3 ? OrdnerVon(FensterKatalog->Pfad[index])
                                                          : std::string(ProgrammPfad);
    case KATALOG_BAUTEIL:
        return BauteilKatalog && index >= 1 && index <= 2
                   ? OrdnerVon(BauteilKatalog->Pfad[index - 1])
                   : std::string(ProgrammPfad);
    }
    return ProgrammPfad;
}

std::string KatalogPfad(int art, int index) {
    switch (art) {
    case KATALOG_BAUSTOFF:
        return BaustoffKatalog && index >= 0 && index <= 3 ? BaustoffKatalog->Pfad[index] : "";
    case KATALOG_FENSTER:
        return FensterKatalog && index >= 0 && index <= 3 ? FensterKatalog->Pfad[index] : "";
    case KATALOG_BAUTEIL:
        return BauteilKatalog && index >= 1 && index <= 2 ? BauteilKatalog->Pfad[index - 1] : "";
    }
    return "";
}

// This is the catalogue's last error, not one per index, so it matches the file only when asked
// right after that file was opened. A missing catalogue gives a default error.
TDateiFehler KatalogLesefehler(int art) {
    switch (art) {
    case KATALOG_BAUSTOFF:
        return BaustoffKatalog ? BaustoffKatalog->LetzterFehler : TDateiFehler();
    case KATALOG_FENSTER:
        return FensterKatalog ? FensterKatalog->LetzterFehler : TDateiFehler();
    case KATALOG_BAUTEIL:
        return BauteilKatalog ? BauteilKatalog->LetzterFehler : TDateiFehler();
    }
    return TDateiFehler();
}

// The message for a file that stays closed, with its path and the cause of the last reading.
// An empty file (a copy cut short at its start) is told as ending too early rather than as
// foreign.
void NichtVerfuegbarMelden(TWindow* client, int art, int index) {
    const std::string pfad = KatalogPfad(art, index);
    TDateiFehler fehler = KatalogLesefehler(art);
    std::error_code f;
    // The error_code overload does not throw, and !f makes sure that only a size actually read as
    // 0 turns a foreign file into one cut short in its header.
    if (fehler.Grund == TFehlerGrund::FremdeDatei && !pfad.empty() &&
        std::filesystem::file_size(SystemPfad(pfad), f) == 0 && !f) {
        fehler = TDateiFehler::Aus(TFehlerGrund::Abgeschnitten, TSatzArt::Dateikopf);
    }
    const TKatalogMeldung m = KatalogFehlerMeldung(art, index, pfad, fehler);
    MessageBox(Besitzer(client), m.text.c_str(), m.caption.c_str(), MB_OK | MB_ICONWARNING);
}

// Joins the names with ", " and nothing before the first.
std::string Liste(const std::vector<std::string>& namen) {
    std::string t;
    for (const std::string& n : namen) {
        t += (t.empty() ? "" : ", ") + n;
    }
    return t;
}

} // namespace

std::string BenutzerKatalogOrdner() {
    // With a building material catalogue present, the folder of its user file (index 2) is taken.
    // Otherwise the data folder plus a slash is used, or an empty string when there is none.
    if (BaustoffKatalog) {
        return OrdnerVon(BaustoffKatalog->Pfad[2]);
    }
    const std::string ordner = BenutzerDatenVerzeichnis();
    return ordner.empty() ? std::string() : ordner + "/";
}

std::string OhneHeimordnerText() {
    // When a home folder is known, there is nothing to say.
    if (!HeimVerzeichnis().empty()) {
        return {};
    }
    const std::string daten = BenutzerDatenVerzeichnis();
    const std::string ersatz = ErsatzHeimVerzeichnis();
    // A home folder that is named but missing is no home folder either: nothing is created
    // there.
    const std::string genannt = GenannterHeimordner();
    const std::string warum =
        genannt.empty() ? "Für Ihren Benutzer ist kein Heimordner bekannt (HOME ist nicht "
                          "gesetzt, und die Benutzerdatenbank nennt keinen)."
                        : "Ihr Heimordner " + genannt + " ist nicht vorhanden.";
    const std::string abhilfe =
        genannt.empty() ? "Setzen Sie HOME (oder XDG_DATA_HOME und XDG_CONFIG_HOME) und "
                          "starten Sie das Programm neu."
                        : "Legen Sie den Heimordner an oder setzen Sie HOME (oder XDG_DATA_HOME "
                          "und XDG_CONFIG_HOME) auf vorhandene Ordner, und starten Sie das "
                          "Programm neu.";
    // Without a data folder at all, nothing of the user's can be saved.
    if (daten.empty()) {
        return warum +
               " Ihre eigenen Kataloge, Formeln und Einstellungen können nicht gespeichert "
               "werden.\n" +
               abhilfe;
    }
    // A data folder under the substitute home counts only as temporary storage.
    if (!ersatz.empty() && daten.rfind(UmgebungsPfad(ersatz) + "/", 0) == 0) {
        return warum + " Ihre eigenen Kataloge, Formeln und Einstellungen werden in dieser " +
               "Sitzung vorläufig in\n  " + AnsiNachUtf8(daten) +
               "\ngespeichert und gehen verloren, wenn der Rechner neu startet.\n" + abhilfe;
    }
    // A data folder anywhere else needs no warning, even without a home folder.
    return {};
}

std::vector<std::string> UebernahmeDateien() {
    // The user's catalogue files plus three more names are moved alike.
    std::vector<std::string> namen = AnwenderKatalogDateien();
    // The user's formulas and the page settings of the catalogue windows.
    for (const char* n : {"formel.dat", "datei.ini", "datei.pbf"}) {
        namen.emplace_back(n);
    }
    return namen;
}

std::string UebernahmeText(const TDateiUebernahme& u, const std::string& programmOrdner,
                           const std::string& benutzerOrdner) {
    std::string t;
    // Each of the four groups adds a paragraph only when it is non-empty, with a blank line
    // between paragraphs. When all four are empty the text is empty, and the caller shows no box.
    if (!u.Uebernommen.empty()) {
        t += "Ihre eigenen Kataloge und Einstellungen lagen bisher im Programmordner\n  " +
             programmOrdner + "\nSie wurden in Ihren Datenordner\n  " + benutzerOrdner +
             "\nübernommen und werden künftig nur dort gelesen und gespeichert:\n  " +
             Liste(u.Uebernommen) +
             "\nDie Dateien im Programmordner bleiben unverändert und werden nicht mehr "
             "verwendet.";
    }
    if (!u.Vorhanden.empty()) {
        t += std::string(t.empty() ? "" : "\n\n") + "Nicht aus dem Programmordner " +
             programmOrdner + " übernommen, weil Ihr Datenordner " + benutzerOrdner +
             " schon eine Datei dieses Namens hat (sie bleibt in Gebrauch):\n  " +
             Liste(u.Vorhanden);
    }
    if (!u.Ersetzt.empty()) {
        t += std::string(t.empty() ? "" : "\n\n") + "In Ihrem Datenordner " + benutzerOrdner +
             " lagen unvollständige Kopien aus einer früheren Übernahme. Sie wurden aus dem "
             "Programmordner " +
             programmOrdner + " vollständig neu kopiert:\n  " + Liste(u.Ersetzt);
    }
    if (!u.Fehlgeschlagen.empty()) {
        t += std::string(t.empty() ? "" : "\n\n") + "Nicht in Ihren Datenordner " + benutzerOrdner +
             " kopiert (beim nächsten Start wird es erneut versucht; bis dahin fehlen ihre "
             "Einträge):\n  " +
             Liste(u.Fehlgeschlagen);
    }
    return t;
}

bool BenutzerdatenUebernehmen(TWindow* client) {
    const std::string programm = ProgrammPfad;
    const std::string benutzer = BenutzerKatalogOrdner();
    const TDateiUebernahme u = BenutzerDateienUebernehmen(programm, benutzer, UebernahmeDateien());
    // The folders are paths of the suite (Windows-1252), the rest of the text UTF-8.
    const std::string text = UebernahmeText(u, AnsiNachUtf8(programm), AnsiNachUtf8(benutzer));
    // Returns whether a box was shown.
    if (text.empty()) {
        return false;
    }
    MessageBox(Besitzer(client), Utf8NachAnsi(text).c_str(),
               Utf8NachAnsi("Eigene Kataloge übernommen").c_str(), MB_OK | MB_ICONINFORMATION);
    return true;
}

std::string KatalogHinweisText(const std::vector<std::string>& hinweise) {
    // The fixed lines are converted to Windows-1252; the notices are added as they come.
    std::string t = Utf8NachAnsi("Einige Katalogeinträge haben Werte außerhalb ihrer Bereiche:\n");
    // A long list is cut, so that the box fits on the screen.
    constexpr std::size_t hoechstens = 15;
    // At most 15 notices are listed and the rest are counted: 20 notices give 15 lines plus "und 5
    // weitere".
    for (std::size_t i = 0; i < hinweise.size() && i < hoechstens; ++i) {
        t += "\n- " + hinweise[i];
    }
    if (hinweise.size() > hoechstens) {
        t += "\n- und " + std::to_string(hinweise.size() - hoechstens) + " weitere";
    }
    t += Utf8NachAnsi(
        "\n\nAlle anderen Einträge sind verwendbar. Die Dateien bleiben unverändert, bis Sie "
        "den Katalog ändern; die bisherige Datei wird dann zuvor als Sicherungskopie (.BAK) "
        "neben ihr aufbewahrt.");
    return t;
}

int StandardKatalogKonverter(int code, int art, int index, char* ext, std::size_t n) {
    // A missing catalogue or an unknown kind counts as nothing to do, so the file stays closed
    // without a message.
    const std::string ordner = KatalogOrdner(art, index);
    switch (art) {
    case KATALOG_BAUSTOFF:
        return BaustoffKatalog ? Ergebnis(BaustoffKatalogUmwandeln(*BaustoffKatalog, code, index,
                                                                   ordner, ext, n))
                               : KATALOG_NICHTS_ZU_TUN;
    case KATALOG_FENSTER:
        return FensterKatalog
                   ? Ergebnis(FensterKatalogUmwandeln(*FensterKatalog, code, index, ordner, ext, n))
                   : KATALOG_NICHTS_ZU_TUN;
    case KATALOG_BAUTEIL:
        return BauteilKatalog
                   ? Ergebnis(BauteilKatalogUmwandeln(*BauteilKatalog, code, index, ordner, ext, n))
                   : KATALOG_NICHTS_ZU_TUN;
    }
    return KATALOG_NICHTS_ZU_TUN;
}

TKatalogKonverter SetKatalogKonverter(TKatalogKonverter konverter) {
    // Returns the previous converter so the caller can put it back.
    TKatalogKonverter alt = std::move(Konverter());
    Konverter() = std::move(konverter);
    return alt;
}

// The old codes each kind can convert. Any other code leads to a failed result and a not-available
// message.
bool KatalogKonvertierbar(int code, int art) {
    switch (art) {
    case KATALOG_BAUSTOFF:
        return code == 3 || code == 4 || code == 5 || code == 7 || code == 8;
    case KATALOG_BAUTEIL:
        return code >= 2 && code <= 8;
    case KATALOG_FENSTER:
        return code == 3 || code == 4 || code == 7 || code == 8 || code == 9;
    }
    return false;
}

TKatalogMeldung KatalogFehlerMeldung(int art, int index, const std::string& pfad,
                                     const TDateiFehler& fehler) {
    TKatalogMeldung m;
    // The caption is the catalogue word, the element word and "-Datei".
    m.caption = Katalogwort(index) + " " + Elementwort(art) + "-Datei";
    // Indices 0 and 1 count as shipped with the installation, 2 and 3 as the user's own.
    const bool geliefert = index <= 1;
    // A cause text is built only for a faulty error; without one, the plain string 7092 stands in
    // the middle line.
    const std::string hinweis =
        fehler.Fehlerhaft() ? KatalogDateiHinweis(pfad, fehler, geliefert) : std::string();
    m.text = Formatiert(7091, m.caption) + "\r\n" + (hinweis.empty() ? LadeText(7092) : hinweis) +
             "\r\n" + Formatiert(7093, m.caption);
    return m;
}

TKatalogMeldung KatalogKonvertierMeldung(int code, int art, int index, const char* ext) {
    TKatalogMeldung m;
    m.caption = Elementwort(art) + "-Datei konvertieren";
    // The backup name joins the kind's prefix, the index tag and the extension; a null extension
    // adds nothing.
    m.text = "Die " + Katalogwort(index) + " " + Elementwort(art) + "-Datei Version " +
             AlteVersion(code) + " wurde in die Version EnEV 4.0 konvertiert.\r\n" +
             "Eine Sicherungskopie der Version " + AlteVersionSicherung(code) + " wurde unter " +
             Dateipraefix(art) + Dateikennung(index) + (ext ? ext : "") + " gespeichert.";
    return m;
}

bool KatalogDateiKonvertieren(TWindow* client, int code, int art, int index) {
    // Code 1 means the file stays closed; no conversion is tried. The function returns true
    // whenever a box was shown, and false when nothing was reported.
    if (code == 1) {
        NichtVerfuegbarMelden(client, art, index);
        return true;
    }
    // Codes 0, below 0 and above 9 need no message.
    if (code < 2 || code > 9) {
        return false;
    }
    // The buffer starts zeroed, and its last byte is forced to 0 after the call, so ext ends
    // within the buffer whatever the converter writes.
    char ext[16] = {};
    // The converter runs only for a convertible code and only when one is set; otherwise the
    // result counts as failed.
    const int ergebnis = KatalogKonvertierbar(code, art) && Konverter()
                             ? Konverter()(code, art, index, ext, sizeof ext)
                             : KATALOG_FEHLGESCHLAGEN;
    ext[sizeof ext - 1] = 0;
    if (ergebnis == KATALOG_NICHTS_ZU_TUN) {
        // An old file the converter leaves alone (such as an old backup catalogue): it stays
        // closed, and no conversion happened to tell of.
        return false;
    }
    if (ergebnis != KATALOG_UMGEWANDELT) {
        // Telling the user of a conversion that did not happen would hide that the file's
        // elements are missing: the file is reported as not available instead.
        NichtVerfuegbarMelden(client, art, index);
        return true;
    }
    // The converter has loaded the new file into the catalogue: reading it again would double
    // its elements.
    TKatalogMeldung m = KatalogKonvertierMeldung(code, art, index, ext);
    MessageBox(Besitzer(client), m.text.c_str(), m.caption.c_str(), MB_OK | MB_ICONWARNING);
    return true;
}

namespace {

// Where the user's catalogues lie on a file system that cannot lock, the user learns it at
// start, before the first change: each catalogue's lock is taken for a moment (its notice
// waits among the program's notices, once per folder) and the notices are shown.
void OhneSperreVorabSagen() {
    std::vector<std::string> pfade;
    // Only the user's files are probed: indices 2 and 3 of building materials and windows, and
    // Pfad[1] of component types.
    if (BaustoffKatalog) {
        pfade.insert(pfade.end(), {BaustoffKatalog->Pfad[2], BaustoffKatalog->Pfad[3]});
    }
    if (FensterKatalog) {
        pfade.insert(pfade.end(), {FensterKatalog->Pfad[2], FensterKatalog->Pfad[3]});
    }
    if (BauteilKatalog) {
        pfade.push_back(BauteilKatalog->Pfad[1]);
    }
    for (const std::string& pfad : pfade) {
        // Only existing files are probed. The lock object is destroyed at the end of the block, so
        // the lock is held only for that moment.
        if (!pfad.empty() && DateiStand(pfad).Vorhanden) {
            TDateiSperre probe(SperrDateiZu(pfad), 0);
        }
    }
    // The collected notices are shown once, after all probes.
    VorgemerkteHinweiseZeigen();
}

} // namespace

void KatalogeLesen(TWindow* client) {
    if (const std::string ohne = OhneHeimordnerText(); !ohne.empty()) {
        MessageBox(Besitzer(client), Utf8NachAnsi(ohne).c_str(),
                   Utf8NachAnsi("Kein Heimordner").c_str(), MB_OK | MB_ICONWARNING);
    }
    // Runs before any catalogue is opened, so the moved files are the ones read from the user's
    // folder.
    BenutzerdatenUebernehmen(client);
    if (BaustoffKatalog) {
        BaustoffKatalog->Namensliste.Flush();
        BaustoffKatalog->Liste.Flush();
        for (int i = 0; i <= 3; ++i) {
            // Each index is opened and reported on its own, so one unusable file does not keep the
            // others from being read.
            KatalogDateiKonvertieren(client, BaustoffKatalog->Oeffnen(i), KATALOG_BAUSTOFF, i);
        }
    }
    if (FensterKatalog) {
        for (int i = 0; i <= 3; ++i) {
            KatalogDateiKonvertieren(client, FensterKatalog->Oeffnen(i), KATALOG_FENSTER, i);
        }
    }
    if (BauteilKatalog) {
        for (int i = 1; i <= 2; ++i) {
            KatalogDateiKonvertieren(client, BauteilKatalog->Oeffnen(i), KATALOG_BAUTEIL, i);
        }
    }
    std::vector<std::string> hinweise;
    // Each catalogue's list is emptied as it is taken, so a later call does not show the same
    // notices again.
    auto sammeln = [&](std::vector<std::string>& h) {
        hinweise.insert(hinweise.end(), h.begin(), h.end());
        h.clear();
    };
    if (BaustoffKatalog) {
        sammeln(BaustoffKatalog->Hinweise);
    }
    if (FensterKatalog) {
        sammeln(FensterKatalog->Hinweise);
    }
    if (BauteilKatalog) {
        sammeln(BauteilKatalog->Hinweise);
    }
    if (!hinweise.empty()) {
        MessageBox(Besitzer(client), KatalogHinweisText(hinweise).c_str(),
                   Utf8NachAnsi("Katalogeinträge außerhalb der Wertebereiche").c_str(),
                   MB_OK | MB_ICONWARNING);
    }
    // Runs last, after the other boxes, before the user makes any change.
    OhneSperreVorabSagen();
}
