// U-value of a section: build-ups computed here from the resistances of EN ISO 6946 and the
// corrections for ventilated air layers, roller-shutter boxes and inverted roofs.
#include "aufbau.h"
#include "model/physics/uebergang.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Air-layer kinds of the DIN catalogue (group 9).
constexpr int16_t Luft = 9;
// Kinds used below: 3 strongly ventilated, 5 unventilated with horizontal flow, 8 weakly
// ventilated.
constexpr int16_t StarkBelueftet = 3;
constexpr int16_t Horizontal = 5;
constexpr int16_t HorizontalSchwach = 8;

// Resistance of an unventilated 40 mm air layer with horizontal heat flow, from the table of
// the standard (25 mm and more: 0.18).
constexpr double R_Luft40 = 0.18;

} // namespace

// Each expected R_T is summed here from thickness / λ plus R_si and R_se; Gesamtdicke is the sum
// of millimetres and Flaechenmasse the thickness in metres times density, e.g. 0.015 × 1400 = 21,
// 0.175 × 1800 = 315 and 0.1 × 30 = 3 for the insulated wall.
TEST(UWert, BuildUpsAgreeWithTheStandardsFormulas) {
    struct Fall {
        const char* name;
        double R_si, R_se;
        std::vector<TSchichtAngabe> schichten;
        double R_T;         // computed here
        double gesamtdicke; // mm
        double flaechenmasse;
    };
    const double putz = 0.015 / 0.7, mauer = 0.175 / 0.99, daemm = 0.1 / 0.04;
    // An air layer gets a λ that yields the wanted R over its 40 mm (0.04 / 0.18 for R 0.18) and
    // density 1, adding 0.04 kg/m². Weakly ventilated: the air layer's 0.09 plus cladding 0.024 /
    // 0.13 ≈ 0.185 exceeds 0.15 and counts as 0.15, while 0.09 + 0.01 / 0.5 = 0.11 counts whole.
    // Strongly ventilated: air layer and cladding add no resistance or mass, the air layer's 40 mm
    // still enter the thickness 295, and R_se equals R_si.
    const std::vector<Fall> faelle = {
        {"outer wall, insulated",
         0.13,
         0.04,
         {{15, 0.7, 1400}, {175, 0.99, 1800}, {100, 0.04, 30}},
         0.13 + putz + mauer + daemm + 0.04,
         290,
         21 + 315 + 3},
        {"single concrete layer, heat flow upwards",
         0.10,
         0.04,
         {{200, 2.1, 2400}},
         0.10 + 0.2 / 2.1 + 0.04,
         200,
         480},
        {"ceiling down to an unheated room",
         0.17,
         0.17,
         {{180, 2.1, 2400}, {60, 0.035, 20}},
         0.17 + 0.18 / 2.1 + 0.06 / 0.035 + 0.17,
         240,
         432 + 1.2},
        {"slab on ground",
         0.17,
         0.0,
         {{50, 1.4, 2000}, {200, 2.1, 2400}},
         0.17 + 0.05 / 1.4 + 0.2 / 2.1,
         250,
         100 + 480},
        {"zero-thickness layer adds nothing",
         0.13,
         0.04,
         {{15, 0.7, 1400}, {0, 0.5, 1000}, {100, 0.04, 30}},
         0.13 + putz + daemm + 0.04,
         115,
         21 + 3},
        {"unventilated air layer",
         0.13,
         0.04,
         {{115, 0.99, 1800}, {40, 0.04 / R_Luft40, 1, 0, Luft, Horizontal}, {115, 0.99, 1800}},
         0.13 + 2 * 0.115 / 0.99 + R_Luft40 + 0.04,
         270,
         207 + 0.04 + 207},
        {"weakly ventilated air layer, outer part limited to 0.15",
         0.13,
         0.04,
         {{175, 0.99, 1800},
          {40, 0.04 / (R_Luft40 / 2), 1, 0, Luft, HorizontalSchwach},
          {24, 0.13, 500}},
         0.13 + 0.175 / 0.99 + 0.15 + 0.04,
         239,
         315 + 0.04 + 12},
        {"weakly ventilated air layer, outer part below 0.15",
         0.13,
         0.04,
         {{175, 0.99, 1800},
          {40, 0.04 / (R_Luft40 / 2), 1, 0, Luft, HorizontalSchwach},
          {10, 0.5, 1000}},
         0.13 + 0.175 / 0.99 + R_Luft40 / 2 + 0.01 / 0.5 + 0.04,
         225,
         315 + 0.04 + 10},
        {"strongly ventilated air layer: the cladding does not count, R_se = R_si",
         0.13,
         0.13,
         {{175, 0.99, 1800},
          {80, 0.04, 30},
          {40, 400, 1, 0, Luft, StarkBelueftet},
          {24, 0.13, 500}},
         0.13 + 0.175 / 0.99 + 0.08 / 0.04 + 0.13,
         295,
         315 + 2.4},
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, f.schichten);
        // The first two arguments are R_si and R_se; with the final false no inverted-roof
        // surcharge is added, so it stays 0 in every case.
        e.k_wertBerechnen(f.R_si, f.R_se, 0, 0, 1, false);
        EXPECT_NEAR(e.U, 1 / f.R_T, 1e-9) << f.name;
        EXPECT_NEAR(e.R, f.R_T - f.R_si - f.R_se, 1e-9) << f.name;
        EXPECT_NEAR(e.Gesamtdicke, f.gesamtdicke, 1e-9) << f.name;
        EXPECT_NEAR(e.Flaechenmasse, f.flaechenmasse, 1e-9) << f.name;
        EXPECT_EQ(e.DeltaU_Umkehrdach, 0) << f.name;
    }
}

