// Temperatures at the layer faces of a section for the moisture periods and the winter and
// summer profiles.
#include "aufbau.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Group and kind codes of the air-layer entry used in the ventilated build-up below.
constexpr int16_t Luft = 9;
constexpr int16_t StarkBelueftet = 3;

// One layer of R 2.5: U = 1/2.67 with R_si 0.13 and R_se 0.04.
void EineSchicht(TEinfachBauteil& e) {
    AufbauSetzen(e, {{100, 0.04}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
}

} // namespace

// The 30 K across the section come from the default climate, 20 inside and -10 outside: θ_si = 20
// - 0.13 × 11.236 = 18.54 and the outer node -10 + 0.04 × 11.236 = -9.55.
TEST(Temperaturverlauf, WorkedValuesOfTheStandardClimate) {
    TEinfachBauteil e;
    EineSchicht(e);
    TKlima k;
    e.TemperaturSchichten(k, 0.13, 0.04, 0);
    const double q_T = 30 / 2.67;
    EXPECT_NEAR(q_T, 11.236, 5e-4);
    EXPECT_NEAR(e.Theta_si, 18.54, 5e-3);
    EXPECT_NEAR(e.Schicht(0)->Theta[0], 20 - 0.13 * q_T, 1e-12);
    EXPECT_NEAR(e.AussenKnoten.Theta[0], -9.55, 5e-3);
    EXPECT_NEAR(e.Theta_Ecke, 15.95, 5e-3); // Schild et al.: R' = 2.89
    EXPECT_NEAR(e.Theta_Ecke, 20 - 30 / 2.89 * 0.39, 1e-12);

    // Setting Eckformel to 0 changes only the corner formula: 20 - 0.27 × 11.236 = 16.97.
    k.Eckformel = 0; // Weber
    e.TemperaturSchichten(k, 0.13, 0.04, 0);
    EXPECT_NEAR(e.Theta_Ecke, 16.97, 5e-3);
    EXPECT_NEAR(e.Theta_Ecke, 20 - 0.27 * 30 / 2.67, 1e-12);

    // Evaporation period with the entered outer surface temperature 12 °C and 12 °C inside:
    // no flux. Entered 20 °C: the flux runs inwards and the outer node is exactly 20.
    EXPECT_NEAR(e.Schicht(0)->Theta[1], 12, 1e-12);
    k.Theta_se_V = 20;
    e.TemperaturSchichten(k, 0.13, 0.04, 0);
    EXPECT_EQ(e.AussenKnoten.Theta[1], 20);
    // The entered outer surface temperature takes the place of the outside air, so R_se drops out
    // of the resistance that sets the flux: 12 + 0.13 × 8 / 2.63 ≈ 12.40.
    const double K = 1 / (2.67 - 0.04);
    EXPECT_NEAR(e.Schicht(0)->Theta[1], 12 - 0.13 * (12 - 20) * K, 1e-12);
    EXPECT_GT(e.Schicht(0)->Theta[1], 12);

    // Computed outer surface temperature.
    k.Theta_se_V_Berechnen = 1;
    // With the switch on, the outer surface is computed from the air at 2 °C: 12 inside gives 10
    // K, so the node sits 0.04 × 10 / 2.67 above 2.
    k.Theta_e_V = 2;
    e.TemperaturSchichten(k, 0.13, 0.04, 0);
    EXPECT_NEAR(e.AussenKnoten.Theta[1], 2 + 0.04 * 10 / 2.67, 1e-12);
}

// Each face temperature is the previous one less the layer's resistance times the flux, starting
// from 20 - R_si × q; after the last layer the value must land on the outer node.
TEST(Temperaturverlauf, ChainThroughTheLayersAndTheThreeProfiles) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7}, {175, 0.99}, {100, 0.04}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    const double r[3] = {0.015 / 0.7, 0.175 / 0.99, 2.5};
    const double R_T = 0.13 + r[0] + r[1] + r[2] + 0.04;
    TKlima k;
    e.TemperaturSchichten(k, 0.13, 0.04, 0);
    double theta = 20 - 0.13 * 30 / R_T;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(e.Schicht(i)->Theta[0], theta, 1e-9) << i;
        theta -= r[i] * 30 / R_T;
    }
    EXPECT_NEAR(theta, e.AussenKnoten.Theta[0], 1e-9);

    TTemperatur t;
    e.TemperaturVerlauf(t, 0.13, 0.04, 0);
    const double K = 1 / (R_T - 0.04);
    // Index 0 is the winter profile against -10 outside; indices 1 and 2 are summer profiles
    // ending on outer surface temperatures 25 and 65, so their flux is negative (inwards) and uses
    // R_T without R_se.
    const double q[3] = {30 / R_T, (20 - 25) * K, (20 - 65) * K};
    double th[3] = {20 - 0.13 * q[0], 20 - 0.13 * q[1], 20 - 0.13 * q[2]};
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(e.Schicht(i)->Theta_Verlauf[c], th[c], 1e-9) << i << "/" << c;
            th[c] -= r[i] * q[c];
        }
    }
    EXPECT_NEAR(e.AussenKnoten.Theta_Verlauf[0], -10 + 0.04 * q[0], 1e-9);
    EXPECT_EQ(e.AussenKnoten.Theta_Verlauf[1], 25);
    EXPECT_EQ(e.AussenKnoten.Theta_Verlauf[2], 65);
    // The summer chain ends on the given outer surface temperature.
    EXPECT_NEAR(th[1], 25, 1e-9);
    EXPECT_NEAR(th[2], 65, 1e-9);
}

