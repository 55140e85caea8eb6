// The CO2 comparison of the states before and after a modernisation.
#include "model/gesamtprojekt.h"
#include "model/physics/tests/kfw_projekt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(KfWCO2, ZeilenGutschriftenUndSumme) {
    struct Fall {
        const char* name;
        int traeger2;  // carrier of the second row of state 0
        bool solar;    // collector in state 0
        double pv;     // kW peak in state 0, 0 none
        int spalte;    // annual column of variant 0
        double summe0; // expected total of state 0
        double gutschrift;
    } faelle[] = {
        {"eine Zeile", -1, false, 0, 12, 45, 0},
        {"Solarkollektor", -1, true, 0, 12, 42, 0},
        {"Photovoltaik 2 kWp", -1, false, 2, 12, 40, -5},
        {"Gutschrift groesser als Ausstoss", -1, false, 20, 12, 0, -50},
        {"zweite Zeile zaehlt", 1, false, 0, 12, 60, 0},
        {"Heizperiodenverfahren", -1, false, 0, 13, 22.5, 0},
    };
    for (const Fall& f : faelle) {
        TKfWProjekt p;
        p.Zeile(0, 0, 3, 0.3, 100);
        // The second row: 24000 kWh · 0.2 · 50 % / 160 m² = 15.
        p.Zeile(0, 1, f.traeger2, 0.2, 50);
        p.Zeile(0, 2, -1, 99, 100); // no carrier: never counted
        p.g.KfWSolarkollektor[0] = f.solar;
        p.g.KfWPhotovoltaik[0] = f.pv > 0;
        p.g.KfWPhotovoltaikLeistung[0] = f.pv;
        p.v[0]->Jahresspalte = f.spalte;
        p.Zeile(1, 0, 2, 0.25, 100); // state 1: 24000 · 0.25 / 160 = 37.5

        ASSERT_EQ(p.g.KfWCO2Berechnen(), 0) << f.name;
        const double zeile1 = f.traeger2 >= 0 ? 15.0 : 0.0;
        const double erwartet = f.summe0;
        EXPECT_NEAR(p.g.KfWCO2[0][0], f.spalte == 12 ? 45.0 : 22.5, 1e-9) << f.name;
        EXPECT_NEAR(p.g.KfWCO2[0][1], zeile1, 1e-9) << f.name;
        EXPECT_EQ(p.g.KfWCO2[0][2], 0.0) << f.name;
        EXPECT_NEAR(p.g.KfWCO2[0][3], erwartet, 1e-9) << f.name;
        EXPECT_NEAR(p.g.KfWPhotovoltaikGutschrift[0], f.gutschrift, 1e-9) << f.name;
        EXPECT_NEAR(p.g.KfWCO2[1][3], 37.5, 1e-9) << f.name;
        EXPECT_NEAR(p.g.KfWCO2Einsparung, erwartet - 37.5, 1e-9) << f.name;
    }
}

TEST(KfWCO2, OhneVolumenWirdNichtsGeschrieben) {
    struct Fall {
        double ve0, ve1;
        int ergebnis;
    } faelle[] = {
        {0.0, 500, 1},
        {500, 0.009, 2},
        {0.0, 0.0, 3},
        {0.01, 0.01, 0},
    };
    for (const Fall& f : faelle) {
        TKfWProjekt p;
        p.Zeile(0, 0, 1, 0.3, 100);
        p.g.KfWCO2[0][3] = 123;
        p.g.KfWCO2Einsparung = 7;
        p.v[0]->V_e = f.ve0;
        p.v[1]->V_e = f.ve1;
        EXPECT_EQ(p.g.KfWCO2Berechnen(), f.ergebnis) << f.ve0 << " " << f.ve1;
        if (f.ergebnis != 0) {
            EXPECT_EQ(p.g.KfWCO2[0][3], 123) << f.ergebnis;
            EXPECT_EQ(p.g.KfWCO2Einsparung, 7) << f.ergebnis;
        } else {
            // A_N = 0.0032 m²: a tiny volume is accepted and gives a huge value.
            EXPECT_NEAR(p.g.KfWCO2[0][0], 24000 * 0.3 / 0.0032, 1e-3);
        }
    }
}

TEST(KfWCO2, VariantennummerAusserhalbDerListeZaehltAlsOhneVolumen) {
    TKfWProjekt p;
    p.g.KfWVariante[1] = 5;
    EXPECT_EQ(p.g.KfWCO2Berechnen(), 2);
    p.g.KfWVariante[0] = -1;
    EXPECT_EQ(p.g.KfWCO2Berechnen(), 3);
}

} // namespace
