// Column widths of the report tables: per-cent values of the table width, kept per block kind
// so that a dragged border survives closing the window. The page engine works on five working
// sets W1..W5; a block kind stores a first and a second set, kind 2 a first and three further
// sets (W3..W5), kind 4 two layouts of its second set (with and without moisture data).
#pragma once

#include <vector>

inline constexpr int kSpaltenSlots = 30;
inline constexpr int kFeuchteLayoutAnfang = 11; // kind 4: slots 11-21 hold the layout without

// Where the stored sets of one block kind lie: for W1..W5 the first stored slot (slot 0 is
// column 1) and the number of slots; null where the kind stores no such set.
struct TSpaltensaetze {
    double* satz[5] = {};
    int anzahl[5] = {};
};

// The engine's own store of the sets of block kinds 1 to 14, filled with the defaults.
struct TSpaltenbreitenVorrat {
    double Satz[15][4][kSpaltenSlots] = {};
    TSpaltenbreitenVorrat();
    // The slots of a kind; feuchte chooses the layout of kind 4's second set.
    TSpaltensaetze Saetze(int blockart, bool feuchte);
};

// Default per-cent widths of a block kind and working set (0..4 for W1..W5), column 1 first;
// for kind 4's W2 the layout with or without moisture data. Empty where there is none.
std::vector<double> SpaltenbreitenVorgabe(int blockart, int satz, bool feuchte);
