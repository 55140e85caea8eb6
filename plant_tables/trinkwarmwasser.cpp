/*
 * Builds the hot-water tables of one object and answers lookups on them for the useful floor area.
 * The constructor zeroes the packed object, hands the area to FlaechenKlammerSetzen, and then
 * fills each table, so the flags start cleared. Lookups go one of three ways: a plain area lookup
 * through FlaechenWert, a lookup held at its own grid row through BegrenzterWert, or a direct cell
 * read. Out-of-range kinds return KeinWert through Ergebnis, which sets BereichVerlassen. Indexes
 * that are defined to have no table return 0 without the flag.
 */
#include "plant_tables/trinkwarmwasser.h"

#include "plant_tables/tabellendaten.h"
#include "plant_tables/tabellensicht.h"

#include <cstddef>
#include <cstring>

using namespace kvanlage_intern;

// The tests read tables through offsetof and raw bytes, so the layout is pinned. Five flag bytes
// put A_N at 5, three doubles reach 29, and the int32 index reaches 33. The 409 cells before
// TabC1_4d end at 33 + 3272 = 3305, and its 11 cells give the size 3393 that the header asserts.
static_assert(offsetof(TTrinkwarmwasser, A_N) == 5);
static_assert(offsetof(TTrinkwarmwasser, A_N_Index) == 29);
static_assert(offsetof(TTrinkwarmwasser, TabC1_2a) == 33);
static_assert(offsetof(TTrinkwarmwasser, TabC1_4d) ==
              33 + (44 + 20 + 11 + 8 + 132 + 66 + 11 + 40 + 77) * 8);

TTrinkwarmwasser::TTrinkwarmwasser(double a_n) {
    // Zeroing clears every flag and the bracket before anything reads them.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    FlaechenKlammerSetzen(*this, a_n);

    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_2a);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_2aUnten);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_2b);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_2c);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_3a);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_3aOhneGutschrift);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_3b);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_4a);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_4b);
    KV_TABELLE_KOPIEREN(TTrinkwarmwasser, TabC1_4d);
}

// Sets the flag but never clears it, and returns the value unchanged.
double TTrinkwarmwasser::Ergebnis(double wert) {
    if (!WertVorhanden(wert)) {
        BereichVerlassen = 1;
    }
    return wert;
}

// Interpolates in the bracket that this object's constructor fixed for its area.
double TTrinkwarmwasser::FlaechenWert(const void* tabelle, int spalten, int spalte) const {
    return FlaechenWertNachKlammer(*this, tabelle, spalten, spalte);
}

// Lookup with its own upper bound at the grid row grenzZeile: above the bound that row holds
// (begrenzt is set), below 100 m² the first row holds, in between the object's bracket is
// interpolated. The bound is judged on every call, so the order of calls does not matter.
double TTrinkwarmwasser::BegrenzterWert(const void* tabelle, int zeilen, int spalten, int spalte,
                                        int grenzZeile, bool& begrenzt) const {
    const TTabellenSicht t(tabelle, zeilen, spalten);
    begrenzt = false;
    // A missing area, or an index outside 0..10, gives KeinWert without setting begrenzt. The
    // caller's Ergebnis then sets the flag.
    if (!WertVorhanden(A_N) || A_N_Index < 0 || A_N_Index > 10) {
        return KeinWert;
    }
    // Kind 3 of C1_4b at 600 m² lies above row 4, so row 4 gives 1.18 and begrenzt is set.
    if (A_N > FlaechenRaster[grenzZeile]) {
        begrenzt = true;
        return Zellwert(t.Zelle(grenzZeile, spalte));
    }
    // Below the first grid row, row 0 is used and begrenzt stays false.
    if (A_N < FlaechenRaster[0]) {
        return Zellwert(t.Zelle(0, spalte));
    }
    // Interpolates between row A_N_Index and the row after it.
    return Interpolieren(A_N, A_N_Unten, A_N_Oben, t.Zelle(A_N_Index, spalte),
                         t.Zelle(A_N_Index + 1, spalte));
}

