// Values on their way to a drawing: coordinates computed in double become ints only through
// these helpers, lines are cut to the visible rectangle before anything steps along them, and
// printed numbers that are no numbers or do not fit are told apart from the rest. Whatever a
// damaged record or a degenerate calculation holds, the drawing code then stays within the
// int range and does work in proportion to what is visible.
#pragma once

#include "platform/kern/geometrie.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The largest coordinate a drawing uses: sums and differences of two stay within int.
inline constexpr double kKoordinatenGrenze = 1.0e9;

// A coordinate from a double, truncated toward zero and kept within ±kKoordinatenGrenze; a
// value that is no number gives 0.
int GanzBegrenzt(double v);
// The same, rounded to the nearest integer.
int RundBegrenzt(double v);
// A position along one axis of a diagram, kept between the diagram's edges a and b (in either
// order), truncated toward zero.
int GanzZwischen(double v, int a, int b);
// A value kept within [unten, oben] (unten <= oben); no number gives unten.
double WertBegrenzt(double v, double unten, double oben);

// The part of the line from (x0, y0) to (x1, y1) that lies in the rectangle [l, r] × [t, b]
// (edges included), as the parameters t0 <= t1 in [0, 1] along the line. False when no part
// lies inside (also for a coordinate that is no number).
bool StreckeImRechteck(double x0, double y0, double x1, double y1, double l, double t, double r,
                       double b, double& t0, double& t1);

// The text with every number that printf wrote as not finite ("nan", "-nan", "inf", "NAN",
// "INF", "-inf", also "(inf)") replaced by "--". Only whole words are taken, so that "Info"
// or "Nanni" stay as they are.
std::string NichtEndlicheErsetzen(std::string_view text);

// True when the text (blanks around it aside) is one printed number: digits with thousands
// and decimal separators, a sign, an exponent.
bool IstZahltext(std::string_view text);

// A number text of ten digits or more, alone or with a unit after it ("m²"), that is wider than
// `breite` in a form that fits: the value in exponent form with as many decimals as fit (the
// unit after it), else as many "#" as fit (the value is beyond the cell). Shorter numbers are
// left as they are. The separators are those the number was printed with. `messen` gives a
// text's width.
std::string ZahlEinpassen(std::string_view text, int breite, char tausender, char dezimal,
                          const std::function<int(const std::string&)>& messen);

// A label that BeschriftungVerteilen leaves out.
inline constexpr int kAusgelassen = -2147483647 - 1;

// Labels side by side along one axis (layer numbers over a diagram): label i would stand with
// its left edge at wunsch[i] and is breite[i] wide. The result is each label's left edge, or
// kAusgelassen for a label left out. Labels keep their order, stand `abstand` apart at least
// and lie within [von, bis]; each stands at its wish where the others leave room. Where not
// all fit, every s-th label is kept, with the first and the last, for the smallest s that fits.
// A label wider than the range stands at `von`.
std::vector<int> BeschriftungVerteilen(const std::vector<int>& wunsch,
                                       const std::vector<int>& breite, int von, int bis,
                                       int abstand);
// True when the labels at x (left edges, kAusgelassen for none) with the widths lie within
// [von, bis] and do not overlap.
bool BeschriftungPasst(const std::vector<int>& x, const std::vector<int>& breite, int von, int bis);
