// The permitted primary energy (per m² of usable area for residential buildings, per m³ for the
// others) and the permitted specific transmission heat loss over the whole range of A/V_e, at,
// below and above the ends of each formula's range, and over the usable area A_N, for every
// kind of building and proof case that has limits.
#include "model/physics/tests/zulaessig_faelle.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TGrenzFall {
    const char* was;
    int fall;
    int16_t heizungsart; // cases 4 and 5 only
    int16_t nutzung;
    bool elektrisch; // residential with mainly electric hot water
    bool nt;         // one- or two-family house with a low-temperature boiler
    double fFenster;
    double k; // A'/V_e
    double a_n;
    double qpFlaecheMax, reserve, qpVolumenMax, htMax;
};

// V_e 1000 m³; A' is split between components and windows, both count.
void Huelle(TProjekt& p, double k) {
    p.V_e = 1000.0;
    p.A_Fenster = 100.0;
    p.A_Bauteile = 1000.0 * k - 100.0;
}

} // namespace

TEST(ZulaessigeWerte, LimitsOverAVeAndUsableAreaForEveryKindOfBuilding) {
    const TGrenzFall faelle[] = {
        // Residential, Q_P'' = 50.94 + 75.29 k + 2600/(100 + A_N) within
        // [66 + 2600/(100 + A_N), 130 + 2600/(100 + A_N)]; H_T' = 0.3 + 0.15/k in [0.44, 1.05].
        {"res. below range", 0, 0, 0, false, false, 0.2, 0.1, 160, 76.0, -999, 0, 1.05},
        {"res. lower end", 0, 0, 0, false, false, 0.2, 0.2, 160, 76.0, -999, 0, 1.05},
        {"res. inside", 0, 0, 0, false, false, 0.2, 0.5, 160, 98.585, -999, 0, 0.6},
        {"res. H_T' near lower end", 0, 0, 0, false, false, 0.2, 1.0, 160, 136.23, -999, 0, 0.45},
        // From A/V_e = 1.05 on the row of the table holds, just below it the formula.
        {"res. just below upper end", 0, 0, 0, false, false, 0.2, 1.0499, 160, 139.986971, -999, 0,
         0.4428707495951995},
        {"res. upper end", 0, 0, 0, false, false, 0.2, 1.05, 160, 140.0, -999, 0, 0.44},
        {"res. above range", 0, 0, 0, false, false, 0.2, 1.2, 160, 140.0, -999, 0, 0.44},
        {"res. A_N 60 below", 0, 0, 0, false, false, 0.2, 0.1, 60, 82.25, -999, 0, 1.05},
        {"res. A_N 60 inside", 0, 0, 0, false, false, 0.2, 0.5, 60, 104.835, -999, 0, 0.6},
        {"res. A_N 60 above", 0, 0, 0, false, false, 0.2, 1.2, 60, 146.25, -999, 0, 0.44},
        {"res. A_N 2500 below", 0, 0, 0, false, false, 0.2, 0.1, 2500, 67.0, -999, 0, 1.05},
        {"res. A_N 2500 inside", 0, 0, 0, false, false, 0.2, 0.5, 2500, 89.585, -999, 0, 0.6},
        {"res. A_N 2500 above", 0, 0, 0, false, false, 0.2, 1.2, 2500, 131.0, -999, 0, 0.44},
        {"res. no balance A_N -1", 0, 0, 0, false, false, 0.2, 0.5, -1, 114.847626263, -999, 0,
         0.6},
        {"res. low-temperature boiler", 0, 0, 0, false, true, 0.2, 0.5, 160, 101.54255, -999, 0,
         0.6},
        // Residential with electric hot water: 72.94 + 75.29 k within [88, 152], A_N not used.
        {"el. below", 0, 0, 0, true, false, 0.2, 0.1, 160, 88.0, 0, 0, 1.05},
        {"el. inside", 0, 0, 0, true, false, 0.2, 0.5, 160, 110.585, 0, 0, 0.6},
        {"el. lower end", 0, 0, 0, true, false, 0.2, 0.2, 160, 88.0, 0, 0, 1.05},
        {"el. just below upper end", 0, 0, 0, true, false, 0.2, 1.0499, 160, 151.986971, 0, 0,
         0.4428707495951995},
        {"el. upper end", 0, 0, 0, true, false, 0.2, 1.05, 160, 152.0, 0, 0, 0.44},
        {"el. above", 0, 0, 0, true, false, 0.2, 1.2, 2500, 152.0, 0, 0, 0.44},
        {"el. low-temperature boiler", 0, 0, 0, true, true, 0.2, 0.1, 160, 90.64, 0, 0, 1.05},
        {"el. low-temperature boiler above", 0, 0, 0, true, true, 0.2, 1.2, 160, 156.56, 0, 0,
         0.44},
        {"extension, residential", 2, 0, 0, false, false, 0.2, 0.5, 160, 98.585, -999, 0, 0.6},
        // Non-residential: Q_P' = 9.9 + 24.1 k within [14.72, 35.21]; H_T' switches to
        // 0.35 + 0.24/k in [0.58, 1.55] only above a window share of 0.3.
        {"office below", 0, 0, 1, false, false, 0.3, 0.1, 160, 0, 0, 14.72, 1.05},
        {"office inside", 0, 0, 1, false, false, 0.3, 0.5, 160, 0, 0, 21.95, 0.6},
        {"office lower end", 0, 0, 1, false, false, 0.3, 0.2, 160, 0, 0, 14.72, 1.05},
        {"office just below upper end", 0, 0, 1, false, false, 0.3, 1.0499, 160, 0, 0, 35.20259,
         0.4428707495951995},
        {"office upper end", 0, 0, 1, false, false, 0.3, 1.05, 160, 0, 0, 35.21, 0.44},
        {"office above", 0, 0, 1, false, false, 0.3, 1.2, 160, 0, 0, 35.21, 0.44},
        {"office windows 0.31 below", 0, 0, 1, false, false, 0.31, 0.1, 160, 0, 0, 14.72, 1.55},
        {"office windows 0.31 inside", 0, 0, 1, false, false, 0.31, 0.5, 160, 0, 0, 21.95, 0.83},
        {"office windows 0.31 lower end", 0, 0, 1, false, false, 0.31, 0.2, 160, 0, 0, 14.72, 1.55},
        {"office windows 0.31 just below upper end", 0, 0, 1, false, false, 0.31, 1.0499, 160, 0, 0,
         35.20259, 0.58},
        {"office windows 0.31 upper end", 0, 0, 1, false, false, 0.31, 1.05, 160, 0, 0, 35.21,
         0.58},
        {"office windows 0.31 above", 0, 0, 1, false, false, 0.31, 1.2, 160, 0, 0, 35.21, 0.58},
        {"other use, electric flag ignored", 0, 0, 2, true, true, 0.2, 0.5, 160, 0, 0, 21.95, 0.6},
        // Alteration proven as a whole building: every limit times 1.4.
        {"alteration res.", 6, 0, 0, false, false, 0.2, 0.5, 160, 138.019, -999, 0, 0.84},
        {"alteration res. above", 6, 0, 0, false, false, 0.2, 1.2, 160, 196.0, -999, 0, 0.616},
        {"alteration office", 6, 0, 1, false, false, 0.2, 0.5, 160, 0, 0, 30.73, 0.84},
        {"alteration office windows", 6, 0, 1, false, false, 0.5, 0.1, 160, 0, 0, 20.608, 2.17},
        // Specially heated: only H_T', times 0.76 for heating kinds 3 and 4.
        {"CHP", 4, 1, 0, false, false, 0.2, 0.5, 160, 0, 0, 0, 0.6},
        {"renewable", 4, 2, 0, false, false, 0.2, 0.1, 160, 0, 0, 0, 1.05},
        {"single-room heaters", 4, 3, 0, false, false, 0.2, 0.5, 160, 0, 0, 0, 0.456},
        {"other generators, extension", 5, 4, 0, false, false, 0.2, 1.2, 160, 0, 0, 0, 0.3344},
        {"office windows, heaters", 5, 3, 1, false, false, 0.4, 0.5, 160, 0, 0, 0, 0.6308},
        // Low inside temperature: 0.53 + 0.1/k in [0.63, 1.03]; 1.5 times for the alteration.
        {"low below", 1, 0, 0, false, false, 0.2, 0.1, 160, 0, 0, 0, 1.03},
        {"low inside", 1, 0, 0, false, false, 0.2, 0.5, 160, 0, 0, 0, 0.73},
        {"low lower end", 1, 0, 0, false, false, 0.2, 0.2, 160, 0, 0, 0, 1.03},
        {"low just below upper end", 1, 0, 0, false, false, 0.2, 1.0499, 160, 0, 0, 0, 0.63},
        {"low upper end", 1, 0, 0, false, false, 0.2, 1.05, 160, 0, 0, 0, 0.63},
        {"low above", 3, 0, 1, false, false, 0.5, 1.2, 160, 0, 0, 0, 0.63},
        {"low alteration", 7, 0, 0, false, false, 0.2, 0.5, 160, 0, 0, 0, 1.095},
        {"low alteration below", 7, 0, 0, false, false, 0.2, 0.1, 160, 0, 0, 0, 1.545},
    };
    for (const TGrenzFall& f : faelle) {
        TProjekt p;
        FallSetzen(p, f.fall, f.heizungsart);
        ASSERT_EQ(p.WelcherNachweisEnEV(), f.fall) << f.was;
        Huelle(p, f.k);
        p.Nutzung = f.nutzung;
        p.WarmwasserElektrisch = f.elektrisch;
        p.EinZweifamilienhausNT = f.nt;
        p.f_Fenster = f.fFenster;
        p.A_N = f.a_n;
        p.Q_P_Reserve = 123.0;
        p.ZulaessigeWerteBerechnen(false);
        EXPECT_NEAR(p.Q_P_Flaeche_max, f.qpFlaecheMax, 1e-9) << f.was;
        EXPECT_EQ(p.Q_P_Reserve, f.reserve) << f.was;
        EXPECT_NEAR(p.Q_P_Volumen_max, f.qpVolumenMax, 1e-9) << f.was;
        EXPECT_NEAR(p.H_T_Strich_max, f.htMax, 1e-9) << f.was;
        EXPECT_EQ(p.StatusWerte[1], 1) << f.was;
    }
}

