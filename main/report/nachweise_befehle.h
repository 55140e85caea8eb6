// What the project editor keeps for its commands that open report windows (the proofs, data
// sheets, periodic heat transfer, temperature profiles and Glaser diagrams of the current
// variant), and the key lists of the proof windows. The commands themselves are members of
// TProjektDialog (main/shell/projekt_fenster.h) and live in nachweise_befehle.cpp.
#pragma once

#include "main/report/nachweise_dialog.h"

#include <array>
#include <cstdint>

class TProjekt;

// Keys the proof windows take, per list.
inline constexpr int kNachweisSchluesselMax = 400;

// The proof selection of the project editor: the state of the proofs dialog's buttons after
// its last OK, and the rows chosen in it.
struct TNachweisAuswahl {
    TNachweisTransfer Transfer;
    int Anzahl = 0;
    std::array<int32_t, kNachweisSchluesselMax> Zeilen{};
};

// The components and windows of a proof window: numbers of placed elements (list kind 1) or
// of types (list kind 0).
struct TNachweisSchluessel {
    int BauteilAnzahl = 0;
    int FensterAnzahl = 0;
    std::array<int, kNachweisSchluesselMax> Bauteile{};
    std::array<int, kNachweisSchluesselMax> Fenster{};
};

// The key lists of a selection of the proofs dialog's rows: a row below the number of
// components names a component, the others window (row - components). Rows that name nothing
// (the variant changed since) are left out; at most 400 rows are read.
TNachweisSchluessel NachweisSchluesselBilden(const TProjekt& v, int listenart,
                                             const int32_t* zeilen, int anzahl);
