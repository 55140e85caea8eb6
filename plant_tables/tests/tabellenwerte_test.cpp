// The values the tables must carry, the cells that are not known yet, and what a lookup into an
// unknown cell gives.
#include "plant_tables/beispielanlagen.h"
#include "plant_tables/heizung.h"
#include "plant_tables/klima.h"
#include "plant_tables/lueftung.h"
#include "plant_tables/trinkwarmwasser.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares exactly, because table cells are read back rather than computed. Only the first
// erwartet.size() cells are checked, so the row must have at least that many.
void ZeileVergleichen(const double* zeile, const std::vector<double>& erwartet,
                      const std::string& name) {
    for (std::size_t s = 0; s < erwartet.size(); ++s) {
        EXPECT_EQ(zeile[s], erwartet[s]) << name << " column " << s;
    }
}

// Copies a row out of the packed object, reached through its address (a packed member cannot
// be bound to a reference).
std::vector<double> Kopie(const void* ort, std::size_t groesse) {
    // The byte count is turned into a cell count: a row of 8 doubles is 64 bytes and gives 8
    // elements. memcpy avoids an unaligned read of the packed member.
    std::vector<double> v(groesse / sizeof(double));
    std::memcpy(v.data(), ort, groesse);
    return v;
}
// Taking the address and the sizeof of the same expression lets KOPIE copy a whole table
// (TabC3_2a) or a single row (TabC3_2a[0]).
#define KOPIE(feld) Kopie(&(feld), sizeof(feld))

// For the tables over area it checks the first and last grid rows (0 and 10), and the single-row
// tables in full.
TEST(Tabellenwerte, BekannteZeilen) {
    const THeizung h(100);
    ZeileVergleichen(KOPIE(h.TabC3_2a[0]).data(), {15.2, 11.4, 8.6, 4.4, 13.8, 10.3, 7.8, 4.0},
                     "C3_2a/0");
    ZeileVergleichen(KOPIE(h.TabC3_2a[10]).data(), {4.3, 3.1, 2.3, 1.0, 3.3, 2.4, 1.8, 0.7},
                     "C3_2a/10");
    ZeileVergleichen(KOPIE(h.TabC3_3[0]).data(), {0.3, 0.1, 1.9, 0.7, 0.63}, "C3_3/0");
    ZeileVergleichen(KOPIE(h.TabC3_3[10]).data(), {0, 0, 0.1, 0, 0.05}, "C3_3/10");
    ZeileVergleichen(KOPIE(h.TabC3_4b[0]).data(), {1.38, 1.15, 1.08, 1.05, 1.00, 0.79}, "C3_4b/0");
    ZeileVergleichen(KOPIE(h.TabC3_4b[10]).data(), {1.13, 1.09, 1.03, 1.01, 0.98, 0.09},
                     "C3_4b/10");
    ZeileVergleichen(KOPIE(h.TabC3_4c).data(), {0.23, 0.19, 0.27, 0.23, 0.37, 0.30, 0.30, 0.24},
                     "C3_4c");

    const TTrinkwarmwasser t(100);
    ZeileVergleichen(KOPIE(t.TabC1_2a[0]).data(), {14.6, 1.7, 12.1, 5.4}, "C1_2a/0");
    ZeileVergleichen(KOPIE(t.TabC1_2aUnten[0]).data(), {6.7, 1.0, 5.1, 2.3}, "C1_2aUnten/0");
    ZeileVergleichen(KOPIE(t.TabC1_2b).data(),
                     {1.11, 0.82, 0.66, 0.49, 0.34, 0.27, 0.22, 0.18, 0.14, 0.11, 0.09}, "C1_2b");
    ZeileVergleichen(KOPIE(t.TabC1_2c).data(), {0.25, 0.11, 0.76, 0.34, 1.01, 0.45, 1.51, 0.68},
                     "C1_2c");
    ZeileVergleichen(KOPIE(t.TabC1_3b).data(),
                     {0.11, 0.08, 0.07, 0.05, 0.04, 0.04, 0.03, 0.03, 0.03, 0.04, 0.04}, "C1_3b");
    ZeileVergleichen(KOPIE(t.TabC1_4b[0]).data(), {1.82, 1.21, 1.17, 1.41, 1.36, 0.20, 0.30},
                     "C1_4b/0");
    ZeileVergleichen(KOPIE(t.TabC1_4b[4]).data(), {1.46, 1.15, 1.12, 1.18, 1.15, 0.17, 0.13},
                     "C1_4b/4");
    // Row 10 of C1_4b holds -1 in columns 3 to 5, the cells the next test lists as undefined.
    ZeileVergleichen(KOPIE(t.TabC1_4b[10]).data(), {1.17, 1.10, 1.08, -1, -1, -1, 0.044},
                     "C1_4b/10");
    ZeileVergleichen(KOPIE(t.TabC1_4d).data(),
                     {1, 1, 0.23, 0.27, 0.30, 0.29, 0.26, 0.26, 0.29, 0.31, 0.33}, "C1_4d");

    const TLueftungsanlagen l;
    ZeileVergleichen(KOPIE(l.TabC2_1).data(), {2.2, 3.7, 8.5, 3.3, 4.8, 9.6, 0}, "C2_1");
    ZeileVergleichen(
        KOPIE(l.TabC2_3a).data(),
        {13.5, 16.9, 20.2, 23.6, 27.0, 30.3, 33.7, 17.2, 21.5, 25.8, 30.1, 34.5, 38.8, 43.1},
        "C2_3a");
    ZeileVergleichen(KOPIE(l.TabC2_4).data(), {0, 5.9, 11.8, 17.7, 23.7, 29.6, 35.5}, "C2_4");
    ZeileVergleichen(KOPIE(l.TabC2_3d[0]).data(), {35.1, 34.5, 33.5, 31.4, 28.7, 24.9, 19.1, 15.3},
                     "C2_3d/0");
    // These are the two values that the formula test expects from GetTabC2_3e and GetTabC2_3g.
    ZeileVergleichen(KOPIE(l.WertC2_3e).data(), {0.28, 0.34}, "C2_3e");
    ZeileVergleichen(KOPIE(l.WertC2_3g).data(), {1.0, 1.2}, "C2_3g");
}