double TTrinkwarmwasser::GetTabC1_2a(bool verlust, bool gross, bool erste) {
    // First distribution with loss gives column 0; not first, with credit, gives column 3.
    const int spalte = (erste ? 0 : 2) + (verlust ? 0 : 1);
    if (gross) {
        return Ergebnis(FlaechenWert(&TabC1_2a, 4, spalte));
    }
    bool begrenzt = false;
    const double wert = BegrenzterWert(&TabC1_2aUnten, 5, 4, spalte, 4, begrenzt);
    if (begrenzt) {
        // Sets both the table's own flag and BereichVerlassen.
        Begrenzt_C1_2a = BereichVerlassen = 1;
    }
    return Ergebnis(wert);
}

double TTrinkwarmwasser::GetTabC1_2b(bool benutzt) {
    if (!benutzt) {
        return 0.0;
    }
    return Ergebnis(FlaechenWert(&TabC1_2b, 1, 0));
}

double TTrinkwarmwasser::GetTabC1_2c(int art, int spalte) {
    if (art < 0 || art > 3 || spalte < 0 || spalte > 1) {
        return Ergebnis(KeinWert);
    }
    return Ergebnis(Zellwert(TTabellenSicht(&TabC1_2c, 4, 2).Zelle(art, spalte)));
}

double TTrinkwarmwasser::GetTabC1_3a(bool verlust, bool ohneGutschrift, int art) {
    // The kind is checked first, so an invalid kind is flagged even where the credit branch would
    // have returned 0.
    if (art < 0 || art > 5) {
        return Ergebnis(KeinWert);
    }
    if (ohneGutschrift) {
        if (!verlust) {
            return 0.0;
        }
        return Ergebnis(FlaechenWert(&TabC1_3aOhneGutschrift, 6, art));
    }
    // Two columns per kind, loss at 2*art and credit after it: kind 5 credit reads column 11.
    return Ergebnis(FlaechenWert(&TabC1_3a, 12, 2 * art + (verlust ? 0 : 1)));
}

double TTrinkwarmwasser::GetTabC1_3b(int art) {
    if (art != 0) {
        return 0.0;
    }
    return Ergebnis(FlaechenWert(&TabC1_3b, 1, 0));
}

double TTrinkwarmwasser::GetTabC1_4a(bool gross, bool zweite) {
    // With circulation the lookup uses columns 0 or 2 and is bounded at row 9. Without it, columns
    // 1 or 3 and row 3.
    const int spalte = (zweite ? 2 : 0) + (gross ? 0 : 1);
    bool begrenzt = false;
    const double wert = BegrenzterWert(&TabC1_4a, 10, 4, spalte, gross ? 9 : 3, begrenzt);
    if (begrenzt) {
        Begrenzt_C1_4a = BereichVerlassen = 1;
    }
    return Ergebnis(wert);
}

double TTrinkwarmwasser::GetTabC1_4b(int art, bool aufwandszahl) {
    if (art < 0 || art > 4) {
        return Ergebnis(KeinWert);
    }
    // The expenditure factor takes column art. The auxiliary energy takes column 6 for kinds 0..2
    // and column 5 for kinds 3..4.
    const int spalte = aufwandszahl ? art : (art <= 2 ? 6 : 5);
    if (art <= 2) {
        return Ergebnis(FlaechenWert(&TabC1_4b, 7, spalte));
    }
    bool begrenzt = false;
    const double wert = BegrenzterWert(&TabC1_4b, 11, 7, spalte, 4, begrenzt);
    if (begrenzt) {
        Begrenzt_C1_4b = BereichVerlassen = 1;
    }
    return Ergebnis(wert);
}

double TTrinkwarmwasser::GetTabC1_4d(int index, bool aufwandszahl) {
    if (index < 0 || index > 10) {
        return Ergebnis(KeinWert);
    }
    if (aufwandszahl) {
        // The expenditure factor is a direct cell read and does not depend on the area.
        return Ergebnis(Zellwert(TTabellenSicht(&TabC1_4d, 11, 1).Zelle(index, 0)));
    }
    // The formula test expects 0.8 × A_N^-0.1 for index 2 (about 0.401 at 1000 m²) and 0 for an
    // area of 0.01 m² or less.
    const double v = FlaechenPotenz(A_N);
    switch (index) {
    case 2:
        return Ergebnis(0.8 * v);
    case 3:
        return Ergebnis(0.5 * v);
    // Every index other than 2 and 3 gives 0 without setting the flag.
    default:
        return 0.0;
    }
}
