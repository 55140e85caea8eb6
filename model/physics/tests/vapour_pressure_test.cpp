// Saturation pressure, dew point, the vapour pressure curve of one period and the formula
// values of the condensation cases.
#include "aufbau.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A node list of n layers with the given s_d and saturation pressures at the faces, the end
// pressures of period col set.
struct TKnotenFixture {
    TEinfachBauteil e;
    TKnotenListe knoten;
    int n;

    TKnotenFixture(const std::vector<double>& sd, const std::vector<double>& ps, double p_i,
                   double p_e, int col = 0)
        : n(int(sd.size())) {
        std::vector<TSchichtAngabe> a(sd.size(), TSchichtAngabe{10, 1});
        AufbauSetzen(e, a);
        for (int i = 0; i < n; ++i) {
            e.Schicht(i)->s_d = sd[std::size_t(i)];
            knoten.Add(e.Schicht(i));
        }
        knoten.Add(&e.AussenKnoten);
        for (int i = 0; i <= n; ++i) {
            knoten[i]->p_s[col] = ps[std::size_t(i)];
            knoten[i]->m_W[col] = 9;
            knoten[i]->TauStatus[col] = 1;
        }
        knoten[0]->p[col] = p_i;
        knoten[n]->p[col] = p_e;
    }
    TSchicht& K(int i) { return *knoten[i]; }
};

constexpr double Z = 1.5e6;

} // namespace

TEST(Dampfdruck, SaturationPressureOverWaterAndIce) {
    struct Fall {
        double theta, p, toleranz;
    };
    const Fall faelle[] = {
        {20, 2338, 0.5},
        {0, 611, 0.5},
        {-10, 260, 0.5},
        {12, 1403.8, 0.05},
        {20, 288.68 * std::pow(1.298, 8.02), 1e-9},
        {-10, 4.689 * std::pow(1.386, 12.3), 1e-9},
        {-0.5, 4.689 * std::pow(1.481, 12.3), 1e-9}, // below 0: the ice constants
        {-200, 0, 0},                                // no value below the formula's range
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Saettigungsdruck(f.theta), f.p, f.toleranz) << f.theta;
    }
    // Over water at 20 °C the standard's table gives 2337 Pa.
    EXPECT_NEAR(Saettigungsdruck(20), 2337, 1.5);
}

TEST(Dampfdruck, DewPointTemperature) {
    EXPECT_NEAR(Taupunkttemperatur(0.5, 20), 9.25, 5e-3);
    EXPECT_NEAR(Taupunkttemperatur(0.8, 2), -0.97, 5e-3);
    EXPECT_NEAR(Taupunkttemperatur(0.8, -10), -12.49, 5e-3);
    // Round trip: the dew point's saturation pressure is the air's vapour pressure.
    for (double theta : {-5.0, 5.0, 12.0, 20.0, 25.0}) {
        for (double phi : {0.5, 0.7, 0.9}) {
            EXPECT_NEAR(Saettigungsdruck(Taupunkttemperatur(phi, theta)),
                        phi * Saettigungsdruck(theta), 1e-6)
                << theta << "/" << phi;
        }
    }
}

TEST(Dampfdruck, StraightLineWhereTheCurveStaysBelowSaturation) {
    TKnotenFixture f({1, 2, 3}, {3000, 3000, 3000, 3000}, 1200, 200);
    f.e.DampfdruckKurveBerechnen(f.knoten, f.n, 0, 1);
    EXPECT_NEAR(f.K(1).p[0], 200 + 5.0 / 6 * 1000, 1e-9);
    EXPECT_NEAR(f.K(2).p[0], 200 + 3.0 / 6 * 1000, 1e-9);
    const double g = 1000 / 6.0 / Z;
    EXPECT_NEAR(f.K(0).g_aus[0], g, 1e-15);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(f.K(i).g_ein[0], g, 1e-15) << i;
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(f.K(i).g_aus[0], g, 1e-15) << i;
    }
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(f.K(i).m_W[0], 0);
        EXPECT_EQ(f.K(i).TauStatus[0], 0);
    }
}

