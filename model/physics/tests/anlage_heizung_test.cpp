// Heating step of the table method. The auxiliary energy of the distribution (C.3-2c) holds no
// known value, so no heating plant can be assessed whole: the step reports that, while every
// intermediate the known tables give, and the end and primary energy of a plant without
// distribution losses, are checked against a hand computation.
#include "anlage_testvariante.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Tol = 1e-12;

// Table values used below.
constexpr double C3_3_100_Innen_55_45 = 0.30;
constexpr double C3_3_100_q_sHE = 0.63;
constexpr double C3_4b_100[5] = {1.38, 1.15, 1.08, 1.05, 1.00};
constexpr double C3_4b_100_Hilf = 0.79;
constexpr double C3_4c[4][2] = {{0.23, 0.19}, {0.27, 0.23}, {0.37, 0.30}, {0.30, 0.24}};

// Gas condensing boiler 55/45 °C with buffer storage and distribution inside the envelope,
// free heating surfaces with electronic control.
void CondensingBoilerInside(TProjekt& p) {
    p.HeizungTabV = 1;
    p.H_UebergabeArt = 0;
    p.H_UebergabeZuschlag = 0;
    p.H_ReglerFrei = 2;
    p.H_UebergabeHilfsenergie = 0;
    p.H_VerteilungDezentral = 0;
    p.H_VerteilungInnerhalb = 1;
    p.H_StraengeInnen = 1;
    p.H_Systemtemperatur = 2;
    p.H_PumpeUngeregelt = 0;
    p.H_Speicher = 1;
    p.H_Speicher35_28 = 0;
    p.H_SpeicherAussen = 0;
    p.H_SpeicherOhneHilfsenergie = 0;
    p.H_Erzeuger1Art = 3;
    p.H_Erzeuger1Energietraeger = 1;
    p.H_Erzeuger1Klein = 0;
    p.H_Erzeuger2 = 0;
    p.H_Solar = 0;
}

TEST(AnlageHeizung, CondensingBoilerWithStorageInsideIsNotAvailable) {
    auto p = PlantVariant();
    CondensingBoilerInside(*p);
    p->Q_h_Anlage[0] = 6000;
    const double A_N = 100;
    p->HA_Berechnen(A_N);

    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVHeizung], 1);
    // The distribution inside the envelope (C.3-2b) is the first table without value.
    EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVHeizung], "C.3-2b");
    // A missing cell on the grid is no value taken from the edge of a table.
    EXPECT_EQ(p->TabV_BereichVerlassen[0], 0);
    // Known parts.
    EXPECT_NEAR(p->q_h_TabV, 60, Tol);
    EXPECT_NEAR(p->q_H_ce, 0.7, Tol);
    EXPECT_NEAR(p->q_H_s, C3_3_100_Innen_55_45, Tol);
    EXPECT_NEAR(p->a_H_g[0], 1, Tol);
    EXPECT_NEAR(p->e_H_g[0], C3_4b_100[3], Tol);
    EXPECT_NEAR(p->q_H_g_HE[0], C3_4b_100_Hilf, Tol);
    EXPECT_NEAR(p->q_H_g_HE_i[0], C3_4b_100_Hilf, Tol);
    EXPECT_NEAR(p->f_P_H[0], 1.1, Tol);
    EXPECT_NEAR(p->q_H_s_HE, C3_3_100_q_sHE, Tol);
    EXPECT_NEAR(p->f_P_Strom_H, 3.0, Tol);
    // Parts that depend on the missing values hold 0, never a number that looks valid.
    for (double w : {p->q_H_d, p->q_H, p->q_H_E, p->q_H_P, p->q_H_d_HE, p->q_H_HE, p->Q_H_E,
                     p->Q_H_P, p->Q_H_HE}) {
        EXPECT_EQ(w, 0.0);
    }
    for (std::size_t o = offsetof(TProjektDaten, q_h_TabV); o < offsetof(TProjektDaten, q_tw);
         o += 8) {
        ASSERT_FALSE(std::isnan(Feld(*p, o))) << "offset " << o;
    }
}

