// Phases of the evaporation period on node lists set up by hand: rates of planes and zones,
// drying times, planes carried into the next phase under the index of their true node.
#include "aufbau.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double Z = 1.5e6;

// n layers of s_d 1 m; every face at 12 °C in the evaporation period, the ends at the
// standard evaporation climate's vapour pressure.
struct TVerdunstung {
    TEinfachBauteil e;
    TKnotenListe knoten;
    TDiffusion d;
    int n;
    double psw = Saettigungsdruck(12);
    double pv = 0.7 * Saettigungsdruck(12);

    explicit TVerdunstung(int anzahl) : n(anzahl) {
        AufbauSetzen(e, std::vector<TSchichtAngabe>(std::size_t(n), TSchichtAngabe{10, 1}));
        for (int i = 0; i < n; ++i) {
            knoten.Add(e.Schicht(i));
        }
        knoten.Add(&e.AussenKnoten);
        for (int i = 0; i <= n; ++i) {
            TSchicht& s = K(i);
            s.s_d = i < n ? 1 : 0;
            s.s_dBisAussen = n - i;
            s.s_dTauebene = n - i;
            s.Theta[1] = 12;
            s.p_s[1] = psw;
            s.m_W[0] = 0;
        }
        K(0).p[1] = pv;
        K(n).p[1] = pv;
        d.m_V = 0;
    }
    TSchicht& K(int i) { return *knoten[i]; }
    void Ebene(int i, double masse) {
        K(i).TauStatus[0] = 1;
        K(i).m_W[0] = masse;
    }
    void Zone(int von, int bis, double masse) {
        Ebene(von, masse);
        for (int i = von + 1; i <= bis; ++i) {
            K(i).TauStatus[0] = -1;
        }
        K(von).s_dTauebene = (K(von).s_dBisAussen + K(bis).s_dBisAussen) / 2;
    }
    void Ebenen(int anzahl, int erste, int letzte) {
        d.AnzahlTauebenen[0] = int16_t(anzahl);
        d.ErsteTauebene[0] = int16_t(erste);
        d.LetzteTauebene[0] = int16_t(letzte);
    }
};

} // namespace

TEST(GlaserVerdunstung, ZoneWhoseMiddleFallsOnANode) {
    TVerdunstung v(4);
    v.Zone(1, 3, 0.2); // middle at s_d 2, exactly node 2
    v.Ebenen(1, 1, 1);
    double t = 2160;
    v.e.VerdunstungBerechnen(v.knoten, v.d, t, 4, 1);
    const double r = (v.psw - v.pv) / (Z * 2) * 2;
    EXPECT_NEAR(v.d.m_V, r * 2160, 1e-12);
    EXPECT_NEAR(v.K(1).m_V, r * 2160, 1e-12);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(v.d.AnzahlTauebenen[1], 0);
    EXPECT_EQ(v.K(1).t_V_innen, 2160);
    EXPECT_NEAR(v.K(1).g_aus[1], (v.psw - v.pv) / (Z * 2), 1e-15);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.K(i).s_d, 1) << i;
    }
}

TEST(GlaserVerdunstung, ZoneWithAVirtualMiddleNode) {
    TVerdunstung v(4);
    v.Zone(1, 2, 0.2); // middle at s_d 2.5, inside layer 1
    v.Ebenen(1, 1, 1);
    double t = 2160;
    v.e.VerdunstungBerechnen(v.knoten, v.d, t, 4, 1);
    const double r = (v.psw - v.pv) / Z * (1 / 1.5 + 1 / 2.5);
    EXPECT_NEAR(v.d.m_V, r * 2160, 1e-12);
    EXPECT_EQ(v.K(1).s_d, 1); // the split layer is whole again
    EXPECT_EQ(t, 0);
}

TEST(GlaserVerdunstung, PlaneThatDoesNotEvaporateStaysWet) {
    TVerdunstung v(3);
    v.Ebene(2, 0.5);
    v.Ebenen(1, 2, 2);
    v.K(2).p_s[1] = 900; // colder than the air on both sides
    double t = 2160;
    v.e.VerdunstungBerechnen(v.knoten, v.d, t, 3, 1);
    const double r = (900 - v.pv) / (Z * 2) + (900 - v.pv) / Z;
    ASSERT_LT(r, 0);
    EXPECT_EQ(t, 0);
    EXPECT_NEAR(v.d.m_V, r * 2160, 1e-12);
    EXPECT_NEAR(v.K(2).m_W[1], 0.5 - r * 2160, 1e-12);
    EXPECT_EQ(v.d.AnzahlTauebenen[1], 1);
    EXPECT_EQ(v.d.ErsteTauebene[1], 2);
    EXPECT_EQ(v.d.LetzteTauebene[1], 2);
    EXPECT_EQ(v.K(2).TauStatus[1], 1);
}

TEST(GlaserVerdunstung, TwoPlanesDryingAtTheSameTime) {
    TVerdunstung v(4);
    v.Ebene(1, 0.1);
    v.Ebene(3, 0.1);
    v.Ebenen(2, 1, 3);
    double t = 2160;
    v.e.VerdunstungBerechnen(v.knoten, v.d, t, 4, 1);
    const double r = (v.psw - v.pv) / Z;
    const double t1 = 0.1 / r;
    ASSERT_LT(t1, 2160);
    EXPECT_NEAR(v.d.m_V, 2 * r * t1 + r * (2160 - t1), 1e-12);
    EXPECT_EQ(v.d.AnzahlTauebenen[1], 0);
    EXPECT_EQ(t, 0);
    EXPECT_NEAR(v.K(1).t_V_innen, 2160, 1e-9);
    EXPECT_NEAR(v.K(3).t_V_aussen, t1, 1e-9);
}