TEST(Dampfdruck, CurveIsClippedAndCorrectedToTheTangent) {
    struct Fall {
        const char* name;
        std::vector<double> ps;
        double p_i, p_e;
        std::vector<double> p; // interior faces afterwards
        int kondensation;      // the face where more arrives than leaves
    };
    const std::vector<Fall> faelle = {
        // Outwards: face 2 clipped to 300, face 1 then lies on the line from 1200 to 300.
        {"outwards", {1200, 1100, 300, 200}, 1200, 200, {750, 300}, 2},
        // Inwards: the mirror image.
        {"inwards", {200, 300, 1100, 1200}, 200, 1200, {300, 750}, 1},
    };
    for (const Fall& f : faelle) {
        TKnotenFixture x({1, 1, 1}, f.ps, f.p_i, f.p_e);
        x.e.DampfdruckKurveBerechnen(x.knoten, 3, 0, 1);
        for (int i = 1; i < 3; ++i) {
            EXPECT_NEAR(x.K(i).p[0], f.p[std::size_t(i - 1)], 1e-9) << f.name << " face " << i;
            EXPECT_LE(x.K(i).p[0], x.K(i).p_s[0] + 1e-9) << f.name;
        }
        // Flows: computed here from the pressures; they balance except at the condensation face.
        for (int i = 1; i < 3; ++i) {
            const double ein = (x.K(i - 1).p[0] - x.K(i).p[0]) / Z;
            const double aus = (x.K(i).p[0] - x.K(i + 1).p[0]) / Z;
            EXPECT_NEAR(x.K(i).g_ein[0], ein, 1e-15) << f.name;
            EXPECT_NEAR(x.K(i).g_aus[0], aus, 1e-15) << f.name;
            if (i == f.kondensation) {
                EXPECT_GT(x.K(i).g_ein[0], x.K(i).g_aus[0] + 6.7e-11) << f.name;
            } else {
                EXPECT_NEAR(x.K(i).g_ein[0], x.K(i).g_aus[0], 6.7e-11) << f.name;
            }
        }
    }
}

TEST(Dampfdruck, VapourTightOuterLayer) {
    TKnotenFixture x({0.1, 100}, {2100, 300, 200}, 1169, 208);
    x.e.DampfdruckKurveBerechnen(x.knoten, 2, 0, 1);
    EXPECT_EQ(x.K(1).p[0], 300);
    EXPECT_GT(x.K(1).g_ein[0], x.K(1).g_aus[0]);
}

TEST(Dampfdruck, SpecialCasesOfTheCurve) {
    // Total s_d 0: only the condensate and the marks are cleared.
    TKnotenFixture a({0, 0}, {2000, 2000, 2000}, 1200, 200);
    a.K(1).p[0] = 777;
    a.K(1).g_ein[0] = 5;
    a.e.DampfdruckKurveBerechnen(a.knoten, 2, 0, 1);
    EXPECT_EQ(a.K(1).p[0], 777);
    EXPECT_EQ(a.K(1).g_ein[0], 5);
    EXPECT_EQ(a.K(1).m_W[0], 0);
    EXPECT_EQ(a.K(2).TauStatus[0], 0);

    // Evaporation period without the saturation flag: the straight line stands above p_s.
    TKnotenFixture b({1, 1}, {1403, 500, 1403}, 1000, 1000, 1);
    b.e.DampfdruckKurveBerechnen(b.knoten, 2, 1, 0);
    EXPECT_EQ(b.K(1).p[1], 1000);
    // With it the curve is held at p_s.
    TKnotenFixture c({1, 1}, {1403, 500, 1403}, 1000, 1000, 1);
    c.e.DampfdruckKurveBerechnen(c.knoten, 2, 1, 1);
    EXPECT_EQ(c.K(1).p[1], 500);

    // A first layer without s_d: the flow leaving face 0 runs to the first face behind a
    // positive s_d.
    TKnotenFixture d({0, 2, 2}, {3000, 3000, 3000, 3000}, 1200, 200);
    d.e.DampfdruckKurveBerechnen(d.knoten, 3, 0, 1);
    EXPECT_NEAR(d.K(1).p[0], 1200, 1e-9);
    EXPECT_NEAR(d.K(0).g_aus[0], (1200 - d.K(2).p[0]) / (Z * 2), 1e-15);
    EXPECT_NEAR(d.K(0).g_aus[0], 1000 / 4.0 / Z, 1e-15);
}

