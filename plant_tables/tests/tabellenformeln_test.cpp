// Lookups whose results are formulas rather than table cells.
#include "plant_tables/heizung.h"
#include "plant_tables/lueftung.h"
#include "plant_tables/trinkwarmwasser.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Tabellenformeln, UebergabeverlustC3_1) {
    struct Fall {
        short art, a, regelung;
        double erwartet;
    };
    const Fall faelle[] = {
        {0, 0, 0, 3.3}, {0, 0, 1, 1.1}, {0, 0, 2, 0.7}, {0, 0, 3, 0.4}, {0, 1, 0, 4.4},
        {0, 1, 3, 1.5}, {0, 1, 4, 0},   {0, 0, -1, 0},  {1, 1, 0, 3.3}, {1, 0, 2, 0.7},
        {1, 1, 7, 0},   {2, 0, 9, 0.7}, {2, 1, 0, 1.8}, {3, 0, 0, 4.4}, {3, 1, 0, 5.5},
        {3, 2, 0, 4.4}, {4, 1, 0, 0},   {-1, 1, 0, 0},
    };
    // One object with A_N fixed at 200 serves every case, so the flag checked after the loop sums
    // over all the calls.
    THeizung h(200);
    for (const auto& f : faelle) {
        EXPECT_NEAR(h.GetTabC3_1(f.art, f.a, f.regelung), f.erwartet, 1e-12)
            << f.art << "/" << f.a << "/" << f.regelung;
    }
    EXPECT_EQ(h.BereichVerlassen, 0);
}

// Auxiliary energies proportional to A_N^-0.1 (0 for A_N <= 0.01).
TEST(Tabellenformeln, HilfsenergieNachFlaeche) {
    // 1000^-0.1 = 10^-0.3 ≈ 0.501187, so the first case's literal 1.6037991476 is 3.2 × v1000, the
    // same value the second case writes as a product.
    const double v1000 = std::pow(1000.0, -0.1);
    struct Fall {
        double A_N;
        const char* formel;
        int erzeuger, b;
        double erwartet;
    };
    // At A_N 1 the power is 1, so the bare coefficient 3.2 comes back. At A_N 0.01, 0.005 and -20
    // the result is 0. Generator indexes outside 5..6 for C3_4c, and outside 2..3 for C1_4d, also
    // give 0.
    const Fall faelle[] = {
        {1000, "C3_4c", 5, 0, 1.6037991476},
        {1000, "C3_4c", 5, 1, 3.2 * v1000},
        {1000, "C3_4c", 6, 0, 1.9 * v1000},
        {1000, "C3_4c", 6, 1, 1.9 * v1000},
        {1000, "C3_4c", 7, 0, 0},
        {1000, "C3_4c", 8, 1, 0},
        {1000, "C3_4c", 4, 0, 0},
        {1, "C3_4c", 5, 0, 3.2},
        {0.01, "C3_4c", 5, 0, 0},
        {-20, "C3_4c", 6, 1, 0},
        {1000, "C1_4d", 2, 0, 0.8 * v1000},
        {1000, "C1_4d", 3, 0, 0.5 * v1000},
        {1000, "C1_4d", 4, 0, 0},
        {1000, "C1_4d", 0, 0, 0},
        {0.005, "C1_4d", 2, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.formel << " A_N " << f.A_N << " " << f.erzeuger);
        if (std::string(f.formel) == "C3_4c") {
            THeizung h(f.A_N);
            // The looser tolerance 1e-9 covers the rounded literal of the first case.
            EXPECT_NEAR(h.GetTabC3_4cHilfsenergie(f.erzeuger, f.b), f.erwartet, 1e-9);
        } else {
            TTrinkwarmwasser t(f.A_N);
            EXPECT_NEAR(t.GetTabC1_4d(f.erzeuger, false), f.erwartet, 1e-12);
        }
    }
}

TEST(Tabellenformeln, LueftungC2_3eUndC2_3g) {
    TLueftungsanlagen l;
    struct FallE {
        short a;
        double erwartet;
    };
    for (const auto& f :
         {FallE{-3, 0.28}, FallE{0, 0.28}, FallE{1, 0.28}, FallE{2, 0.34}, FallE{9, 0.34}}) {
        // Any a up to 1, including negatives, gives 0.28, and a of 2 or more gives 0.34. Both are
        // the WertC2_3e values, so an exact comparison is used.
        EXPECT_EQ(l.GetTabC2_3e(f.a), f.erwartet) << f.a;
    }
    struct FallG {
        short a;
        double x, erwartet;
    };
    // With a 0 and x 1.3 the result is 1.56 (1.3 × 1.2), with a 5 it is 1.0 although x is 1.3, and
    // x 0 gives 0.
    for (const auto& f :
         {FallG{5, 1.3, 1.0}, FallG{0, 1.3, 1.56}, FallG{4, 1.0, 1.2}, FallG{6, 0.0, 0.0}}) {
        EXPECT_NEAR(l.GetTabC2_3g(f.a, f.x), f.erwartet, 1e-12) << f.a << " " << f.x;
    }
    EXPECT_EQ(l.BereichVerlassen, 0);
    // A boiler factor without value gives no register factor either.
    EXPECT_FALSE(WertVorhanden(l.GetTabC2_3g(0, KeinWert)));
    // Passing KeinWert as the factor is the one call here that sets the flag, so it reads exactly
    // 1.
    EXPECT_EQ(l.BereichVerlassen, 1);
}

} // namespace
