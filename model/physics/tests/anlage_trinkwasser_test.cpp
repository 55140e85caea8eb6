// Hot-water step of the table method: every stored intermediate recomputed by hand from the
// table values; generators, primary energy codes, shares; and the steps whose tables lack a
// value report that instead of a number.
#include "anlage_testvariante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Tol = 1e-12;

// Table values used below (DIN V 4701-10 annex C as held in the kvanlage data files).
constexpr double C1_2a_Innen_Verlust_100 = 12.1;
constexpr double C1_2a_Innen_Gutschrift_100 = 5.4;
constexpr double C1_2a_Aussen_Verlust_100 = 14.6;
constexpr double C1_2a_Aussen_Gutschrift_100 = 1.7;
constexpr double C1_2b_100 = 1.11;
constexpr double C1_2c[4][2] = {{0.25, 0.11}, {0.76, 0.34}, {1.01, 0.45}, {1.51, 0.68}};
constexpr double C1_3b_100 = 0.11;
constexpr double C1_4b_100[5] = {1.82, 1.21, 1.17, 1.41, 1.36};
constexpr double C1_4b_Hilf_0_2_100 = 0.30;
constexpr double C1_4b_Hilf_3_4_100 = 0.20;
constexpr double C1_4b_500_Art3 = 1.18;
constexpr double C1_4b_500_Hilf_3_4 = 0.17;
constexpr double C1_4d[11] = {1, 1, 0.23, 0.27, 0.30, 0.29, 0.26, 0.26, 0.29, 0.31, 0.33};

TEST(AnlageTrinkwasser, CentralPlantWithCirculationRecomputedByHand) {
    struct TFall {
        bool innen, abzug, halb;
    };
    const TFall faelle[] = {{true, false, false},
                            {false, false, false},
                            {true, true, false},
                            {true, false, true},
                            {true, true, true}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "innen " << f.innen << " abzug " << f.abzug << " halb " << f.halb);
        auto p = PlantVariant();
        CentralHotWaterWithoutStorage(*p);
        p->TW_VerteilungInnerhalb = f.innen;
        p->TW_VerteilungAbzug = f.abzug;
        p->TW_VerteilungHalb = f.halb;
        const double A_N = 100;
        p->TWW_Berechnen(A_N);

        double d = f.innen ? C1_2a_Innen_Verlust_100 : C1_2a_Aussen_Verlust_100;
        double hd = f.innen ? C1_2a_Innen_Gutschrift_100 : C1_2a_Aussen_Gutschrift_100;
        if (f.abzug) {
            d -= 0.5;
            hd -= 0.13;
        }
        if (f.halb) {
            d *= 0.5;
        }
        const double q = 12.5 + d;
        const double e = C1_4b_100[2];
        const double hilf = C1_2b_100 + C1_4b_Hilf_0_2_100;
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
        EXPECT_EQ(p->TabV_BereichVerlassen[0], 0);
        EXPECT_NEAR(p->q_tw, 12.5, Tol);
        EXPECT_NEAR(p->q_TW_ce, 0, Tol);
        EXPECT_NEAR(p->q_TW_d, d, Tol);
        EXPECT_NEAR(p->q_TW_s, 0, Tol);
        EXPECT_NEAR(p->q_TW, q, Tol);
        EXPECT_NEAR(p->q_h_TW_d, hd, Tol);
        EXPECT_NEAR(p->q_h_TW_s, 0, Tol);
        EXPECT_NEAR(p->q_h_TW, hd, Tol);
        EXPECT_NEAR(p->a_TW_g[0], 1, Tol);
        EXPECT_NEAR(p->a_TW_g[1], 0, Tol);
        EXPECT_NEAR(p->a_TW_g[2], 0, Tol);
        EXPECT_NEAR(p->e_TW_g[0], e, Tol);
        EXPECT_NEAR(p->e_TW_g[1], 0, Tol);
        EXPECT_NEAR(p->e_TW_g[2], 0, Tol);
        EXPECT_NEAR(p->f_P_TW[0], 1.1, Tol);
        EXPECT_NEAR(p->q_TW_E_i[0], q * e, 1e-9);
        EXPECT_NEAR(p->q_TW_P_i[0], q * e * 1.1, 1e-9);
        EXPECT_NEAR(p->q_TW_E, q * e, 1e-9);
        EXPECT_NEAR(p->q_TW_P, q * e * 1.1, 1e-9);
        EXPECT_NEAR(p->q_TW_ce_HE, 0, Tol);
        EXPECT_NEAR(p->q_TW_d_HE, C1_2b_100, Tol);
        EXPECT_NEAR(p->q_TW_s_HE, 0, Tol);
        EXPECT_NEAR(p->q_TW_g_HE[0], C1_4b_Hilf_0_2_100, Tol);
        EXPECT_NEAR(p->q_TW_g_HE_i[0], C1_4b_Hilf_0_2_100, Tol);
        EXPECT_NEAR(p->q_TW_HE, hilf, 1e-12);
        EXPECT_NEAR(p->f_P_Strom_TW, 3.0, Tol);
        EXPECT_NEAR(p->q_TW_HE_P, 3.0 * hilf, 1e-12);
        EXPECT_NEAR(p->Q_TW_E, q * e * A_N, 1e-8);
        EXPECT_NEAR(p->Q_TW_HE, hilf * A_N, 1e-9);
        EXPECT_NEAR(p->Q_TW_P, (q * e * 1.1 + 3.0 * hilf) * A_N, 1e-8);
    }
}

