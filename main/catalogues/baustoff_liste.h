// The rules of the material browsers that need no window: the search criteria and the filter,
// the cells of a result row, the insert key of the empty row, and the hatch patterns of the
// record dialogs with their number formats.
#pragma once

#include "main/catalogues/katalog_regeln.h"
#include "model/physics/baustoff.h"
#include "model/schluessel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The search criteria of a material browser as its controls hold them.
struct TBaustoffKriterien {
    // Catalogue index the material must have; -1 lets every catalogue pass ("Alle").
    int datenbank = -1;
    // Selected row of the group list; 0 is every group.
    int gruppe = 0;
    bool herstellerAn = false;
    std::string hersteller; // Windows-1252
    bool nameAn = false;
    std::string name;
    bool lambdaAn = false;
    std::string lambdaMin, lambdaMax;
    bool muAn = false;
    std::string muMin, muMax;
    bool dichteAn = false;
    std::string dichteMin, dichteMax;
};

// The criteria of the basis dialog (group, maker, name, lambda, µ, density); the catalogue
// is tested separately by DatenbankErfuellt.
bool BaustoffKriterienErfuellt(const TBaustoff& b, const TBaustoffKriterien& k);
bool DatenbankErfuellt(const TBaustoff& b, const TBaustoffKriterien& k);

// R of a material as the list shows it: d / 1000 / lambda, or d / 1000 × 10000 without lambda.
double BaustoffR(const TBaustoff& b);
// The ten cells of a result row.
std::array<std::string, 10> BaustoffZellen(const TBaustoff& b);

// The key of the empty insert row: catalogue -1, the group of the group list, subgroup 0 and
// the number after the last shown key (0 when nothing is shown).
TBaustoffSchluessel EinfuegeSchluessel(int gruppe, const std::vector<TBaustoffSchluessel>& gezeigt);

// The hatch patterns of the record dialogs: 13 list entries, each with a graphics number.
inline constexpr int kSchraffurEintraege = 13;
// List index of a graphics number (numbers outside 0 to 19 show the default pattern, 12).
int SchraffurIndex(int grafiknummer);
// Graphics number stored for a list index (outside the list: 19, the default pattern).
int16_t SchraffurNummer(int index);
// The entry's name (Windows-1252).
std::string SchraffurName(int index);

// "%1.*lf": no decimals from 100 on, one from 10 on, else two.
std::string ZahlText(double wert);
// The equivalent lambda a system material stores for thickness d (mm) and resistance R.
double SystemLambda(double dicke, double R);
