// Conventions shared by the hot-water, ventilation and heating steps of the table method, and
// the record of values that the tables could not give.
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/anlage_intern.h"
#include "plant_tables/beispielanlagen.h"
#include "plant_tables/tabellenwert.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace anlage_intern {

// The reduced factor 2.0 applies only when StromFaktorErmaessigt is set and Heizungsart is 5. For
// hot water, TW_VerteilungStraenge must also be 1. Example: the flag is set, Heizungsart is 5,
// trinkwasser is true and Straenge is 0, so the result is 3.0.
double StromFaktor(const TProjektDaten& p, bool trinkwasser) {
    bool ermaessigt = p.StromFaktorErmaessigt && p.Heizungsart == 5;
    if (trinkwasser) {
        ermaessigt = ermaessigt && p.TW_VerteilungStraenge == 1;
    }
    return ermaessigt ? 2.0 : 3.0;
}

// Codes 0 to 3 share 1.1. Code 9 takes the electricity factor the caller passes in, and code 10
// takes the entered value. A code above 10 gives ueber10, so with the 1.1 the heating step passes,
// code 12 gives 1.1. A negative code gives KeinWert, which the caller's TNachschlag::Code then
// records as an invalid code.
double fP_VollerSatz(int code, double fPStrom, double eingabe, double ueber10) {
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        return 1.1;
    case 4:
        return 1.2;
    case 5:
        return 0.7;
    case 6:
        return 0.0;
    case 7:
        return 1.3;
    case 8:
        return 0.1;
    case 9:
        return fPStrom;
    case 10:
        return eingabe;
    default:
        return code > 10 ? ueber10 : KeinWert;
    }
}

// Unlike fP_VollerSatz, a negative or unknown code falls to 1.1 instead of giving no value. Only
// codes 4, 5 and 6 give anything else.
double fP_KurzerSatz(int code, double fPStrom, double eingabe) {
    switch (code) {
    case 4:
        return 1.2;
    case 5:
        return fPStrom;
    case 6:
        return eingabe;
    default:
        return 1.1;
    }
}

// The results are unaligned doubles inside the packed image: read and write them bytewise.
void ErgebnisseLoeschen(TProjektDaten& p, TErgebnisbereich b) {
    // The range is [von, bis) in bytes. All-zero bytes make the IEEE double 0.0, so every result
    // in the range reads as 0.0 afterwards.
    std::memset(reinterpret_cast<char*>(&p) + b.von, 0, b.bis - b.von);
}

bool ErgebnisseBereinigen(TProjektDaten& p, TErgebnisbereich b, uint8_t* ohneWert) {
    char* basis = reinterpret_cast<char*>(&p);
    bool gefunden = false;
    // The loop stops once a whole double no longer fits before bis, so no read goes past the
    // range. A trailing piece shorter than a double is left untouched.
    for (std::size_t o = b.von; o + sizeof(double) <= b.bis; o += sizeof(double)) {
        double wert;
        std::memcpy(&wert, basis + o, sizeof wert);
        // This is the position of the result within the step. Example: a 24-byte range gives
        // positions 0, 1 and 2.
        const std::size_t stelle = (o - b.von) / sizeof(double);
        // Only the first kErgebnisseJeTeil positions get a mark, so a longer range cannot write
        // past the marks of its step.
        if (ohneWert && stelle < std::size_t(TAnlagenFehlwerte::kErgebnisseJeTeil)) {
            ohneWert[stelle] = WertVorhanden(wert) ? 0 : 1;
        }
        // A result without value becomes 0.0, so later sums and displays do not carry it on. The
        // true return lets the caller set TeilFehlt.
        if (!WertVorhanden(wert)) {
            gefunden = true;
            wert = 0.0;
            std::memcpy(basis + o, &wert, sizeof wert);
        }
    }
    return gefunden;
}

// The value passes through unchanged, even when it has none. The result field then holds KeinWert
// until ErgebnisseBereinigen finds it, and only the table name is noted here.
double TNachschlag::operator()(double wert, const char* tabelle) {
    if (!WertVorhanden(wert)) {
        f_.TabelleMerken(teil_, tabelle);
    }
    return wert;
}

// This is the counterpart of operator() for values not taken from a table. It sets only the step's
// CodeUngueltig flag.
double TNachschlag::Code(double wert) {
    if (!WertVorhanden(wert)) {
        f_.CodeUngueltigMerken(teil_);
    }
    return wert;
}

} // namespace anlage_intern

void TAnlagenFehlwerte::eP_Zuruecksetzen() {
    eP_Fehlt[0] = eP_Fehlt[1] = 0;
    eP_Grund = EPFehltNicht;
}

