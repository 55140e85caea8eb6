// The rules of the component catalogue browsers that need no window: the search criteria and
// the filter, the cells of a result row and of the insert list, the insert key of the empty
// row, and the values a new component type takes from its kind.
#pragma once

#include "model/schluessel.h"

#include <array>
#include <string>
#include <vector>

class TRBauteil;

// The search criteria of a component browser as its controls hold them.
struct TBauteilKriterien {
    // Catalogue index the type must have; -1 lets every catalogue pass ("Alle").
    int datenbank = -1;
    // Selected row of the group list; 0 is every group (the group is the kind + 1).
    int gruppe = 0;
    bool nameAn = false;
    std::string name; // Windows-1252
    bool uAn = false;
    std::string uMin, uMax;
    bool dickeAn = false;
    std::string dickeMin, dickeMax;
};

// Every active criterion and the catalogue.
bool BauteilKriterienErfuellt(const TRBauteil& b, const TBauteilKriterien& k);

// The three cells of a result row: name, U "%4.3lf" ("--" when it cannot be formed, see
// BauteilwerteZeigbar), thickness in mm "%1.0lf".
std::array<std::string, 3> BauteilZellen(const TRBauteil& b);

// The key of the empty insert row: catalogue -1, the group of the group list, subgroup 0 and
// the number after the last shown key (0 when nothing is shown).
TBauteilSchluessel BauteilEinfuegeSchluessel(int gruppe,
                                             const std::vector<TBauteilSchluessel>& gezeigt);

// A new catalogue type of kind art (0 to 8; another value changes nothing): its kind and the
// surface resistances, heat-flow direction and evaporation-period outer surface temperature of that
// kind.
void BauteilartVorgaben(TRBauteil& b, int art);

// The kind's name from the shell's table, empty for a kind outside 0 to 8.
std::string BauteilartName(int art);

// The 10 entries of the component browsers' group list: "Alle" and the nine kinds, each
// "%2d  name".
std::vector<std::string> BauteilGruppenEintraege();
