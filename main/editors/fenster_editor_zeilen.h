// The rows of the window editor's list of placed windows, worked out from the window type and
// the variant alone: one row per placed window of the type in the order of its usage list,
// then the sum row. The dialog copies them into its tree list.
#pragma once

#include "platform/kern/geometrie.h"

#include <array>
#include <string>
#include <vector>

class TRFenster;
class TProjekt;

inline constexpr int kFensterSpalten = 8;
inline constexpr int kFensterSpalteH_T = 6;
// Background of the sum row: RGB 255, 255, 127.
inline constexpr COLORREF kFensterSummenfarbe = 0x007FFFFF;

struct TFensterZeile {
    std::array<std::string, kFensterSpalten> zellen; // Windows-1252
};

// The rows; anzahl receives the number of placed-window rows (the sum row's index).
std::vector<TFensterZeile> ProjektfensterZeilen(const TRFenster& typ, const TProjekt& variante,
                                                int* anzahl = nullptr);
