// The rows of the project dialog's two trees as data: which rows the build-up tree (component
// types by kind, then the window types) and the envelope tree (facades, what is placed on
// them and what is placed into that) show for a variant, and how a row maps to its record and
// back. The dialog writes these rows into its tree lists; tests read them here.
#pragma once

#include "platform/kern/geometrie.h"
#include "platform/kern/wintypes.h"

#include <array>
#include <string>
#include <vector>

class TProjekt;
class TFassade;
class TPBauteil;
class TPFenster;
class TRBauteil;
class TRFenster;

// Text colour of a cell that shows a negative area.
inline constexpr COLORREF kRotFarbe = 255;
// Background and text of a highlighted ("marked") cell.
inline constexpr COLORREF kMarkierungHintergrund = 0x808000; // red 0, green 128, blue 128
inline constexpr COLORREF kMarkierungText = 0xFFFFFF;

// One row of a tree: its level, its cell texts (Windows-1252), which cells are red (bit i =
// column i) and, for a row that keeps an expanded state, that state.
struct TBaumZeilenText {
    int ebene = 0;
    std::array<std::string, 4> zellen;
    unsigned rot = 0;
    int aufgeklappt = -1; // -1 the row keeps no state, 0 collapsed, 1 expanded
};

// Rows of the build-up tree: the nine component groups always, each followed by its types,
// then "Fenster" and the window types.
std::vector<TBaumZeilenText> AufbauZeilen(const TProjekt& v);
// Rows of the envelope tree: per facade its row, then every item without host on it followed
// by the items placed into it.
std::vector<TBaumZeilenText> HuellZeilen(const TProjekt& v);

TBaumZeilenText HuellflaecheZeile(const TFassade& f);
// With the variant, an item's name carries the number that sets it apart from the others of
// its name on its facade (PlatziertName).
TBaumZeilenText PBauteilZeile(const TPBauteil& b, int ebene, const TProjekt* v = nullptr);
TBaumZeilenText PFensterZeile(const TPFenster& f, int ebene, const TProjekt* v = nullptr);
// The area cell of a placed item: the net area while its row is expanded, else the gross
// area, in brackets when the item does not count in the envelope; negativ tells whether it
// is below 0.
std::string PBauteilFlaecheText(const TPBauteil& b, bool& negativ);
std::string PFensterFlaecheText(const TPFenster& f, bool& negativ);
// The group of the build-up tree that a component type's kind falls in (0 to 8).
int AufbauGruppe(int bauteilart);

// ---- Row <-> record -----------------------------------------------------------------------
enum : int { AUFBAU_GRUPPE = 0, AUFBAU_BAUTEIL = 1, AUFBAU_FENSTER = 2 };
enum : int { HUELL_FASSADE = 0, HUELL_PBAUTEIL = 1, HUELL_PFENSTER = 2 };

// Row of a group header (art 0, key 0-9), a component type (art 1, key its number) or a
// window type (art 2) in the build-up tree; -1 when there is none.
int AufbauZeile(const TProjekt& v, int schluessel, int art);

struct TAufbauAuswahl {
    TRBauteil* bauteil = nullptr;
    TRFenster* fenster = nullptr;
    int gruppe = -1; // 0-8 a component group header, 9 the window header
};
// What a row of the build-up tree shows; all empty for a row that does not exist.
TAufbauAuswahl AufbauAuswahl(const TProjekt& v, int zeile);

// Row of a facade (art 0), placed component (1) or placed window (2) with that number in the
// envelope tree; -1 when it has none.
int HuellZeile(const TProjekt& v, int nummer, int art);

struct THuellAuswahl {
    TFassade* fassade = nullptr;
    TPBauteil* bauteil = nullptr;
    TPFenster* fenster = nullptr;
};
THuellAuswahl HuellAuswahl(const TProjekt& v, int zeile);
