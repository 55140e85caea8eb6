/*
 * Draws the Glaser diagram from three node arrays filled one value at a time: vapour pressure,
 * saturation vapour pressure and temperature. Draw first checks that the arrays match the face
 * coordinates. It then picks a pressure scale with CalculateMaxY and draws that scale. It draws
 * the curves through DrawArray and the legend through DrawLegende, which keeps clear of rectangles
 * already used. Finally it draws a temperature scale whose marks CalcTempParameters places along
 * the saturation curve. The static spBtGG supplies pens and fonts through GrafikGroessen, which
 * falls back to defaults while it is null.
 */
#include "model/drawings/glasergrafik.h"

#include "model/drawings/layout_grafik.h"
#include "model/drawings/wahl.h"
#include "platform/kern/text.h"
#include "platform/kern/zeichenwerte.h"
#include "utilities/linien.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// Stays null until set, and each reader goes through GrafikGroessen, so drawing also works with no
// layout record.
TBtGrafikGroessen* TGlaserGrafik::spBtGG = nullptr;

namespace {

// Passed to every DrawLineToXY call, so the curves and the legend's sample lines share one line
// style.
constexpr unsigned kKurvenStrich = 10;

// Measures the font currently selected, so callers select their font through TSchriftWahl before
// asking.
int Hoehe(const TDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// 24 characters hold any int with a sign or space flag; snprintf truncates rather than overflows.
void Zahl(TDC& dc, int x, int y, const char* format, int wert) {
    char buf[24];
    std::snprintf(buf, sizeof buf, format, wert);
    dc.TextOut(x, y, buf);
}

// A drawing coordinate from a double, truncated and kept inside the int range.
int Koordinate(double v) {
    return GanzBegrenzt(v);
}

} // namespace

// Built once on first use and shared by all callers that have no record set.
const TBtGrafikGroessen& GrafikGroessen(const TBtGrafikGroessen* gg) {
    static const TBtGrafikGroessen vorgabe;
    return gg ? *gg : vorgabe;
}

TGlaserGrafik::TGlaserGrafik()
    : Dampfdruck(11, 0, 10), SattDampfdruck(11, 0, 10), Temperatur(11, 0, 10) {}

double TGlaserGrafik::GetTemperatur(int i) const {
    if (i < 0 || i >= Temperatur.GetItemsInContainer()) {
        return 0;
    }
    return Temperatur[i];
}

// Reverses in place; with n = 5 it swaps 0↔4 and 1↔3 and leaves the middle element.
void TGlaserGrafik::FlipDoubleArray(TArrayAsVector<double>& a) {
    int n = a.GetItemsInContainer();
    for (int i = 0; i < n / 2; ++i) {
        std::swap(a[i], a[n - 1 - i]);
    }
}

// Rounds v up to a scale of 5 or 10 units of the next lower decade; v = 1234 gives mag 1000, c 12,
// u 5, e 15, so 3 ticks of 500 and a top of 1500.
int TGlaserGrafik::CalculateMaxY(double v, int* ticks, int* step) const {
    // NaN (v != v), huge or negative values become 0 and are then lifted to 100, so the top is at
    // least 150.
    long long a = (v == v && v < 1e15) ? (long long)v : 0;
    a = std::max(a, 100LL);
    long long mag = 1;
    for (long long r = a; r >= 10; r /= 10) {
        mag *= 10;
    }
    long long c = a * 10 / mag;
    long long u = c > 40 ? 10 : 5;
    // Above 75 tenths the top is one full decade: v = 8000 gives c 80, e 100, 10 ticks of 1000,
    // top 10000.
    long long e = c > 75 ? 100 : u * (c / u + 1);
    if (ticks) {
        *ticks = int(e / u);
    }
    if (step) {
        *step = int(u * mag / 10);
    }
    // Capped so the product still fits an int.
    return int(std::min(e * mag / 10, 2000000000LL));
}

// Uses separate power fits at or above 0 °C and below it; F(0) evaluates to roughly 611 Pa.
double TGlaserGrafik::F(double t) {
    if (t >= 0) {
        return 288.68 * std::pow(1.098 + 0.01 * t, 8.02);
    }
    return 4.689 * std::pow(1.486 + 0.01 * t, 12.3);
}

void TGlaserGrafik::Draw(TDC& dc, TRect F, const TIntArray& B, bool hochkant, bool umgekehrt,
                         bool dampf, bool temperatur, const std::vector<TRect>& belegt) {
    int m = SattDampfdruck.GetItemsInContainer();
    int nb = B.GetItemsInContainer();
    // The curves need one face coordinate per node between the two air values.
    if (m < 3 || nb != m - 2 || Dampfdruck.GetItemsInContainer() != m ||
        Temperatur.GetItemsInContainer() != m) {
        return;
    }
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    // Index of the last face coordinate.
    int n = nb - 1;
    // Only the two air values set the scale, the ends of the saturation curve.
    double maxP = std::max(SattDampfdruck[m - 1], SattDampfdruck[0]);
    // Upright, the pressure axis sits 40 units left of the frame; otherwise 40 beyond the last
    // face.
    int achse = hochkant ? F.left - 40 : B[n] + 40;
    int ticks = 0, step = 0;
    int top = CalculateMaxY(maxP, &ticks, &step);
    if (dampf) {
        if (hochkant) {
            DrawSkalaQuer(dc, F.top, F.bottom, achse, ticks, step);
        } else {
            DrawSkala(dc, F.left, F.right, achse, ticks, step);
        }
    }
    // Maps 0..top Pa onto the frame height (upright) or width; the pressure grows from the bottom
    // or right edge inwards.
    double scale = top == 0 ? 1.0 : double(hochkant ? F.bottom - F.top : F.right - F.left) / top;
    // Flipped only for drawing and flipped back below, so the stored order is unchanged. The
    // temperature scale reads SattDampfdruck[0] and [m-1] after the restore. Temperatur itself is
    // never flipped.
    if (umgekehrt) {
        FlipDoubleArray(Dampfdruck);
        FlipDoubleArray(SattDampfdruck);
    }
    if (dampf) {
        DrawArray(dc, F, achse, B, Dampfdruck, scale, gg.StiftDampf, hochkant, true);
        DrawArray(dc, F, achse, B, SattDampfdruck, scale, gg.StiftSattdampf, hochkant, true);
    } else if (temperatur) {
        DrawArray(dc, F, achse, B, SattDampfdruck, scale, gg.StiftSattdampf, hochkant, false);
    }
    if (umgekehrt) {
        FlipDoubleArray(Dampfdruck);
        FlipDoubleArray(SattDampfdruck);
    }
    {
        TSchriftWahl schrift(dc, gg.SchriftKlein);
        DrawLegende(dc, hochkant ? achse : F.left, F.bottom + 50, hochkant, dampf, temperatur,
                    belegt);
    }
    if (temperatur) {
        // The saturation pressures of the first and last node become the scale's end positions,
        // via the same scale as the curves.
        double p0 = SattDampfdruck[0], pm = SattDampfdruck[m - 1];
        if (hochkant) {
            Linie(dc, F.right + 30, F.bottom, F.right + 30, F.top);
            {
                TSchriftWahl schrift(dc, gg.SchriftKlein);
                dc.TextOut(F.right + 35, F.top, "T");
                dc.TextOut(F.right + 10, F.top,
                           "[\xB0"
                           "C]");
            }
            DrawTemperaturSkalaHochkant(dc, Temperatur, p0, pm, Koordinate(F.bottom - p0 * scale),
                                        Koordinate(F.bottom - pm * scale), F.right + 30);
        } else {
            Linie(dc, F.left, F.top - 30, F.right, F.top - 30);
            {
                TSchriftWahl schrift(dc, gg.SchriftGedreht);
                dc.TextOut(F.left, F.top - 35, "T");
                dc.TextOut(F.left, F.top - 10,
                           "[\xB0"
                           "C]");
            }
            DrawTemperaturSkala(dc, Temperatur, p0, pm, Koordinate(F.right - p0 * scale),
                                Koordinate(F.right - pm * scale), F.top - 30);
        }
    }
}

// Node k is drawn at face B[m-2-k]. The inside air (v[m-1]) starts 10 units before B[0], and the
// outside air (v[0]) ends 10 units past the last face. With m = 5, B holds 3 faces carrying v[3],
// v[2] and v[1].
void TGlaserGrafik::DrawArray(TDC& dc, TRect F, int achse, const TIntArray& B,
                              const TArrayAsVector<double>& v, double scale, const TPen& pen,
                              bool hochkant, bool enden) const {
    int m = v.GetItemsInContainer();
    int n = B.GetItemsInContainer() - 1;
    // Equivalent to B holding exactly m-2 coordinates.
    if (m < 3 || n != m - 3) {
        return;
    }
    // A pressure beyond the axis (a damaged record) stays at the edge of the diagram.
    auto P = [&](int k) {
        return hochkant ? GanzZwischen(F.bottom - v[k] * scale, F.top, F.bottom)
                        : GanzZwischen(F.right - v[k] * scale, F.left, F.right);
    };
    // Upright: x along the faces, y the pressure; horizontal the other way round.
    auto punkt = [&](int entlang, int druck) {
        return hochkant ? TPoint(entlang, druck) : TPoint(druck, entlang);
    };
    // In black, joins the axis to both curve ends at the air pressures, then restores the previous
    // pen; the pen position is left at the curve's start.
    if (enden) {
        TPen alt = dc.GetPen();
        dc.SelectStockObject(BLACK_PEN);
        if (hochkant) {
            dc.MoveTo(punkt(achse, P(0)));
            dc.LineTo(punkt(B[n] + 10, P(0)));
        } else {
            dc.MoveTo(punkt(achse, P(0)));
            dc.LineTo(punkt(B[0], P(0)));
        }
        TPoint ziel = punkt(B[0] - 10, P(m - 1));
        dc.MoveTo(punkt(achse, P(m - 1)));
        DrawLineToXY(dc, ziel.x, ziel.y, kKurvenStrich);
        dc.SelectObject(alt);
    } else {
        // Without end lines the curve starts directly at the inside-air point.
        dc.MoveTo(punkt(B[0] - 10, P(m - 1)));
    }
    // Selects the curve pen for the rest of the function.
    TStiftWahl stift(dc, pen);
    for (int i = 0; i <= m - 3; ++i) {
        TPoint q = punkt(B[i], P(m - 2 - i));
        DrawLineToXY(dc, q.x, q.y, kKurvenStrich);
    }
    TPoint q = punkt(B[m - 3] + 10, P(0));
    DrawLineToXY(dc, q.x, q.y, kKurvenStrich);
}

// Labels run from step*ticks at x1 down to 0 at x1+ticks*w, because horizontal pressures grow
// leftwards from the right edge.
void TGlaserGrafik::DrawSkala(TDC& dc, int x1, int x2, int y, int ticks, int step) const {
    if (ticks <= 0) {
        return;
    }
    TSchriftWahl schrift(dc, GrafikGroessen(spBtGG).SchriftGedreht);
    int th = Hoehe(dc);
    // Integer division: a width of 500 with 3 ticks gives w 166, so the 0 mark sits at 498 while
    // the axis line still reaches x2.
    int w = (x2 - x1) / ticks;
    double minor = 0.2 * w;
    dc.TextOut(x1 + th, y - 10, "[Pa]");
    for (int i = 0; i < ticks; ++i) {
        int xi = x1 + i * w;
        Linie(dc, xi, y - 5, xi, y);
        // Four minor marks at the fifths of each interval.
        for (int j = 1; j <= 4; ++j) {
            int xm = xi + int(j * minor);
            Linie(dc, xm, y - 2, xm, y);
        }
        Zahl(dc, xi - th / 2, y - 8, "%d", step * (ticks - i));
    }
    int xl = x1 + ticks * w;
    Linie(dc, xl, y - 5, xl, y);
    Zahl(dc, xl - th / 2, y - 8, "%d", 0);
    Linie(dc, x1, y, x2, y);
    dc.TextOut(x1, y + 10, "p");
}

// The upright form: labels from step*ticks at the top down to 0 at y1+ticks*h, matching pressures
// measured up from the bottom.
void TGlaserGrafik::DrawSkalaQuer(TDC& dc, int y1, int y2, int x, int ticks, int step) const {
    if (ticks <= 0) {
        return;
    }
    TSchriftWahl schrift(dc, GrafikGroessen(spBtGG).SchriftKlein);
    int th = Hoehe(dc);
    int h = (y2 - y1) / ticks;
    double minor = 0.2 * h;
    dc.TextOut(x + 10, y1 + th, "[Pa]");
    for (int i = 0; i < ticks; ++i) {
        int yi = y1 + i * h;
        Linie(dc, x + 5, yi, x, yi);
        for (int j = 1; j <= 4; ++j) {
            int ym = yi + int(j * minor);
            Linie(dc, x + 2, ym, x, ym);
        }
        Zahl(dc, x + 8, yi - th / 2, "%d", step * (ticks - i));
    }
    int yl = y1 + ticks * h;
    Linie(dc, x + 5, yl, x, yl);
    Zahl(dc, x + 8, yl - th / 2, "%d", 0);
    Linie(dc, x, y1, x, y2);
    dc.TextOut(x - 10, y1, "p");
}

// The marks are placed where the saturation pressure of each whole degree lies on the
// pressure axis, by linear interpolation between the coordinates of the lowest and the highest
// node temperature; so the scale reads the saturation curve correctly also when the end
// temperatures are not whole degrees.
void TGlaserGrafik::CalcTempParameters(TParams& p, TArrayAsVector<double>& T, double a, double b,
                                       int c, int d) {
    // Reset first, so an empty T leaves Count 0 and the callers draw nothing.
    p = TParams();
    int n = T.GetItemsInContainer();
    if (n == 0) {
        return;
    }
    // Whichever end is colder becomes Lo, and its coordinate becomes Start.
    bool absteigend = T[n - 1] < T[0];
    p.Lo = absteigend ? T[n - 1] : T[0];
    p.Hi = absteigend ? T[0] : T[n - 1];
    // The coordinates of Lo and Hi: a and c belong to the first node, b and d to the last.
    p.Start = absteigend ? d : c;
    p.Length = absteigend ? c - d : d - c;
    double lo = std::floor(p.Lo), hi = std::ceil(p.Hi);
    // At least 5 marks; Lo -3.4 and Hi 18.2 give lo -4, hi 19, so 24 marks from -4.
    p.Count = std::fabs(hi - lo) >= 5 ? int(hi - lo + 1) : 5;
    p.Count = std::min(p.Count, 1000);
    double span = std::fabs(b - a);
    // A span under 5 Pa is raised to 5, keeping the division below bounded.
    p.Range = span < 5 ? 5.0 : span;
    p.First = int(lo);
}

void TGlaserGrafik::DrawTemperaturSkala(TDC& dc, TArrayAsVector<double>& T, double a, double b,
                                        int c, int d, int y) {
    TParams p;
    CalcTempParameters(p, T, a, b, c, d);
    TSchriftWahl schrift(dc, GrafikGroessen(spBtGG).SchriftGedreht);
    int th = Hoehe(dc);
    // Each mark sits at Start + (F(t) - F(Lo)) / Range * Length; First is at or below Lo, so the
    // first mark may fall just before Start.
    double f0 = F(p.Lo);
    for (int k = 0; k < p.Count; ++k) {
        int t = p.First + k;
        int x = p.Start + Koordinate((F(t) - f0) / p.Range * p.Length);
        // Every fifth degree gets a label and a longer mark; 0 is printed with a space where other
        // values show a sign.
        if (t % 5 == 0) {
            Zahl(dc, x - th / 2, y - 7, t == 0 ? "% 2d" : "%+2d", t);
            Linie(dc, x, y, x, y + 6);
        } else {
            Linie(dc, x, y, x, y + 3);
        }
    }
}

void TGlaserGrafik::DrawTemperaturSkalaHochkant(TDC& dc, TArrayAsVector<double>& T, double a,
                                                double b, int c, int d, int x) {
    TParams p;
    CalcTempParameters(p, T, a, b, c, d);
    TSchriftWahl schrift(dc, GrafikGroessen(spBtGG).SchriftKlein);
    int th = Hoehe(dc);
    double f0 = F(p.Lo);
    for (int k = 0; k < p.Count; ++k) {
        int t = p.First + k;
        int y = p.Start + Koordinate((F(t) - f0) / p.Range * p.Length);
        if (t % 5 == 0) {
            Zahl(dc, x + 7, y - th / 2, t == 0 ? "% 2d" : "%+2d", t);
            Linie(dc, x, y, x - 6, y);
        } else {
            Linie(dc, x, y, x - 3, y);
        }
    }
}

void TGlaserGrafik::DrawLegende(TDC& dc, int x, int y, bool hochkant, bool dampf, bool temperatur,
                                const std::vector<TRect>& belegt) const {
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    int th = Hoehe(dc);
    int x1 = x + 20, y1 = y + 20;
    struct TZeile {
        int y; // of the sample line
        std::string text;
        const TPen* pen;
    };
    // Loads a string resource by number into 100 characters, truncating longer texts.
    auto laden = [](UINT nummer) {
        char text[100];
        LoadString(nullptr, nummer, text, sizeof text);
        return std::string(text);
    };
    std::vector<TZeile> zeilen;
    if (dampf) {
        zeilen.push_back({y1, laden(7626), &gg.StiftSattdampf});
        zeilen.push_back({y1 + 15, laden(7628), &gg.StiftDampf});
    } else if (temperatur) {
        // Without vapour curves the single temperature row sits 20 units higher when not upright.
        zeilen.push_back({hochkant ? y1 : y1 - 20, laden(7627), &gg.StiftSattdampf});
    }
    if (zeilen.empty()) {
        return;
    }
    // The legend's area: sample lines and texts of all rows.
    TRect flaeche;
    for (const TZeile& z : zeilen) {
        const TSize s = dc.GetTextExtent(z.text.c_str());
        // Each row spans its 50-unit sample line, a 5-unit gap and its text, vertically around the
        // line.
        flaeche = flaeche | TRect(x1, std::min(z.y, z.y - th / 2), x1 + 55 + s.cx,
                                  std::max(z.y + 1, z.y - th / 2 + std::max(th, int(s.cy))));
    }
    // Below whatever the drawing has put there: many thin layers take more rows of numbers
    // below an upright section, and their labels or temperatures may reach below the frame.
    const int abstand = std::max(4, th / 2);
    int tiefer = 0;
    // On overlap the legend moves so its top lies abstand below that rectangle, then all are
    // tested again. tiefer only grows, to one of finitely many values, so the loop ends.
    for (bool verschoben = true; verschoben;) {
        verschoben = false;
        TRect r = flaeche;
        r.Offset(0, tiefer);
        r.Inflate(abstand, abstand);
        for (const TRect& b : belegt) {
            // Normalized lets rectangles given with swapped corners count too.
            if (!(r & b.Normalized()).IsEmpty()) {
                tiefer = b.Normalized().bottom + abstand - flaeche.top;
                verschoben = true;
                break;
            }
        }
    }
    // Draws every row moved down by the same tiefer, with the text centred on its sample line.
    for (const TZeile& z : zeilen) {
        TStiftWahl stift(dc, *z.pen);
        const int yy = z.y + tiefer;
        dc.MoveTo(x1, yy);
        DrawLineToXY(dc, x1 + 50, yy, kKurvenStrich);
        dc.TextOut(x1 + 55, yy - th / 2, z.text.c_str());
    }
}