// Decentral supply needs no area table; the generator table covers every kind.
TEST(AnlageTrinkwasser, GeneratorKindsWithDecentralSupply) {
    const double A_N = 100;
    const double pot = std::pow(A_N, -0.1);
    struct TFall {
        int16_t art, unterart;
        double e, hilf, a0, a2;
    };
    const TFall faelle[] = {
        {0, 0, C1_4b_100[0], C1_4b_Hilf_0_2_100, 1, 0},
        {0, 1, C1_4b_100[1], C1_4b_Hilf_0_2_100, 1, 0},
        {0, 3, C1_4b_100[3], C1_4b_Hilf_3_4_100, 1, 0},
        {0, 4, C1_4b_100[4], C1_4b_Hilf_3_4_100, 1, 0},
        {1, 0, 1.14, 0.4, 1, 0},
        {2, 0, 1.14, 0.4, 1, 0},
        {3, 0, C1_4d[2], 0.8 * pot, 1, 0}, // water/water
        {3, 2, C1_4d[4], 0.0, 1, 0},       // air/water
        {4, 1, C1_4d[3], 0.5 * pot, 0.95, 0.05},
        {5, 0, C1_4d[6], 0.0, 0.95, 0.05},
        {5, 4, C1_4d[10], 0.0, 0.95, 0.05},
        {6, 0, 1.0, 0.0, 1, 0},
        {7, 0, 1.0, 0.0, 1, 0},
        {8, 0, 1.0, 0.0, 1, 0},
        {9, 0, 1.22, 0.0, 1, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Erzeuger " << f.art << "/" << f.unterart);
        auto p = PlantVariant();
        p->TrinkwasserTabV = 1;
        p->TW_VerteilungStraenge = 1;
        p->TW_Strang[1] = 1;
        p->TW_StrangAnteil[1] = 60;
        p->TW_Strang[3] = 1;
        p->TW_StrangAnteil[3] = 40;
        p->TW_Speicher = 0;
        p->TW_ErzeugerArt = f.art;
        p->TW_KesselArt = f.unterart;
        p->TW_WaermepumpeArt = f.unterart;
        p->TW_TrinkwasserWPArt = f.unterart;
        p->TW_Energietraeger = 1;
        p->TWW_Berechnen(A_N);

        const double d = C1_2c[1][0] * 0.6 + C1_2c[3][0] * 0.4;
        const double hd = C1_2c[1][1] * 0.6 + C1_2c[3][1] * 0.4;
        const double q = 12.5 + d;
        const double qE = q * f.e * f.a0 + q * 1.0 * f.a2;
        const double qP = q * f.e * f.a0 * 1.1 + q * f.a2 * 3.0;
        const double hilf = f.a0 * f.hilf;
        ASSERT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
        EXPECT_NEAR(p->q_TW_d, d, Tol);
        EXPECT_NEAR(p->q_h_TW_d, hd, Tol);
        EXPECT_NEAR(p->q_TW_d_HE, 0, Tol);
        EXPECT_NEAR(p->a_TW_g[0], f.a0, Tol);
        EXPECT_NEAR(p->a_TW_g[2], f.a2, 1e-12);
        EXPECT_NEAR(p->e_TW_g[0], f.e, Tol);
        EXPECT_NEAR(p->e_TW_g[2], f.a2 > 0 ? 1.0 : 0.0, Tol);
        EXPECT_NEAR(p->f_P_TW[2], f.a2 > 0 ? 3.0 : 0.0, Tol);
        EXPECT_NEAR(p->q_TW_g_HE[0], f.hilf, 1e-12);
        EXPECT_NEAR(p->q_TW_g_HE_i[0], hilf, 1e-12);
        EXPECT_NEAR(p->q_TW_E, qE, 1e-9);
        EXPECT_NEAR(p->q_TW_P, qP, 1e-9);
        EXPECT_NEAR(p->q_TW_HE, hilf, 1e-12);
        EXPECT_NEAR(p->Q_TW_P, (qP + 3.0 * hilf) * A_N, 1e-8);
    }
}

TEST(AnlageTrinkwasser, PrimaryEnergyCodesAndElectricityFactor) {
    struct TFall {
        int16_t code;
        bool ermaessigt;
        int16_t heizungsart;
        int16_t straenge;
        double fP; // NaN: no value
        double fPStrom;
    };
    const double kein = std::numeric_limits<double>::quiet_NaN();
    const TFall faelle[] = {
        {0, false, 0, 1, 1.1, 3.0},   {3, false, 0, 1, 1.1, 3.0},   {4, false, 0, 1, 1.2, 3.0},
        {5, false, 0, 1, 0.7, 3.0},   {6, false, 0, 1, 0.0, 3.0},   {7, false, 0, 1, 1.3, 3.0},
        {8, false, 0, 1, 0.1, 3.0},   {9, false, 0, 1, 3.0, 3.0},   {9, true, 5, 1, 2.0, 2.0},
        {9, true, 5, 2, 3.0, 3.0},    {9, true, 4, 1, 3.0, 3.0},    {10, false, 0, 1, 0.77, 3.0},
        {11, false, 0, 1, kein, 3.0}, {-1, false, 0, 1, kein, 3.0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Code " << f.code << " Straenge " << f.straenge);
        auto p = PlantVariant();
        p->TrinkwasserTabV = 1;
        p->TW_VerteilungStraenge = f.straenge;
        p->TW_Strang[0] = 1;
        p->TW_StrangAnteil[0] = 100;
        p->TW_Speicher = 0;
        p->TW_ErzeugerArt = 6;
        p->TW_Energietraeger = f.code;
        p->TW_f_P = 0.77;
        p->StromFaktorErmaessigt = f.ermaessigt;
        p->Heizungsart = f.heizungsart;
        p->TWW_Berechnen(150);
        EXPECT_NEAR(p->f_P_Strom_TW, f.fPStrom, Tol);
        if (std::isnan(f.fP)) {
            EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 1);
            EXPECT_EQ(p->f_P_TW[0], 0.0);
            EXPECT_EQ(p->Q_TW_P, 0.0);
            EXPECT_EQ(TabVTeilText(p->Anlagenfehlwerte, TabVTrinkwasser),
                      "nicht verf\xfcgbar: ung\xfcltige Angabe der Anlage");
        } else {
            EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
            EXPECT_NEAR(p->f_P_TW[0], f.fP, Tol);
            EXPECT_NEAR(p->q_TW_P, p->q_TW * f.fP, 1e-12);
        }
    }
}

TEST(AnlageTrinkwasser, UsefulHeatOnlyForResidentialUseAtNormalTemperature) {
    struct TFall {
        int16_t nutzung;
        uint8_t normal;
        double q_tw;
    };
    const TFall faelle[] = {{0, 1, 12.5}, {1, 1, 0.0}, {2, 1, 0.0}, {0, 0, 0.0}};
    for (const TFall& f : faelle) {
        auto p = PlantVariant();
        CentralHotWaterWithoutStorage(*p);
        p->Nutzung = f.nutzung;
        p->NormaleInnentemperatur = f.normal;
        p->TWW_Berechnen(100);
        EXPECT_NEAR(p->q_tw, f.q_tw, Tol);
        EXPECT_NEAR(p->q_TW, f.q_tw + C1_2a_Innen_Verlust_100, Tol);
    }
}

TEST(AnlageTrinkwasser, NotDescribedLeavesEveryResultZero) {
    auto p = PlantVariant();
    char* bytes = reinterpret_cast<char*>(static_cast<TProjektDaten*>(p.get()));
    const std::size_t von = offsetof(TProjektDaten, q_tw);
    const std::size_t bis = offsetof(TProjektDaten, F_GT);
    std::memset(bytes + von, 0x5a, bis - von);
    p->TrinkwasserTabV = 0;
    p->TWW_Berechnen(100);
    for (std::size_t i = von; i < bis; ++i) {
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
}

TEST(AnlageTrinkwasser, CombinationBoilerHeldAt500SquareMetres) {
    struct TFall {
        double A_N;
        int16_t art;
        double e, hilf;
        uint8_t bereich;
    };
    const TFall faelle[] = {{100, 3, C1_4b_100[3], C1_4b_Hilf_3_4_100, 0},
                            {100, 4, C1_4b_100[4], C1_4b_Hilf_3_4_100, 0},
                            {800, 3, C1_4b_500_Art3, C1_4b_500_Hilf_3_4, 1}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "A_N " << f.A_N << " Art " << f.art);
        auto p = PlantVariant();
        p->TrinkwasserTabV = 1;
        p->TW_VerteilungStraenge = 1;
        p->TW_Strang[2] = 1;
        p->TW_StrangAnteil[2] = 100;
        p->TW_Speicher = 0;
        p->TW_ErzeugerArt = 0;
        p->TW_KesselArt = f.art;
        p->TW_Energietraeger = 1;
        p->Verfahrensindex = 1;
        p->TWW_Berechnen(f.A_N);
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
        EXPECT_NEAR(p->e_TW_g[0], f.e, Tol);
        EXPECT_NEAR(p->q_TW_g_HE[0], f.hilf, Tol);
        EXPECT_EQ(p->TabV_BereichVerlassen[1], f.bereich);
        EXPECT_EQ(p->TabV_BereichVerlassen[0], 0);
    }
}

// Plants whose tables hold no value for a needed cell: the step reports which table, the
// results that depend on it hold 0, and the others keep their values.
TEST(AnlageTrinkwasser, MissingTableValuesMakeTheStepNotAvailable) {
    struct TFall {
        const char* was;
        void (*setzen)(TProjekt&);
        double A_N;
        const char* tabelle;
    };
    const TFall faelle[] = {
        {"storage with circulation",
         [](TProjekt& p) {
             p.TW_Speicher = 1;
             p.TW_SpeicherArt = 0;
             p.TW_SpeicherAussen = 0;
         },
         100, "C.1-3a"},
        {"distribution at 150 m²", [](TProjekt&) {}, 150, "C.1-2a"},
        {"solar share", [](TProjekt& p) { p.TW_Solar = 1; }, 100, "C.1-4a"},
        {"storage kind outside the table",
         [](TProjekt& p) {
             p.TW_Speicher = 1;
             p.TW_SpeicherArt = 9;
         },
         100, "C.1-3a"},
        {"boiler kind outside the table", [](TProjekt& p) { p.TW_KesselArt = 7; }, 100, "C.1-4b"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = PlantVariant();
        CentralHotWaterWithoutStorage(*p);
        f.setzen(*p);
        p->TWW_Berechnen(f.A_N);
        EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 1);
        EXPECT_STREQ(p->Anlagenfehlwerte.FehlendeTabelle[TabVTrinkwasser], f.tabelle);
        // Inside the grid nothing was taken from the edge of a table.
        EXPECT_EQ(p->TabV_BereichVerlassen[0], 0);
        // No result is left without a number.
        for (std::size_t o = offsetof(TProjektDaten, q_tw); o < offsetof(TProjektDaten, F_GT);
             o += 8) {
            ASSERT_FALSE(std::isnan(Feld(*p, o))) << "offset " << o;
        }
        EXPECT_EQ(p->Q_TW_P, 0.0);
        // The step's line names every missing table, the first one first, in the plural for
        // two tables or more.
        const std::string liste = p->Anlagenfehlwerte.FehlendeTabellen[TabVTrinkwasser];
        const bool mehrere = liste.find(", ") != std::string::npos;
        EXPECT_EQ(TabVTeilText(p->Anlagenfehlwerte, TabVTrinkwasser),
                  std::string("nicht verf\xfcgbar: Tabellenwert") + (mehrere ? "e " : " ") + liste +
                      (mehrere ? " fehlen" : " fehlt"));
        EXPECT_EQ(
            std::string(p->Anlagenfehlwerte.FehlendeTabellen[TabVTrinkwasser]).rfind(f.tabelle, 0),
            0u);
    }
}

TEST(AnlageTrinkwasser, ResultsWithoutValueAreMarkedOneByOne) {
    auto p = PlantVariant();
    CentralHotWaterWithoutStorage(*p);
    p->TW_Speicher = 1;
    p->TW_SpeicherArt = 0;
    p->TW_SpeicherAussen = 0;
    p->TWW_Berechnen(100);
    const auto stelle = [](std::size_t o) { return (o - offsetof(TProjektDaten, q_tw)) / 8; };
    const uint8_t* ohne = p->Anlagenfehlwerte.OhneWert[TabVTrinkwasser];
    // The storage loss and what is built on it have no value; q_tw and the shares have one.
    EXPECT_EQ(ohne[stelle(offsetof(TProjektDaten, q_TW_s))], 1);
    EXPECT_EQ(ohne[stelle(offsetof(TProjektDaten, Q_TW_P))], 1);
    EXPECT_EQ(ohne[stelle(offsetof(TProjektDaten, q_tw))], 0);
    EXPECT_EQ(ohne[stelle(offsetof(TProjektDaten, a_TW_g))], 0);
    // A later calculation with all values clears the marks.
    CentralHotWaterWithoutStorage(*p);
    p->TWW_Berechnen(100);
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 0);
    for (int i = 0; i < TAnlagenFehlwerte::kErgebnisseJeTeil; ++i) {
        EXPECT_EQ(p->Anlagenfehlwerte.OhneWert[TabVTrinkwasser][i], 0) << i;
    }
}

TEST(AnlageTrinkwasser, StorageWithPumpInGeneratorKeepsDistributionAuxiliaryEnergy) {
    auto p = PlantVariant();
    CentralHotWaterWithoutStorage(*p);
    p->TW_Speicher = 1;
    p->TW_SpeicherArt = 0;
    p->TWW_Berechnen(100);
    EXPECT_NEAR(p->q_TW_s_HE, C1_3b_100, Tol);
    // The storage loss is not known: the step has no value, but the known parts stay.
    EXPECT_EQ(p->Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser], 1);
    EXPECT_NEAR(p->q_TW_d, C1_2a_Innen_Verlust_100, Tol);
    EXPECT_NEAR(p->q_TW_d_HE, C1_2b_100, Tol);
    EXPECT_EQ(p->q_TW, 0.0);

    p->TW_PumpeImErzeuger = 1;
    p->TWW_Berechnen(100);
    EXPECT_NEAR(p->q_TW_s_HE, 0.0, Tol);
    EXPECT_NEAR(p->q_TW_d_HE, C1_2b_100, Tol);
}

} // namespace