// A step outside 0 to 2 is ignored. The credit and distribution flags are cleared only by the step
// that sets them. The heating step only reads them, so its own reset leaves them as the other
// steps set them.
void TAnlagenFehlwerte::TeilZuruecksetzen(int teil) {
    if (teil < 0 || teil > 2) {
        return;
    }
    TeilFehlt[teil] = 0;
    CodeUngueltig[teil] = 0;
    std::memset(OhneWert[teil], 0, sizeof OhneWert[teil]);
    std::memset(FehlendeTabelle[teil], 0, sizeof FehlendeTabelle[teil]);
    std::memset(FehlendeTabellen[teil], 0, sizeof FehlendeTabellen[teil]);
    if (teil == TabVTrinkwasser) {
        GutschriftTWFehlt = VerteilungTWFehlt = 0;
    } else if (teil == TabVLueftung) {
        GutschriftLFehlt = 0;
    }
}

// FehlendeTabelle keeps the first missing table alone. FehlendeTabellen collects every name,
// separated by ", ". Both the list and the name are wrapped in ", " for the search, so "C.3-2" is
// not found inside "C.3-2b". Example: the list "C.3-1" plus "C.3-2b" gives "C.3-1, C.3-2b", and
// adding "C.3-1" again changes nothing. A name that would overflow the buffer is dropped whole,
// and the earlier list stays.
void TAnlagenFehlwerte::TabelleMerken(int teil, const char* tabelle) {
    if (teil < 0 || teil > 2 || tabelle == nullptr) {
        return;
    }
    if (FehlendeTabelle[teil][0] == '\0') {
        TextKopieren(FehlendeTabelle[teil], sizeof FehlendeTabelle[teil], tabelle);
    }
    char* liste = FehlendeTabellen[teil];
    // strnlen bounds the length by the buffer, so an unterminated buffer is not read past its end.
    const std::size_t n = strnlen(liste, sizeof FehlendeTabellen[teil]);
    const std::string alle = ", " + std::string(liste, n) + ", ";
    if (alle.find(", " + std::string(tabelle) + ", ") != std::string::npos) {
        return;
    }
    const std::string neu = n == 0 ? std::string(tabelle) : std::string(liste, n) + ", " + tabelle;
    if (neu.size() < sizeof FehlendeTabellen[teil]) {
        TextKopieren(liste, sizeof FehlendeTabellen[teil], neu.c_str());
    }
}

void TAnlagenFehlwerte::CodeUngueltigMerken(int teil) {
    if (teil >= 0 && teil <= 2) {
        CodeUngueltig[teil] = 1;
    }
}

namespace {

// Every table whose value a step missed, in the order they were met, each once (the first
// one alone when the list is empty).
void TabellenSammeln(const TAnlagenFehlwerte& f, int teil, std::vector<std::string>& tabellen) {
    // The vector is appended to and never cleared. This lets EPFehlendeAngabe merge several steps
    // into one list without duplicates. The single first name is used only when the list is empty,
    // for example when that first name alone did not fit the list.
    std::string liste(f.FehlendeTabellen[teil],
                      strnlen(f.FehlendeTabellen[teil], sizeof f.FehlendeTabellen[teil]));
    if (liste.empty()) {
        liste.assign(f.FehlendeTabelle[teil],
                     strnlen(f.FehlendeTabelle[teil], sizeof f.FehlendeTabelle[teil]));
    }
    while (!liste.empty()) {
        const std::size_t komma = liste.find(", ");
        const std::string name = liste.substr(0, komma);
        // The last piece has no separator after it and empties the list, which ends the loop.
        liste = komma == std::string::npos ? std::string() : liste.substr(komma + 2);
        if (!name.empty() && std::find(tabellen.begin(), tabellen.end(), name) == tabellen.end()) {
            tabellen.push_back(name);
        }
    }
}

// "Tabellenwerte C.3-2b, C.3-2c": the one form in which every text names missing tables.
std::string TabellenAngabe(const std::vector<std::string>& tabellen) {
    // An empty vector gives an empty text, and callers test for that. Example: {"C.3-2b",
    // "C.3-2c"} gives "Tabellenwerte C.3-2b, C.3-2c".
    std::string text;
    // Values of two tables or more are values in the plural.
    for (const std::string& name : tabellen) {
        text += (text.empty() ? (tabellen.size() > 1 ? "Tabellenwerte " : "Tabellenwert ") : ", ") +
                name;
    }
    return text;
}

// What a step lacks, in German (UTF-8).
std::string TeilGrund(const TAnlagenFehlwerte& f, int teil) {
    // Missing tables come first, then an invalid code. Example: C.3-1 missing plus an invalid code
    // gives "Tabellenwert C.3-1 fehlt, ungültige Angabe der Anlage". When neither was recorded,
    // the step failed only on a value taken from another step, such as a credit.
    std::vector<std::string> tabellen;
    TabellenSammeln(f, teil, tabellen);
    std::string text;
    if (!tabellen.empty()) {
        text = TabellenAngabe(tabellen) + (tabellen.size() > 1 ? " fehlen" : " fehlt");
    }
    if (f.CodeUngueltig[teil]) {
        text += text.empty() ? "" : ", ";
        text += "ungültige Angabe der Anlage";
    }
    if (text.empty()) {
        text = "Wert aus einem anderen Anlagenteil fehlt";
    }
    return text;
}

} // namespace