// From the strongly ventilated layer outward the faces take the outside values, -10 in winter and
// 12 in the evaporation period, instead of continuing the chain.
TEST(Temperaturverlauf, StronglyVentilatedLayerCarriesOutsideTemperaturesBeyond) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{15, 0.7}, {100, 0.04}, {40, 400, 1, 0, Luft, StarkBelueftet}, {24, 0.13}});
    e.k_wertBerechnen(0.13, 0.13, 0, 0, 0, false);
    TKlima k;
    e.TemperaturSchichten(k, 0.13, 0.13, 0);
    // U here counts only the layers inside the air layer, with R_se = R_si = 0.13, so 30 × U is
    // the flux.
    const double q = 30 * e.U;
    EXPECT_NEAR(e.Schicht(2)->Theta[0], 20 - (0.13 + 0.015 / 0.7 + 2.5) * q, 1e-9);
    EXPECT_EQ(e.Schicht(3)->Theta[0], -10);
    EXPECT_EQ(e.Schicht(3)->Theta[1], 12);
    EXPECT_EQ(e.AussenKnoten.Theta[0], -10);
    EXPECT_EQ(e.AussenKnoten.Theta[1], 12);
}

// The last argument 1 makes both profiles use U without the inverted-roof surcharge of 0.05, while
// memcmp shows the stored U stays bit for bit as computed.
TEST(Temperaturverlauf, ProfilesUseUWithoutCorrectionsAndLeaveUAsItWas) {
    TEinfachBauteil e;
    AufbauSetzen(e, {{200, 2.0, 2400, 30}, {100, 0.04, 30, 1}});
    e.k_wertBerechnen(0.10, 0.04, 3, 0, 0, true);
    ASSERT_EQ(e.DeltaU_Umkehrdach, 0.05);
    const double U = e.U;
    TKlima k;
    e.TemperaturSchichten(k, 0.10, 0.04, 1);
    e.TemperaturVerlauf(TTemperatur(), 0.10, 0.04, 1);
    EXPECT_EQ(std::memcmp(&U, &e.U, sizeof U), 0);
    const double U_T = U - 0.05;
    EXPECT_NEAR(e.Theta_si, 20 - 0.10 * 30 * U_T, 1e-12);
    EXPECT_NEAR(e.Schicht(0)->Theta_Verlauf[0], 20 - 0.10 * 30 * U_T, 1e-12);

    // With the switch off the surcharge stays in.
    e.TemperaturSchichten(k, 0.10, 0.04, 0);
    EXPECT_NEAR(e.Theta_si, 20 - 0.10 * 30 * U, 1e-12);
    EXPECT_EQ(e.U, U);
}

// For U 0 there is no flux; for U 25 and 50, 1 / U is 0.04 and 0.02, so 1 / U - R_se is zero or
// negative. In each case the summer profiles stay at 20 and the evaporation period at 12, ignoring
// the entered 20 °C.
TEST(Temperaturverlauf, DegenerateUValuesGiveNoSummerFlux) {
    struct Fall {
        const char* name;
        double U;
        double R_se;
    };
    // U_T below 1e-6, and 1/U_T - R_se (nearly) zero or negative.
    const Fall faelle[] = {
        {"U zero", 0.0, 0.04}, {"1/U = R_se", 25.0, 0.04}, {"1/U below R_se", 50.0, 0.04}};
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        AufbauSetzen(e, {{0, 0.5}, {0, 0.5}});
        e.U = f.U;
        TTemperatur t;
        e.TemperaturVerlauf(t, 0.0, f.R_se, 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(e.Schicht(i)->Theta_Verlauf[1], 20) << f.name;
            EXPECT_EQ(e.Schicht(i)->Theta_Verlauf[2], 20) << f.name;
        }
        TKlima k;
        k.Theta_se_V = 20;
        e.TemperaturSchichten(k, 0.0, f.R_se, 0);
        EXPECT_EQ(e.Schicht(0)->Theta[1], 12) << f.name;
        EXPECT_EQ(e.U, f.U);
    }
}

// Without layers only U counts: θ_si = 20 - 0.25 × 0.5 × 30 = 16.25, and TemperaturVerlauf leaves
// the outer node alone, so the 7 set before survives.
TEST(Temperaturverlauf, SectionWithoutLayerBuildUp) {
    TEinfachBauteil e;
    e.OhneSchichten = 1;
    e.U = 0.5;
    TKlima k;
    e.TemperaturSchichten(k, 0.25, 0.04, 0);
    EXPECT_NEAR(e.Theta_si, 20 - 0.25 * 15, 1e-12);
    EXPECT_NEAR(e.Theta_Ecke, 20 - 30 / (2 - 0.04 + 0.5) * 0.75, 1e-12);
    e.AussenKnoten.Theta_Verlauf[0] = 7;
    e.TemperaturVerlauf(TTemperatur(), 0.25, 0.04, 0);
    EXPECT_EQ(e.AussenKnoten.Theta_Verlauf[0], 7);
}
