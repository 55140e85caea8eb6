// The moisture proof's decisions around the Glaser steps: when it does not calculate, air
// layers, the insulation layer's µ rule, surface condensate and the evaporation switch.
#include "aufbau.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Group code of an air layer; the same 9 marks the air layer in
// NoCalculationLeavesTheProofFulfilled.
constexpr int16_t Luft = 9;

// The caller must set the layers with AufbauSetzen first. The helper then runs the U-value, the
// temperatures and the proof in that order.
void Rechnen(TEinfachBauteil& e, const TKlima& k, double R_si = 0.13, double R_se = 0.04,
             int verdunstung = 0) {
    e.k_wertBerechnen(R_si, R_se, 0, 0, 0, false);
    e.TemperaturSchichten(k, R_si, R_se, 0);
    e.FeuchteBerechnen(k, R_si, verdunstung);
}

// Inside insulation with a plane at face 2.
const std::vector<TSchichtAngabe> InnenDaemmung = {
    {12.5, 0.25, 900, 80}, {40, 0.04, 30, 1}, {175, 0.99, 1800, 10}, {15, 0.87, 1800, 15}};

} // namespace

// DiffusionsnachweisArt 1 or 2, or group 10 to 13 on the entry at index 2, skips the Glaser steps
// but still counts the proof as fulfilled. Groups 9 and 4 still compute InnenDaemmung's single
// plane (case 3).
TEST(GlaserBerechnung, NoCalculationLeavesTheProofFulfilled) {
    struct Fall {
        const char* name;
        int16_t art;    // DiffusionsnachweisArt
        int16_t gruppe; // group of layer 1
        bool rechnet;
    };
    const Fall faelle[] = {
        {"proof by the standard's rule", 1, 4, false},
        {"proof not carried out", 2, 4, false},
        {"ceiling element", 0, 10, false},
        {"roller-shutter box", 0, 11, false},
        {"other construction", 0, 12, false},
        {"transparent insulation", 0, 13, false},
        {"air layer", 0, 9, true},
        {"plain material", 0, 4, true},
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        std::vector<TSchichtAngabe> a = InnenDaemmung;
        a[2].gruppe = f.gruppe;
        AufbauSetzen(e, a);
        TKlima k;
        k.DiffusionsnachweisArt = f.art;
        Rechnen(e, k);
        SCOPED_TRACE(f.name);
        EXPECT_EQ(e.FeuchteschutzErfuellt, 1);
        if (f.rechnet) {
            EXPECT_EQ(e.Taupunkt.Fall, 3);
            EXPECT_GT(e.Diffusion.m_W_T, 0);
        } else {
            // Without a calculation the case code is 0 and the masses come back as -2000 and
            // -1000, not zero. The vapour pressures of all four layers in both periods, and of the
            // outside node, stay 0.
            EXPECT_EQ(e.Taupunkt.Fall, 0);
            EXPECT_EQ(e.Diffusion.m_W_T, -2000.0);
            EXPECT_EQ(e.Diffusion.m_V, -1000.0);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(e.Schicht(i)->p[0], 0);
                EXPECT_EQ(e.Schicht(i)->p[1], 0);
            }
            EXPECT_EQ(e.AussenKnoten.p[0], 0);
        }
    }
}

// Without layers the proof gives case 2, with the largest surface humidities taken against
// saturation at 20 °C, e.g. p_s(17)/p_s(20). A section flagged OhneSchichten with only a U-value
// gives case 0 and no surface condensate.
TEST(GlaserBerechnung, SectionsWithoutLayers) {
    TEinfachBauteil leer;
    TKlima k;
    leer.Theta_si = 17;
    leer.Theta_Ecke = 14;
    leer.FeuchteBerechnen(k, 0.13, 0);
    EXPECT_EQ(leer.Taupunkt.Fall, 2);
    EXPECT_EQ(leer.FeuchteschutzErfuellt, 1);
    EXPECT_NEAR(leer.Phi_maxOberflaeche, Saettigungsdruck(17) / Saettigungsdruck(20), 1e-15);
    EXPECT_NEAR(leer.Phi_maxEcke, Saettigungsdruck(14) / Saettigungsdruck(20), 1e-15);

    TEinfachBauteil direkt;
    direkt.OhneSchichten = 1;
    direkt.U = 3;
    direkt.FeuchteBerechnen(k, 0.13, 0);
    EXPECT_EQ(direkt.Taupunkt.Fall, 0);
    EXPECT_EQ(direkt.FeuchteschutzErfuellt, 1);
    EXPECT_EQ(direkt.Diffusion.OberflaechenTauwasser, 0);
}

