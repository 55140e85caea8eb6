// The quantities of the heating-demand table: shares of the balance rows in Q_h and of the
// component groups in H_T, for both methods.
#include "model/projekt.h"
#include "model/waermebedarf.h"

#include <gtest/gtest.h>

namespace {

// A variant with a balance: Q_h 10000 (monthly) and 8000 (heating period).
void Bilanz(TProjekt& v) {
    v.V_e = 500;
    v.A_Bauteile = 300;
    v.A_Fenster = 50;
    v.NormaleInnentemperatur = 1;
    v.Q_h[12] = 10000;
    v.Q_h[13] = 8000;
    const double zeilen[6][2] = {{12000, 10000}, {4000, 3000}, {3000, 2500},
                                 {2500, 2400},   {-500, 100},  {1000, 0}};
    for (int i = 0; i < 2; i++) {
        v.Q_T_Bilanz[i] = zeilen[0][i];
        v.Q_V_Bilanz[i] = zeilen[1][i];
        v.Q_i_Bilanz[i] = zeilen[2][i];
        v.Q_S_genutzt[12 + i] = zeilen[3][i];
        v.Q_S_opak[12 + i] = zeilen[4][i];
        v.H_T_ohneWB[i] = 200;
        for (int j = 0; j < 6; j++)
            v.H_T_Gruppen[i][j] = 10.0 * (j + 1);
    }
    v.Q_NA[12] = 1000;
    v.Q_NA[13] = 555; // not a row of the heating-period method
}

PJStruct Vorbelegt() {
    PJStruct s;
    for (auto& zeile : s.BilanzAnteil)
        zeile[0] = zeile[1] = 99;
    return s;
}

TEST(Waermebedarfstabelle, AnteileBeiderVerfahren) {
    TProjekt v;
    Bilanz(v);
    PJStruct s = Vorbelegt();
    v.SetPjGroessen(s);
    EXPECT_DOUBLE_EQ(s.AV_Verhaeltnis, 0.7);
    const double erwartet[6][2] = {{120, 125}, {40, 37.5}, {30, 31.25},
                                   {25, 30},   {-5, 1.25}, {10, 0}};
    for (int r = 0; r < 6; r++)
        for (int i = 0; i < 2; i++)
            EXPECT_NEAR(s.BilanzAnteil[r][i], erwartet[r][i], 1e-12) << r << " " << i;
    for (int j = 0; j < 6; j++) {
        EXPECT_DOUBLE_EQ(s.H_T_GruppenAnteil[0][j], 5.0 * (j + 1));
        EXPECT_DOUBLE_EQ(s.H_T_GruppenAnteil[1][j], 5.0 * (j + 1));
    }
    EXPECT_EQ(s.Q_NA[1], 0);
    EXPECT_EQ(s.Q_S_opak[0], -500);
}

TEST(Waermebedarfstabelle, SonderfaelleDerAnteile) {
    struct Fall {
        const char* name;
        int normal, heizung, qPAusweisen;
        double qh13, ve, ht1;
        double anteil00, anteil01, anteil11; // rows 0 and 1 of the methods
        double av, gruppe1;
    } faelle[] = {
        {"ohne normale Innentemperatur", 0, 0, 1, 8000, 500, 200, 100, 100, 0, 0.7, 5},
        {"Nachweisfall 4 ohne Q_P", 1, 1, 0, 8000, 500, 200, 100, 100, 0, 0.7, 5},
        {"Nachweisfall 4 mit Q_P", 1, 1, 1, 8000, 500, 200, 120, 125, 37.5, 0.7, 5},
        {"Heizperiode ohne Q_h", 1, 0, 1, 0, 500, 200, 120, 0, 0, 0.7, 5},
        {"ohne Volumen und H_T", 1, 0, 1, 8000, 0, 0, 120, 125, 37.5, 0, 0},
    };
    for (const Fall& f : faelle) {
        TProjekt v;
        Bilanz(v);
        v.NormaleInnentemperatur = uint8_t(f.normal);
        v.Heizungsart = int16_t(f.heizung);
        v.Q_P_Ausweisen = uint8_t(f.qPAusweisen);
        v.Q_h[13] = f.qh13;
        v.V_e = f.ve;
        v.H_T_ohneWB[1] = f.ht1;
        PJStruct s = Vorbelegt();
        v.SetPjGroessen(s);
        EXPECT_NEAR(s.BilanzAnteil[0][0], f.anteil00, 1e-12) << f.name;
        EXPECT_NEAR(s.BilanzAnteil[0][1], f.anteil01, 1e-12) << f.name;
        EXPECT_NEAR(s.BilanzAnteil[1][1], f.anteil11, 1e-12) << f.name;
        // No share is ever left as the caller's structure held it.
        for (int r = 0; r < 6; r++)
            for (int i = 0; i < 2; i++)
                EXPECT_NE(s.BilanzAnteil[r][i], 99) << f.name << r << i;
        EXPECT_DOUBLE_EQ(s.AV_Verhaeltnis, f.av) << f.name;
        EXPECT_DOUBLE_EQ(s.H_T_GruppenAnteil[1][0], f.gruppe1) << f.name;
    }
}

} // namespace
