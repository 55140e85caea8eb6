// The rules of the window catalogue browsers that need no window: the search criteria and the
// filter, the cells of a result row and of the insert list, the entry date, and the insert key
// of the empty row.
#pragma once

#include "model/schluessel.h"

#include <array>
#include <string>
#include <vector>

class TRFenster;

// The search criteria of a window browser as its controls hold them.
struct TFensterKriterien {
    // Catalogue index the window must have; -1 lets every catalogue pass ("Alle").
    int datenbank = -1;
    bool herstellerAn = false;
    std::string hersteller; // Windows-1252
    bool nameAn = false;
    std::string name;
    bool uAn = false;
    std::string uMin, uMax;
    bool gAn = false;
    std::string gMax;
    bool fugeAn = false;
    std::string fugeMax;
};

// The catalogue, then maker (any of the five lines), name (searched in the designation),
// U_W range, g maximum and joint-class maximum, each only while its switch is on.
bool FensterKriterienErfuellt(const TRFenster& f, const TFensterKriterien& k);

// Year and month of entry kept in the window type (0 when none).
int FensterJahr(const TRFenster& f);
int FensterMonat(const TRFenster& f);
void FensterDatumSetzen(TRFenster& f, int jahr, int monat);
// "03/2001", "11/1999", "-" without a year.
std::string FensterDatumText(int jahr, int monat);

// The six cells of a result row: name, first maker line, U_W, g, joint class, date.
std::array<std::string, 6> FensterZellen(const TRFenster& f);
// The four cells of a row of the insert list: name, U_W, g, joint class.
std::array<std::string, 4> FensterAuswahlZellen(const TRFenster& f);

// The key of the empty insert row: catalogue -1, group 0, subgroup 0 and the number after
// the last shown key (0 when nothing is shown).
TFensterSchluessel FensterEinfuegeSchluessel(const std::vector<TFensterSchluessel>& gezeigt);
