#include "plant_tables/benutzertabellen.h"

#include "plant_tables/tabellen_csv.h"
#include "plant_tables/tabellendaten.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace kvanlage_intern {

namespace {

// The largest value a user's table cell may give: far above every value of the shipped tables
// (the largest is about 1 200), far below where the arithmetic of the methods overflows.
constexpr double BenutzerwertHoechstens = 1e5;

// A cell value the tables can hold: a finite, normal number from 0 to BenutzerwertHoechstens.
bool BenutzerwertMoeglich(double x) {
    return x >= 0.0 && x <= BenutzerwertHoechstens && (x == 0.0 || x >= DBL_MIN);
}

#define KV_DATEI(datei, name, zeilen, spalten, kennspalten)                                        \
    TTabellendatei {                                                                               \
        datei, #name, zeilen, spalten, kennspalten, kvanlage_daten::name                           \
    }

// The shapes as the build generates the arrays (plant_tables/CMakeLists.txt).
#define KV_FORM(name, zeilen, spalten)                                                             \
    static_assert(sizeof(kvanlage_daten::name) == (zeilen) * (spalten) * sizeof(double),           \
                  "shape of " #name)
KV_FORM(TabC3_2a, 11, 8);
KV_FORM(TabC3_2b, 11, 8);
KV_FORM(TabC3_2c, 11, 8);
KV_FORM(TabC3_3, 11, 5);
KV_FORM(TabC3_4b, 11, 6);
KV_FORM(TabC3_4bUnten, 5, 6);
KV_FORM(TabC3_4c, 4, 2);
KV_FORM(TabC1_2a, 11, 4);
KV_FORM(TabC1_2aUnten, 5, 4);
KV_FORM(TabC1_2b, 11, 1);
KV_FORM(TabC1_2c, 4, 2);
KV_FORM(TabC1_3a, 11, 12);
KV_FORM(TabC1_3aOhneGutschrift, 11, 6);
KV_FORM(TabC1_3b, 11, 1);
KV_FORM(TabC1_4a, 10, 4);
KV_FORM(TabC1_4b, 11, 7);
KV_FORM(TabC1_4d, 11, 1);
KV_FORM(TabC2_1, 7, 1);
KV_FORM(TabC2_2, 21, 5);
KV_FORM(TabC2_3a, 2, 7);
KV_FORM(TabC2_3b, 8, 7);
KV_FORM(TabC2_3c, 4, 7);
KV_FORM(TabC2_3d, 16, 8);
KV_FORM(WertC2_3e, 2, 1);
KV_FORM(TabC2_3f, 24, 8);
KV_FORM(WertC2_3g, 2, 1);
KV_FORM(TabC2_4, 7, 1);
KV_FORM(EPBeispielanlagen, 36, 11);
KV_FORM(EPBeiblatt1, 438, 10);
KV_FORM(Klimatabelle, 34, 14);

struct TZustand {
    // Completed copies of shipped tables, by the shipped array.
    std::map<const double*, std::vector<double>> Ergaenzt;
    TBenutzertabellenStand Stand;
};

TZustand& Zustand() {
    static TZustand z;
    return z;
}

std::string Zahltext(double wert) {
    char puffer[64];
    const auto e = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, e.ptr);
}

} // namespace

