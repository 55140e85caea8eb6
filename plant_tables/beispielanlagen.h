// Plant expenditure factor e_P of ready-made heating systems: the six example plants of
// DIN V 4701-10 section C.5 and the 73 plants of its Beiblatt 1.
#pragma once

#include "plant_tables/tabellenwert.h"

#include <cstdint>

// The span of one axis of a plant's table: its first and its last grid point. Outside it a
// lookup takes the value at the edge.
struct TTabellenbereich {
    double von = 0;
    double bis = 0;
};

#pragma pack(push, 1)

// e_P of the example plants 0..5, over q_h (rows 40..90 kWh/(m²a)) and A_N. The three flags
// describe the last call only.
class TBeispielanlagen {
public:
    static constexpr int AnzahlAnlagen = 6;

    uint8_t BereichVerlassen; // last call: q_h or A_N held at the table's edge, or no value
    double ePTabelle[6][6][11];
    uint8_t q_hBegrenzt;
    uint8_t A_NBegrenzt;

    TBeispielanlagen();

    // e_P interpolated bilinearly; KeinWert (with BereichVerlassen) for a plant outside 0..5,
    // an input that is not a number, or a needed table cell without value.
    double ePBerechnen(int anlage, double q_h, double A_N);
    // The A_N span of the plant's table in m² ({0, 0} for a plant outside 0..5), and the q_h
    // span of every plant's table in kWh/(m²a).
    static TTabellenbereich A_NBereich(int anlage);
    static TTabellenbereich q_hBereich();
};

// e_P of the Beiblatt 1 plants, index 0..72 in the order of the Beiblatt: 0..59 are plants
// 1..60, 60 is 60a, 61 is 61, 62 is 61a, 63..72 are 62..71.
class TAnlagenBeiblatt1 {
public:
    static constexpr int AnzahlAnlagen = 73;

    uint8_t BereichVerlassen; // last call: q_h or A_N held at the table's edge, or no value
    double ePTabelle[73][6][10];
    uint8_t q_hBegrenzt;
    uint8_t A_NBegrenzt;

    TAnlagenBeiblatt1();

    // As TBeispielanlagen::ePBerechnen, for the plant index 0..72.
    double ePBerechnen(int anlage, double q_h, double A_N);
    // As TBeispielanlagen::A_NBereich and q_hBereich, for the plant index 0..72.
    static TTabellenbereich A_NBereich(int anlage);
    static TTabellenbereich q_hBereich();
    // Number of A_N values of the plant (5, 8 or 10); 0 for an index outside 0..72.
    static int AnzahlWerte(int anlage);
    // How far the plant's table holds its values over its q_h rows and A_N columns, as a
    // TTabellenstand (TabelleOhneWerte for an index outside 0..72).
    int Wertestand(int anlage) const;
    // The plant's number in the Beiblatt ("1" .. "71", "60a", "61a"); nullptr for an index
    // outside 0..72.
    static const char* Anlagennummer(int anlage);
};

#pragma pack(pop)

static_assert(sizeof(TBeispielanlagen) == 3171, "packed layout of TBeispielanlagen");
static_assert(sizeof(TAnlagenBeiblatt1) == 35043, "packed layout of TAnlagenBeiblatt1");