// From the air layer (group Luft, sixth field 3) outward, layers 3 and 4 get s_d 0 and take the
// outside node's pressures. So s_dSumme is only 15·10 + 175·10 + 100·1 mm = 0.15 + 1.75 + 0.1 m,
// though AnzahlSchichtenGlaser still counts all 5 layers.
TEST(GlaserBerechnung, StronglyVentilatedAirLayerEndsTheCalculation) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7, 1400, 10},
                     {175, 0.99, 1800, 10},
                     {100, 0.04, 30, 1},
                     {40, 400, 1, 1, Luft, 3},
                     {24, 0.13, 500, 50}});
    TKlima k;
    Rechnen(e, k, 0.13, 0.13);
    EXPECT_EQ(e.AnzahlSchichtenGlaser(), 5);
    EXPECT_NEAR(e.s_dSumme, 0.15 + 1.75 + 0.1, 1e-12);
    for (int i : {3, 4}) {
        EXPECT_EQ(e.Schicht(i)->s_d, 0) << i;
        EXPECT_EQ(e.Schicht(i)->s_dBisAussen, 0) << i;
        EXPECT_EQ(e.Schicht(i)->p[0], e.AussenKnoten.p[0]) << i;
        EXPECT_EQ(e.Schicht(i)->p_s[1], e.AussenKnoten.p_s[1]) << i;
    }
    EXPECT_EQ(e.Taupunkt.Fall, 2);
    EXPECT_EQ(e.FeuchteschutzErfuellt, 1);
}

// The insulation layer is the first one with λ below 0.1 and R above 0.25 m²K/W, and only the
// layers after it use muMax and muObererWert 1. A λ of 0 counts; 100 mm at 0.04 gives R 2.5, while
// 5 mm gives R 0.125 and does not.
TEST(GlaserBerechnung, UpperMuOnlyBeyondTheInsulationLayer) {
    struct Fall {
        const char* name;
        std::vector<TSchichtAngabe> schichten;
        std::vector<int16_t> oben;
    };
    const std::vector<Fall> faelle = {
        {"no insulation", {{175, 0.99, 1800, 5, 4, 1, 10}, {15, 0.7, 1400, 10, 4, 1, 20}}, {0, 0}},
        {"insulation as layer 1",
         {{15, 0.7, 1400, 10, 4, 1, 20},
          {100, 0.04, 30, 1, 4, 1, 2},
          {15, 0.7, 1400, 10, 4, 1, 20}},
         {0, 0, 1}},
        {"a layer with lambda 0 counts as insulation",
         {{15, 0.7, 1400, 10, 4, 1, 20}, {1, 0.0, 0, 1, 4, 1, 2}, {15, 0.7, 1400, 10, 4, 1, 20}},
         {0, 0, 1}},
        {"thin insulation below R 0.25 does not count",
         {{15, 0.7, 1400, 10, 4, 1, 20}, {5, 0.04, 30, 1, 4, 1, 2}, {15, 0.7, 1400, 10, 4, 1, 20}},
         {0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, f.schichten);
        TKlima k;
        // The U-value would raise a λ of 0 to 1e-6: compute the proof on the layers as they are.
        e.U = 0.5;
        e.FeuchteBerechnen(k, 0.13, 0);
        SCOPED_TRACE(f.name);
        double summe = 0;
        for (int i = 0; i < e.AnzahlSchichten(); ++i) {
            const TSchicht& s = *e.Schicht(i);
            EXPECT_EQ(s.muObererWert, f.oben[std::size_t(i)]) << i;
            EXPECT_EQ(s.mu, f.oben[std::size_t(i)] ? s.muMax : s.muMin) << i;
            EXPECT_NEAR(s.s_d, 0.001 * s.Dicke * s.mu, 1e-15) << i;
            summe += s.s_d;
        }
        EXPECT_NEAR(e.s_dSumme, summe, 1e-15);
        // The first layer's s_dBisAussen runs from the inner face to the outside, hence it equals
        // the whole sum.
        EXPECT_NEAR(e.Schicht(0)->s_dBisAussen, summe, 1e-15);
    }

    // s_d entered directly.
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7, 1400, 10}, {100, 0.04, 30, 1}});
    // With s_dDirekt set, the entered s_dWert replaces d·µ, which would be 100 mm·1 = 0.1 m here.
    e.Schicht(1)->s_dDirekt = 1;
    e.Schicht(1)->s_dWert = 2.5;
    TKlima k;
    Rechnen(e, k);
    EXPECT_EQ(e.Schicht(1)->s_d, 2.5);
    EXPECT_NEAR(e.s_dSumme, 0.15 + 2.5, 1e-15);
}

// The largest U without surface condensate is (20 °C minus the dew point of 20 °C/50 %) / R_si /
// 30 K, where 30 K is 20 °C inside minus −10 °C outside. A U above it flags surface condensate and
// fails the proof.
TEST(GlaserBerechnung, SurfaceCondensate) {
    struct Fall {
        double R_si;
        double d; // mm of masonry
        double Umax;
        bool tauwasser;
    };
    const double tau = 20 - Taupunkttemperatur(0.5, 20);
    // With R_si 0, U_maxOberflaeche is -1 and no surface condensate is flagged.
    const Fall faelle[] = {
        {0.13, 300, tau / 0.13 / 30, false},
        {0.13, 10, tau / 0.13 / 30, true},  // U about 4.2
        {0.25, 100, tau / 0.25 / 30, true}, // U about 2.3 against 1.43
        {0.0, 10, -1.0, false},
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, {{f.d, 0.99, 1800, 10}});
        TKlima k;
        Rechnen(e, k, f.R_si, 0.04);
        EXPECT_NEAR(e.Diffusion.U_maxOberflaeche, f.Umax, 1e-12) << f.d;
        EXPECT_EQ(e.Diffusion.OberflaechenTauwasser != 0, f.tauwasser) << f.d;
        EXPECT_EQ(e.FeuchteschutzErfuellt != 0, !f.tauwasser) << f.d;
    }
    TEinfachBauteil e;
    AufbauSetzen(e, {{10, 0.99, 1800, 10}});
    TKlima warm;
    // An outside temperature equal to the inside 20 °C leaves no temperature difference, and the
    // limit comes back as -1.
    warm.Theta_e_T = 20;
    Rechnen(e, warm);
    EXPECT_EQ(e.Diffusion.U_maxOberflaeche, -1.0);
}