// -1 marks exactly the cells the tables do not define; nothing else is negative.
TEST(Tabellenwerte, NichtDefinierteZellen) {
    const TTrinkwarmwasser t(100);
    for (int z = 0; z < 10; ++z) {
        for (int s = 0; s < 4; ++s) {
            // Columns 1 and 3 are the ones GetTabC1_4a reads without circulation, where its bound
            // row is 3. From row 4 on they are undefined.
            const bool undefiniert = z >= 4 && (s == 1 || s == 3);
            EXPECT_EQ(t.TabC1_4a[z][s] == -1.0, undefiniert) << "C1_4a " << z << "/" << s;
        }
    }
    for (int z = 0; z < 11; ++z) {
        for (int s = 0; s < 7; ++s) {
            // Columns 3 to 5 serve boiler kinds 3 and 4, whose lookups in GetTabC1_4b are bounded
            // at row 4. From row 5 on they are undefined.
            const bool undefiniert = z >= 5 && s >= 3 && s <= 5;
            EXPECT_EQ(t.TabC1_4b[z][s] == -1.0, undefiniert) << "C1_4b " << z << "/" << s;
        }
    }
    // Copies the bytes out before reading them as doubles. A NaN unknown cell compares false with
    // < 0, so it passes.
    auto keineNegativen = [](const void* p, std::size_t n, const char* name) {
        std::vector<double> v(n / sizeof(double));
        std::memcpy(v.data(), p, n);
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_FALSE(v[i] < 0) << name << " cell " << i;
        }
    };
    const THeizung h(100);
    const TLueftungsanlagen l;
    // Reads every byte from TabC3_2a to the end of THeizung as doubles.
    const unsigned char* hb = reinterpret_cast<const unsigned char*>(&h);
    keineNegativen(hb + offsetof(THeizung, TabC3_2a),
                   sizeof(THeizung) - offsetof(THeizung, TabC3_2a), "THeizung");
    const unsigned char* tb = reinterpret_cast<const unsigned char*>(&t);
    // Stops before TabC1_4a, because C1_4a and C1_4b carry -1 cells. C1_4d lies after them and is
    // checked on its own on the next line.
    keineNegativen(tb + offsetof(TTrinkwarmwasser, TabC1_2a),
                   offsetof(TTrinkwarmwasser, TabC1_4a) - offsetof(TTrinkwarmwasser, TabC1_2a),
                   "TTrinkwarmwasser");
    keineNegativen(static_cast<const void*>(&t.TabC1_4d), sizeof t.TabC1_4d, "C1_4d");
    keineNegativen(static_cast<const void*>(&l.TabC2_1), sizeof l - 4, "TLueftungsanlagen");
}