// With a decentral pipe system no distribution table is needed: heat demand, end and primary
// energy are known; only the auxiliary energy of C.3-2c is missing.
TEST(AnlageHeizung, EndAndPrimaryEnergyWithCreditsOfTheOtherSteps) {
    struct TFall {
        const char* was;
        int16_t art1, variante, code;
        uint8_t zweiter, solar;
        int16_t art2, code2;
        double e0, e1, fP0, fP1, a0, a1, a2;
    };
    const TFall faelle[] = {
        {"district heat, fossil heating plant", 9, 0, 7, 0, 0, 0, 0, 1.01, 0, 1.3, 0, 1, 0, 0},
        {"electric heating", 10, 0, 9, 0, 0, 0, 0, 1.0, 0, 3.0, 0, 1, 0, 0},
        {"heat pump water/water 55/45", 5, 0, 9, 0, 0, 0, 0, C3_4c[0][0], 0, 3.0, 0, 1, 0, 0},
        {"heat pump air/water 35/28 with solar", 7, 1, 9, 0, 1, 0, 0, C3_4c[2][1], 0, 3.0, 0, 0.9,
         0, 0.1},
        {"condensing boiler with electric peak", 2, 0, 1, 1, 0, 5, 5, C3_4b_100[2], 1.0, 1.1, 3.0,
         0.95, 0.05, 0},
        {"boiler pair with solar", 4, 0, 4, 1, 1, 1, 4, C3_4b_100[4], C3_4b_100[1], 1.2, 1.2, 0.72,
         0.18, 0.1},
        {"electric peak with solar", 0, 0, 10, 1, 1, 5, 6, C3_4b_100[0], 1.0, 0.9, 0.8, 0.85, 0.05,
         0.1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = PlantVariant();
        CentralHotWaterWithoutStorage(*p);
        CondensingBoilerInside(*p);
        p->H_VerteilungDezentral = 1;
        p->H_Speicher = 0;
        p->H_Erzeuger1Art = f.art1;
        p->H_Erzeuger1Variante = f.variante;
        p->H_Erzeuger1Energietraeger = f.code;
        p->H_Erzeuger1_f_P = 0.9;
        p->H_Erzeuger2 = f.zweiter;
        p->H_Erzeuger2Art = f.art2;
        p->H_Erzeuger2Energietraeger = f.code2;
        p->H_Erzeuger2_f_P = 0.8;
        p->H_Solar = f.solar;
        p->Q_h_Anlage[0] = 5500;
        const double A_N = 100;
        p->TWW_Berechnen(A_N);
        p->LA_Berechnen(A_N);
        p->HA_Berechnen(A_N);

        const double credit = 5.4; // q_h_TW of the hot-water plant (C.1-2a, inside, 100 m²)
        ASSERT_NEAR(p->q_h_TW, credit, Tol);
        const double q = 55 - credit + 0.7;
        EXPECT_NEAR(p->q_H_d, 0, Tol);
        EXPECT_NEAR(p->q_H, q, 1e-12);
        EXPECT_NEAR(p->a_H_g[0], f.a0, Tol);
        EXPECT_NEAR(p->a_H_g[1], f.a1, Tol);
        EXPECT_NEAR(p->a_H_g[2], f.a2, Tol);
        EXPECT_NEAR(p->e_H_g[0], f.e0, Tol);
        EXPECT_NEAR(p->e_H_g[1], f.e1, Tol);
        EXPECT_NEAR(p->e_H_g[2], 0, Tol);
        EXPECT_NEAR(p->f_P_H[0], f.fP0, Tol);
        EXPECT_NEAR(p->f_P_H[1], f.fP1, Tol);
        EXPECT_NEAR(p->f_P_H[2], 0, Tol);
        const double e0 = q * f.e0 * f.a0, e1 = q * f.e1 * f.a1;
        EXPECT_NEAR(p->q_H_E_i[0], e0, 1e-9);
        EXPECT_NEAR(p->q_H_E_i[1], e1, 1e-9);
        EXPECT_NEAR(p->q_H_E_i[2], 0, Tol);
        EXPECT_NEAR(p->q_H_E, e0 + e1, 1e-9);
        EXPECT_NEAR(p->q_H_P, e0 * f.fP0 + e1 * f.fP1, 1e-9);
        EXPECT_NEAR(p->Q_H_E, (e0 + e1) * A_N, 1e-7);
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVHeizung], 1);
        EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVHeizung], "C.3-2c");
        EXPECT_EQ(p->q_H_HE, 0.0);
        EXPECT_EQ(p->Q_H_P, 0.0);
    }
}

