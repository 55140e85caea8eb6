// The constant tables of kvanlage, generated at build time from the CSV files in data/.
// Every array is stored row by row; the classes copy them into their own arrays.
#pragma once

#include "plant_tables/tabellenwert.h"

namespace kvanlage_daten {

// Heating (THeizung)
extern const double TabC3_2a[11 * 8];
extern const double TabC3_2b[11 * 8];
extern const double TabC3_2c[11 * 8];
extern const double TabC3_3[11 * 5];
extern const double TabC3_4b[11 * 6];
extern const double TabC3_4bUnten[5 * 6];
extern const double TabC3_4c[4 * 2];

// Hot water (TTrinkwarmwasser)
extern const double TabC1_2a[11 * 4];
extern const double TabC1_2aUnten[5 * 4];
extern const double TabC1_2b[11];
extern const double TabC1_2c[4 * 2];
extern const double TabC1_3a[11 * 12];
extern const double TabC1_3aOhneGutschrift[11 * 6];
extern const double TabC1_3b[11];
extern const double TabC1_4a[10 * 4];
extern const double TabC1_4b[11 * 7];
extern const double TabC1_4d[11];

// Ventilation (TLueftungsanlagen)
extern const double TabC2_1[7];
extern const double TabC2_2[21 * 5];
extern const double TabC2_3a[2 * 7];
extern const double TabC2_3b[8 * 7];
extern const double TabC2_3c[4 * 7];
extern const double TabC2_3d[16 * 8];
extern const double WertC2_3e[2];
extern const double TabC2_3f[24 * 8];
extern const double WertC2_3g[2];
extern const double TabC2_4[7];

// e_P of the example plants and of the Beiblatt 1 plants
extern const double EPBeispielanlagen[6 * 6 * 11];
extern const double EPBeiblatt1[73 * 6 * 10];

// Reference climate
extern const double Klimatabelle[34 * 14];

} // namespace kvanlage_daten