// Every cell of every data file arrives in its object: a number as that number, "?" as the
// marker of an unknown cell (never as 0 or any other number).
TEST(Tabellenwerte, DatendateienUndObjekteStimmenUeberein) {
    const THeizung h(100);
    const TTrinkwarmwasser t(100);
    const TLueftungsanlagen l;
    const TBeispielanlagen b;
    const TAnlagenBeiblatt1 bb;
    const TMeteorologischeDaten k(0);
    struct Datei {
        const char* name;
        int kennspalten;
        std::vector<double> zellen;
    };
    // kennspalten counts the leading label columns of each file that hold no cell: 1 for the plant
    // tables, 2 or 3 for the others.
    const Datei dateien[] = {
        {"c3_2a.csv", 1, KOPIE(h.TabC3_2a)},
        {"c3_2b.csv", 1, KOPIE(h.TabC3_2b)},
        {"c3_2c.csv", 1, KOPIE(h.TabC3_2c)},
        {"c3_3.csv", 1, KOPIE(h.TabC3_3)},
        {"c3_4b.csv", 1, KOPIE(h.TabC3_4b)},
        {"c3_4b_unten.csv", 1, KOPIE(h.TabC3_4bUnten)},
        {"c3_4c.csv", 1, KOPIE(h.TabC3_4c)},
        {"c1_2a.csv", 1, KOPIE(t.TabC1_2a)},
        {"c1_2a_unten.csv", 1, KOPIE(t.TabC1_2aUnten)},
        {"c1_2b.csv", 1, KOPIE(t.TabC1_2b)},
        {"c1_2c.csv", 1, KOPIE(t.TabC1_2c)},
        {"c1_3a.csv", 1, KOPIE(t.TabC1_3a)},
        {"c1_3a_ohne_gutschrift.csv", 1, KOPIE(t.TabC1_3aOhneGutschrift)},
        {"c1_3b.csv", 1, KOPIE(t.TabC1_3b)},
        {"c1_4a.csv", 1, KOPIE(t.TabC1_4a)},
        {"c1_4b.csv", 1, KOPIE(t.TabC1_4b)},
        {"c1_4d.csv", 1, KOPIE(t.TabC1_4d)},
        {"c2_1.csv", 1, KOPIE(l.TabC2_1)},
        {"c2_2.csv", 1, KOPIE(l.TabC2_2)},
        {"c2_3a.csv", 1, KOPIE(l.TabC2_3a)},
        {"c2_3b.csv", 1, KOPIE(l.TabC2_3b)},
        {"c2_3c.csv", 1, KOPIE(l.TabC2_3c)},
        {"c2_3d.csv", 1, KOPIE(l.TabC2_3d)},
        {"c2_3e.csv", 1, KOPIE(l.WertC2_3e)},
        {"c2_3f.csv", 1, KOPIE(l.TabC2_3f)},
        {"c2_3g.csv", 1, KOPIE(l.WertC2_3g)},
        {"c2_4.csv", 1, KOPIE(l.TabC2_4)},
        {"beispielanlagen.csv", 2, KOPIE(b.ePTabelle)},
        {"beiblatt1.csv", 3, KOPIE(bb.ePTabelle)},
        {"referenzklima.csv", 2, KOPIE(k.Klimatabelle)},
    };
    for (const auto& d : dateien) {
        // The data files are found relative to KV_TEST_QUELLE, so the test depends on that macro
        // pointing at the source tree.
        std::ifstream ein(std::string(KV_TEST_QUELLE) + "/../data/" + d.name);
        ASSERT_TRUE(ein) << d.name;
        std::string zeile;
        bool kopf = false;
        std::size_t n = 0;
        while (std::getline(ein, zeile)) {
            // Blank lines and lines starting with # are skipped, and the first remaining line is
            // taken as the header.
            if (zeile.empty() || zeile[0] == '#') {
                continue;
            }
            if (!kopf) {
                kopf = true;
                continue;
            }
            std::istringstream felder(zeile);
            std::string feld;
            // Cells are taken in file order, row after row, which matches the row-major layout of
            // the copied C arrays.
            for (int i = 0; std::getline(felder, feld, ','); ++i) {
                if (i < d.kennspalten) {
                    continue;
                }
                // Stops this file as soon as it holds more cells than the object does.
                ASSERT_LT(n, d.zellen.size()) << d.name;
                const double wert = d.zellen[n++];
                // The marker "?" must arrive as NaN, not as 0 or any other number.
                if (feld == "?") {
                    EXPECT_TRUE(std::isnan(wert)) << d.name << ": " << zeile;
                } else {
                    // Every other field must equal exactly what std::stod reads from the text.
                    EXPECT_EQ(wert, std::stod(feld)) << d.name << ": " << zeile;
                }
            }
        }
        // Equal counts also catch a file that is shorter than its object.
        EXPECT_EQ(n, d.zellen.size()) << d.name;
    }
}

