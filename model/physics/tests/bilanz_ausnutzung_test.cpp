// The monthly balance at its edges: the utilisation factor around a gain-loss ratio of 1,
// months with hardly any losses, opaque gains and set-back reductions larger than the
// losses, and the gains and set-back of the kinds of use.

#include "bilanz_testgebaeude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Month index into the balance arrays; each has 14 slots, and slot 12 holds the year sum these
// tests read back.
constexpr int Januar = 0;

// A variant whose balance inputs are set directly: H_T 100 W/K, H_V 50 W/K, V_e 500 m³,
// c_wirk 50 Wh/(m³ K), no gains unless a test sets them.
std::unique_ptr<TProjekt> Eingaben() {
    // V_e 500 with c_wirk 50 gives C = 25000 Wh/K; H is set to H_T + H_V by hand because no
    // earlier balance step runs before Q_h_Berechnen, and all 14 slots of every gain and of the
    // set-back are zeroed.
    auto p = TestVariante(500);
    p->H_T[0] = 100;
    p->H_V[0] = 50;
    p->H[0] = 150;
    p->V = 400;
    for (int m = 0; m < 14; ++m) {
        p->Q_i[m] = p->Q_S[m] = p->Q_S_opak[m] = p->Q_S_TWD[m] = p->Q_S_Fenster[m] = 0;
        p->Q_NA[m] = 0;
    }
    return p;
}

// Monthly loss in kWh of the 150 W/K variant against 19 °C; January: 150 · 20.3 · 0.024 · 31 =
// 2265.48.
double Verlust(int m) {
    const double tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const double aussen[12] = {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18, 18.3, 14.4, 9.1, 4.7, 1.3};
    return 150.0 * (19.0 - aussen[m]) * 0.024 * tage[m];
}

TEST(BilanzAusnutzung, UtilisationFactorAroundARatioOfOne) {
    // a = 1 + 25000 / 150 / 16 ≈ 11.417, so the limit a/(a+1) at a ratio of exactly 1 is ≈ 0.9195.
    const double a = 1.0 + 50.0 * 500.0 / 150.0 / 16.0;
    const double grenzwert = a / (a + 1.0);
    auto potenz = [a](double g) { return (1 - std::pow(g, a)) / (1 - std::pow(g, a + 1)); };
    struct Fall {
        double gamma, eta;
    };
    // Ratios within 5e-6 of 1 must give the limit rather than the power formula, while 1.00002
    // already gives the formula; a ratio of 0 uses all gains.
    const Fall faelle[] = {
        {1.0, grenzwert},           {1.000005, grenzwert}, {0.999995, grenzwert},
        {1.00002, potenz(1.00002)}, {0.5, potenz(0.5)},    {0.0, 1.0},
        {3.0, potenz(3.0)},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.gamma);
        auto p = Eingaben();
        // Only internal gains are set, so the gain-loss ratio is exactly gamma.
        p->Q_i[Januar] = c.gamma * Verlust(Januar);
        p->Q_h_Berechnen();
        EXPECT_NEAR(p->Q_l[Januar], Verlust(Januar), 1e-9);
        EXPECT_NEAR(p->eta[Januar], c.eta, 1e-12);
        // The power formula cancels near 1: the gain ratio of the variant differs in its last bits.
        EXPECT_NEAR(p->Q_h[Januar], Verlust(Januar) * (1 - c.gamma * c.eta), 1e-6);
    }
    // Gains below zero are used whole.
    auto p = Eingaben();
    p->Q_S[Januar] = -10;
    p->Q_h_Berechnen();
    EXPECT_EQ(p->eta[Januar], 1.0);
    EXPECT_EQ(p->eta2[Januar], 1.0);
    EXPECT_EQ(p->eta3[Januar], 1.0);
}

TEST(BilanzAusnutzung, MonthWithHardlyAnyLossesStillCountsInTheYear) {
    auto p = Eingaben();
    const int juli = 6;
    // Opaque gains leave a July loss of 5e-7 kWh against 300 kWh of internal gains; a factor of 0
    // leaves that loss whole as demand, and the month must still enter the year sums, which add
    // only months with Q_h ≥ 0.
    p->Q_S_opak[juli] = Verlust(juli) - 5e-7;
    p->Q_i[juli] = 300;
    p->Q_h_Berechnen();
    EXPECT_EQ(p->eta[juli], 0.0);
    EXPECT_NEAR(p->Q_h[juli], 5e-7, 1e-9);
    double jahr = 0, qt = 0;
    for (int m = 0; m < 12; ++m) {
        if (p->Q_h[m] >= 0) {
            jahr += p->Q_h[m];
            qt += p->Q_T[m];
        }
    }
    EXPECT_NEAR(p->Q_h[12], jahr, 1e-9);
    EXPECT_NEAR(p->Q_T_Bilanz[0], qt, 1e-9);
    EXPECT_NEAR(p->Q_T[12], p->Q_T_Bilanz[0], 1e-9); // every month of this variant counts
}

