// Condensate on the inside surface and in the corner, the layer optimisation towards a target
// U-value and the conditions for showing the Glaser diagram and the temperature profile.
#include "aufbau.h"

#include <gtest/gtest.h>
#include <vector>

TEST(OberflaechenTauwasser, MassesOfSurfaceAndCorner) {
    struct Fall {
        const char* name;
        double theta_i, phi_i, t_T;
        double theta_si, theta_ecke;
        double m_flaeche, m_ecke; // kg/m², from β and the saturation pressures worked by hand
    };
    const std::vector<Fall> faelle = {
        {"surface above the dew point, corner below", 20, 0.5, 1440, 18.54, 5.0, 0, 59.8504},
        {"both just below the dew point of 9.26 °C", 20, 0.5, 1440, 9.0, 9.0, 3.69608, 3.69608},
        {"frozen corner, moister air", 20, 0.6, 1440, 18.0, -2.0, 0, 202.709},
        {"no condensation period", 20, 0.5, 0, 5.0, 5.0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil e;
        AufbauSetzen(e, {{15, 0.7}, {100, 0.04}});
        e.Schicht(1)->m_W[0] = 0.25;
        e.Theta_si = f.theta_si;
        e.Theta_Ecke = f.theta_ecke;
        TKlima k;
        k.Theta_i_T = f.theta_i;
        k.Phi_i_T = f.phi_i;
        k.t_T = f.t_T;
        e.OberflaechentauwassermengeBerechnen(k);
        EXPECT_NEAR(e.Schicht(0)->m_W[0], f.m_flaeche, 1e-5 * f.m_flaeche + 1e-12);
        EXPECT_NEAR(e.m_W_Ecke, f.m_ecke, 1e-5 * f.m_ecke + 1e-12);
        EXPECT_EQ(e.Schicht(1)->m_W[0], 0.25); // only the inside surface
    }

    // Without layers the surface mass has no place; the corner mass is still stored.
    TEinfachBauteil leer;
    leer.Theta_si = 5;
    leer.Theta_Ecke = 5;
    leer.OberflaechentauwassermengeBerechnen(TKlima());
    EXPECT_NEAR(leer.m_W_Ecke, 59.8504, 1e-3);
}

namespace {

// Plaster, masonry, insulation (layer 2): R = 2.6982, with R_si 0.13 and R_se 0.04 U = 1/2.8682.
void Aussenwand(TEinfachBauteil& e) {
    AufbauSetzen(e, {{15, 0.7}, {175, 0.99}, {100, 0.04}});
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
}

} // namespace

TEST(SchichtOptimierung, ThicknessOrConductivityForTheTarget) {
    const double rRest = 0.13 + 0.015 / 0.7 + 0.175 / 0.99 + 0.04; // without the insulation
    const double theta_s = Taupunkttemperatur(0.7, 20);
    ASSERT_NEAR(theta_s, 14.4, 0.05);
    struct Fall {
        const char* name;
        short art, ziel;
        double u, R_si, R_se;
        double dicke, lambda; // expected insulation layer afterwards
    };
    const double uEcke = 1 / (3 * 0.25 * 30 / (20 - theta_s) + 0.25 + 0.04 - 3 * 0.25);
    const double uFlaeche = (1.0 / 30) * (20 - theta_s) / 0.25;
    const std::vector<Fall> faelle = {
        {"thickness for U 0.2", 0, 0, 0.2, 0.13, 0.04, (5 - rRest) * 40, 0.04},
        {"conductivity for U 0.2", 1, 0, 0.2, 0.13, 0.04, 100, 0.1 / (5 - rRest)},
        {"rest already meets U 3.0, conductivity asked: thickness 0", 1, 0, 3.0, 0.13, 0.04, 0,
         0.04},
        {"rest already meets U 3.0, thickness asked", 0, 0, 3.0, 0.13, 0.04, 0, 0.04},
        {"no condensate in the corner", 0, 1, 0, 0.25, 0.04, (1 / uEcke - rRest) * 40, 0.04},
        {"no condensate on the surface", 0, 2, 0, 0.25, 0.04, (1 / uFlaeche - rRest) * 40, 0.04},
    };
    EXPECT_NEAR(uEcke, 0.2837, 5e-4);
    EXPECT_NEAR(uFlaeche, 0.7528, 5e-4);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil e;
        Aussenwand(e);
        e.SchichtOptimieren(2, f.art, f.u, f.ziel, f.R_si, f.R_se);
        EXPECT_NEAR(e.Schicht(2)->Dicke, f.dicke, 1e-9);
        EXPECT_NEAR(e.Schicht(2)->Lambda, f.lambda, 1e-12);
        EXPECT_EQ(e.Schicht(0)->Dicke, 15);
        EXPECT_EQ(e.Schicht(1)->Dicke, 175);
        EXPECT_NEAR(e.U, 1 / 2.8682, 1e-4); // nothing is recomputed
    }
    // The adapted wall reaches the target.
    TEinfachBauteil e;
    Aussenwand(e);
    e.SchichtOptimieren(2, 0, 0.2, 0, 0.13, 0.04);
    e.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    EXPECT_NEAR(e.U, 0.2, 1e-12);
}

