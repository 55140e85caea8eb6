// Where the inputs of a ready-made plant's e_P lie against the span of its table: a useful
// floor area or a specific heating demand outside it makes the lookup take the value at the
// table's edge, which the proof names.
#pragma once

#include "plant_tables/beispielanlagen.h"

class TProjekt;

struct TEPRandlage {
    bool Anlage = false; // a Beiblatt 1 or example plant whose table was read
    double A_N = 0;      // the area e_P was looked up with, m²
    TTabellenbereich A_NBereich;
    bool A_NAussen = false; // the edge of the A_N span was taken
    double q_h = 0;         // the specific heating demand it was looked up with, kWh/(m²a)
    TTabellenbereich q_hBereich;
    bool q_hAussen = false;
};

// For result set i (0 monthly, 1 heating period) of the variant as its e_P was determined: an
// input counts as outside only where that lookup reported taking a value at the edge.
TEPRandlage EPRandlage(const TProjekt& v, int i);
