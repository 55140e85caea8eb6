// Hot-water tables C.1 of DIN V 4701-10 annex C.
#pragma once

#include "plant_tables/tabellenwert.h"

#include <cstdint>

#pragma pack(push, 1)

// The hot-water tables, looked up over the useful floor area A_N of the constructor. A lookup
// without value returns KeinWert and sets BereichVerlassen (the first byte).
class TTrinkwarmwasser {
public:
    uint8_t BereichVerlassen; // some lookup left its grid or had no value; never cleared
    uint8_t A_N_Begrenzt;     // A_N outside 100..10000 m²: plain lookups take row A_N_Index
    uint8_t Begrenzt_C1_4a;   // GetTabC1_4a was held at its bound (5000 or 300 m²)
    uint8_t Begrenzt_C1_4b;   // GetTabC1_4b of boiler kind 3 or 4 was held at 500 m²
    uint8_t Begrenzt_C1_2a;   // GetTabC1_2a without circulation was held at 500 m²
    double A_N;
    double A_N_Unten;
    double A_N_Oben;
    int32_t A_N_Index;

    double TabC1_2a[11][4];
    double TabC1_2aUnten[5][4];
    double TabC1_2b[11];
    double TabC1_2c[4][2];
    double TabC1_3a[11][12];
    double TabC1_3aOhneGutschrift[11][6];
    double TabC1_3b[11];
    double TabC1_4a[10][4];
    double TabC1_4b[11][7];
    double TabC1_4d[11];

    explicit TTrinkwarmwasser(double A_N);

    // Distribution: loss or credit; large = with circulation (table to 10000 m²), else the
    // table to 500 m²; first = distribution outside the thermal envelope.
    double GetTabC1_2a(bool verlust, bool gross, bool erste);
    // Auxiliary energy of the distribution; 0 when not used.
    double GetTabC1_2b(bool benutzt);
    // Decentral and flat-central supply: kind 0..3, column 0 loss, 1 credit.
    double GetTabC1_2c(int art, int spalte);
    // Storage kind 0..5; withoutCredit: the storage outside the envelope (loss only).
    double GetTabC1_3a(bool verlust, bool ohneGutschrift, int art);
    // Auxiliary energy of the storage: kind 0 only, 0 for the others.
    double GetTabC1_3b(int art);
    // Solar share: large = with circulation (to 5000 m²), else to 300 m²; second = the solar
    // storage outside the envelope.
    double GetTabC1_4a(bool gross, bool zweite);
    // Boiler kind 0..4: expenditure factor, or its auxiliary energy.
    double GetTabC1_4b(int art, bool aufwandszahl);
    // Heat pump or direct heating index 0..10: expenditure factor, or its auxiliary energy.
    double GetTabC1_4d(int index, bool aufwandszahl);

private:
    double FlaechenWert(const void* tabelle, int spalten, int spalte) const;
    double BegrenzterWert(const void* tabelle, int zeilen, int spalten, int spalte, int grenzZeile,
                          bool& begrenzt) const;
    double Ergebnis(double wert);
};

#pragma pack(pop)

static_assert(sizeof(TTrinkwarmwasser) == 3393, "packed layout of TTrinkwarmwasser");
