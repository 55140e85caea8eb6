#pragma once

// Preset surface resistances of a component type by its kind and position, after the heat-flow
// direction and what lies on the other side.

#include <cstdint>

struct TUebergangswiderstaende {
    double R_si = 0.13;
    double R_se = 0.04;
    int16_t Orientierung = 2; // heat flow: 0 downwards, 1 upwards, 2 horizontal
};

// Kind 0 to 9 of the component type; the ceiling position (0 to 4) counts for kind 4, the
// ground position (0 to 3) for kind 5; a rear-ventilated outer skin raises R_se to 0.08 where
// the outside air lies beyond. False, and nothing written, for a kind or position outside
// these ranges.
bool Uebergangswiderstaende(int16_t art, int16_t deckenLage, int16_t erdreichLage,
                            bool hinterlueftet, TUebergangswiderstaende& w);