// Lookups on the known cells of the tables, and on cells marked unknown here (whatever the data
// files hold): a needed unknown cell gives no value and sets BereichVerlassen; on a grid point
// the neighbouring row is not needed.
TEST(Tabellenwerte, SucheInBekanntenUndUnbekanntenZellen) {
    struct Fall {
        const char* suche;
        double A_N;
        double erwartet; // NAN: no value
        bool verlassen;
    };
    // C3_2a: 100 and 10000 give rows 0 and 10. 99 and 10001 are held at those rows and set the
    // flag. 125 needs row 1, which is set unknown. C1_4b kind 3 at 600 is held at row 4 (1.18) and
    // flagged. At 250 it needs cell [2][3], which is unknown. C2_3d at 75 gives 34.8, the mean of
    // the first two cells 35.1 and 34.5.
    const Fall faelle[] = {
        {"C3_2a 0 0 0", 100, 15.2, false},  {"C3_2a 0 0 0", 10000, 4.3, false},
        {"C3_2a 0 0 0", 10001, 4.3, true},  {"C3_2a 0 0 0", 99, 15.2, true},
        {"C3_2a 0 0 0", 125, NAN, true},    {"C3_2a 1 0 0", 100, NAN, true},
        {"C3_4b 2", 125, 1.075, false},     {"C3_4b 2", 7500, 1.03, false},
        {"C3_4b alt", 400, 0.43, false},    {"C3_4b 0", 400, NAN, true},
        {"C3_4b 0", 100, 1.38, false},      {"C3_4b 5", 400, 0, false},
        {"C3_3 q_sHE", 2000, 0.075, false}, {"C3_4c 5 1", 400, 0.19, false},
        {"C3_4c 4 1", 400, 0, false},       {"C1_4b 3 f", 300, 1.22, false},
        {"C1_4b 3 f", 600, 1.18, true},     {"C1_4b 3 f", 250, NAN, true},
        {"C1_4b 3 h", 100, 0.20, false},    {"C1_4b 0 h", 100, 0.30, false},
        {"C1_4b 1 f", 12000, 1.10, true},   {"C1_2b", 600, 0.312, false},
        {"C1_4a", 6000, NAN, true},         {"C2_3d 80", 0, 35.1, false},
        {"C2_3d 75", 0, 34.8, false},       {"C2_3d 15", 0, 15.3, false},
        {"C2_3d 14", 0, 15.3, true},        {"C2_3d 1 15", 0, NAN, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.suche << " A_N " << f.A_N);
        const std::string s = f.suche;
        THeizung h(f.A_N);
        TTrinkwarmwasser t(f.A_N);
        TLueftungsanlagen l;
        // These cells are set unknown here whatever the data files hold, so the cases above do not
        // depend on which cells the files leave open.
        h.TabC3_2a[1][0] = WertUnbekannt;
        h.TabC3_2b[0][0] = WertUnbekannt;
        h.TabC3_4b[4][0] = WertUnbekannt;
        t.TabC1_4b[2][3] = WertUnbekannt;
        t.TabC1_4a[9][0] = WertUnbekannt;
        l.TabC2_3d[1][7] = WertUnbekannt;
        double wert = 0;
        int verlassen = 0;
        // The prefix selects the object, and the full string selects the call. The flag is read
        // from the same object that answered.
        if (s.rfind("C3", 0) == 0) {
            if (s == "C3_2a 0 0 0") {
                wert = h.GetTabC3_2ab(0, 0, 0);
            } else if (s == "C3_2a 1 0 0") {
                wert = h.GetTabC3_2ab(1, 0, 0);
            } else if (s == "C3_4b 2") {
                wert = h.GetTabC3_4b_oben(2, false);
            } else if (s == "C3_4b alt") {
                wert = h.GetTabC3_4b_oben(3, true);
            } else if (s == "C3_4b 0") {
                wert = h.GetTabC3_4b_oben(0, false);
            } else if (s == "C3_4b 5") {
                wert = h.GetTabC3_4b_oben(5, true);
            } else if (s == "C3_3 q_sHE") {
                wert = h.GetTabC3_3_q_sHE();
            } else if (s == "C3_4c 5 1") {
                wert = h.GetTabC3_4c(5, 1);
            } else {
                wert = h.GetTabC3_4c(4, 1);
            }
            verlassen = h.BereichVerlassen;
        } else if (s.rfind("C1", 0) == 0) {
            if (s == "C1_4b 3 f") {
                wert = t.GetTabC1_4b(3, true);
            } else if (s == "C1_4b 3 h") {
                wert = t.GetTabC1_4b(3, false);
            } else if (s == "C1_4b 0 h") {
                wert = t.GetTabC1_4b(0, false);
            } else if (s == "C1_4b 1 f") {
                wert = t.GetTabC1_4b(1, true);
            } else if (s == "C1_2b") {
                wert = t.GetTabC1_2b(true);
            } else {
                wert = t.GetTabC1_4a(true, false);
            }
            verlassen = t.BereichVerlassen;
        } else {
            if (s == "C2_3d 1 15") {
                wert = l.GetTabC2_3d(0, 1, 15);
            } else {
                // Parses the number after the six characters "C2_3d ".
                wert = l.GetTabC2_3d(0, 0, std::stod(s.substr(6)));
            }
            verlassen = l.BereichVerlassen;
        }
        // A NaN expectation only requires that no value is present, since one unknown value need
        // not equal another.
        if (std::isnan(f.erwartet)) {
            EXPECT_FALSE(WertVorhanden(wert));
        } else {
            EXPECT_NEAR(wert, f.erwartet, 1e-12);
        }
        EXPECT_EQ(verlassen, f.verlassen ? 1 : 0);
    }
}

} // namespace
