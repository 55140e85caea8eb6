// The monthly balance and the heating-period balance of a small building, recomputed here
// from the formulas of the monthly method (transmission and ventilation loss, internal and
// solar gains, night set-back, utilisation factor) and of the heating-period method.

#include "bilanz_testgebaeude.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Days and mean outside temperatures per month, January first; the reference loss is taken against
// 19 °C.
const double Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const double Aussen[12] = {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18, 18.3, 14.4, 9.1, 4.7, 1.3};
// Irradiance of vertical surfaces of the reference climate, W/m².
const double I_Sued[12] = {56, 61, 80, 137, 119, 130, 135, 112, 115, 81, 54, 33};
const double I_OstWest[12] = {25, 37, 53, 125, 131, 150, 156, 115, 90, 51, 28, 15};
const double I_Nord[12] = {14, 23, 34, 64, 81, 99, 100, 70, 48, 33, 18, 10};

constexpr double V_e = 600.0;
constexpr double Uw = 1.4, g = 0.6, Rahmen = 30.0;
constexpr double U_Wand = 0.30, U_Decke = 0.20, U_Boden = 0.35;
// Walls and windows per orientation: south, east, north, west.
const double A_Wand[4] = {30, 28, 32, 28};
const double A_Fenster[4] = {10, 4, 3, 5};
// Pointers in facade order, so east and west read the same irradiance row.
const double* const I_Richtung[4] = {I_Sued, I_OstWest, I_Nord, I_OstWest};
const double I_Heizperiode[4] = {270, 155, 100, 155};
constexpr double A_Decke = 80.0, A_Boden = 80.0, Umfang = 36.0;

// One facade per orientation with a wall and a window, a ceiling under an unheated attic
// (light, F_x 0.8), a slab on ground (B' = 4.44 m, F_x 0.6), a supply and exhaust-air
// system with heat recovery and a tested airtightness.
std::unique_ptr<TProjekt> KleinesHaus(int16_t nutzung) {
    auto p = TestVariante(V_e);
    p->Nutzung = nutzung;
    p->Dichtheitspruefung = 1;
    p->Lueftungsanlage = 2;
    p->AnteilLueftungsanlage = 100.0;
    p->WRG_Kennwert = 0.8;
    p->eta_WRG = 0.8;
    p->LueftungBedingungen[0] = p->LueftungBedingungen[1] = p->LueftungBedingungen[2] = 1;
    // Wall and floor types are heavy, and the ceiling with area mass 50 is the light part; all
    // four facades share one wall type and one window type.
    TRBauteil* wand = TestTyp(*p, 1, 0, U_Wand, 300.0);
    TRBauteil* decke = TestTyp(*p, 2, 4, U_Decke, 50.0, 2);
    TRBauteil* boden = TestTyp(*p, 3, 5, U_Boden, 400.0);
    TRFenster* fenster = TestFensterTyp(*p, 1, Uw, g, Rahmen);
    // Orientation codes in the order of A_Wand and A_Fenster: south, east, north, west.
    const int16_t richtung[4] = {0, 3, 7, 4};
    for (int i = 0; i < 4; ++i) {
        TFassade* f = TestFassade(*p, int16_t(i + 1), 0, richtung[i], 90.0);
        TestPBauteil(*p, int16_t(i + 1), wand, A_Wand[i], f);
        TestPFenster(*p, int16_t(i + 1), fenster, A_Fenster[i], f);
    }
    TFassade* dach = TestFassade(*p, 5, 0, 8, 0.0);
    TestPBauteil(*p, 5, decke, A_Decke, dach);
    TFassade* grund = TestFassade(*p, 6, 1, 7, 90.0);
    // A perimeter of 36 m gives B' = 80 / (0.5 · 36) = 4.44 m for the slab.
    grund->Erdreich = 0;
    grund->Umfang = Umfang;
    TestPBauteil(*p, 6, boden, A_Boden, grund);
    return p;
}

