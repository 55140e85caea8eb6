// Where printed tables change from the German number format to the exponent form.
#pragma once

#include <algorithm>

// Quantities of the tables whose values grow with the building.
enum class TZahlenart { Flaeche, Volumen, Masse, Energie };

// The largest value of its kind a building produces: areas of 10^5 m², volumes of 10^6 m³,
// masses of 10^7 kg, energies of 10^8 kWh.
constexpr double GroessterGebaeudewert(TZahlenart art) {
    switch (art) {
    case TZahlenart::Flaeche:
        return 1.0e5;
    case TZahlenart::Volumen:
        return 1.0e6;
    case TZahlenart::Masse:
        return 1.0e7;
    case TZahlenart::Energie:
        return 1.0e8;
    }
    return 1.0e5;
}

// The value from which a number of the kind prints in exponent form: the layout's limit, but
// never below the decade above the largest value of a building, so that every value a building
// reaches prints in the German format and only values no building reaches keep the exponent.
constexpr double ExponentGrenze(double layoutGrenze, TZahlenart art) {
    return std::max(layoutGrenze, 10.0 * GroessterGebaeudewert(art));
}