const std::vector<TTabellendatei>& Tabellendateien() {
    static const std::vector<TTabellendatei> dateien = {
        KV_DATEI("c3_2a.csv", TabC3_2a, 11, 8, 1),
        KV_DATEI("c3_2b.csv", TabC3_2b, 11, 8, 1),
        KV_DATEI("c3_2c.csv", TabC3_2c, 11, 8, 1),
        KV_DATEI("c3_3.csv", TabC3_3, 11, 5, 1),
        KV_DATEI("c3_4b.csv", TabC3_4b, 11, 6, 1),
        KV_DATEI("c3_4b_unten.csv", TabC3_4bUnten, 5, 6, 1),
        KV_DATEI("c3_4c.csv", TabC3_4c, 4, 2, 1),
        KV_DATEI("c1_2a.csv", TabC1_2a, 11, 4, 1),
        KV_DATEI("c1_2a_unten.csv", TabC1_2aUnten, 5, 4, 1),
        KV_DATEI("c1_2b.csv", TabC1_2b, 11, 1, 1),
        KV_DATEI("c1_2c.csv", TabC1_2c, 4, 2, 1),
        KV_DATEI("c1_3a.csv", TabC1_3a, 11, 12, 1),
        KV_DATEI("c1_3a_ohne_gutschrift.csv", TabC1_3aOhneGutschrift, 11, 6, 1),
        KV_DATEI("c1_3b.csv", TabC1_3b, 11, 1, 1),
        KV_DATEI("c1_4a.csv", TabC1_4a, 10, 4, 1),
        KV_DATEI("c1_4b.csv", TabC1_4b, 11, 7, 1),
        KV_DATEI("c1_4d.csv", TabC1_4d, 11, 1, 1),
        KV_DATEI("c2_1.csv", TabC2_1, 7, 1, 1),
        KV_DATEI("c2_2.csv", TabC2_2, 21, 5, 1),
        KV_DATEI("c2_3a.csv", TabC2_3a, 2, 7, 1),
        KV_DATEI("c2_3b.csv", TabC2_3b, 8, 7, 1),
        KV_DATEI("c2_3c.csv", TabC2_3c, 4, 7, 1),
        KV_DATEI("c2_3d.csv", TabC2_3d, 16, 8, 1),
        KV_DATEI("c2_3e.csv", WertC2_3e, 2, 1, 1),
        KV_DATEI("c2_3f.csv", TabC2_3f, 24, 8, 1),
        KV_DATEI("c2_3g.csv", WertC2_3g, 2, 1, 1),
        KV_DATEI("c2_4.csv", TabC2_4, 7, 1, 1),
        KV_DATEI("beispielanlagen.csv", EPBeispielanlagen, 36, 11, 2),
        KV_DATEI("beiblatt1.csv", EPBeiblatt1, 438, 10, 3),
        KV_DATEI("referenzklima.csv", Klimatabelle, 34, 14, 2),
    };
    return dateien;
}

int Zellenstand(const double* zellen, std::size_t n) {
    bool bekannt = false, unbekannt = false;
    for (std::size_t i = 0; i < n; ++i) {
        bekannt = bekannt || (!std::isnan(zellen[i]) && zellen[i] != -1.0);
        unbekannt = unbekannt || std::isnan(zellen[i]);
    }
    return !unbekannt ? TabelleVollstaendig : bekannt ? TabelleTeilweise : TabelleOhneWerte;
}

const double* WirksameTabelle(const double* geliefert) {
    const auto& ergaenzt = Zustand().Ergaenzt;
    const auto it = ergaenzt.find(geliefert);
    return it == ergaenzt.end() ? geliefert : it->second.data();
}

namespace {

// Reads one user file; on success completes its copy of the table and returns the number of
// cells it completed. Every fault and deviation goes to the messages.
void DateiLesen(const TTabellendatei& t, const fs::path& pfad, TZustand& z) {
    const std::string datei = t.Datei;
    std::ifstream ein(pfad);
    if (!ein) {
        z.Stand.Meldungen.push_back(datei + ": Die Datei kann nicht gelesen werden; sie wird "
                                            "nicht verwendet.");
        return;
    }
    kvanlage_csv::TCsvTabelle tabelle;
    kvanlage_csv::TCsvFehler fehler;
    if (!kvanlage_csv::CsvTabelleLesen(ein, t.Zeilen, t.Spalten, t.Kennspalten, tabelle, fehler)) {
        const std::string ort =
            fehler.Zeile > 0 ? datei + ", Zeile " + std::to_string(fehler.Zeile) : datei;
        z.Stand.Meldungen.push_back(ort + ": " + fehler.Text +
                                    ". Die Datei wird nicht verwendet; es gelten die "
                                    "ausgelieferten Tabellenwerte.");
        return;
    }
    const std::size_t n = static_cast<std::size_t>(t.Zeilen * t.Spalten);
    std::vector<double> wirksam(t.Geliefert, t.Geliefert + n);
    long ergaenzt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double benutzer = tabelle.Werte[i];
        const double geliefert = t.Geliefert[i];
        // "?" and a cell the table leaves undefined add nothing.
        if (std::isnan(benutzer) || (benutzer == -1.0 && geliefert == -1.0)) {
            continue;
        }
        const long zeile = tabelle.Dateizeilen[i / std::size_t(t.Spalten)];
        const std::string ort =
            datei + ", Zeile " + std::to_string(zeile) + ", Zelle " +
            std::to_string(t.Kennspalten + long(i % std::size_t(t.Spalten)) + 1) + ": ";
        if (std::isnan(geliefert)) {
            if (!BenutzerwertMoeglich(benutzer)) {
                // No plant table holds a negative value, nor one near the ends of the number
                // range; the reference climate is complete.
                z.Stand.Meldungen.push_back(ort + "Der Wert " + Zahltext(benutzer) +
                                            " ist kein Tabellenwert und wird nicht verwendet.");
                continue;
            }
            wirksam[i] = benutzer;
            ++ergaenzt;
        } else if (geliefert == -1.0) {
            z.Stand.Meldungen.push_back(ort + "Die Tabelle definiert diese Zelle nicht; der Wert " +
                                        Zahltext(benutzer) + " wird nicht verwendet.");
        } else if (benutzer != geliefert) {
            z.Stand.Meldungen.push_back(ort + "Der Wert " + Zahltext(benutzer) +
                                        " weicht vom ausgelieferten Wert " + Zahltext(geliefert) +
                                        " ab; der ausgelieferte Wert gilt.");
        }
    }
    if (ergaenzt > 0) {
        z.Ergaenzt[t.Geliefert] = std::move(wirksam);
        z.Stand.Verwendet.push_back(datei + ": " + std::to_string(ergaenzt) +
                                    (ergaenzt == 1 ? " Wert" : " Werte") + " ergänzt");
    }
}

} // namespace

} // namespace kvanlage_intern

