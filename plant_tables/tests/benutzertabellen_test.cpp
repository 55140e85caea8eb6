// Table files a user completes: read at start with the generator's rules, a user's value fills
// only a cell the shipped table does not know, a shipped value always holds, and a file with a
// fault changes nothing and is named with its line.
#include "plant_tables/beispielanlagen.h"
#include "plant_tables/benutzertabellen.h"
#include "plant_tables/heizung.h"
#include "plant_tables/tabellen_csv.h"
#include "testing/test_hilfen.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

const double Raster[11] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2500, 5000, 10000};

// A file of an 11-row area table with 8 values per row: row 100 as given, all others "?".
std::string FlaechenDatei(const std::string& zeile100) {
    std::string t = "# Tabelle C.3-2b\nA_N,a0_b0,a0_b1,a0_b2,a0_b3,a1_b0,a1_b1,a1_b2,a1_b3\n";
    for (double a : Raster) {
        t += std::to_string(int(a)) + (a == 100 ? "," + zeile100 : ",?,?,?,?,?,?,?,?") + "\n";
    }
    return t;
}

bool Enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
    for (const auto& t : texte) {
        if (t.find(teil) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class Benutzertabellen : public ::testing::Test {
protected:
    void TearDown() override { BenutzertabellenVerwerfen(); }
    TTestVerzeichnis ordner;
};

TEST_F(Benutzertabellen, JedeDatendateiIstBekanntUndLiestSichMitIhrerForm) {
    const std::string daten = std::string(KV_TEST_QUELLE) + "/../data";
    std::set<std::string> bekannt;
    for (const auto& t : kvanlage_intern::Tabellendateien()) {
        bekannt.insert(t.Datei);
        std::ifstream ein(daten + "/" + t.Datei);
        ASSERT_TRUE(ein) << t.Datei;
        kvanlage_csv::TCsvTabelle tabelle;
        kvanlage_csv::TCsvFehler fehler;
        ASSERT_TRUE(
            kvanlage_csv::CsvTabelleLesen(ein, t.Zeilen, t.Spalten, t.Kennspalten, tabelle, fehler))
            << t.Datei << ":" << fehler.Zeile << " " << fehler.Text;
        for (std::size_t i = 0; i < tabelle.Werte.size(); ++i) {
            const double g = t.Geliefert[i], b = tabelle.Werte[i];
            EXPECT_TRUE((std::isnan(g) && std::isnan(b)) || g == b) << t.Datei << " cell " << i;
        }
    }
    for (const auto& e : std::filesystem::directory_iterator(daten)) {
        EXPECT_TRUE(bekannt.count(e.path().filename().string())) << e.path();
    }
}

TEST_F(Benutzertabellen, BenutzerwertFuelltNurUnbekannteZellen) {
    ASSERT_FALSE(WertVorhanden(THeizung(100).GetTabC3_2ab(1, 1, 2)));
    // C.3-2b is not known at all; C.3-2a row 100 is shipped (15.2 11.4 8.6 4.4 ...).
    TextAlsDatei(ordner.Datei("c3_2b.csv"), FlaechenDatei("9.1,9.2,9.3,9.4,9.5,9.6,9.7,9.8"));
    TextAlsDatei(ordner.Datei("c3_2a.csv"), FlaechenDatei("15.2,99,8.6,?,?,?,?,?"));
    const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());

    THeizung h(100);
    EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(1, 1, 2), 9.7);
    EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(1, 0, 0), 9.1);
    // Row 150 stays unknown: no value between the rows.
    EXPECT_FALSE(WertVorhanden(THeizung(120).GetTabC3_2ab(1, 0, 0)));
    // The shipped value holds where the user's differs, and the message says so.
    EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(0, 0, 1), 11.4);
    EXPECT_TRUE(Enthaelt(s.Meldungen, "c3_2a.csv, Zeile 3, Zelle 3: Der Wert 99 weicht vom "
                                      "ausgelieferten Wert 11.4 ab; der ausgelieferte Wert gilt."))
        << BenutzertabellenBericht();
    EXPECT_EQ(s.Meldungen.size(), 1u) << BenutzertabellenBericht();
    ASSERT_EQ(s.Verwendet.size(), 1u);
    EXPECT_EQ(s.Verwendet[0], "c3_2b.csv: 8 Werte ergänzt");
    EXPECT_NE(BenutzertabellenBericht().find("c3_2b.csv: 8 Werte ergänzt"), std::string::npos);

    BenutzertabellenVerwerfen();
    EXPECT_FALSE(WertVorhanden(THeizung(100).GetTabC3_2ab(1, 1, 2)));
}

