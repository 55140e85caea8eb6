// Ventilation step of the table method. The fan tables (C.2-3b, C.2-3c) hold no known value, so
// no ventilation plant can be assessed whole: the step reports that, and every intermediate
// that the known tables give is checked against a hand computation.
#include "anlage_testvariante.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Tol = 1e-12;

// Table values used below.
constexpr double C2_1[7] = {2.2, 3.7, 8.5, 3.3, 4.8, 9.6, 0};
constexpr double C2_3a_WUET1[7] = {13.5, 16.9, 20.2, 23.6, 27.0, 30.3, 33.7};
constexpr double C2_3a_WUET2[7] = {17.2, 21.5, 25.8, 30.1, 34.5, 38.8, 43.1};
constexpr double C2_3d_Zeile0[8] = {35.1, 34.5, 33.5, 31.4, 28.7, 24.9, 19.1, 15.3}; // q 80..15
constexpr double C2_4[7] = {0, 5.9, 11.8, 17.7, 23.7, 29.6, 35.5};
constexpr double C3_4b_100_BW70 = 1.08;

// Supply and exhaust air with heat exchanger 0.6, a DC heat pump without hot-water heating,
// decentral units (no ducts), n_A 0.4, at 100 m².
void VentilationWithHeatRecovery(TProjekt& p, double q_h) {
    p.LueftungTabV = 1;
    p.L_UebergabeOhne = 0;
    p.L_AuslaesseInnenwand = 0;
    p.L_Regelung = 0;
    p.L_Kanalart = 1;
    p.L_LuftwechselIndex = 0;
    p.L_WUET = 1;
    p.L_VentilatorZuAbluft = 1;
    p.L_Waermepumpe = 1;
    p.L_VentilatorDC = 1;
    p.L_WaermepumpeVariante = 0;
    p.L_WPEnergietraeger = 5;
    p.L_Heizregister = 0;
    p.Q_h_Anlage[0] = q_h * 100;
}

TEST(AnlageLueftung, HeatRecoveryWithHeatPumpKnownPartsAndMissingFanEnergy) {
    // Remaining demand q' = q_h - q_WUE + q_h_n over the grid of C.2-3d and past its ends.
    struct TFall {
        double q_h;
        double q_WP;
        uint8_t bereich;
    };
    const double wue = C2_3a_WUET1[0];
    const TFall faelle[] = {
        {40 + wue, C2_3d_Zeile0[4], 0},
        {45 + wue, 0.5 * (C2_3d_Zeile0[3] + C2_3d_Zeile0[4]), 0},
        {77 + wue, C2_3d_Zeile0[0] + (C2_3d_Zeile0[1] - C2_3d_Zeile0[0]) * 0.3, 0},
        {95 + wue, C2_3d_Zeile0[0], 1},
        {10 + wue, C2_3d_Zeile0[7], 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "q_h " << f.q_h);
        auto p = PlantVariant();
        VentilationWithHeatRecovery(*p, f.q_h);
        const double A_N = 100;
        p->LA_Berechnen(A_N);

        const double ce = C2_1[0];
        const double e_WP = 0.28;
        EXPECT_NEAR(p->F_GT, 69.6, Tol);
        EXPECT_NEAR(p->n_A, 0.4, Tol);
        EXPECT_NEAR(p->f_g, 1.0, Tol);
        EXPECT_NEAR(p->q_h_n, C2_4[0], Tol);
        EXPECT_NEAR(p->q_L_g_WUE, wue, Tol);
        EXPECT_NEAR(p->q_L_g_WP, f.q_WP, 1e-9);
        EXPECT_NEAR(p->q_L_g_HR, 0, Tol);
        EXPECT_NEAR(p->q_L_d, 0, Tol);
        EXPECT_NEAR(p->q_L_ce, ce, Tol);
        EXPECT_NEAR(p->q_h_L, wue + f.q_WP - ce, 1e-9);
        EXPECT_NEAR(p->e_L_g_WP, e_WP, Tol);
        EXPECT_NEAR(p->e_L_g_HR, 1.0, Tol); // the electric rod of a new variant, shown only
        EXPECT_NEAR(p->q_L_E_WP, f.q_WP * e_WP, 1e-9);
        EXPECT_NEAR(p->q_L_E_HR, 0, Tol);
        EXPECT_NEAR(p->q_L_E, f.q_WP * e_WP, 1e-9);
        EXPECT_NEAR(p->f_P_L_WP, 3.0, Tol);
        EXPECT_NEAR(p->q_L_P_WP, 3.0 * f.q_WP * e_WP, 1e-9);
        EXPECT_NEAR(p->q_L_P, 3.0 * f.q_WP * e_WP, 1e-9);
        EXPECT_NEAR(p->Q_L_E, f.q_WP * e_WP * A_N, 1e-7);
        EXPECT_NEAR(p->f_P_Strom_L, 3.0, Tol);
        // The fan energy of C.2-3b is not known: it and everything built on it hold 0.
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVLueftung], 1);
        EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVLueftung], "C.2-3b");
        EXPECT_EQ(p->Anlagenfehlwerte.GutschriftLFehlt, 0);
        EXPECT_EQ(p->q_L_HE_Ventilator, 0.0);
        EXPECT_EQ(p->q_L_HE, 0.0);
        EXPECT_EQ(p->Q_L_HE, 0.0);
        EXPECT_EQ(p->Q_L_P, 0.0);
        // Out of range only where C.2-3d was held at an end of its grid: the missing fan
        // energy is no value taken from the edge of a table.
        EXPECT_EQ(p->TabV_BereichVerlassen[0], f.bereich);
    }
}