// The text is empty for a step outside 0 to 2 and for a step with no missing result. Otherwise it
// is converted from UTF-8 by Utf8NachAnsi.
std::string TabVTeilText(const TAnlagenFehlwerte& f, int teil) {
    if (teil < 0 || teil > 2 || !f.TeilFehlt[teil]) {
        return std::string();
    }
    return Utf8NachAnsi("nicht verfügbar: " + TeilGrund(f, teil));
}

namespace {

// The reason of a way other than the table method and Beiblatt 1 (UTF-8).
std::string EPGrund(const TAnlagenFehlwerte& f) {
    // For the table method, every failing step is appended in the order hot water, ventilation,
    // heating. The first follows a ", ", the others a "; ". Example: "Tabellenverfahren,
    // Trinkwarmwasser: …; Heizung: …". With no step flagged, only "Tabellenverfahren" remains.
    std::string text;
    switch (f.eP_Grund) {
    case EPBeiblatt1AnlageUngueltig:
        text += "ungültige Anlage nach Beiblatt 1";
        break;
    case EPBeiblatt1WertFehlt:
        text += "Tabellenwert der Anlage nach Beiblatt 1 fehlt";
        break;
    case EPBeispielanlageUngueltig:
        text += "ungültige Beispielanlage";
        break;
    case EPBeispielanlageWertFehlt:
        text += "Tabellenwert der Beispielanlage fehlt";
        break;
    case EPTabellenverfahrenWertFehlt: {
        static const char* const teile[3] = {"Trinkwarmwasser", "Lüftung", "Heizung"};
        text += "Tabellenverfahren";
        bool erster = true;
        for (int t = 0; t < 3; ++t) {
            if (!f.TeilFehlt[t]) {
                continue;
            }
            text += erster ? ", " : "; ";
            erster = false;
            text += teile[t];
            text += ": " + TeilGrund(f, t);
        }
        break;
    }
    case EPVerfahrenUnbekannt:
        text += "unbekanntes Verfahren der Anlagenbewertung";
        break;
    case EPEingabeUngueltig:
        text += "ungültiger eingegebener Wert";
        break;
    case EPZielwertUngueltig:
        text += "kein Wert aus dem Zielwert des Primärenergiebedarfs";
        break;
    default:
        text += "unbekannter Grund";
        break;
    }
    return text;
}

} // namespace

std::string EPFehlgrundText(const TAnlagenFehlwerte& f) {
    // The text is empty unless at least one of the two eP_Fehlt slots is set.
    if (!f.eP_Fehlt[0] && !f.eP_Fehlt[1]) {
        return std::string();
    }
    return Utf8NachAnsi("e_P nicht verfügbar: " + EPGrund(f));
}

// This names what is missing rather than why. An unknown Beiblatt 1 number shows as "?". The table
// method merges the tables of all failing steps and reports an invalid code if any step had one.
// Every other reason reuses the EPGrund text.
std::string EPFehlendeAngabe(const TAnlagenFehlwerte& f, int beiblatt1Anlage) {
    if (!f.eP_Fehlt[0] && !f.eP_Fehlt[1]) {
        return std::string();
    }
    if (f.eP_Grund == EPBeiblatt1WertFehlt) {
        const char* nummer = TAnlagenBeiblatt1::Anlagennummer(beiblatt1Anlage);
        return Utf8NachAnsi(std::string("Tabellenwert der Anlage ") + (nummer ? nummer : "?") +
                            " nach Beiblatt 1");
    }
    if (f.eP_Grund == EPTabellenverfahrenWertFehlt) {
        // Every missing table of the steps, each named once, in the order of the steps.
        std::vector<std::string> tabellen;
        bool ungueltig = false;
        for (int t = 0; t < 3; ++t) {
            if (!f.TeilFehlt[t]) {
                continue;
            }
            TabellenSammeln(f, t, tabellen);
            ungueltig = ungueltig || f.CodeUngueltig[t];
        }
        std::string text = TabellenAngabe(tabellen);
        if (ungueltig) {
            text += (text.empty() ? "" : ", ") + std::string("ungültige Angabe der Anlage");
        }
        return Utf8NachAnsi(text.empty() ? "Wert aus einem anderen Anlagenteil" : text);
    }
    return Utf8NachAnsi(EPGrund(f));
}
