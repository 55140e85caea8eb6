// The window U-value rules: the EN ISO 10077-1 table by glazing, frame share, U_f and U_g row,
// the DIN V 4108-4 table with its frame-share corrections, the mean of frame and glazing, the
// default psi, and the texts of the table lists.
#include "main/editors/fenster_uwert.h"

#include <gtest/gtest.h>

namespace {

TUwTabellen Tabellen() {
    TUwTabellen t;
    UwTabellenInitialisieren(t);
    return t;
}

} // namespace

TEST(FensterUwert, TabelleENNachVerglasungRahmenanteilUndZeile) {
    const TUwTabellen t = Tabellen();
    struct {
        int verglasung;
        bool zwanzig;
        int spalte, zwei, drei;
        double uw;
    } const faelle[] = {
        // Single glazing takes no row of its own (the row fields are ignored).
        {kEinscheiben, false, 0, 99, 99, 4.3},
        {kEinscheiben, true, 0, 99, 99, 4.8},
        {kEinscheiben, false, 8, 0, 0, 6.1},
        {kEinscheiben, true, 8, 0, 0, 5.9},
        // Double glazing: first and last rows of both blocks.
        {kZweischeiben, false, 0, 0, 99, 2.7},
        {kZweischeiben, false, 8, 11, 99, 2.9},
        {kZweischeiben, true, 0, 0, 99, 2.9},
        {kZweischeiben, true, 8, 11, 99, 2.3},
        {kZweischeiben, false, 3, 5, 99, 2.4}, // U_g 2.3, U_f 2.2
        // Triple glazing, U_g 0.5 and U_f 1.0 at 20 % and 30 %.
        {kDreischeiben, true, 0, 99, 9, 0.7},
        {kDreischeiben, false, 0, 99, 9, 0.8},
        {kDreischeiben, false, 0, 99, 0, 2.0},
        {kDreischeiben, true, 8, 99, 9, 1.8},
        // The row that falls at U_f 3.8 (U_g 1.7, 20 %).
        {kDreischeiben, true, 6, 99, 3, 2.2},
        {kDreischeiben, true, 7, 99, 3, 2.1},
    };
    for (const auto& f : faelle) {
        double uw = -1;
        ASSERT_TRUE(UwNachEN(t, f.verglasung, f.zwanzig, f.spalte, f.zwei, f.drei, uw))
            << f.verglasung << " " << f.spalte;
        EXPECT_DOUBLE_EQ(uw, f.uw) << f.verglasung << " " << f.zwanzig << " " << f.spalte;
    }
}

TEST(FensterUwert, TabelleENAusserhalbLaesstUwStehen) {
    const TUwTabellen t = Tabellen();
    struct {
        int verglasung, spalte, zwei, drei;
    } const faelle[] = {
        {-1, 0, 0, 0},
        {3, 0, 0, 0},
        {kZweischeiben, 9, 0, 0},
        {kZweischeiben, -1, 0, 0},
        {kZweischeiben, 0, 12, 0},
        {kZweischeiben, 0, -1, 0},
        {kDreischeiben, 0, 0, 10},
    };
    for (const auto& f : faelle) {
        double uw = 1.3;
        EXPECT_FALSE(UwNachEN(t, f.verglasung, false, f.spalte, f.zwei, f.drei, uw));
        EXPECT_DOUBLE_EQ(uw, 1.3);
    }
}