TEST_F(Benutzertabellen, FehlerhafteDateiNenntZeileUndAendertNichts) {
    struct TFall {
        const char* was;
        std::string text;
        const char* meldung;
    };
    const std::string gut = "9.1,9.2,9.3,9.4,9.5,9.6,9.7,9.8";
    std::string zeileZuviel = FlaechenDatei(gut) + "20000,?,?,?,?,?,?,?,?\n";
    std::string zeileFehlt = FlaechenDatei(gut);
    zeileFehlt.erase(zeileFehlt.rfind("10000"));
    const TFall faelle[] = {
        {"decimal comma", FlaechenDatei("9.1,9.2,9.3,9.4,9.5,9.6,9.7,9,8"),
         "c3_2b.csv, Zeile 3: 10 Zellen, erwartet 9 (1 Kennspalte und 8 Werte)"},
        {"a label alone",
         "# Tabelle C.3-2b\nA_N,a0_b0,a0_b1,a0_b2,a0_b3,a1_b0,a1_b1,a1_b2,a1_b3\n100\n",
         "c3_2b.csv, Zeile 3: 1 Zelle, erwartet 9 (1 Kennspalte und 8 Werte)"},
        {"text in a cell", FlaechenDatei("9.1,9.2,x,9.4,9.5,9.6,9.7,9.8"),
         "c3_2b.csv, Zeile 3: Zelle 4 \"x\" ist weder eine Zahl"},
        {"a row too many", zeileZuviel, "c3_2b.csv, Zeile 14: mehr als 11 Tabellenzeilen"},
        {"a row missing", zeileFehlt, "c3_2b.csv: 10 Tabellenzeilen, erwartet 11"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TextAlsDatei(ordner.Datei("c3_2b.csv"), f.text);
        const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());
        EXPECT_TRUE(s.Verwendet.empty());
        ASSERT_EQ(s.Meldungen.size(), 1u);
        EXPECT_NE(s.Meldungen[0].find(f.meldung), std::string::npos) << s.Meldungen[0];
        EXPECT_NE(s.Meldungen[0].find("es gelten die ausgelieferten Tabellenwerte"),
                  std::string::npos);
        EXPECT_FALSE(WertVorhanden(THeizung(100).GetTabC3_2ab(1, 0, 0)));
    }
}

// A cell value no plant table holds is not used, whether the file reader refuses the whole file
// (no finite number) or the cell alone (negative, beyond 100 000, subnormal); the message names
// the file and the line. The largest value still taken is 100 000.
TEST_F(Benutzertabellen, UnmoeglicheZellwerteWerdenNichtVerwendet) {
    const char* const falsch[] = {"-5",       "1e308", "-1e308", "4.9e-324", "2.2e-310",
                                  "100000.5", "nan",   "inf",    "-inf"};
    for (const char* wert : falsch) {
        SCOPED_TRACE(wert);
        TextAlsDatei(ordner.Datei("c3_2b.csv"),
                     FlaechenDatei(std::string(wert) + ",9.2,9.3,9.4,9.5,9.6,9.7,9.8"));
        const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());
        EXPECT_FALSE(WertVorhanden(THeizung(100).GetTabC3_2ab(1, 0, 0)));
        EXPECT_TRUE(Enthaelt(s.Meldungen, "c3_2b.csv, Zeile 3")) << BenutzertabellenBericht();
    }
    TextAlsDatei(ordner.Datei("c3_2b.csv"), FlaechenDatei("100000,9.2,9.3,9.4,9.5,9.6,9.7,9.8"));
    const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());
    EXPECT_TRUE(s.Meldungen.empty()) << BenutzertabellenBericht();
    EXPECT_DOUBLE_EQ(THeizung(100).GetTabC3_2ab(1, 0, 0), 100000);
}