// R = 0.0214 + 0.1768 + 2.5 = 2.6982 and R_T = 2.6982 + 0.17 = 2.8682. The call also resets the
// fields set beforehand: StatusAbschnitt to 0, MindestschutzErfuellt to 1, GefachGeprueft to 0,
// and it reports no weakly ventilated layer (-1) and no transparent insulation.
TEST(UWert, WorkedExampleAndTheFiguresCollectedOnTheWay) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7}, {175, 0.99}, {100, 0.04}});
    e.StatusAbschnitt = 2;
    e.MindestschutzErfuellt = 0;
    e.GefachGeprueft = 1;
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_NEAR(e.R, 2.6982, 5e-5);
    EXPECT_NEAR(e.U, 1 / 2.8682, 1e-5);
    EXPECT_EQ(e.StatusAbschnitt, 0);
    EXPECT_EQ(e.MindestschutzErfuellt, 1);
    EXPECT_EQ(e.GefachGeprueft, 0);
    EXPECT_EQ(e.IndexSchwachBelueftet, -1);
    EXPECT_EQ(e.TWD, 0);
}

// The masses of the air layer and the cladding beyond it are marked -1 and excluded, while the
// thickness still counts the 40 mm air layer but not the 24 mm cladding.
TEST(UWert, StronglyVentilatedLayerCutsTheBuildUp) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7, 1400},
                     {175, 0.99, 1800},
                     {40, 400, 1, 0, Luft, StarkBelueftet},
                     {24, 0.13, 500}});
    e.k_wertBerechnen(0.13, 0.13, 0, 0, 0, false);
    EXPECT_NEAR(e.Gesamtdicke, 15 + 175 + 40, 1e-9);
    EXPECT_NEAR(e.Flaechenmasse, 21 + 315, 1e-9);
    EXPECT_EQ(e.Schicht(2)->Flaechenmasse, -1.0);
    EXPECT_EQ(e.Schicht(3)->Flaechenmasse, -1.0);
    EXPECT_NEAR(e.R, 0.015 / 0.7 + 0.175 / 0.99, 1e-12);
}