TEST(FensterUwert, TabelleDINMitRahmenanteilKorrekturen) {
    const TUwTabellen t = Tabellen();
    struct {
        int zeile, spalte;
        double f, U_g, uw;
    } const faelle[] = {
        {1, 4, 30.0, 3.4, 4.1},  // table value
        {1, 4, 15.01, 3.4, 4.1}, // just above 15 %: unchanged
        {1, 4, 15.0, 3.4, 3.6},  // 15 % counts: group 3 is 0.5 lower
        {1, 4, 5.0, 3.4, 3.4},   // 5 % counts: U_g
        {0, 4, 10.0, 5.8, 5.2},  // no reduction in the 5.8 row
        {0, 4, 4.0, 5.8, 5.8},   // but U_g up to 5 %
        {1, 3, 10.0, 3.4, 3.6},  // group 2.3: table value
        {0, 0, 30.0, 5.8, 5.2},  // first row
        {28, 0, 30.0, 0.5, 1.0}, // last row, first column
        {28, 4, 30.0, 0.5, 2.1}, // last row, group 3
        {28, 4, 12.0, 0.5, 1.6}, // and corrected
        {13, 2, 0.0, 2.0, 2.0},  // no frame at all: U_g
    };
    for (const auto& f : faelle) {
        double uw = -1;
        ASSERT_TRUE(UwNachDIN(t, f.zeile, f.spalte, f.f, f.U_g, uw));
        EXPECT_NEAR(uw, f.uw, 1e-12) << f.zeile << " " << f.spalte << " " << f.f;
    }
    double uw = 7;
    EXPECT_FALSE(UwNachDIN(t, 29, 0, 30, 1, uw));
    EXPECT_FALSE(UwNachDIN(t, 0, 5, 30, 1, uw));
    EXPECT_FALSE(UwNachDIN(t, -1, 0, 30, 1, uw));
    EXPECT_DOUBLE_EQ(uw, 7);
}

TEST(FensterUwert, RahmenUndGlasUndPsiVorgabe) {
    EXPECT_NEAR(UwAusRahmenUndGlas(30, 1.4, 1.1), 1.19, 1e-12);
    EXPECT_NEAR(UwAusRahmenUndGlas(0, 5, 1.1), 1.1, 1e-12);
    EXPECT_NEAR(UwAusRahmenUndGlas(100, 1.4, 1.1), 1.4, 1e-12);

    struct {
        int a, b;
        const char* psi;
    } const faelle[] = {
        {0, 0, "0.00"}, {0, 2, "0.00"}, {1, 0, "0.04"}, {2, 1, "0.06"}, {1, 2, "0.00"},
        {3, 0, "0.06"}, {4, 1, "0.08"}, {3, 2, "0.02"}, {4, 2, "0.02"},
    };
    for (const auto& f : faelle) {
        EXPECT_STREQ(PsiVorgabe(f.a, f.b), f.psi) << f.a << " " << f.b;
    }
}

TEST(FensterUwert, ListenDerTabellen) {
    const auto din = DinUgListe();
    ASSERT_EQ(din.size(), std::size_t(kUwDinZeilen));
    EXPECT_EQ(din[0], "5.8");
    EXPECT_EQ(din[2], "3.2");
    EXPECT_EQ(din[3], "3.0");
    EXPECT_EQ(din[13], "2.0");
    EXPECT_EQ(din[28], "0.5");
    EXPECT_EQ(DinRahmenListe().size(), std::size_t(kUwDinSpalten));
    EXPECT_EQ(DinRahmenListe()[4], "3");
    EXPECT_EQ(EnUfListe().size(), std::size_t(kUwEnSpalten));
    EXPECT_EQ(EnUfListe()[8], "7.0");
    EXPECT_EQ(EnUgListe(kEinscheiben), std::vector<std::string>{"5.7"});
    const auto zwei = EnUgListe(kZweischeiben);
    ASSERT_EQ(zwei.size(), 12u);
    EXPECT_EQ(zwei.front(), "3.3");
    EXPECT_EQ(zwei.back(), "1.1");
    const auto drei = EnUgListe(kDreischeiben);
    ASSERT_EQ(drei.size(), 10u);
    EXPECT_EQ(drei.front(), "2.3");
    EXPECT_EQ(drei.back(), "0.5");
    EXPECT_TRUE(EnUgListe(3).empty());
    EXPECT_DOUBLE_EQ(ZahlAusText("2.7"), 2.7);
    EXPECT_DOUBLE_EQ(ZahlAusText("x"), 0.0);
}
