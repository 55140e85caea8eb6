// Heating tables C.3 of DIN V 4701-10 annex C.
#pragma once

#include "plant_tables/tabellenwert.h"

#include <cstdint>

#pragma pack(push, 1)

// The heating tables, looked up over the useful floor area A_N of the constructor. Callers
// create one object per calculation step, make their lookups and read BereichVerlassen (the
// first byte) afterwards. A lookup without value returns KeinWert and sets BereichVerlassen.
class THeizung {
public:
    uint8_t BereichVerlassen; // some lookup left its grid or had no value; never cleared
    uint8_t A_N_Begrenzt;     // A_N outside 100..10000 m²: plain lookups take row A_N_Index
    uint8_t Begrenzt_C3_4b;   // GetTabC3_4b_unten was held at its bound of 500 m²
    double A_N;
    double A_N_Unten;
    double A_N_Oben;
    int32_t A_N_Index;

    double TabC3_2a[11][8];
    double TabC3_2b[11][8];
    double TabC3_2c[11][8];
    double TabC3_3[11][5];
    double TabC3_4b[11][6];
    double TabC3_4bUnten[5][6];
    double TabC3_4c[4][2];

    explicit THeizung(double A_N);

    // Transfer loss constant by transfer kind, heating surfaces in the inner-wall area (a == 1)
    // and control code.
    double GetTabC3_1(short art, short a, short regelung);
    // Distribution: table 0 selects C.3-2a, any other C.3-2b; a 0..1, b 0..3.
    double GetTabC3_2ab(short tabelle, short a, short b);
    double GetTabC3_2c(short a, short b);
    // Storage: a, b 0..1.
    double GetTabC3_3(short a, short b);
    double GetTabC3_3_q_sHE();
    // Boilers 0..4 (0 for a generator above 4); alternative = the auxiliary-energy column.
    double GetTabC3_4b_oben(short erzeuger, bool alternativ);
    double GetTabC3_4b_unten(short erzeuger, bool alternativ);
    // Heat pumps 5..8 (0 for any other generator); b 0 (55/45 °C) or 1 (35/28 °C).
    double GetTabC3_4c(short erzeuger, short b);
    double GetTabC3_4cHilfsenergie(short erzeuger, short b);

private:
    double FlaechenWert(const void* tabelle, int spalten, int spalte) const;
    double Ergebnis(double wert);
};

#pragma pack(pop)

static_assert(sizeof(THeizung) == 3415, "packed layout of THeizung");
