// What the component editor shows, worked out from the component type alone: the rows of the
// layer tree with their cells and colours, the column headings, the rows of the placed
// component list, the entries of the section combo box, which layer buttons a row enables,
// and which cells may be edited in place with what range. The editor's dialog only copies
// these into its controls.
#pragma once

#include "platform/kern/geometrie.h"
#include "platform/kern/wintypes.h"

#include <array>
#include <string>
#include <vector>

class TRBauteil;
class TEinfachBauteil;
class TBaustoff;
class TSchicht;
class TProjekt;

inline constexpr int kSchichtSpalten = 12;
// "Default colour" of a cell's text and "no background of its own" (the tree list's own).
inline constexpr COLORREF kStandardfarbe = 0x7FFFFF;
inline constexpr COLORREF kKeinHintergrund = 0xFFFFFFFF;
// Background of the sum rows: light yellow, RGB 255, 255, 127.
inline constexpr COLORREF kSummenfarbe = 0x007FFFFF;
// Text of unused µ columns: RGB 192, 192, 192.
inline constexpr COLORREF kGrau = 0x00C0C0C0;
inline constexpr COLORREF kSchwarz = 0x00000000;

struct TBaumZellinhalt {
    std::string text; // Windows-1252
    COLORREF textfarbe = kStandardfarbe;
    COLORREF hintergrund = kKeinHintergrund;
};

struct TBaumZeileninhalt {
    std::string kopf; // row header, Windows-1252
    std::vector<TBaumZellinhalt> zellen;
};

// Heading of a layer-tree column: names (einheiten false) or units; column 0 is always
// "Baustoff". Windows-1252.
std::string SchichtSpaltenTitel(int spalte, bool einheiten);

// The rows of the layer tree for the section: row 0 the inside resistance, the layers, the
// outside resistance and the sum row.
std::vector<TBaumZeileninhalt> SchichtbaumZeilen(const TRBauteil& typ, const TEinfachBauteil& eb);

// Thickness and s_d of a layer row: 0 decimals from 100, 1 from 10, else 2.
std::string DickeText(double wert);

// Entry of the section combo box: "1 (60%)".
std::string BereichEintrag(const TEinfachBauteil& eb, int position);

// The placed component list: one row per placed component of the type in the order of its
// usage list, then the sum row. anzahl receives the number of placed-component rows.
std::vector<TBaumZeileninhalt> ProjektbauteilZeilen(const TRBauteil& typ, const TProjekt& variante,
                                                    int* anzahl = nullptr);

// Which of "Neu", "Ändern" and "Löschen" row r of a tree with n layers enables.
struct TSchichtKnoepfe {
    bool neu;
    bool aendern;
    bool loeschen;
};
TSchichtKnoepfe SchichtKnoepfe(int r, int n);

// Whether the cell (row, column) of the layer tree may be edited in place.
bool ZelleEditierbar(const TEinfachBauteil& eb, int zeile, int spalte);

// The accepted range of a column's in-place value.
struct TZellBereich {
    double min;
    double max;
};
TZellBereich ZellBereich(int spalte);

// Checks the text of an in-place edit of the column; on refusal meldung holds the message
// (Windows-1252) and the result is false. wert receives the number of columns 1 and up.
bool ZellEingabePruefen(int spalte, const std::string& text, double& wert, std::string& meldung);

// Applies an accepted value (or, for column 0, the text) to the copy of a layer's material.
void ZellwertAnwenden(TBaustoff& m, int spalte, double wert, const std::string& text);

// Hatch pattern of a new layer of the material group.
int16_t GrafiknummerNachGruppe(int gruppe);
