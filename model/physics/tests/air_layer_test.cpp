// Air layers of the DIN catalogue and the default heat capacities of the material groups.
#include "model/physics/baustoff.h"

#include <gtest/gtest.h>

namespace {

// Dicke 7 and Lambda 0.5 are sentinels that show whether LuftschichtdickeAendern changed the
// material.
TBaustoff Luftschicht(int16_t datenbank, int16_t nummer) {
    TBaustoff b;
    b.Schluessel.Datenbank = datenbank;
    b.Schluessel.Gruppe = 9;
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = nummer;
    b.Dicke = 7;
    b.Lambda = 0.5;
    return b;
}

} // namespace

TEST(Luftschicht, ThicknessGivesTheInterpolatedResistance) {
    struct Fall {
        int16_t nummer;
        double d, R;
    };
    const Fall faelle[] = {
        {5, 20, 0.175},   {8, 20, 0.0875}, {6, 400, 0.23},  {4, 400, 0.16}, {6, 300, 0.23},
        {3, 30, 0.0001},  {4, 0, 0.0001},  {4, 2.5, 0.055}, {5, 5, 0.11},   {6, 12.5, 0.16},
        {4, 20, 0.16},    {6, 20, 0.18},   {6, 37.5, 0.20}, {5, 40, 0.18},  {6, 75, 0.215},
        {9, 200, 0.1125}, {7, 8.5, 0.07},  {6, 100, 0.22},  {5, 301, 0.18},
    };
    for (const Fall& f : faelle) {
        TBaustoff b = Luftschicht(0, f.nummer);
        const double r = b.LuftschichtdickeAendern(f.d);
        EXPECT_NEAR(r, f.R, 1e-12) << "kind " << f.nummer << " d " << f.d;
        EXPECT_EQ(b.Dicke, f.d);
        // Example: kind 5 at 20 mm with R 0.175 must give Lambda 0.02/0.175 = 0.1143.
        EXPECT_NEAR(b.Lambda, 0.001 * f.d / f.R, 1e-9);
    }
    TBaustoff stark = Luftschicht(0, 3);
    // Kind 3 gets R 0.0001 at 30 mm, so Lambda becomes 0.03/0.0001 = 300.
    stark.LuftschichtdickeAendern(30);
    EXPECT_NEAR(stark.Lambda, 300, 1e-9);
}

TEST(Luftschicht, OtherMaterialsAndNegativeThicknessChangeNothing) {
    struct Fall {
        int16_t datenbank, nummer;
        double d;
    };
    // The cases cover a negative thickness, databases 1 and 2, and kinds 2 and 10. Each must
    // return -1 and leave both sentinels as they were.
    const Fall faelle[] = {{0, 5, -1}, {1, 5, 20}, {0, 2, 20}, {0, 10, 20}, {2, 4, 20}};
    for (const Fall& f : faelle) {
        TBaustoff b = Luftschicht(f.datenbank, f.nummer);
        EXPECT_EQ(b.LuftschichtdickeAendern(f.d), -1.0);
        EXPECT_EQ(b.Dicke, 7);
        EXPECT_EQ(b.Lambda, 0.5);
    }
}

TEST(Luftschicht, DefaultHeatCapacityByGroup) {
    // Groups 0 to 14, indexed by group. The preset 123 is overwritten even where the expected
    // value is 0.
    const double erwartet[] = {0,    1000, 1000, 1000, 1000, 1500, 2100, 1500,
                               1000, 1000, 0,    0,    0,    0,    0};
    for (int16_t g = 0; g < 15; ++g) {
        TBaustoff b;
        b.c = 123;
        b.Schluessel.Gruppe = g;
        b.VoreinstellungSpezifischeWaermekapazitaet();
        EXPECT_EQ(b.c, erwartet[g]) << "group " << g;
    }
    TBaustoff b;
    // A negative group is outside the table and must still give 0.
    b.Schluessel.Gruppe = -1;
    b.VoreinstellungSpezifischeWaermekapazitaet();
    EXPECT_EQ(b.c, 0);
}
