#include "plant_tables/klima.h"

#include "plant_tables/tabellendaten.h"
#include "plant_tables/tabellensicht.h"

#include <cstddef>
#include <cstring>

static_assert(offsetof(TMeteorologischeDaten, Amplitude) == 3808);
static_assert(offsetof(TMeteorologischeDaten, MonatMinimum) == 3816);
static_assert(offsetof(TMeteorologischeDaten, Heiztage) == 3820);
static_assert(offsetof(TMeteorologischeDaten, Gradtagzahlen) == 3852);

TMeteorologischeDaten::TMeteorologischeDaten(short) {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    KV_TABELLE_KOPIEREN(TMeteorologischeDaten, Klimatabelle);
    T_eDachBerechnen();
    const double heiztage[4] = {330, 275, 220, 185};
    const double gradtagzahlen[4] = {3700, 3600, 3300, 2900};
    for (int i = 0; i < 4; ++i) {
        Heiztage[i] = heiztage[i];
        Gradtagzahlen[i] = gradtagzahlen[i];
    }
}

void TMeteorologischeDaten::T_eDachBerechnen() {
    double minimum = Klimatabelle[ZeileTemperatur][0];
    double maximum = minimum;
    int monat = 0;
    for (int m = 1; m < 12; ++m) {
        const double t = Klimatabelle[ZeileTemperatur][m];
        if (t < minimum) {
            minimum = t;
            monat = m;
        }
        if (t > maximum) {
            maximum = t;
        }
    }
    MonatMinimum = monat + 1;
    Amplitude = (maximum - minimum) * 0.5;
}

int TMeteorologischeDaten::Strahlungszeile(int orientierung, int neigungsklasse) {
    if (orientierung == 8) {
        return ZeileHorizontal;
    }
    if (orientierung < 0 || orientierung > 7 || neigungsklasse < 0 || neigungsklasse > 3) {
        return -1;
    }
    return 4 * orientierung + neigungsklasse;
}
