// One line of the mass take-off of a variant: the summed area, volume and mass of one
// material. Computed by the take-off and never stored.
#pragma once

#include <string>

class TBaustoffSumme {
public:
    TBaustoffSumme() = default;
    explicit TBaustoffSumme(std::string name) : Name(std::move(name)) {}

    // The take-off finds the line of a material by its name: letter case counts, and the
    // order is that of the bytes (Windows-1252 taken as unsigned).
    bool operator==(const TBaustoffSumme& o) const { return Name == o.Name; }
    bool operator<(const TBaustoffSumme& o) const { return Name < o.Name; }

    std::string Name;
    // -1.0 until the take-off has set them.
    double Flaeche = -1.0;
    double Volumen = -1.0;
    double Masse = -1.0;
};
