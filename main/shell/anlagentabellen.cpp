/*
 * Loads the user's plant table files at start and reports what they hold. AnlagentabellenLaden
 * hands the user's folder to BenutzertabellenLaden, records the folders and the files in use for
 * the start picture, and collects the reading's messages into one warning box. AnlagentabellenText
 * adds three things to the loader's report: the tables that still lack values, with each table's
 * files joined into one line by the name TabelleDerDatei gives, the template folder, and the steps
 * to complete a table; it converts the whole UTF-8 text to ANSI once at the end, and
 * AnlagentabellenZeigen shows it.
 */
#include "main/shell/anlagentabellen.h"

#include "main/shell/shell_zustand.h"

#include "plant_tables/benutzertabellen.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/start.h"

#include <cctype>
#include <vector>

namespace {

// The table a data file holds, as the verdict names it: "c3_4b_unten.csv" is part of
// "C.3-4b", "beiblatt1.csv" is "Beiblatt 1".
std::string TabelleDerDatei(const std::string& datei) {
    // Without a dot, rfind gives npos and substr(0, npos) keeps the whole name.
    const std::string name = datei.substr(0, datei.rfind('.'));
    if (name.rfind("beiblatt", 0) == 0) {
        return "Beiblatt " + name.substr(8);
    }
    if (name.size() >= 4 && name[0] == 'c' && std::isdigit(static_cast<unsigned char>(name[1])) &&
        name[2] == '_') {
        const std::size_t ende = name.find('_', 3);
        // Trace: "c3_4b_unten" has its second underscore at 5, so this gives "C." + "3" + "-" +
        // "4b" = "C.3-4b". Without a second underscore ende is npos, and the rest of the name from
        // 3 is taken.
        return "C." + name.substr(1, 1) + "-" + name.substr(3, ende - 3);
    }
    return datei;
}

// The tables in force that lack values, each with its files: "C.3-2b: c3_2b.csv (ohne
// Werte)". UTF-8.
std::vector<std::string> FehlendeTabellenwerte() {
    std::vector<std::string> zeilen;
    std::string tabelle;
    for (const kvanlage_intern::TTabellendatei& t : kvanlage_intern::Tabellendateien()) {
        const TTabellenstand stand = Tabellenstand(t.Datei);
        if (stand == TabelleVollstaendig) {
            continue;
        }
        const std::string datei =
            std::string(t.Datei) + (stand == TabelleOhneWerte ? " (ohne Werte)" : " (teilweise)");
        // Files are joined only while they follow one another in Tabellendateien. A file of a
        // table met again after another table starts a new line.
        if (!zeilen.empty() && TabelleDerDatei(t.Datei) == tabelle) {
            zeilen.back() += ", " + datei;
        } else {
            tabelle = TabelleDerDatei(t.Datei);
            zeilen.push_back(tabelle + ": " + datei);
        }
    }
    return zeilen;
}

} // namespace

std::string BenutzerDatenOrdner() {
    return SystemPfad(BenutzerDatenVerzeichnis());
}

std::string AnlagentabellenOrdner() {
    const std::string ordner = BenutzerDatenOrdner();
    // An empty user folder gives an empty path rather than a bare "/anlagentabellen".
    return ordner.empty() ? std::string() : ordner + "/anlagentabellen";
}

std::string AnlagentabellenVorlagenOrdner() {
    // ProgrammPfad is the data folder with a slash at its end.
    return std::string(ProgrammPfad) + "anlagentabellen";
}

void AnlagentabellenLaden(HWND owner) {
    const TBenutzertabellenStand s = BenutzertabellenLaden(AnlagentabellenOrdner());
    // For the start picture: where the tables were read and what they completed.
    StartAngabe("anlagentabellen", s.Ordner);
    StartAngabe("anlagentabellen_vorlagen", AnlagentabellenVorlagenOrdner());
    for (const std::string& v : s.Verwendet) {
        StartAngabe("anlagentabelle", v);
    }
    if (s.Meldungen.empty()) {
        return;
    }
    std::string text = LadeText(8454);
    for (const std::string& m : s.Meldungen) {
        // The messages come in UTF-8 and are converted one by one, because the loaded heading text
        // they join is used unconverted.
        text += "\n\n" + Utf8NachAnsi(m);
    }
    MessageBox(owner, text.c_str(), LadeText(8453).c_str(), MB_OK | MB_ICONWARNING);
}

std::string AnlagentabellenText() {
    std::string t = BenutzertabellenBericht();
    const std::vector<std::string> fehlend = FehlendeTabellenwerte();
    if (!fehlend.empty()) {
        t += "\n\nTabellen mit fehlenden Werten (? in der Datei) und ihre Dateien:";
        for (const std::string& z : fehlend) {
            t += "\n  " + z;
        }
    }
    t += "\n\nVorlagen der Tabellendateien (ausgeliefert mit dem Programm):\n  " +
         AnlagentabellenVorlagenOrdner() +
         "\n\nSo ergänzen Sie Tabellenwerte: Kopieren Sie die Datei der Tabelle aus dem Ordner der "
         "Vorlagen in den Ordner Ihrer Tabellendateien (oben), tragen Sie dort die Werte der "
         "Norm anstelle von ? ein und starten Sie das Programm neu.";
    // Every part above is UTF-8, so one conversion here covers the whole text.
    return Utf8NachAnsi(t);
}

void AnlagentabellenZeigen(HWND owner) {
    MessageBox(owner, AnlagentabellenText().c_str(), LadeText(8453).c_str(),
               MB_OK | MB_ICONINFORMATION);
}
