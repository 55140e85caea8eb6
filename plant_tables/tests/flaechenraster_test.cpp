// Area brackets of the annex C tables and the lookups with their own upper bound. The tables
// are filled with a pattern (cell = row index + 100 · column) so that every expected value can
// be read off the grid: A_N = 400 lies half-way between the rows of 300 and 500 m² and gives 3.5.
#include "plant_tables/heizung.h"
#include "plant_tables/trinkwarmwasser.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fills a table of the packed object (reached through its address, as a packed member cannot be
// bound to a reference) with the pattern; cells marked undefined (-1) stay as they are.
void Muster(void* ort, std::size_t groesse, std::size_t zeilengroesse) {
    std::vector<double> t(groesse / sizeof(double));
    std::memcpy(t.data(), ort, groesse);
    const std::size_t spalten = zeilengroesse / sizeof(double);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != -1.0) {
            t[i] = static_cast<double>(i / spalten) + 100.0 * static_cast<double>(i % spalten);
        }
    }
    std::memcpy(ort, t.data(), groesse);
}
#define MUSTER(feld) Muster(&(feld), sizeof(feld), sizeof((feld)[0]))

struct KlammerFall {
    double A_N;
    int index;
    double unten, oben;
    bool begrenzt;
    double zeile; // the pattern value of column 0
};

const KlammerFall klammerFaelle[] = {
    {100, 0, 100, 150, false, 0},       {99, 0, 100, 150, true, 0},
    {-5, 0, 100, 150, true, 0},         {125, 0, 100, 150, false, 0.5},
    {150, 1, 150, 200, false, 1},       {400, 3, 300, 500, false, 3.5},
    {1250, 6, 1000, 1500, false, 6.5},  {5000, 9, 5000, 10000, false, 9},
    {7500, 9, 5000, 10000, false, 9.5}, {10000, 9, 5000, 10000, false, 10},
    {10001, 10, 5000, 10000, true, 10}, {1e300, 10, 5000, 10000, true, 10},
};

TEST(Flaechenraster, KlammerUndEinfacheSucheHeizung) {
    for (const auto& f : klammerFaelle) {
        THeizung h(f.A_N);
        MUSTER(h.TabC3_2a);
        MUSTER(h.TabC3_2b);
        MUSTER(h.TabC3_3);
        SCOPED_TRACE(f.A_N);
        EXPECT_EQ(h.A_N_Index, f.index);
        EXPECT_EQ(h.A_N_Unten, f.unten);
        EXPECT_EQ(h.A_N_Oben, f.oben);
        EXPECT_EQ(h.A_N_Begrenzt, f.begrenzt ? 1 : 0);
        EXPECT_EQ(h.BereichVerlassen, f.begrenzt ? 1 : 0);
        EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(0, 0, 0), f.zeile);
        EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(1, 1, 2), f.zeile + 600);
        EXPECT_DOUBLE_EQ(h.GetTabC3_2ab(-3, 0, 3), f.zeile + 300);
        EXPECT_DOUBLE_EQ(h.GetTabC3_3(1, 0), f.zeile + 200);
        EXPECT_DOUBLE_EQ(h.GetTabC3_3_q_sHE(), f.zeile + 400);
        EXPECT_EQ(h.BereichVerlassen, f.begrenzt ? 1 : 0);
    }
}

TEST(Flaechenraster, KlammerUndEinfacheSucheTrinkwarmwasser) {
    for (const auto& f : klammerFaelle) {
        TTrinkwarmwasser t(f.A_N);
        MUSTER(t.TabC1_2a);
        MUSTER(t.TabC1_2b);
        MUSTER(t.TabC1_3a);
        MUSTER(t.TabC1_3aOhneGutschrift);
        SCOPED_TRACE(f.A_N);
        EXPECT_EQ(t.A_N_Index, f.index);
        EXPECT_EQ(t.A_N_Begrenzt, f.begrenzt ? 1 : 0);
        EXPECT_DOUBLE_EQ(t.GetTabC1_2a(true, true, true), f.zeile);
        EXPECT_DOUBLE_EQ(t.GetTabC1_2a(false, true, false), f.zeile + 300);
        EXPECT_DOUBLE_EQ(t.GetTabC1_2b(true), f.zeile);
        EXPECT_EQ(t.GetTabC1_2b(false), 0.0);
        EXPECT_DOUBLE_EQ(t.GetTabC1_3a(false, false, 5), f.zeile + 1100);
        EXPECT_DOUBLE_EQ(t.GetTabC1_3a(true, true, 4), f.zeile + 400);
        EXPECT_EQ(t.GetTabC1_3a(false, true, 4), 0.0);
        EXPECT_EQ(t.BereichVerlassen, f.begrenzt ? 1 : 0);
    }
}

TEST(Flaechenraster, NichtZahlAlsFlaecheGibtKeinenWert) {
    THeizung h(NAN);
    MUSTER(h.TabC3_2a);
    EXPECT_EQ(h.BereichVerlassen, 1);
    EXPECT_FALSE(WertVorhanden(h.GetTabC3_2ab(0, 0, 0)));
    EXPECT_FALSE(WertVorhanden(h.GetTabC3_4b_unten(0, false)));
    EXPECT_FALSE(WertVorhanden(h.GetTabC3_4cHilfsenergie(5, 0)));
    TTrinkwarmwasser t(NAN);
    MUSTER(t.TabC1_4a);
    EXPECT_FALSE(WertVorhanden(t.GetTabC1_4a(true, false)));
}

