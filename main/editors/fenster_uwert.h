// The two tables a window editor offers for U_w: the table of EN ISO 10077-1:2000 annex F
// (U_w by glazing, U_g, frame share and U_f) and table 2 of DIN V 4108-4:1998 (U_w by U_g and
// frame material group, corrected for small frame shares); the lists the editor shows for
// their rows and columns; and the small rules of the editor's other U_w methods.
#pragma once

#include "model/physics/uwert_fenster.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int kUwEnZeilen = 46;
inline constexpr int kUwEnSpalten = 9;
inline constexpr int kUwDinZeilen = 29;
inline constexpr int kUwDinSpalten = 5;

// Each editor keeps its own copy, filled when it is set up.
struct TUwTabellen {
    std::array<std::array<double, kUwEnSpalten>, kUwEnZeilen> EN{};
    std::array<std::array<double, kUwDinSpalten>, kUwDinZeilen> DIN{};
};

void UwTabellenInitialisieren(TUwTabellen& t);

// Glazing kinds of the EN table.
enum : int { kEinscheiben = 0, kZweischeiben = 1, kDreischeiben = 2 };

// U_w from the EN table for the glazing kind, the frame share (20 % when zwanzig, else 30 %),
// the U_f column and the rows of double and triple glazing (the single-glazing row needs
// neither). False, and uw untouched, when a kind, column or row lies outside the table.
bool UwNachEN(const TUwTabellen& t, int verglasung, bool zwanzig, int spalte, int zeileZwei,
              int zeileDrei, double& uw);

// U_w from the DIN table at row and column, with the corrections for the frame share f in
// per cent: up to 15 % frame group 3 (column 4) is 0.5 lower except in the 5.8 row, and up
// to 5 % U_w is U_g. False, and uw untouched, outside the table.
bool UwNachDIN(const TUwTabellen& t, int zeile, int spalte, double f, double U_g, double& uw);

// The default psi (as the edit shows it) for glazing kind a (0 to 4) and frame kind b (0 to 2)
// of method 1.
const char* PsiVorgabe(int verglasung, int rahmen);

// Texts of the table lists: the DIN frame groups ("1" ... "3") and U_g rows ("5.8" ...
// "0.5"), the EN U_f columns ("1.0" ... "7.0") and the EN U_g rows of a glazing kind.
std::vector<std::string> DinRahmenListe();
std::vector<std::string> DinUgListe();
std::vector<std::string> EnUfListe();
std::vector<std::string> EnUgListe(int verglasung);

// The number at the start of a text with a decimal point, 0 when it does not start with one.
double ZahlAusText(const std::string& text);