TEST(Dampfdruck, DewPointOutputOfTheCondensationCases) {
    TEinfachBauteil e;
    AufbauSetzen(e, std::vector<TSchichtAngabe>(6, TSchichtAngabe{10, 1}));
    TKnotenListe knoten;
    for (int i = 0; i < 6; ++i) {
        TSchicht* s = e.Schicht(i);
        s->s_d = 1;
        s->s_dBisAussen = 6 - i;
        s->s_dTauebene = 6 - i;
        s->g_ein[0] = 0.001 * i;
        s->g_aus[0] = 0.0005 * i;
        s->m_W[0] = 0.01 * i;
        knoten.Add(s);
    }
    knoten.Add(&e.AussenKnoten);
    e.s_dSumme = 6;

    // One zone over faces 2 to 4.
    e.Schicht(2)->TauStatus[0] = 1;
    e.Schicht(3)->TauStatus[0] = -1;
    e.Schicht(4)->TauStatus[0] = -1;
    e.Schicht(2)->s_dTauebene = 3;
    e.Diffusion.AnzahlTauebenen[0] = 1;
    e.Diffusion.ErsteTauebene[0] = 2;
    e.Diffusion.LetzteTauebene[0] = 2;
    TKlima k;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 5);
    EXPECT_EQ(e.Taupunkt.ErsteFlaeche[0], 2);
    EXPECT_EQ(e.Taupunkt.LetzteFlaeche[0], 4);
    EXPECT_EQ(e.Taupunkt.Art[0], 2);
    EXPECT_EQ(e.Taupunkt.g_aus_T[0], 0.002);
    EXPECT_EQ(e.Taupunkt.g_ein_T[0], 0.002);
    EXPECT_NEAR(e.Taupunkt.Z_i[0], 1.5 * 2, 1e-12);
    EXPECT_NEAR(e.Taupunkt.Z_e[0], 1.5 * 2, 1e-12);
    EXPECT_NEAR(e.Taupunkt.Z_iMitte[0], 1.5 * 3, 1e-12);
    EXPECT_NEAR(e.Taupunkt.Z_eMitte[0], 1.5 * 3, 1e-12);
    EXPECT_EQ(knoten.GetItemsInContainer(), 7); // the copy shared the nodes

    // Two single planes at 1 and 4.
    e.Schicht(2)->TauStatus[0] = 0;
    e.Schicht(3)->TauStatus[0] = 0;
    e.Schicht(1)->TauStatus[0] = 1;
    e.Schicht(4)->TauStatus[0] = 1;
    e.Schicht(4)->t_V_innen = 0;
    e.Schicht(1)->t_V_aussen = 12;
    e.Diffusion.AnzahlTauebenen[0] = 2;
    e.Diffusion.ErsteTauebene[0] = 1;
    e.Diffusion.LetzteTauebene[0] = 4;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 4);
    EXPECT_EQ(e.Taupunkt.ErsteFlaeche[1], 4);
    EXPECT_EQ(e.Taupunkt.LetzteFlaeche[1], 4);
    EXPECT_EQ(e.Taupunkt.Art[0], 1);
    EXPECT_EQ(e.Taupunkt.m_W_T[1], 0.04);
    EXPECT_NEAR(e.Taupunkt.Z_zwischen, 1.5 * 6 - 1.5 * 1 - 1.5 * 2, 1e-12);
    EXPECT_EQ(e.Taupunkt.ZweiTaupunkteFall, 2);

    // A zone and a plane; then three planes; then condensate in the evaporation period.
    e.Schicht(5)->TauStatus[0] = -1;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 7);
    e.Diffusion.AnzahlTauebenen[0] = 3;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 6);
    EXPECT_EQ(e.Taupunkt.ErsteFlaeche[0], -1);
    EXPECT_EQ(e.Taupunkt.Z_i[0], 0);
    e.TauwasserInVerdunstung = 1;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 6);
    e.TaupunktAusgabeAktualisieren(knoten, k, 1);
    EXPECT_EQ(e.Taupunkt.Fall, 1);
    e.Diffusion.AnzahlTauebenen[0] = 0;
    e.TaupunktAusgabeAktualisieren(knoten, k, 0);
    EXPECT_EQ(e.Taupunkt.Fall, 2);
}