TEST(AnlageHeizung, GeneratorAuxiliaryEnergyOfHeatPumpsAndBoilerTableBounds) {
    struct TFall {
        const char* was;
        int16_t art, variante;
        uint8_t klein;
        double A_N;
        double hilf; // NaN: no value
        uint8_t bereich;
    };
    const double kein = std::nan("");
    const TFall faelle[] = {
        {"heat pump 5/0 at 1000 m²", 5, 0, 0, 1000, 3.2 * std::pow(1000.0, -0.1), 0},
        {"heat pump 6/1 at 1000 m²", 6, 1, 0, 1000, 1.9 * std::pow(1000.0, -0.1), 0},
        {"heat pump 7 at 1000 m²", 7, 0, 0, 1000, 0.0, 0},
        {"boiler 2 at 10000 m²", 2, 0, 0, 10000, 0.09, 0},
        {"boiler 3 of the small table at 800 m²", 3, 0, 1, 800, kein, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = PlantVariant();
        CondensingBoilerInside(*p);
        p->H_Erzeuger1Art = f.art;
        p->H_Erzeuger1Variante = f.variante;
        p->H_Erzeuger1Klein = f.klein;
        p->HA_Berechnen(f.A_N);
        if (std::isnan(f.hilf)) {
            EXPECT_EQ(p->q_H_g_HE[0], 0.0);
            EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVHeizung], "C.3-2b");
        } else {
            EXPECT_NEAR(p->q_H_g_HE[0], f.hilf, 1e-12);
        }
        if (f.bereich) {
            EXPECT_EQ(p->TabV_BereichVerlassen[0], 1);
        }
    }
}

TEST(AnlageHeizung, MissingCreditOfTheHotWaterStepLeavesHeatDemandWithoutValue) {
    auto p = PlantVariant();
    CentralHotWaterWithoutStorage(*p);
    p->TW_Speicher = 1; // storage loss and credit of C.1-3a are not known
    CondensingBoilerInside(*p);
    p->H_VerteilungDezentral = 1;
    p->H_Speicher = 0;
    p->Q_h_Anlage[0] = 5500;
    p->TWW_Berechnen(100);
    p->HA_Berechnen(100);
    EXPECT_EQ(p->Anlagenfehlwerte.GutschriftTWFehlt, 1);
    EXPECT_EQ(p->q_h_TW, 0.0);
    EXPECT_EQ(p->q_H, 0.0);
    EXPECT_EQ(p->q_H_E, 0.0);
    EXPECT_NEAR(p->q_H_ce, 0.7, Tol);
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVHeizung], 1);
}

TEST(AnlageHeizung, GeneratorKindOutsideTheListHasNoValue) {
    for (int16_t art : {int16_t(-1), int16_t(11), int16_t(40)}) {
        auto p = PlantVariant();
        CondensingBoilerInside(*p);
        p->H_VerteilungDezentral = 1;
        p->H_Speicher = 0;
        p->H_Erzeuger1Art = art;
        p->Q_h_Anlage[0] = 5000;
        p->HA_Berechnen(100);
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVHeizung], 1) << art;
        EXPECT_EQ(p->q_H_E, 0.0) << art;
        EXPECT_EQ(p->e_H_g[0], 0.0) << art;
        EXPECT_EQ(TabVTeilText(p->Anlagenfehlwerte, TabVHeizung),
                  "nicht verf\xfcgbar: Tabellenwert C.3-2c fehlt, ung\xfcltige Angabe der Anlage")
            << art;
    }
}

TEST(AnlageHeizung, NotDescribedLeavesEveryResultZero) {
    auto p = PlantVariant();
    CondensingBoilerInside(*p);
    p->HeizungTabV = 0;
    p->Q_h_Anlage[0] = 5000;
    p->HA_Berechnen(100);
    for (std::size_t o = offsetof(TProjektDaten, q_h_TabV); o < offsetof(TProjektDaten, q_tw);
         o += 8) {
        ASSERT_EQ(Feld(*p, o), 0.0) << "offset " << o;
    }
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVHeizung], 0);
}

} // namespace
