// Monthly reference climate of the energy balance.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

// Solar irradiance by orientation and inclination and the outdoor temperature, month by month.
// Readers index Klimatabelle directly; the object is not changed after construction.
class TMeteorologischeDaten {
public:
    // Rows 0..31: irradiance of row 4·orientation code + inclination class (30°, 45°, 60°,
    // 90°), row 32 the horizontal; row 33 the outdoor temperature in °C. Columns 0..11 the
    // months (W/m²), 12 the year and 13 the heating period (kWh/m²; the means for row 33).
    double Klimatabelle[34][14];
    double Amplitude;     // half the span between the warmest and the coldest month
    int32_t MonatMinimum; // 1..12, the first coldest month
    double Heiztage[4];
    double Gradtagzahlen[4];

    static constexpr int ZeileHorizontal = 32;
    static constexpr int ZeileTemperatur = 33;

    // The argument is not used.
    explicit TMeteorologischeDaten(short unbenutzt = 0);

    void T_eDachBerechnen();

    // Irradiance row of an orientation code 0..8 and an inclination class 0..3 (ignored for 8,
    // the horizontal); -1 for code 9 (downwards to outside air) and anything outside the table.
    static int Strahlungszeile(int orientierung, int neigungsklasse);
};

#pragma pack(pop)

static_assert(sizeof(TMeteorologischeDaten) == 3884, "packed layout of TMeteorologischeDaten");