TBenutzertabellenStand BenutzertabellenLaden(const std::string& ordner) {
    using namespace kvanlage_intern;
    TZustand& z = Zustand();
    z = TZustand();
    z.Stand.Ordner = ordner;
    std::error_code ec;
    const fs::path basis(ordner);
    if (ordner.empty() || !fs::is_directory(basis, ec)) {
        return z.Stand;
    }
    for (const TTabellendatei& t : Tabellendateien()) {
        const fs::path pfad = basis / t.Datei;
        if (fs::is_regular_file(pfad, ec)) {
            DateiLesen(t, pfad, z);
        }
    }
    // A file of another name would be silently ignored: say so.
    for (fs::directory_iterator it(basis, ec), ende; !ec && it != ende; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".csv") {
            continue;
        }
        bool bekannt = false;
        for (const TTabellendatei& t : Tabellendateien()) {
            bekannt = bekannt || p.filename() == t.Datei;
        }
        if (!bekannt) {
            z.Stand.Meldungen.push_back(p.filename().string() +
                                        ": Keine Tabelle dieses Namens; die Datei wird nicht "
                                        "verwendet.");
        }
    }
    return z.Stand;
}

TTabellenstand Tabellenstand(const std::string& datei) {
    using namespace kvanlage_intern;
    for (const TTabellendatei& t : Tabellendateien()) {
        if (datei != t.Datei) {
            continue;
        }
        return TTabellenstand(
            Zellenstand(WirksameTabelle(t.Geliefert), std::size_t(t.Zeilen * t.Spalten)));
    }
    return TabelleOhneWerte;
}

const TBenutzertabellenStand& Benutzertabellen() {
    return kvanlage_intern::Zustand().Stand;
}

void BenutzertabellenVerwerfen() {
    kvanlage_intern::Zustand() = kvanlage_intern::TZustand();
}

std::string BenutzertabellenBericht() {
    const TBenutzertabellenStand& s = Benutzertabellen();
    std::string t;
    if (s.Verwendet.empty()) {
        t = "Es gelten die ausgelieferten Tabellen nach DIN V 4701-10; keine Tabellendatei des "
            "Benutzers ist in Gebrauch.";
    } else {
        t = "Es gelten die ausgelieferten Tabellen nach DIN V 4701-10, ergänzt aus den "
            "Tabellendateien des Benutzers:";
        for (const std::string& v : s.Verwendet) {
            t += "\n  " + v;
        }
    }
    t += "\n\nOrdner der Tabellendateien des Benutzers:\n  " +
         (s.Ordner.empty() ? std::string("(keiner)") : s.Ordner);
    if (!s.Meldungen.empty()) {
        t += "\n\nMeldungen beim Lesen:";
        for (const std::string& m : s.Meldungen) {
            t += "\n  " + m;
        }
    }
    return t;
}
