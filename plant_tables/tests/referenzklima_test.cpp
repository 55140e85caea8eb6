/*
 * Checks the reference climate of TMeteorologischeDaten: 33 irradiance rows, one temperature row
 * and the derived amplitude, coldest month, heating days and degree-day figures. The irradiance
 * rows are laid out as four inclinations per orientation, plus one extra row 32. Strahlungszeile
 * maps an orientation and an inclination onto that layout or returns -1. T_eDachBerechnen
 * recomputes the amplitude and the coldest month from whatever the temperature row holds, so tests
 * write the row first and call it afterwards.
 */
#include "plant_tables/klima.h"

#include <gtest/gtest.h>

namespace {

// The reference climate as it must stand: irradiance rows 0..32 (W/m², sums in kWh/m²) and the
// outdoor temperature in row 33.
const double erwarteteKlimatabelle[34][14] = {
    {51, 67, 99, 210, 213, 250, 252, 186, 157, 93, 55, 31, 1216, 295},
    {57, 71, 101, 205, 200, 231, 235, 178, 157, 97, 59, 34, 1187, 310},
    {60, 71, 98, 190, 179, 203, 208, 162, 150, 95, 60, 35, 1104, 310},
    {56, 61, 80, 137, 119, 130, 135, 112, 115, 81, 54, 33, 810, 270},
    {45, 62, 93, 203, 211, 248, 251, 183, 149, 87, 49, 28, 1177, 270},
    {49, 64, 92, 198, 200, 232, 236, 175, 148, 88, 51, 30, 1142, 275},
    {49, 62, 88, 185, 182, 208, 213, 161, 140, 85, 51, 30, 1063, 270},
    {44, 52, 70, 140, 132, 146, 153, 120, 109, 69, 44, 26, 809, 225},
    {45, 62, 93, 203, 211, 248, 251, 183, 149, 87, 49, 28, 1177, 270},
    {49, 64, 92, 198, 200, 232, 236, 175, 148, 88, 51, 30, 1142, 275},
    {49, 62, 88, 185, 182, 208, 213, 161, 140, 85, 51, 30, 1063, 270},
    {44, 52, 70, 140, 132, 146, 153, 120, 109, 69, 44, 26, 809, 225},
    {33, 51, 78, 181, 199, 238, 240, 170, 129, 72, 38, 21, 1062, 220},
    {32, 49, 74, 172, 187, 221, 224, 160, 123, 69, 37, 20, 1002, 210},
    {30, 46, 68, 160, 171, 201, 205, 148, 114, 65, 35, 19, 923, 196},
    {25, 37, 53, 125, 131, 150, 156, 115, 90, 51, 28, 15, 713, 155},
    {33, 51, 78, 181, 199, 238, 240, 170, 129, 72, 38, 21, 1062, 220},
    {32, 49, 74, 172, 187, 221, 224, 160, 123, 69, 37, 20, 1002, 210},
    {30, 46, 68, 160, 171, 201, 205, 148, 114, 65, 35, 19, 923, 196},
    {25, 37, 53, 125, 131, 150, 156, 115, 90, 51, 28, 15, 713, 155},
    {22, 39, 63, 151, 180, 222, 221, 150, 105, 57, 28, 16, 918, 170},
    {20, 35, 56, 132, 158, 194, 194, 133, 91, 51, 26, 14, 808, 150},
    {18, 32, 49, 116, 139, 168, 170, 118, 81, 46, 23, 13, 711, 135},
    {14, 25, 38, 89, 105, 124, 128, 90, 62, 35, 18, 10, 541, 105},
    {22, 39, 63, 151, 180, 222, 221, 150, 105, 57, 28, 16, 918, 170},
    {20, 35, 56, 132, 158, 194, 194, 133, 91, 51, 26, 14, 808, 150},
    {18, 32, 49, 116, 139, 168, 170, 118, 81, 46, 23, 13, 711, 135},
    {14, 25, 38, 89, 105, 124, 128, 90, 62, 35, 18, 10, 541, 105},
    {20, 34, 54, 137, 173, 217, 214, 142, 90, 49, 26, 15, 857, 150},
    {19, 32, 47, 101, 143, 184, 180, 115, 66, 45, 24, 14, 710, 135},
    {17, 29, 44, 79, 109, 143, 139, 90, 59, 41, 22, 13, 575, 125},
    {14, 23, 34, 64, 81, 99, 100, 70, 48, 33, 18, 10, 433, 100},
    {33, 52, 82, 190, 211, 256, 255, 179, 135, 75, 39, 22, 1120, 225},
    {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18, 18.3, 14.4, 9.1, 4.7, 1.3, 8.9, 3.3},
};

TEST(Referenzklima, TabelleZelleFuerZelle) {
    // Every cell is compared exactly, including columns 12 and 13 after the twelve months.
    const TMeteorologischeDaten klima(0);
    for (int z = 0; z < 34; ++z) {
        for (int s = 0; s < 14; ++s) {
            EXPECT_EQ(klima.Klimatabelle[z][s], erwarteteKlimatabelle[z][s])
                << "row " << z << " column " << s;
        }
    }
    // Half the spread of the monthly temperatures: (18.3 − (−1.3)) / 2 = 9.8, with August warmest
    // and January coldest.
    EXPECT_EQ(klima.Amplitude, 9.8);
    // Months are counted from 1, so January is 1.
    EXPECT_EQ(klima.MonatMinimum, 1);
    const double heiztage[4] = {330, 275, 220, 185};
    const double gradtagzahlen[4] = {3700, 3600, 3300, 2900};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(klima.Heiztage[i], heiztage[i]);
        EXPECT_EQ(klima.Gradtagzahlen[i], gradtagzahlen[i]);
    }
}