TEST(ZulaessigeWerte, NoLimitsOutsideTheBalanceMethodOrWithoutVolume) {
    struct TFall {
        const char* was;
        int fall;
        double v_e;
    };
    const TFall faelle[] = {
        {"small new building", 8, 80},
        {"small extension, low", 11, 80},
        {"components", 12, 1000},
        {"restricted requirements", 14, 1000},
        {"no volume", 0, 0.01},
        {"volume not a number", 0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const TFall& f : faelle) {
        TProjekt p;
        FallSetzen(p, f.fall);
        p.V_e = f.v_e;
        p.A_Bauteile = 500.0;
        p.A_N = 160.0;
        p.Q_P[0] = p.Q_P[1] = 5000.0;
        p.Q_P_Flaeche[0] = p.Q_P_Flaeche_max = p.H_T_Strich_max = 9.0;
        p.StatusWerte[0] = p.StatusWerte[1] = 0;
        p.NachweisErfuellt = 1;
        p.ZulaessigeWerteBerechnen(true);
        EXPECT_EQ(p.Q_P_Flaeche[0], 0.0) << f.was;
        EXPECT_EQ(p.Q_P_Flaeche_max, 0.0) << f.was;
        EXPECT_EQ(p.H_T_Strich_max, 0.0) << f.was;
        EXPECT_EQ(p.StatusWerte[0], 0) << f.was;
        EXPECT_EQ(p.StatusWerte[1], 0) << f.was;
        EXPECT_EQ(p.NachweisErfuellt, 1) << f.was;
    }
}
