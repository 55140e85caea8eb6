// Formula signs in the program's own page texts. A fixed text marks a Greek letter or a
// mathematical sign and a subscript with bytes the Windows code page leaves unassigned, so that
// no entered text (names, descriptions, catalogue entries) can carry them and every entered text
// prints exactly as typed:
//   kFormelSymbol before one byte: that byte is set in the symbol face (D = Δ, S = Σ, a = α,
//   F = Φ, Y = Ψ, q = θ, Q = Θ, ^ = ⊥, l = λ);
//   kFormelTief ... kFormelTiefEnde: the bytes between are set lowered in a smaller size.
// The cell routines of the page engine set such texts piece by piece; the helpers below do it
// for a text placed at a point. Pages do not write the marks themselves: they write a sign in
// its plain notation and set it through FormelzeichenSetzen (main/report/formelzeichen.h), whose
// table holds every sign; the macros below spell the marks for that table and for tests.
#pragma once

#include "platform/kern/dc.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kFormelSymbol = '\x81';
inline constexpr char kFormelTief = '\x8D';
inline constexpr char kFormelTiefEnde = '\x8F';

// The signs as pieces of fixed texts.
#define KV_DELTA                                                                                   \
    "\x81"                                                                                         \
    "D"
#define KV_SUMME                                                                                   \
    "\x81"                                                                                         \
    "S"
#define KV_ALPHA                                                                                   \
    "\x81"                                                                                         \
    "a"
#define KV_PHI                                                                                     \
    "\x81"                                                                                         \
    "F"
#define KV_PHI_KLEIN                                                                               \
    "\x81"                                                                                         \
    "f"
#define KV_PSI                                                                                     \
    "\x81"                                                                                         \
    "Y"
#define KV_THETA                                                                                   \
    "\x81"                                                                                         \
    "q"
#define KV_SENKRECHT                                                                               \
    "\x81"                                                                                         \
    "^"
// "x" set as the subscript x.
#define KV_TIEF(x) "\x8D" x "\x8F"

// True when the text holds a mark.
bool HatFormelzeichen(std::string_view text);

// One piece of a marked text: its bytes, set in the symbol face, lowered as a subscript.
struct TFormelStueck {
    std::string text;
    bool symbol = false;
    bool tief = false;
};
std::vector<TFormelStueck> FormelStuecke(std::string_view text);

// The text without its marks, each sign as its plain letter (for logs and comparisons).
std::string FormeltextOhneZeichen(std::string_view text);

// Width of the marked text in the selected font.
int FormeltextBreite(TDC& dc, std::string_view text);
// The marked text with its cell's top-left at (x, y) in the selected font; returns x behind it.
int FormeltextAusgeben(TDC& dc, int x, int y, std::string_view text);
// The marked text on one line in the rectangle, aligned by the DrawText flags of the form.
void FormeltextEinzeilig(TDC& dc, std::string_view text, const TRect& r, UINT form);
// The marked text broken into lines at spaces and line ends within the rectangle's width, drawn
// from its top-left when `zeichnen` is set; returns the height it takes.
int FormeltextUmbrochen(TDC& dc, std::string_view text, const TRect& r, bool zeichnen);