TEST(GlaserBerechnung, CondensateLeftAfterTheFirstPhaseWhenItIsCounted) {
    // Two planes, the inner one drying first: with the switch the plane still wet after the
    // first phase counts as condensate in the evaporation period.
    const std::vector<TSchichtAngabe> zwei = {{15, 0.7, 1400, 100},
                                              {60, 0.04, 30, 1},
                                              {200, 2.1, 2400, 80},
                                              {60, 0.04, 30, 1},
                                              {2, 0.2, 1000, 20000}};
    TKlima k;
    TEinfachBauteil ohne, mit;
    AufbauSetzen(ohne, zwei);
    AufbauSetzen(mit, zwei);
    Rechnen(ohne, k, 0.13, 0.04, 0);
    Rechnen(mit, k, 0.13, 0.04, 1);
    EXPECT_EQ(ohne.TauwasserInVerdunstung, 0);
    EXPECT_EQ(ohne.Taupunkt.Fall, 4);
    EXPECT_EQ(mit.TauwasserInVerdunstung, 1);
    // Switch 1 sets TauwasserInVerdunstung and turns case 4 into 1, while the evaporated mass and
    // the verdict stay as without it.
    EXPECT_EQ(mit.Taupunkt.Fall, 1);
    EXPECT_NEAR(mit.Diffusion.m_V, ohne.Diffusion.m_V, 1e-12);
    EXPECT_EQ(mit.FeuchteschutzErfuellt, ohne.FeuchteschutzErfuellt);

    // A later run that does not calculate leaves no flag of the earlier one behind.
    k.DiffusionsnachweisArt = 1;
    // Rerunning the same section with DiffusionsnachweisArt 1 must clear both the flag and the
    // case code of the earlier run.
    Rechnen(mit, k, 0.13, 0.04, 1);
    EXPECT_EQ(mit.TauwasserInVerdunstung, 0);
    EXPECT_EQ(mit.Taupunkt.Fall, 0);
}

TEST(GlaserBerechnung, RepeatedCalculationGivesTheSameResult) {
    TEinfachBauteil e;
    AufbauSetzen(e, InnenDaemmung);
    TKlima k;
    Rechnen(e, k);
    // The copy keeps the first run's results. Exact equality after the second run shows that the
    // earlier masses and pressures do not feed into the next run.
    TEinfachBauteil vorher(e);
    Rechnen(e, k);
    EXPECT_EQ(e.Diffusion.m_W_T, vorher.Diffusion.m_W_T);
    EXPECT_EQ(e.Diffusion.m_V, vorher.Diffusion.m_V);
    EXPECT_EQ(e.Taupunkt.Fall, vorher.Taupunkt.Fall);
    for (int i = 0; i < e.AnzahlSchichten(); ++i) {
        EXPECT_EQ(e.Schicht(i)->p[0], vorher.Schicht(i)->p[0]);
        EXPECT_EQ(e.Schicht(i)->m_W[0], vorher.Schicht(i)->m_W[0]);
    }
}

TEST(GlaserBerechnung, VerdictsOnTheMasses) {
    struct Fall {
        double m_W_T, m_V;
        int16_t reduziert;
        bool zuKlein, zuGross;
    };
    const Fall faelle[] = {
        {0.0004, 0, 0, false, false},      // too little condensate to judge
        {0.0006, 0, 0, true, false},       //
        {0.1234, 0.1226, 0, false, false}, // equal to 3 decimals
        {0.1236, 0.1234, 0, true, false},  //
        {1.0, 2, 0, false, false},         // the limit itself is allowed
        {1.2, 5, 0, false, true},          //
        {0.6, 1, 1, false, true},          // reduced limit
        {0.5, 0.4, 1, true, false},        //
    };
    for (const Fall& f : faelle) {
        TDiffusion d;
        d.m_W_T = f.m_W_T;
        d.m_V = f.m_V;
        TauwasserUrteilen(d, f.reduziert);
        EXPECT_EQ(d.VerdunstungZuKlein != 0, f.zuKlein) << f.m_W_T << "/" << f.m_V;
        EXPECT_EQ(d.TauwasserZuGross != 0, f.zuGross) << f.m_W_T << "/" << f.m_V;
    }
}