// Lookups bounded above at a grid row: above the bound that row holds and the lookup's own flag
// is set with BereichVerlassen; below 100 m² the first row holds (no extrapolation).
TEST(Flaechenraster, EigeneObergrenzen) {
    struct Fall {
        const char* suche;
        double A_N;
        double erwartet;
        bool eigenesFlag;
    };
    const Fall faelle[] = {
        {"C3_4b_unten", 100, 0, false},
        {"C3_4b_unten", 50, 0, false},
        {"C3_4b_unten", 400, 3.5, false},
        {"C3_4b_unten", 500, 4, false},
        {"C3_4b_unten", 501, 4, true},
        {"C3_4b_unten", 20000, 4, true},
        {"C1_2a_klein", 125, 0.5, false},
        {"C1_2a_klein", 500, 4, false},
        {"C1_2a_klein", 750, 4, true},
        {"C1_4a_gross", 4000, 8.6, false},
        {"C1_4a_gross", 5000, 9, false},
        {"C1_4a_gross", 7500, 9, true},
        {"C1_4a_klein", 250, 2.5, false},
        {"C1_4a_klein", 300, 3, false},
        {"C1_4a_klein", 301, 3, true},
        {"C1_4a_klein", 4000, 3, true},
        {"C1_4b_art3", 400, 3.5, false},
        {"C1_4b_art3", 500, 4, false},
        {"C1_4b_art3", 600, 4, true},
        {"C1_4b_art4_hilf", 600, 504, true},
        {"C1_4b_art1", 7500, 9.5, false},
        {"C1_4b_art1", 12000, 10, false},
        {"C1_4b_art0_hilf", 7500, 609.5, false},
        {"C1_4b_art0_hilf", 60, 600, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.suche << " A_N " << f.A_N);
        const std::string suche = f.suche;
        THeizung h(f.A_N);
        TTrinkwarmwasser t(f.A_N);
        MUSTER(h.TabC3_4bUnten);
        MUSTER(t.TabC1_2aUnten);
        MUSTER(t.TabC1_4a);
        MUSTER(t.TabC1_4b);
        double wert = 0;
        uint8_t flag = 0, verlassen = 0;
        if (suche == "C3_4b_unten") {
            wert = h.GetTabC3_4b_unten(0, false);
            flag = h.Begrenzt_C3_4b;
            verlassen = h.BereichVerlassen;
        } else {
            if (suche == "C1_2a_klein") {
                wert = t.GetTabC1_2a(true, false, true);
                flag = t.Begrenzt_C1_2a;
            } else if (suche == "C1_4a_gross") {
                wert = t.GetTabC1_4a(true, false);
                flag = t.Begrenzt_C1_4a;
            } else if (suche == "C1_4a_klein") {
                wert = t.GetTabC1_4a(false, false) - 100; // column 1
                flag = t.Begrenzt_C1_4a;
            } else if (suche == "C1_4b_art3") {
                wert = t.GetTabC1_4b(3, true) - 300;
                flag = t.Begrenzt_C1_4b;
            } else if (suche == "C1_4b_art4_hilf") {
                wert = t.GetTabC1_4b(4, false);
                flag = t.Begrenzt_C1_4b;
            } else if (suche == "C1_4b_art1") {
                wert = t.GetTabC1_4b(1, true) - 100;
                flag = t.Begrenzt_C1_4b;
            } else {
                wert = t.GetTabC1_4b(0, false);
                flag = t.Begrenzt_C1_4b;
            }
            verlassen = t.BereichVerlassen;
        }
        EXPECT_DOUBLE_EQ(wert, f.erwartet);
        EXPECT_EQ(flag, f.eigenesFlag ? 1 : 0);
        const bool ausserhalb = f.eigenesFlag || f.A_N < 100 || f.A_N > 10000;
        EXPECT_EQ(verlassen, ausserhalb ? 1 : 0);
    }
}

// The flags stay set for the rest of the object's life; a bound is judged on each call, so a
// later lookup with a higher bound still interpolates.
TEST(Flaechenraster, FlagsBleibenGesetzt) {
    THeizung h(600);
    MUSTER(h.TabC3_4bUnten);
    MUSTER(h.TabC3_4b);
    EXPECT_EQ(h.GetTabC3_4b_unten(1, false), 104.0);
    EXPECT_EQ(h.Begrenzt_C3_4b, 1);
    EXPECT_DOUBLE_EQ(h.GetTabC3_4b_oben(1, false), 104.4);
    EXPECT_EQ(h.Begrenzt_C3_4b, 1);
    EXPECT_EQ(h.BereichVerlassen, 1);

    TTrinkwarmwasser t(400);
    MUSTER(t.TabC1_4a);
    EXPECT_EQ(t.GetTabC1_4a(false, true), 303.0);
    EXPECT_EQ(t.Begrenzt_C1_4a, 1);
    EXPECT_DOUBLE_EQ(t.GetTabC1_4a(true, true), 203.5);
    EXPECT_EQ(t.Begrenzt_C1_4a, 1);
    EXPECT_EQ(t.BereichVerlassen, 1);
}

} // namespace