struct Referenz {
    double H_T[2], H_V[2], Q_l[12], Q_i[12], Q_s[12], eta[12], Q_h[12], Q_hJahr, Q_hHP;
};

// The balance of KleinesHaus from the formulas, independent of the variant's code.
Referenz Nachrechnen(bool nachtabschaltung) {
    Referenz r{};
    double summeUA[2] = {0, 0}, flaeche = 0, qshp = 0, h_fenster = 0;
    for (int i = 0; i < 4; ++i) {
        summeUA[0] += A_Wand[i] * U_Wand + A_Fenster[i] * Uw;
        h_fenster += A_Fenster[i] * Uw;
        flaeche += A_Wand[i] + A_Fenster[i];
        qshp += I_Heizperiode[i] * 0.567 * g * A_Fenster[i] * 0.95;
    }
    summeUA[1] = summeUA[0];
    const double decke = 0.8 * A_Decke * U_Decke;
    summeUA[0] += decke + 0.6 * A_Boden * U_Boden;
    summeUA[1] += decke + 0.6 * A_Boden * U_Boden;
    flaeche += A_Decke + A_Boden;
    // ΣUA = 95.8 W/K over 300 m² of envelope, so H_T = 125.8 W/K for the monthly column and 110.8
    // W/K for the heating-period column.
    r.H_T[0] = summeUA[0] + 0.10 * flaeche;
    r.H_T[1] = summeUA[1] + 0.05 * flaeche;
    const double V = 0.8 * V_e;
    // 0.2 · 0.4 + 0.2 = 0.28 /h, the value the test also expects of p->n; H_V[0] = 0.34 · 0.28 ·
    // 480 ≈ 45.70 W/K.
    const double n = (1.0 - 0.8) * 0.4 + 0.2; // exchanger with 80 % recovery
    r.H_V[0] = 0.34 * n * V;
    r.H_V[1] = 0.163 * V_e;
    const double H = r.H_T[0] + r.H_V[0];
    const double A_N = 0.32 * V_e;
    const double C = 50.0 * V_e;
    // With H ≈ 171.50 W/K, A_N 192 m² and C 30000 Wh/K, a ≈ 11.93.
    const double a = 1.0 + C / H / 16.0;

    // Night set-back: heavy part H_s between the inner and the mass node.
    const double H_is = 4.0 * A_N / 0.13;
    // Ceiling, windows and ventilation form the light part; the rest (walls 35.4, floor 16.8 and
    // the area surcharge 30) gives H_s = 82.2 W/K.
    const double H_leicht = decke + h_fenster + r.H_V[0];
    const double H_s = H - H_leicht;
    // Solves 1/H_s = 1/H_is + 1/H_em for the mass-node conductance, which needs H_is > H_s, here
    // 5907.7 against 82.2.
    const double H_em = H_s * H_is / (H_is - H_s);
    const double na_a = H_is / (H_is + H_em), na_b = H_is / (H_is + H_leicht);
    // Time constant in hours: C in Wh/K over a conductance in W/K.
    const double tau = na_a * C / (na_b * H);
    // Seven set-back hours, the duration that use 0 is expected to have.
    const double t = 7.0;

    r.Q_hJahr = 0;
    for (int m = 0; m < 12; ++m) {
        const double te = Aussen[m];
        double q_na = 0.0;
        if (nachtabschaltung) {
            const double th0 = te + (19.0 - te) * na_a;
            const double ths = te + (0.17 * V + r.H_T[0]) / H;
            const double th1 = te + (ths - te) * na_a;
            const double th2 = te + na_b * std::exp(-t / tau) * (th0 - te);
            const double thy = te + (th2 - te) / na_b;
            const double R = (th1 - thy) * na_b / (ths - 19.0);
            // R below 1 means there is no heat-up phase: ta stays 0 and the end temperature thy is
            // used directly.
            const double ta = R < 1.0 ? 0.0 : std::log(R) * tau;
            const double thw = ta == 0.0 ? thy : th1 + (19.0 - ths) / na_b;
            q_na = (((19.0 - te) * t + (19.0 - ths) * ta) * H - C * na_a * (th0 - thw)) * Tage[m] /
                   1000.0;
        }
        // Losses are clipped at 0 after the set-back reduction, as the variant cuts reductions
        // that go beyond the losses.
        r.Q_l[m] = std::max(0.0, H * (19.0 - te) * 0.024 * Tage[m] - q_na);
        r.Q_i[m] = 5.0 * A_N * 0.024 * Tage[m];
        double phi = 0;
        for (int i = 0; i < 4; ++i) {
            // Window gain: irradiance times area, F_h 0.9 from TestPFenster, glass share 1 −
            // 30/100 = 0.7, and g.
            phi += I_Richtung[i][m] * A_Fenster[i] * 0.9 * (1.0 - Rahmen / 100.0) * g;
        }
        r.Q_s[m] = phi * 0.024 * Tage[m];
        const double gamma = (r.Q_i[m] + r.Q_s[m]) / r.Q_l[m];
        r.eta[m] = (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
        r.Q_h[m] = r.Q_l[m] - r.eta[m] * (r.Q_i[m] + r.Q_s[m]);
        // Only non-negative months enter the year, matching the variant's annual sum.
        if (r.Q_h[m] >= 0) {
            r.Q_hJahr += r.Q_h[m];
        }
    }
    // Heating-period balance with its own fixed factors, built on the H_T[1] and H_V[1] column.
    r.Q_hHP = 66.12 * (r.H_T[1] + r.H_V[1]) - (0.95 * 22.0 * A_N + qshp);
    return r;
}

// Relative tolerance of 1e-9, which turns absolute for |soll| below 1.
void Relativ(double ist, double soll, const char* was, int m = -1) {
    EXPECT_LE(std::fabs(ist - soll), 1e-9 * std::max(1.0, std::fabs(soll)))
        << was << " month " << m << ": " << ist << " against " << soll;
}

TEST(BilanzMonatsverfahren, SmallBuildingAgreesWithTheFormulasWithAndWithoutNightSetBack) {
    // Use 0 has the set-back model and use 2 has none, so the reference runs once with it and once
    // without.
    for (const int16_t nutzung : {int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(nutzung);
        auto p = KleinesHaus(nutzung);
        // Method 0 is the monthly method that Nachrechnen reproduces.
        ASSERT_EQ(p->WelchesVerfahren(), 0);
        TestBilanz(*p);
        const bool na = nutzung == 0;
        EXPECT_EQ(p->NachtabschaltungAktiv, na ? 1 : 0);
        const Referenz r = Nachrechnen(na);
        for (int i = 0; i < 2; ++i) {
            Relativ(p->H_T[i], r.H_T[i], "H_T", i);
            Relativ(p->H_V[i], r.H_V[i], "H_V", i);
        }
        Relativ(p->n, 0.28, "n");
        for (int m = 0; m < 12; ++m) {
            Relativ(p->Q_l[m], r.Q_l[m], "Q_l", m);
            Relativ(p->Q_i[m], r.Q_i[m], "Q_i", m);
            Relativ(p->Q_S[m], r.Q_s[m], "Q_S", m);
            Relativ(p->eta[m], r.eta[m], "eta", m);
            Relativ(p->Q_h[m], r.Q_h[m], "Q_h", m);
            if (na) {
                EXPECT_GT(p->Q_NA[m], 0.0) << m;
            }
        }
        Relativ(p->Q_h[12], r.Q_hJahr, "Q_h year");
        Relativ(p->Q_h[13], r.Q_hHP, "Q_h heating period");
        // 12.5 · A_N = 12.5 · 192 = 2400 for use 0, and nothing for use 2.
        Relativ(p->Q_W, na ? 12.5 * 0.32 * V_e : 0.0, "Q_W");
        Relativ(p->Q[0], p->Q_h[12] + p->Q_W, "Q monthly");
        Relativ(p->Q[1], p->Q_h[13] + p->Q_W, "Q heating period");
    }
}

TEST(BilanzMonatsverfahren, NightSetBackLowersTheDemand) {
    auto mit = KleinesHaus(0);
    auto ohne = KleinesHaus(0);
    TestBilanz(*mit);
    // Changing only the use after construction keeps every element equal, so the set-back is what
    // separates the two demands.
    ohne->Nutzung = 2; // no set-back model for this use
    TestBilanz(*ohne);
    EXPECT_LT(mit->Q_h[12], ohne->Q_h[12]);
    double summe = 0;
    for (int m = 0; m < 12; ++m) {
        summe += mit->Q_NA[m];
    }
    // Slot 12 of Q_NA holds the negative of the monthly sum.
    Relativ(mit->Q_NA[12], -summe, "Q_NA year");
}

TEST(BilanzMonatsverfahren, FirstPassCountsTheSystemWithoutHeatRecovery) {
    auto p = KleinesHaus(0);
    // With the flag set, the variant counts n = 0.6 without recovery; the second pass without the
    // flag brings back 0.28, so the order of the passes matters.
    TestBilanz(*p, true);
    Relativ(p->H_V[0], 0.34 * 0.6 * 0.8 * V_e, "H_V first pass");
    TestBilanz(*p, false);
    Relativ(p->H_V[0], 0.34 * 0.28 * 0.8 * V_e, "H_V second pass");
    // Heat returned: 0.4 · η · β · V · 0.34 · 0.024 · Σ (19 − θ_e) d over the winter months.
    double gt = 0;
    // Winter months: January to March and October to December.
    for (int m : {0, 1, 2, 9, 10, 11}) {
        gt += (19.0 - Aussen[m]) * Tage[m];
    }
    Relativ(p->Q_WRG, gt * 0.4 * 0.8 * 1.0 * 0.8 * V_e * 0.34 * 0.024, "Q_WRG");
}

TEST(BilanzMonatsverfahren, UtilisedSolarGainsOfElementsAddUpToTheVariant) {
    auto p = KleinesHaus(0);
    TestBilanz(*p);
    double fenster = 0, fassaden = 0;
    // The utilised gains of the windows and the sums of the facades must each add up to the
    // variant's annual slot.
    for (const TPFenster* f : *p->PFenster) {
        fenster += f->Q_S;
    }
    for (const TFassade* f : *p->Fassaden) {
        fassaden += f->Q_S;
    }
    Relativ(fenster, p->Q_S_genutzt[12], "windows");
    Relativ(fassaden, p->Q_S_genutzt[12], "facades");
}

TEST(BilanzMonatsverfahren, WithoutNormalInsideTemperaturesNothingIsGainedOrDemanded) {
    auto p = KleinesHaus(0);
    // Without normal inside temperatures the balance is skipped: A_N is marked −1, ventilation,
    // gains and demand stay 0, and the preset e_P of 1.3 must be reset to 0, while H_T is still
    // formed.
    p->NormaleInnentemperatur = 0;
    p->e_P[0] = p->e_P[1] = 1.3;
    TestBilanz(*p);
    EXPECT_EQ(p->A_N, -1.0);
    EXPECT_EQ(p->H_V[0], 0.0);
    EXPECT_EQ(p->H_V[1], 0.0);
    EXPECT_GT(p->H_T[0], 0.0);
    for (int m = 0; m < 14; ++m) {
        EXPECT_EQ(p->Q_i[m], 0.0);
        EXPECT_EQ(p->Q_h[m], 0.0);
    }
    EXPECT_EQ(p->Q_S[12], 0.0);
    EXPECT_EQ(p->Q_W, 0.0);
    EXPECT_EQ(p->Q[0], 0.0);
    EXPECT_EQ(p->e_P[0], 0.0);
    EXPECT_EQ(p->Q_P[0], 0.0);
    EXPECT_EQ(p->NachtabschaltungAktiv, 0);
}

} // namespace