TEST(BilanzAusnutzung, GainsAndSetBackBeyondTheLossesAreCut) {
    struct Fall {
        const char* was;
        double opak, na, opakDanach, naDanach;
    };
    const double l = Verlust(Januar);
    // Opaque gain is cut first: l − 20 plus 30 is 10 over, so the opaque part drops to l − 30 and
    // the set-back keeps 30; only a set-back alone above l is cut to l, and the opaque gain then
    // to 0.
    const Fall faelle[] = {
        {"opaque gain beyond the losses", l + 10, 0, l, 0},
        {"both together beyond the losses", l - 20, 30, l - 30, 30},
        {"set-back alone beyond the losses", 3, l + 5, 0, l},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        auto p = Eingaben();
        p->Q_S_opak[Januar] = p->Q_S_opak[12] = c.opak;
        p->Q_NA[Januar] = c.na;
        // Slot 12 carries the set-back with the opposite sign and must be cut along with the
        // month.
        p->Q_NA[12] = -c.na;
        p->Q_h_Berechnen();
        EXPECT_EQ(p->Q_l[Januar], 0.0);
        EXPECT_NEAR(p->Q_S_opak[Januar], c.opakDanach, 1e-9);
        EXPECT_NEAR(p->Q_S_opak[12], c.opakDanach, 1e-9);
        EXPECT_NEAR(p->Q_NA[Januar], c.naDanach, 1e-9);
        EXPECT_NEAR(p->Q_NA[12], -c.naDanach, 1e-9);
        EXPECT_NEAR(p->Q_V[Januar] + p->Q_T[Januar] - p->Q_NA[Januar] - p->Q_S_opak[Januar], 0.0,
                    1e-9);
    }
}

TEST(BilanzAusnutzung, GainsAndSetBackByKindOfUse) {
    struct Fall {
        int16_t nutzung;
        double q_i, dauer, qw;
        int aktiv;
    };
    // Per use: q_i in W/m², set-back hours, hot-water demand; A_N = 0.32 · 500 = 160 m², so use 0
    // expects Φ_i 800 W, January Q_i 800 · 0.024 · 31 = 595.2 kWh and Q_W 2000.
    const Fall faelle[] = {
        {0, 5, 7, 12.5 * 0.32 * 500, 1},
        {1, 6, 10, 0, 1},
        {2, 5, 0, 0, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.nutzung);
        auto p = TestVariante(500);
        p->Nutzung = c.nutzung;
        TFassade* f = TestFassade(*p, 1, 0, 0, 90);
        TestPBauteil(*p, 1, TestTyp(*p, 1, 0, 0.3), 200, f);
        TestBilanz(*p);
        const double a_n = 0.32 * 500;
        EXPECT_DOUBLE_EQ(p->A_N, a_n);
        EXPECT_DOUBLE_EQ(p->Phi_i, c.q_i * a_n);
        EXPECT_NEAR(p->Q_i[Januar], c.q_i * a_n * 0.024 * 31, 1e-9);
        // Slot 13 is 22 · A_N = 3520 for every use, whatever the monthly q_i.
        EXPECT_DOUBLE_EQ(p->Q_i[13], 22 * a_n);
        EXPECT_EQ(p->NachtabschaltungAktiv, c.aktiv);
        EXPECT_DOUBLE_EQ(p->NA_Dauer, c.dauer);
        EXPECT_NEAR(p->Q_W, c.qw, 1e-12);
    }
}

TEST(BilanzAusnutzung, NoSetBackInTheComponentMethod) {
    auto p = TestVariante(500);
    p->Baumassnahme = 1;
    p->ArtBestandsmassnahme = 0;
    // These two settings switch the variant to method 1, which the assertion guards before the
    // set-back is checked.
    ASSERT_EQ(p->WelchesVerfahren(), 1);
    TFassade* f = TestFassade(*p, 1, 0, 0, 90);
    TestPBauteil(*p, 1, TestTyp(*p, 1, 0, 0.3), 200, f);
    TestBilanz(*p);
    EXPECT_EQ(p->NachtabschaltungAktiv, 0);
    EXPECT_EQ(p->Q_NA[12], 0.0);
}

} // namespace