TEST(GlaserVerdunstung, PlanesOfTheNextPhaseAreTheirTrueNodes) {
    struct Fall {
        int saettigung;
        int anzahl, erste, letzte;
        bool neueEbene;
    };
    const Fall faelle[] = {{1, 3, 1, 5, true}, {0, 2, 1, 3, false}};
    for (const Fall& f : faelle) {
        // A plane at node 1 and a zone over nodes 3 and 4 (middle inside layer 3); behind the
        // zone a cold face 5 with humid air outside, so that condensate forms there.
        TVerdunstung v(6);
        v.Ebene(1, 10);
        v.Zone(3, 4, 10);
        v.Ebenen(2, 1, 3);
        v.K(5).p_s[1] = 500;
        v.K(6).p_s[1] = 1500;
        v.K(6).p[1] = 1400;
        double t = 2160;
        v.e.TauwasserInVerdunstung = 0;
        v.e.VerdunstungBerechnen(v.knoten, v.d, t, 6, f.saettigung);
        SCOPED_TRACE(f.saettigung);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(v.d.AnzahlTauebenen[1], f.anzahl);
        EXPECT_EQ(v.d.ErsteTauebene[1], f.erste);
        EXPECT_EQ(v.d.LetzteTauebene[1], f.letzte);
        // Every plane handed on is a marked node holding condensate.
        for (int i : {int(v.d.ErsteTauebene[1]), int(v.d.LetzteTauebene[1])}) {
            EXPECT_NE(v.K(i).TauStatus[1], 0) << i;
            EXPECT_GT(v.K(i).m_W[1], 0) << i;
        }
        EXPECT_EQ(v.K(4).TauStatus[1], 0);
        EXPECT_EQ(v.K(5).TauStatus[1] == 1, f.neueEbene);
        EXPECT_EQ(v.K(5).m_W[1] > 1e-5, f.neueEbene);
        EXPECT_EQ(v.e.TauwasserInVerdunstung == 1, f.neueEbene);
        EXPECT_EQ(v.K(3).s_d, 1);
    }
}

TEST(GlaserVerdunstung, CondensationPlanesAndMassesOfOnePeriod) {
    // Faces 2, 3 and 4 on a convex stretch of the saturation pressure: one zone; face 6 apart.
    TVerdunstung v(8);
    const double ps[9] = {3000, 3000, 700, 500, 350, 3000, 250, 3000, 3000};
    for (int i = 0; i <= 8; ++i) {
        v.K(i).p_s[0] = ps[i];
    }
    v.K(0).p[0] = 1200;
    v.K(8).p[0] = 200;
    TDiffusion d;
    v.e.TaupunkteBerechnen(v.knoten, 8, d, 0, 1);
    EXPECT_EQ(d.AnzahlTauebenen[0], 2);
    EXPECT_EQ(d.ErsteTauebene[0], 2);
    EXPECT_EQ(d.LetzteTauebene[0], 6);
    const int16_t status[9] = {0, 0, 1, -1, -1, 0, 1, 0, 0};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(v.K(i).TauStatus[0], status[i]) << i;
    }
    EXPECT_EQ(v.K(2).s_dTauebene, (6 + 4) / 2.0);
    EXPECT_EQ(v.K(6).s_dTauebene, 2);
    v.e.TauwasserBerechnen(v.knoten, 1440, 8, 0);
    // Flows of the taut string, computed here: 1200 -> 700 over 2 m, then 700, 500, 350,
    // then to 250 over 2 m and to 200 over 2 m.
    const double g[] = {500 / (Z * 2), 200 / Z, 150 / Z, 100 / (Z * 2), 50 / (Z * 2)};
    EXPECT_NEAR(v.K(2).m_W[0], 1440 * (g[0] - g[1]), 1e-12);
    EXPECT_NEAR(v.K(3).m_W[0], 1440 * (g[1] - g[2]), 1e-12);
    EXPECT_NEAR(v.K(4).m_W[0], 1440 * (g[2] - g[3]), 1e-12);
    EXPECT_NEAR(v.K(6).m_W[0], 1440 * (g[3] - g[4]), 1e-12);
    EXPECT_EQ(v.K(5).m_W[0], 0);
    EXPECT_NEAR(v.K(5).p[0], 300, 1e-9);

    // One layer: no interior face.
    TVerdunstung w(1);
    w.K(0).p[0] = 1200;
    w.K(1).p[0] = 200;
    w.K(0).p_s[0] = w.K(1).p_s[0] = 3000;
    TDiffusion d1;
    w.e.TaupunkteBerechnen(w.knoten, 1, d1, 0, 1);
    EXPECT_EQ(d1.AnzahlTauebenen[0], 0);
    EXPECT_EQ(d1.ErsteTauebene[0], -1);
    EXPECT_EQ(d1.LetzteTauebene[0], -1);
}
