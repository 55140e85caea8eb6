// The results panel of the project dialog as data: the text of every field, the verdict and
// its picture, and the list of what is not met with the element each entry points at. It is
// worked out from the variant's stored results; nothing of the proof is computed here.
#pragma once

#include "model/physics/nachweis_urteil.h"
#include "model/schluessel.h"
#include "platform/kern/wintypes.h"

#include <map>
#include <string>
#include <vector>

class TProjekt;
class TBeschreibung;

// Pictures of the verdict.
inline constexpr UINT BMP_NACHWEIS_ERFUELLT = 3123;
inline constexpr UINT BMP_NACHWEIS_NICHT_ERFUELLT = 3124;
inline constexpr UINT BMP_NACHWEIS_NICHT_GEFUEHRT = 3125;

// One entry of the drop-down list: its text and the element it names ((-1, -1) for a text
// only, (kind, number) of a placed component, (10, number) of a placed window).
struct TZusatzEintrag {
    std::string text; // Windows-1252
    TTypNummer paar;
};

struct TErgebnisTexte {
    // Text per control id (Windows-1252); a control not in the map keeps its text.
    std::map<int, std::string> felder;
    UINT bild = BMP_NACHWEIS_NICHT_GEFUEHRT;
    bool listeSichtbar = false;
    std::vector<TZusatzEintrag> eintraege;
};

// A value of the panel: above the limit in "%G" form (decimal point), above 0 with the
// separator-aware "%3.2lf", else " -- "; the unit follows a number.
std::string ErgebnisZahl(double wert, const char* einheit = "", double grenze = 9999999.0);

// Every field of the panel for the variant; the description gives the project number and
// the building project.
TErgebnisTexte ErgebnisseErmitteln(const TProjekt& v, const TBeschreibung& beschreibung);
