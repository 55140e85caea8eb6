// Ventilation tables C.2 of DIN V 4701-10 annex C.
#pragma once

#include "plant_tables/tabellenwert.h"

#include <cstdint>

#pragma pack(push, 1)

// The ventilation tables. A lookup without value returns KeinWert and sets BereichVerlassen
// (the first byte).
class TLueftungsanlagen {
public:
    uint8_t BereichVerlassen; // some lookup left its grid or had no value; never cleared
    uint8_t Begrenzt_C2_2;    // GetTabC2_2 was held at an end of 100..500 m²
    uint8_t Begrenzt_C2_3d;   // GetTabC2_3d was held at an end of q 15..80
    uint8_t Begrenzt_C2_3f;   // GetTabC2_3f was held at an end of q 15..80

    double TabC2_1[7];
    double TabC2_2[21][5];
    double TabC2_3a[2][7];
    double TabC2_3b[8][7];
    double TabC2_3c[4][7];
    double TabC2_3d[16][8];
    double WertC2_3e[2];
    double TabC2_3f[24][8];
    double WertC2_3g[2];
    double TabC2_4[7];

    TLueftungsanlagen();

    // Transfer: a == 1 supply air below 20 °C; b control 0..2; c == 1 outlets in the inner-wall
    // area.
    double GetTabC2_1(short a, short b, short c);
    // Distribution: duct part a 0..2, heat supply kind b 0..6, over A_N 100..500 m².
    double GetTabC2_2(short a, short b, double A_N);
    // Heat exchanger a 0..2 (0 gives 0), air-change index b 0..6.
    double GetTabC2_3a(short a, short b);
    // Fan system rows a 0..7 (C.2-3b) and 0..3 (C.2-3c), air-change index b 0..6.
    double GetTabC2_3b(short a, short b);
    double GetTabC2_3c(short a, short b);
    // Exhaust-air heat pump (row pair a 0..3) and heating register (a 0..5) over the remaining
    // heat demand q in kWh/(m²a); b 0..6, odd b averages two rows.
    double GetTabC2_3d(short a, short b, double q);
    double GetTabC2_3e(short a);
    double GetTabC2_3f(short a, short b, double q);
    // Register generator: 1.0 for a == 5, else 1.2 times the boiler expenditure factor x.
    double GetTabC2_3g(short a, double x);
    // Auxiliary energy by air-change index i 0..6.
    double GetTabC2_4(short i);

private:
    double QWert(const void* tabelle, int gruppen, short a, short b, double q, bool& begrenzt);
    double Ergebnis(double wert);
};

#pragma pack(pop)

static_assert(sizeof(TLueftungsanlagen) == 4332, "packed layout of TLueftungsanlagen");