// The layer's index 1 and the 0.29 resistance from it outward are stored in IndexSchwachBelueftet
// and R_abSchwachBelueftet; DeltaU_SchwachBelueftet is the difference between 1 / (R_T - 0.14) and
// 1 / R_T.
TEST(UWert, WeaklyVentilatedLayerRaisesU) {
    TEinfachBauteil e;
    // Kind 8 with R 0.09, then cladding of R 0.2: 0.29 > 0.15, so R_T falls by 0.14.
    AufbauSetzen(e, {{100, 0.05}, {40, 0.04 / 0.09, 1, 0, Luft, HorizontalSchwach}, {40, 0.2}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    const double R_T = 0.13 + 2 + 0.09 + 0.2 + 0.04;
    EXPECT_EQ(e.IndexSchwachBelueftet, 1);
    EXPECT_NEAR(e.R_abSchwachBelueftet, 0.29, 1e-12);
    EXPECT_NEAR(e.U, 1 / (R_T - 0.14), 1e-12);
    EXPECT_NEAR(e.DeltaU_SchwachBelueftet, 1 / (R_T - 0.14) - 1 / R_T, 1e-12);
    EXPECT_GT(e.DeltaU_SchwachBelueftet, 0);

    // Cladding of R 0.05: 0.14 <= 0.15 and nothing changes.
    AufbauSetzen(e, {{100, 0.05}, {40, 0.04 / 0.09, 1, 0, Luft, HorizontalSchwach}, {10, 0.2}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_NEAR(e.U, 1 / (0.13 + 2 + 0.09 + 0.05 + 0.04), 1e-12);
    EXPECT_EQ(e.DeltaU_SchwachBelueftet, 0);
}

// The cladding is 10 mm with λ 0.01 / r, so its resistance is exactly r and the outside part is
// 0.09 + r: 0.1499 stays whole, 0.1501 is cut by 0.0001 and 0.2 by 0.05; only a cut makes
// DeltaU_SchwachBelueftet positive.
TEST(UWert, WeaklyVentilatedLayerThresholdOfTheResistanceOutside) {
    struct TFall {
        const char* was;
        double rVerkleidung; // resistance of the cladding outside the air layer of R 0.09
        double senkung;      // by how much R_T falls
    };
    const TFall faelle[] = {
        {"0.1499 outside: counted whole", 0.0599, 0.0},
        {"0.1501 outside: cut to 0.15", 0.0601, 0.0001},
        {"0.2 outside: cut to 0.15", 0.11, 0.05},
    };
    for (const TFall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, {{100, 0.05},
                         {40, 0.04 / 0.09, 1, 0, Luft, HorizontalSchwach},
                         {10, 0.01 / f.rVerkleidung}});
        e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
        const double R_T = 0.13 + 2 + 0.09 + f.rVerkleidung + 0.04;
        EXPECT_NEAR(e.U, 1 / (R_T - f.senkung), 1e-9) << f.was;
        EXPECT_EQ(e.DeltaU_SchwachBelueftet > 0, f.senkung > 0) << f.was;
    }
}

// R_u is R_si plus the concrete (mm / 2000) plus the 5 mm membrane (0.025). For 400 mm: R_u 0.325,
// R_T 2.865, r ≈ 0.11, surcharge 0.03. For 2500 mm: R_u 1.375, R_T 1.915, r ≈ 0.72, no surcharge.
TEST(UWert, InvertedRoofSurchargeByShareOfResistanceBelowTheWaterproofing) {
    // Concrete with a membrane of s_d > 10 m, then the insulation above it. The share
    // r = R_u / R_T decides the surcharge.
    struct Fall {
        double beton; // mm of concrete, λ 2.0
        double daemm; // mm of insulation, λ 0.04
        double dU;
    };
    const Fall faelle[] = {
        {20, 300, 0.05},  // R_u 0.145 +, R_T ~7.7: r < 0.1
        {400, 100, 0.03}, // r between 0.1 and 0.5
        {2500, 20, 0.0},  // r > 0.5
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, {{f.beton, 2.0, 2400, 80}, {5, 0.2, 1000, 100000}, {f.daemm, 0.04, 30, 1}});
        // This build-up is reported with a waterproofing layer (1), so R_u ends at the membrane;
        // the build-up below without a membrane gives -1.
        EXPECT_EQ(e.UmkehrdachSchichtAbdichtung(), 1);
        e.k_wertBerechnen(0.10, 0.04, 3, 0, 0, true);
        const double R_u = 0.10 + f.beton / 2000 + 0.005 / 0.2;
        const double R_T = R_u + f.daemm / 40 + 0.04;
        EXPECT_NEAR(e.DeltaU_Umkehrdach, f.dU, 1e-12) << f.beton;
        EXPECT_NEAR(e.U, 1 / R_T + f.dU, 1e-12) << f.beton;
    }

    // No waterproofing layer: R_u = R_si < 0.1 gives 0.05.
    TEinfachBauteil e;
    // Without a membrane R_u is R_si alone, 0.09, a share far below 0.1, so the full 0.05 is
    // added.
    AufbauSetzen(e, {{200, 2.0, 2400, 30}, {100, 0.04, 30, 1}});
    EXPECT_EQ(e.UmkehrdachSchichtAbdichtung(), -1);
    e.k_wertBerechnen(0.09, 0.04, 3, 0, 0, true);
    EXPECT_NEAR(e.DeltaU_Umkehrdach, 0.05, 1e-12);
    // Without the switch no surcharge.
    e.k_wertBerechnen(0.09, 0.04, 3, 0, 0, false);
    EXPECT_EQ(e.DeltaU_Umkehrdach, 0);
}

// Group 11 layers form a roller-shutter box: two of them give status 2, one gives status 1, and
// R_Rollladenkasten is 1.2, the resistance of the 120 mm layer, not the sum 2.1.
TEST(UWert, RollerShutterBoxTransparentInsulationAndZeroLambda) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{90, 0.1, 0, 0, 11}, {120, 0.1, 0, 0, 11}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_EQ(e.RollladenkastenStatus, 2);
    EXPECT_NEAR(e.R_Rollladenkasten, 1.2, 1e-12);
    AufbauSetzen(e, {{120, 0.1, 0, 0, 11}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_EQ(e.RollladenkastenStatus, 1);

    TBaustoff twd;
    twd.Schluessel.Gruppe = GruppeTransparenteDaemmung;
    twd.Dicke = 100;
    twd.Lambda = 0.1;
    twd.g_TI = 0.6;
    twd.Alpha = 0.95;
    twd.LangwelligeAbstrahlung = 1;
    AufbauSetzen(e, {{175, 0.99}, {10, 0.5}});
    // After the transparent insulation is added, U_e counts its R 1.0 (100 mm at λ 0.1), the 10 mm
    // cladding's 0.02 and R_se but not the masonry, and its g_TI, Alpha and LangwelligeAbstrahlung
    // appear on the section.
    e.SchichtHinzufuegen(0, &twd);
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_EQ(e.TWD, 1);
    EXPECT_NEAR(e.U_e, 1 / (1.0 + 0.02 + 0.04), 1e-12);
    EXPECT_EQ(e.g_TI, 0.6);
    EXPECT_EQ(e.Alpha, 0.95);
    EXPECT_EQ(e.LangwelligeAbstrahlung, 1);

    // λ 0 counts as 1e-6 in the sum, but the layer keeps the λ it was given, so that the
    // fault stays visible (the balance refuses such a component).
    AufbauSetzen(e, {{20, 0.0}});
    // 0.02 m / 1e-6 = 20000.
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_EQ(e.Schicht(0)->Lambda, 0.0);
    EXPECT_NEAR(e.R, 20000, 1e-6);
}

// Without layers k_wertBerechnen keeps the entered U but still resets the roller-shutter status,
// the thickness and the minimum-protection flag.
TEST(UWert, SectionWithoutLayerBuildUpKeepsItsU) {
    TEinfachBauteil e;
    e.OhneSchichten = 1;
    e.U = 0.77;
    e.RollladenkastenStatus = 2;
    e.Gesamtdicke = 300;
    e.MindestschutzErfuellt = 0;
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_EQ(e.U, 0.77);
    EXPECT_EQ(e.RollladenkastenStatus, 0);
    EXPECT_EQ(e.Gesamtdicke, 0);
    EXPECT_EQ(e.MindestschutzErfuellt, 1);
}

// Arguments are area mass, R_si, R_se and the raised-requirement switch; the result is 1 / (R +
// 0.17) with R read by mass, e.g. 1.75 at 0, 1.25 at 35, 0.575 at 250, 0.55 at 300 and 1.54 at 20
// when raised, and -1 for masses outside 0 to 300.
TEST(UWert, LargestUOfALightComponent) {
    struct Fall {
        double m;
        bool erhoeht;
        double U;
    };
    const Fall faelle[] = {
        {35, false, 1 / 1.42},
        {0, false, 1 / (1.75 + 0.17)},
        {300, false, 1 / (0.55 + 0.17)},
        {250, false, 1 / (0.575 + 0.17)},
        {20, true, 1 / (1.54 + 0.17)},
        {301, false, -1.0},
        {-1, false, -1.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(InterpolationDINTabelle2(f.m, 0.13, 0.04, f.erhoeht), f.U, 1e-12) << f.m;
    }
}

// Each row gives component kind, ceiling kind, ground kind and rear ventilation, with the expected
// R_si, R_se and orientation; rear ventilation raises R_se from 0.04 to 0.08 for kinds 0 and 2.
// Kind 10, ceiling kind 5 and ground kind -1 are rejected with false.
TEST(UWert, SurfaceResistancesForEveryComponentKind) {
    struct Fall {
        int16_t art, decke, erdreich;
        bool hinterlueftet;
        double R_si, R_se;
        int16_t orientierung;
    };
    const Fall faelle[] = {
        {0, 0, 0, false, 0.13, 0.04, 2}, {0, 0, 0, true, 0.13, 0.08, 2},
        {1, 0, 0, false, 0.13, 0.08, 2}, {2, 0, 0, false, 0.10, 0.04, 2},
        {2, 0, 0, true, 0.10, 0.08, 2},  {3, 0, 0, false, 0.10, 0.04, 1},
        {4, 0, 0, false, 0.10, 0.04, 1}, {4, 1, 0, true, 0.17, 0.08, 0},
        {4, 2, 0, false, 0.13, 0.08, 1}, {4, 3, 0, false, 0.10, 0.10, 1},
        {4, 4, 0, false, 0.17, 0.17, 0}, {5, 0, 0, false, 0.17, 0.0, 0},
        {5, 0, 1, false, 0.17, 0.04, 0}, {5, 0, 2, false, 0.13, 0.0, 2},
        {5, 0, 3, false, 0.17, 0.17, 0}, {6, 0, 0, false, 0.13, 0.13, 2},
        {7, 0, 0, false, 0.13, 0.13, 2}, {8, 0, 0, false, 0.13, 0.04, 2},
        {9, 0, 0, false, 0.13, 0.04, 2},
    };
    for (const Fall& f : faelle) {
        TUebergangswiderstaende w;
        ASSERT_TRUE(Uebergangswiderstaende(f.art, f.decke, f.erdreich, f.hinterlueftet, w))
            << f.art;
        EXPECT_EQ(w.R_si, f.R_si) << f.art << "/" << f.decke << "/" << f.erdreich;
        EXPECT_EQ(w.R_se, f.R_se) << f.art << "/" << f.decke << "/" << f.erdreich;
        EXPECT_EQ(w.Orientierung, f.orientierung) << f.art;
    }
    TUebergangswiderstaende w;
    EXPECT_FALSE(Uebergangswiderstaende(10, 0, 0, false, w));
    EXPECT_FALSE(Uebergangswiderstaende(4, 5, 0, false, w));
    EXPECT_FALSE(Uebergangswiderstaende(5, 0, -1, false, w));
}