// Each setting reaches a different table; the first table without value is named.
TEST(AnlageLueftung, FirstMissingTableByPlant) {
    struct TFall {
        const char* was;
        void (*setzen)(TProjekt&);
        const char* tabelle;
    };
    const TFall faelle[] = {
        {"exhaust air only", [](TProjekt& p) { p.L_WUET = 0; }, "C.2-3c"},
        {"heat pump at odd air change (mean of two rows)",
         [](TProjekt& p) { p.L_LuftwechselIndex = 1; }, "C.2-3d"},
        {"heat pump of the AC class", [](TProjekt& p) { p.L_VentilatorDC = 0; }, "C.2-3d"},
        {"heating register", [](TProjekt& p) { p.L_Heizregister = 1; }, "C.2-3f"},
        {"ducts of heat exchanger 0.6", [](TProjekt& p) { p.L_Kanalart = 2; }, "C.2-2"},
        {"air change outside the table", [](TProjekt& p) { p.L_LuftwechselIndex = 9; }, "C.2-4"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = PlantVariant();
        VentilationWithHeatRecovery(*p, 60);
        f.setzen(*p);
        p->LA_Berechnen(100);
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVLueftung], 1);
        EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVLueftung], f.tabelle);
        for (std::size_t o = offsetof(TProjektDaten, F_GT);
             o < offsetof(TProjektDaten, AusweisAnlagen); o += 8) {
            ASSERT_FALSE(std::isnan(Feld(*p, o))) << "offset " << o;
        }
    }
}

TEST(AnlageLueftung, HeatExchangerAirChangeAndRegisterFactor) {
    struct TFall {
        int16_t wuet, k, erzeuger;
        double wue, e_WP, e_HR;
    };
    const TFall faelle[] = {
        {0, 0, 5, 0.0, 0.28, 1.0},
        {1, 2, 5, C2_3a_WUET1[2], 0.28, 1.0},
        {2, 6, 5, C2_3a_WUET2[6], 0.34, 1.0},
        {2, 3, 2, C2_3a_WUET2[3], 0.34, 1.2 * C3_4b_100_BW70},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "WUET " << f.wuet << " k " << f.k);
        auto p = PlantVariant();
        VentilationWithHeatRecovery(*p, 60);
        p->L_Waermepumpe = 0;
        p->L_WUET = f.wuet;
        p->L_LuftwechselIndex = f.k;
        p->L_Heizregister = f.erzeuger != 5;
        p->L_HeizregisterErzeuger = f.erzeuger;
        p->LA_Berechnen(100);
        EXPECT_NEAR(p->n_A, 0.4 + 0.1 * f.k, Tol);
        EXPECT_NEAR(p->q_h_n, C2_4[f.k], Tol);
        EXPECT_NEAR(p->q_L_g_WUE, f.wue, Tol);
        EXPECT_NEAR(p->e_L_g_WP, f.e_WP, Tol);
        EXPECT_NEAR(p->e_L_g_HR, f.e_HR, 1e-12);
    }
}

TEST(AnlageLueftung, NotDescribedLeavesEveryResultZero) {
    auto p = PlantVariant();
    VentilationWithHeatRecovery(*p, 60);
    p->LueftungTabV = 0;
    p->LA_Berechnen(100);
    for (std::size_t o = offsetof(TProjektDaten, F_GT); o < offsetof(TProjektDaten, AusweisAnlagen);
         o += 8) {
        ASSERT_EQ(Feld(*p, o), 0.0) << "offset " << o;
    }
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVLueftung], 0);
    EXPECT_EQ(p->TabV_BereichVerlassen[0], 0);
}

} // namespace