TEST(SchichtOptimierung, CornerTargetWithZeroSumIs9999) {
    // R_si = R_se = 0 make the corner expression 0. One layer of R 0.01: U 100, R_rest 0.
    TEinfachBauteil e;
    AufbauSetzen(e, {{10, 1.0}});
    e.k_wertBerechnen(0, 0, 0, 0, 0, false);
    ASSERT_NEAR(e.U, 100, 1e-9);
    e.SchichtOptimieren(0, 0, 0, 1, 0, 0);
    EXPECT_NEAR(e.Schicht(0)->Dicke, 1000 / 9.999, 1e-9);
}

TEST(SchichtOptimierung, NothingHappensWithoutAValidTarget) {
    struct Fall {
        const char* name;
        int schicht;
        short ziel;
        double u;
        double uAbschnitt;
        double lambda;
    };
    const std::vector<Fall> faelle = {
        {"target U 0", 2, 0, 0, 0.35, 0.04},      {"negative target U", 2, 0, -0.2, 0.35, 0.04},
        {"section U 0", 2, 0, 0.2, 0, 0.04},      {"layer conductivity 0", 2, 0, 0.2, 0.35, 0},
        {"no such layer", 3, 0, 0.2, 0.35, 0.04}, {"unknown target kind", 2, 3, 0.2, 0.35, 0.04},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil e;
        Aussenwand(e);
        e.U = f.uAbschnitt;
        e.Schicht(2)->Lambda = f.lambda;
        e.SchichtOptimieren(f.schicht, 0, f.u, f.ziel, 0.13, 0.04);
        e.SchichtOptimieren(f.schicht, 1, f.u, f.ziel, 0.13, 0.04);
        EXPECT_EQ(e.Schicht(2)->Dicke, 100);
        EXPECT_EQ(e.Schicht(2)->Lambda, f.lambda);
    }
}

TEST(AnzeigeBedingungen, GlaserDiagramAndTemperatureProfile) {
    struct Fall {
        const char* name;
        std::vector<TSchichtAngabe> schichten;
        int16_t ohneSchichten;
        bool glaser, temperatur;
    };
    const std::vector<Fall> faelle = {
        {"ordinary build-up", {{15, 0.7}, {100, 0.04}}, 0, true, true},
        {"air layer", {{115, 0.99}, {40, 0.2, 1, 0, 9, 5}, {115, 0.99}}, 0, true, true},
        {"group 10 layer", {{115, 0.99}, {40, 0.2, 1, 0, 10}}, 0, false, true},
        {"roller-shutter box", {{300, 0.3, 1, 0, 11}}, 0, false, true},
        {"transparent insulation", {{50, 0.1, 1, 0, 13}, {115, 0.99}}, 0, false, true},
        {"no layers", {}, 0, false, false},
        {"U entered directly", {{15, 0.7}}, 1, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil e;
        AufbauSetzen(e, f.schichten);
        e.OhneSchichten = f.ohneSchichten;
        EXPECT_EQ(e.GlaserDiagrammAnzeigenMoeglich(), f.glaser);
        EXPECT_EQ(e.TemperaturVerlaufAnzeigenMoeglich(), f.temperatur);
    }
}
