/*
 * Supplies the default per-cent column widths for each block kind and working set, and fills the
 * store of TSpaltenbreitenVorrat with them. Saetze maps W1..W5 onto rows of Satz: W1 goes to row 0
 * with 20 slots, kind 2's W3..W5 to rows 1..3, kind 4's W2 to 11 slots of row 1, and any other
 * kind's W2 to row 1 with 20 slots. The constructor asks Saetze for every kind and for both
 * feuchte values, so both layouts of kind 4 get filled.
 */
#include "main/report/spaltenbreiten.h"

#include <algorithm>

std::vector<double> SpaltenbreitenVorgabe(int blockart, int satz, bool feuchte) {
    if (blockart < 1 || blockart > 14 || satz < 0 || satz > 4) {
        return {};
    }
    // For W1, kinds 1, 4 and 5 have their own widths, and every other kind gets 40/30/30.
    if (satz == 0) {
        switch (blockart) {
        case 1:
            return {2, 30, 68};
        case 4:
            return {15, 35, 10, 12, 8, 12, 8};
        case 5:
            return {32, 13, 6, 10, 5, 13, 6, 10, 5};
        default:
            return {40, 30, 30};
        }
    }
    // Kind 2 has no W2, so satz 1 falls through to the empty default here.
    if (blockart == 2) {
        switch (satz) {
        case 2:
            return {20, 20, 20, 20, 20};
        case 3:
            return {10, 42, 17, 7, 14, 10};
        case 4:
            return {20, 20, 20, 20, 20};
        default:
            return {};
        }
    }
    if (satz != 1) {
        return {};
    }
    switch (blockart) {
    case 1:
        return {8, 36, 16, 8, 12, 12, 8, 10, 40, 20, 10, 20};
    case 3:
        return {40, 20, 20, 20};
    case 4:
        if (feuchte) {
            return {3, 23, 8, 9, 8, 8, 10, 8, 7, 8, 8};
        }
        return {3, 37, 12, 12, 12, 12, 0, 0, 12, 0, 0};
    case 5:
        return {8, 8, 15, 15, 8, 8, 12, 6, 7, 6, 7};
    case 6:
        return {15, 15, 9, 6, 4, 6, 3, 6, 4, 4, 7, 4, 3, 4, 6, 4};
    case 7:
        return {5, 12, 18, 12, 5, 5, 6, 6, 5, 8, 5, 8, 5};
    case 8:
        return {27, 28, 15, 15, 15};
    case 9:
        return {24, 24, 16, 12, 12, 12};
    case 10:
        return {5, 30, 55, 10};
    case 11:
        return {8, 30, 10, 32, 10, 10};
    default:
        return {40, 20, 20, 20};
    }
}

TSpaltenbreitenVorrat::TSpaltenbreitenVorrat() {
    for (int art = 1; art <= 14; ++art) {
        for (int feuchte = 0; feuchte < 2; ++feuchte) {
            TSpaltensaetze s = Saetze(art, feuchte != 0);
            for (int w = 0; w < 5; ++w) {
                if (!s.satz[w]) {
                    continue;
                }
                std::vector<double> v = SpaltenbreitenVorgabe(art, w, feuchte != 0);
                // Zeroing first leaves every slot past the defaults at 0: kind 1's W1 copies 3
                // values into 20 slots, so 17 stay 0.
                std::fill(s.satz[w], s.satz[w] + s.anzahl[w], 0.0);
                std::copy_n(v.begin(), std::min<int>(int(v.size()), s.anzahl[w]), s.satz[w]);
            }
        }
    }
}

TSpaltensaetze TSpaltenbreitenVorrat::Saetze(int blockart, bool feuchte) {
    TSpaltensaetze s;
    // An out-of-range kind leaves every pointer null, so a caller that skips null sets writes
    // nothing.
    if (blockart < 1 || blockart > 14) {
        return s;
    }
    s.satz[0] = Satz[blockart][0];
    s.anzahl[0] = 20;
    if (blockart == 2) {
        for (int w = 2; w < 5; ++w) {
            s.satz[w] = Satz[blockart][w - 1];
            s.anzahl[w] = 20;
        }
    } else if (blockart == 4) {
        // Without moisture data, W2 starts at slot 11, so the two 11-value layouts lie side by
        // side in slots 0-10 and 11-21 of row 1.
        s.satz[1] = Satz[blockart][1] + (feuchte ? 0 : kFeuchteLayoutAnfang);
        s.anzahl[1] = 11;
    } else {
        s.satz[1] = Satz[blockart][1];
        s.anzahl[1] = 20;
    }
    return s;
}