TEST_F(Benutzertabellen, NichtDefinierteZellenUndFremdeDateienWerdenGemeldet) {
    // Plant 1 of Beiblatt 1 has five area columns; its sixth cell is not defined.
    std::ifstream ein(std::string(KV_TEST_QUELLE) + "/../data/beiblatt1.csv");
    std::string text, zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.rfind("0,1,50,", 0) == 0) {
            zeile = "0,1,50,1.80,1.67,1.60,1.52,1.47,1.3,-1,-1,-1,-1";
        }
        text += zeile + "\n";
    }
    TextAlsDatei(ordner.Datei("beiblatt1.csv"), text);
    TextAlsDatei(ordner.Datei("c9_9.csv"), "x\n");
    const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());
    ASSERT_EQ(s.Verwendet.size(), 1u);
    EXPECT_EQ(s.Verwendet[0], "beiblatt1.csv: 5 Werte ergänzt");
    EXPECT_TRUE(Enthaelt(s.Meldungen, "Zelle 9: Die Tabelle definiert diese Zelle nicht"))
        << BenutzertabellenBericht();
    EXPECT_TRUE(Enthaelt(s.Meldungen, "c9_9.csv: Keine Tabelle dieses Namens"));
    // On the grid point q_h 50 the plant now has its value.
    TAnlagenBeiblatt1 b;
    EXPECT_DOUBLE_EQ(b.ePBerechnen(0, 50, 150), 1.67);
}

TEST_F(Benutzertabellen, StandDerTabellenUndDerAnlagen) {
    EXPECT_EQ(Tabellenstand("c1_2b.csv"), TabelleVollstaendig);
    EXPECT_EQ(Tabellenstand("c3_2a.csv"), TabelleTeilweise);
    EXPECT_EQ(Tabellenstand("c3_2b.csv"), TabelleOhneWerte);
    EXPECT_EQ(Tabellenstand("c1_4a.csv"), TabelleOhneWerte); // only undefined cells known
    EXPECT_EQ(Tabellenstand("x.csv"), TabelleOhneWerte);
    const TAnlagenBeiblatt1 b;
    EXPECT_EQ(b.Wertestand(3), TabelleVollstaendig); // plant 4
    EXPECT_EQ(b.Wertestand(0), TabelleTeilweise);    // plant 1: rows 40 and 90
    EXPECT_EQ(b.Wertestand(1), TabelleOhneWerte);
    EXPECT_EQ(b.Wertestand(73), TabelleOhneWerte);
    TextAlsDatei(ordner.Datei("c3_2b.csv"), FlaechenDatei("9.1,9.2,9.3,9.4,9.5,9.6,9.7,9.8"));
    BenutzertabellenLaden(ordner.Pfad());
    EXPECT_EQ(Tabellenstand("c3_2b.csv"), TabelleTeilweise);
}

TEST_F(Benutzertabellen, OhneOrdnerGeltenDieAusgeliefertenTabellen) {
    const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Datei("fehlt"));
    EXPECT_TRUE(s.Verwendet.empty());
    EXPECT_TRUE(s.Meldungen.empty());
    EXPECT_NE(BenutzertabellenBericht().find("keine Tabellendatei des Benutzers ist in Gebrauch"),
              std::string::npos);
}

} // namespace