// East and west, south-east and south-west, north-west and north-east share their rows.
TEST(Referenzklima, GespiegelteRichtungenGleich) {
    const TMeteorologischeDaten klima(0);
    // Orientation pairs whose four rows each must match.
    const int paare[][2] = {{1, 2}, {3, 4}, {5, 6}};
    for (const auto& p : paare) {
        for (int n = 0; n < 4; ++n) {
            for (int s = 0; s < 14; ++s) {
                // Row 4·orientation + inclination, the same layout that Strahlungszeile returns.
                EXPECT_EQ(klima.Klimatabelle[4 * p[0] + n][s], klima.Klimatabelle[4 * p[1] + n][s]);
            }
        }
    }
}

// Amplitude and coldest month from the twelve monthly temperatures; the first coldest month
// wins a tie, and the annual columns do not count.
TEST(Referenzklima, AmplitudeUndKaeltesterMonat) {
    struct Fall {
        double temperaturen[14];
        double amplitude;
        int monat;
    };
    // First case: the extremes are 5 and −2, so the amplitude is 3.5, and the first −2 falls in
    // July. The −50 and 50 in the annual columns are ignored. The third case has only twelve
    // values, and the unlisted annual columns default to 0.
    const Fall faelle[] = {
        {{5, 4, 3, 2, 1, 0, -2, 1, 2, 3, 4, -2, -50, 50}, 3.5, 7},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, 1},
        {{3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, -1}, 6.0, 12},
        {{-4, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, -4}, 7.5, 1},
    };
    for (const auto& f : faelle) {
        TMeteorologischeDaten klima(0);
        for (int m = 0; m < 14; ++m) {
            // Overwrites the whole temperature row, annual columns included, of a freshly built
            // object.
            klima.Klimatabelle[TMeteorologischeDaten::ZeileTemperatur][m] = f.temperaturen[m];
        }
        // Must run after the row is written; the constructed Amplitude and MonatMinimum reflect
        // the reference row.
        klima.T_eDachBerechnen();
        EXPECT_EQ(klima.Amplitude, f.amplitude);
        EXPECT_EQ(klima.MonatMinimum, f.monat);
    }
}

TEST(Referenzklima, StrahlungszeileNachRichtungUndNeigung) {
    struct Fall {
        int orientierung, neigung, zeile;
    };
    // Orientations 0 to 7 give row 4·orientation + inclination for inclinations 0 to 3, for
    // example 7 and 3 give 31. Orientation 8 gives row 32 even with inclination 5. Any other
    // orientation, or an inclination outside 0 to 3 for orientations 0 to 7, gives -1.
    const Fall faelle[] = {
        {0, 0, 0},  {0, 3, 3},   {7, 3, 31},  {4, 1, 17}, {8, 0, 32},  {8, 5, 32},
        {9, 0, -1}, {-1, 0, -1}, {10, 0, -1}, {3, 4, -1}, {3, -1, -1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TMeteorologischeDaten::Strahlungszeile(f.orientierung, f.neigung), f.zeile)
            << f.orientierung << "/" << f.neigung;
    }
}

} // namespace
