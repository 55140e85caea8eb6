#include "utilities/runden.h"

#include <cfloat>
#include <cmath>

static_assert(LDBL_MANT_DIG == 64, "the rounding steps need the 80-bit extended long double");

namespace {
// The factor 0.1 in extended precision; on x86-64 GCC long double is the x87 80-bit type.
const long double zehntel = 0.1L;

double malZehntel(double x) {
    return static_cast<double>(static_cast<long double>(x) * zehntel);
}
} // namespace

double qks_round(double x, int n) {
    volatile double wert = x; // keep every step rounded to double
    if (n > 0) {
        for (int i = 0; i < n; ++i)
            wert = wert * 10.0;
    } else if (n < 0) {
        for (int i = 0; i < -n; ++i)
            wert = malZehntel(wert);
    }
    wert = wert + 0.5;
    wert = std::floor(wert);
    if (n > 0) {
        for (int i = 0; i < n; ++i)
            wert = malZehntel(wert);
    } else if (n < 0) {
        for (int i = 0; i < -n; ++i)
            wert = wert * 10.0;
    }
    return wert;
}

double LineareInterpolation(double x, double x0, double x1, double y0, double y1) {
    if (x0 == x1)
        return 0.0;
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}
