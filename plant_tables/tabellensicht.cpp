#include "plant_tables/tabellensicht.h"

#include <cmath>

namespace kvanlage_intern {

TFlaechenKlammer FlaechenKlammer(double A_N) {
    TFlaechenKlammer k;
    for (int g = 1; g <= 9; ++g) {
        if (A_N >= FlaechenRaster[g]) {
            k.index = g;
            k.unten = FlaechenRaster[g];
            k.oben = FlaechenRaster[g + 1];
        }
    }
    // An area that is not a number lies in no bracket; its lookups give no value.
    if (A_N < FlaechenRaster[0] || !WertVorhanden(A_N)) {
        k.index = 0;
        k.begrenzt = true;
    }
    if (A_N > k.oben) {
        k.index = 10;
        k.begrenzt = true;
    }
    return k;
}

double FlaechenPotenz(double A_N) {
    if (!WertVorhanden(A_N)) {
        return KeinWert;
    }
    if (A_N <= 0.01) {
        return 0.0;
    }
    return std::exp(-0.1 * std::log(A_N));
}

} // namespace kvanlage_intern
