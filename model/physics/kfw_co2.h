// The KfW CO2 comparison of two variants as they stand: the emission of each state from the
// variant's heating demand and the project's carriers, and whether a saving can be confirmed.
// The sheet, the confirmation and the stored results all take their figures from here.
#pragma once

#include <string>

class TProjekt;
struct TGesamtProjektDaten;

// The figures of state s (0 before, 1 after the modernisation) of a variant with a volume; no
// value is rounded. A row whose carrier index is negative contributes 0.
struct TKfWCO2Werte {
    double A_N = 0;
    double Q_h = 0; // annual heating demand, kWh/a
    double Zeile[3] = {};
    double Gutschrift = 0; // photovoltaic credit, 0 without the plant
    double Summe = 0;      // never below 0
};
TKfWCO2Werte KfWCO2Werte(const TGesamtProjektDaten& g, int s, const TProjekt& v);

// Why the comparison confirms no saving, in the order the reasons are named; Keines when it
// confirms one.
enum class TKfWCO2Hindernis {
    Keines,
    VarianteFehlt,    // a state names no variant
    GleicheVariante,  // both states name the same variant: nothing is compared
    KeinVolumen,      // a variant without heated volume
    KeineBilanz,      // no balance of a variant's present inputs
    Vorlaeufig,       // a variant's figures are provisional
    TraegerUnbekannt, // a state's main carrier is not chosen: its emission is unknown
    KeineEinsparung,  // the emission after is not lower than before
};

struct TKfWCO2Urteil {
    TKfWCO2Hindernis Hindernis = TKfWCO2Hindernis::Keines;
    int Zustand = -1; // the state the reason concerns (0, 1), -1 for both
    // Per state: the total emission can be formed (a variant with volume whose balance ran on
    // its present inputs and whose main carrier is known); the rows follow the same rule.
    bool SummeGebildet[2] = {};
    TKfWCO2Werte Werte[2];
    bool EinsparungGebildet = false;
    double Einsparung = 0; // total before minus total after
};

// The one decision of the comparison, from the project's carriers and the two variants as
// they stand (null where a state names no variant).
TKfWCO2Urteil KfWCO2Urteil(const TGesamtProjektDaten& g, const TProjekt* vorher,
                           const TProjekt* nachher);

// The reason as one sentence for the sheet (Windows-1252); empty for Keines.
std::string KfWCO2HindernisText(const TKfWCO2Urteil& u, const TProjekt* vorher,
                                const TProjekt* nachher);
