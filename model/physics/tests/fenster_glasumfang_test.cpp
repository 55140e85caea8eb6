// A placed window of a type whose U_w takes the glazing edge (U_w method 1) but without its
// edge length l_g: Delta U = l_g * Psi / A adds nothing and U_w is too favourable. Such a
// window is flagged, so that the results can be marked as provisional; with l_g the surcharge
// is in the window's H_T and the flag goes.

#include "bilanz_testgebaeude.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/vorlaeufig.h"

#include <gtest/gtest.h>

namespace {

// Four walls of a house of 10 m x 8 m, each with one window of 6 m² of the given type, and
// the roof.
std::unique_ptr<TProjekt> Haus(int16_t verfahren, double psi, double lg) {
    auto p = TestVariante(10.0 * 8.0 * 5.5);
    TRBauteil* wand = TestTyp(*p, 1, 0, 0.28);
    TRBauteil* dach = TestTyp(*p, 2, 3, 0.2, 100.0);
    TRFenster* fenster = TestFensterTyp(*p, 1, 1.3, 0.6, 30.0);
    fenster->U_wVerfahren = verfahren;
    fenster->Psi = psi;
    const int16_t richtung[4] = {0, 3, 7, 4};
    const double laenge[4] = {10.0, 8.0, 10.0, 8.0};
    for (int i = 0; i < 4; ++i) {
        TFassade* f = TestFassade(*p, int16_t(i + 1), 0, richtung[i], 90.0);
        TestPBauteil(*p, int16_t(i + 1), wand, laenge[i] * 5.5 - 6.0, f);
        TestPFenster(*p, int16_t(i + 1), fenster, 6.0, f)->l_g = i == 0 ? lg : 9.6;
    }
    TFassade* d = TestFassade(*p, 5, 0, 8, 0.0);
    TestPBauteil(*p, 5, dach, 80.0, d);
    return p;
}

} // namespace

TEST(FensterGlasumfang, FehlendesLgWirdGemeldetUndGegebenesZaehlt) {
    auto ohne = Haus(1, 0.06, 0.0);
    auto mit = Haus(1, 0.06, 9.6);
    ASSERT_EQ(FensterOhneGlasumfang(*ohne).size(), 1u);
    EXPECT_EQ(FensterOhneGlasumfang(*ohne)[0], (*ohne->PFenster)[0]);
    EXPECT_TRUE(ErgebnisVorlaeufig(*ohne));
    EXPECT_TRUE(FensterOhneGlasumfang(*mit).empty());
    EXPECT_FALSE(ErgebnisVorlaeufig(*mit));

    TestBilanz(*ohne);
    TestBilanz(*mit);
    const TPFenster& a = *(*ohne->PFenster)[0];
    const TPFenster& b = *(*mit->PFenster)[0];
    EXPECT_EQ(a.DeltaU, 0.0);
    EXPECT_NEAR(b.DeltaU, 9.6 * 0.06 / 6.0, 1e-12);
    // The surcharge reaches H_T: 6 m² times 0.096 W/(m²K) more for the window.
    EXPECT_NEAR(mit->H_T[0] - ohne->H_T[0], 6.0 * 9.6 * 0.06 / 6.0, 1e-9);
}

TEST(FensterGlasumfang, NurWoUwDenGlasrandZaehlt) {
    struct Fall {
        int16_t verfahren;
        double psi;
        double lg;
        bool fehlt;
    };
    const Fall faelle[] = {
        {1, 0.06, 0.0, true},    // Psi method without l_g
        {1, 0.06, 0.0005, true}, // below the smallest length counted
        {1, 0.06, 4.0, false},   // with l_g
        {0, 0.06, 0.0, false},   // U_w entered: no edge surcharge
        {2, 0.06, 0.0, false},   // U_w from the tables
        {1, 0.0, 0.0, false},    // Psi 0: l_g changes nothing
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.verfahren << " " << f.psi << " " << f.lg);
        auto p = Haus(f.verfahren, f.psi, f.lg);
        EXPECT_EQ(GlasumfangFehlt(*(*p->PFenster)[0]), f.fehlt);
        EXPECT_EQ(ErgebnisVorlaeufig(*p), f.fehlt);
    }
    // A window without area has no Delta U to miss.
    auto p = Haus(1, 0.06, 0.0);
    (*p->PFenster)[0]->A = 0.0;
    EXPECT_FALSE(GlasumfangFehlt(*(*p->PFenster)[0]));
}
