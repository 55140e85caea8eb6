/*
 * Draws the layer hatches. Each class draws its pattern inside the rectangle set by SetPosition,
 * together with the layer's long edges through DrawBegrenzung. Shared helpers cover solid, dashed
 * and clipped diagonal lines and arc halves. Scattered patterns take their values from TZufall
 * seeded by Keim. Wood, sand and bulk fill keep those values in member vectors guarded by
 * bRandomCalculated, so a redraw reuses the stored values. The static bSchutzbahnVersetzen, read
 * by the membrane hatch, is state shared by every object.
 */
#include "model/drawings/baustoffgrafik.h"

#include "model/drawings/wahl.h"

#include "platform/kern/ressourcen.h"
#include "utilities/linien.h"

#include <algorithm>
#include <cmath>
#include <random>

// While set, every membrane hatch moves its black segments one segment length along.
bool TBaustoffGrafik::bSchutzbahnVersetzen = false;

namespace {

// Dash length in logical units, passed to DashedLineTo.
constexpr unsigned kStrichLaenge = 5;
// Resource id of the bulk-fill tile bitmap, loaded from the module passed as inst.
constexpr UINT kBildSchuettung = 2189;

// The generator of the scattered marks: 31-bit values from a fixed seed.
class TZufall {
public:
    // std::mt19937 gives the same sequence for the same seed, which keeps every drawing of a layer
    // alike.
    explicit TZufall(uint32_t keim) : g_(keim) {}
    // Masking to 31 bits keeps the value non-negative, so Rest yields 0..m-1; for example, m = 8
    // gives 0 to 7.
    int R() { return int(g_() & 0x7FFFFFFFu); }
    // A remainder modulo 0 (or less) counts as 0.
    int Rest(int m) {
        int r = R();
        return m > 0 ? r % m : 0;
    }

private:
    std::mt19937 g_;
};

TPen Schraffurstift() {
    return TPen(TColor::Black, 1, PS_SOLID);
}

void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Strichlinie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    DashedLineTo(dc, TPoint(x2, y2), kStrichLaenge);
}

// Diagonals every 10 from the layer's start; art 0 dashed and solid by turns (dashed first),
// 1 all dashed, 2 all solid. Each is cut to the layer's rectangle: a layer much taller than
// wide (a thick one beside a thin one) would otherwise send its diagonals past the drawing, and
// past the page, wherever an output does not clip.
void Diagonalen(TDC& dc, int l, int t, int r, int b, bool hochkant, int art) {
    int w = r - l, h = b - t;
    TStiftWahl stift(dc, Schraffurstift());
    int k = 0;
    if (!hochkant) {
        // From (x, t) down to the left: the points (x - s, t + s), s from 0 to h.
        for (int x = l; x < l + w + h; x += 10, ++k) {
            // Clipping follows from x - s staying within l..r and s within 0..h. Example: l=0,
            // r=20, t=0, h=50 and x=30 give s0=10 and s1=30, a line from (20,10) to (0,30).
            const int s0 = std::max(0, x - r), s1 = std::min(h, x - l);
            if (s0 >= s1) {
                // k still advances for skipped positions, so whether a line is dashed depends on
                // its place in the 10-unit grid.
                continue;
            }
            bool gestrichelt = art == 1 || (art == 0 && k % 2 == 0);
            (gestrichelt ? Strichlinie : Linie)(dc, x - s0, t + s0, x - s1, t + s1);
        }
    } else {
        // From (l, y) up to the right: the points (l + s, y - s), s from 0 to w.
        for (int y = t; y < t + w + h; y += 10, ++k) {
            // The upright case uses the same clip: y - s stays within t..b and s within 0..w.
            const int s0 = std::max(0, y - b), s1 = std::min(w, y - t);
            if (s0 >= s1) {
                continue;
            }
            bool gestrichelt = art == 1 || (art == 0 && k % 2 == 0);
            (gestrichelt ? Strichlinie : Linie)(dc, l + s0, y - s0, l + s1, y - s1);
        }
    }
}

} // namespace

// For example, iGrafikSize 1 gives 3, while the membrane's fixed size gives 6.
int TBaustoffGrafik::CalcGrafikSize() const {
    if (bFesteGroesse) {
        return iFesteGroesse;
    }
    return std::max(iGrafikSize, 3);
}

// Height comes before width in the parameters; right and bottom are the start plus the extent.
void TBaustoffGrafik::SetPosition(int x, int y, int h, int w) {
    iTop = y;
    iBottom = y + h;
    iLeft = x;
    iRight = x + w;
}

void TBaustoffGrafik::DrawBegrenzung(TDC& dc, int width, bool upright) const {
    // The current pen is saved so it can be reselected; a width of 1 draws with whatever pen is
    // selected.
    TPen alt = dc.GetPen();
    bool eigen = width > 1;
    if (eigen) {
        dc.SelectObject(TPen(TColor::Black, width, PS_SOLID));
    }
    // An upright strip has its long edges at left and right, and a band has them at top and
    // bottom.
    if (upright) {
        Linie(dc, iLeft, iTop, iLeft, iBottom);
        Linie(dc, iRight, iTop, iRight, iBottom);
    } else {
        Linie(dc, iLeft, iTop, iRight, iTop);
        Linie(dc, iLeft, iBottom, iRight, iBottom);
    }
    if (eigen) {
        dc.SelectObject(alt);
    }
}

// Boundary lines alone.

TDefaultGrafik::TDefaultGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TDefaultGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, false);
}

void TDefaultGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, true);
}

TLuftschichtGrafik::TLuftschichtGrafik(int dicke) : TBaustoffGrafik(dicke) {}

// The same picture as the default hatch.
void TLuftschichtGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, false);
}

void TLuftschichtGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, true);
}

// Plaster.

TPutzGrafik::TPutzGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TPutzGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    {
        TStiftWahl stift(dc, Schraffurstift());
        int x = iLeft;
        // The first step adds 40 and the next two add 10 each, giving lines at l+40, l+50, l+60,
        // then l+100 and so on. Each line runs from (x, top) to (x - h, bottom), so while x <
        // l+w+h its bottom end still lies left of the right edge.
        for (int k = 0; x < iLeft + w + h; ++k) {
            x += k % 3 == 0 ? 40 : 10;
            Linie(dc, x, iTop, x - h, iBottom);
        }
    }
    DrawBegrenzung(dc, 2, false);
}

void TPutzGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    {
        TStiftWahl stift(dc, Schraffurstift());
        int y = iTop;
        for (int k = 0; y < iTop + w + h; ++k) {
            y += k % 3 == 0 ? 40 : 10;
            // Same spacing down the strip, with lines from (left, y) up to (right, y - w).
            Linie(dc, iLeft, y, iRight, y - w);
        }
    }
    DrawBegrenzung(dc, 2, true);
}

TPutzGrafik2::TPutzGrafik2(int dicke) : TBaustoffGrafik(dicke) {}

void TPutzGrafik2::DrawBoth(TDC& dc) {
    int w = Breite(), h = Hoehe();
    // One dot per 30 square units, so a 300 by 20 band gets 200 dots; an empty or inverted
    // rectangle gets none.
    int n = w > 0 && h > 0 ? (w * h) / 30 : 0;
    TZufall z(Keim());
    std::vector<int> xs, ys;
    xs.reserve(size_t(n));
    ys.reserve(size_t(n));
    // Each dot takes an x draw and then a y draw; the dots are not stored but regenerated from the
    // same seed on every drawing.
    for (int i = 0; i < n; ++i) {
        xs.push_back(z.Rest(w));
        ys.push_back(z.Rest(h));
    }
    for (int i = 0; i < n; ++i) {
        dc.SetPixel(iLeft + xs[size_t(i)], iTop + ys[size_t(i)], TColor::Black);
    }
}

void TPutzGrafik2::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBoth(dc);
    DrawBegrenzung(dc, 2, false);
}

void TPutzGrafik2::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBoth(dc);
    DrawBegrenzung(dc, 2, true);
}

// Concrete and masonry.

TBetonGrafik::TBetonGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TBetonGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, false, 0);
    DrawBegrenzung(dc, 2, false);
}

void TBetonGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, true, 0);
    DrawBegrenzung(dc, 2, true);
}

TUnbewehrterBetonGrafik::TUnbewehrterBetonGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TUnbewehrterBetonGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    // All dashed.
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, false, 1);
    DrawBegrenzung(dc, 2, false);
}

void TUnbewehrterBetonGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, true, 1);
    DrawBegrenzung(dc, 2, true);
}

TMauerwerkGrafik::TMauerwerkGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TMauerwerkGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    // All solid.
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, false, 2);
    DrawBegrenzung(dc, 2, false);
}

void TMauerwerkGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    Diagonalen(dc, iLeft, iTop, iRight, iBottom, true, 2);
    DrawBegrenzung(dc, 2, true);
}

TBetonfertigteilGrafik::TBetonfertigteilGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TBetonfertigteilGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    {
        TStiftWahl stift(dc, Schraffurstift());
        // Vertical lines then horizontal, 7 apart; DrawHochkant swaps the order and gives the same
        // grid.
        for (int x = iLeft; x < iRight; x += 7) {
            Linie(dc, x, iTop, x, iBottom);
        }
        for (int y = iTop; y < iBottom; y += 7) {
            Linie(dc, iLeft, y, iRight, y);
        }
    }
    DrawBegrenzung(dc, 2, false);
}

void TBetonfertigteilGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    {
        TStiftWahl stift(dc, Schraffurstift());
        for (int y = iTop; y < iBottom; y += 7) {
            Linie(dc, iLeft, y, iRight, y);
        }
        for (int x = iLeft; x < iRight; x += 7) {
            Linie(dc, x, iTop, x, iBottom);
        }
    }
    DrawBegrenzung(dc, 2, true);
}

// Soft insulation.

TDaemmstoffGrafik::TDaemmstoffGrafik(int dicke) : TBaustoffGrafik(dicke) {
    bLaengsstruktur = true;
}

namespace {

// Half arcs of an arc box, counter-clockwise between the two given ends.
void ObenBogen(TDC& dc, const TRect& r, int y) {
    // From (right, y) counter-clockwise to (left, y), which is the upper half when y is the box's
    // middle, as the caller passes it.
    dc.Arc(r, TPoint(r.right, y), TPoint(r.left, y));
}
void UntenBogen(TDC& dc, const TRect& r) {
    // From the left middle counter-clockwise to the right middle: the lower half.
    int ym = (r.top + r.bottom) / 2;
    dc.Arc(r, TPoint(r.left, ym), TPoint(r.right, ym));
}
void LinksBogen(TDC& dc, const TRect& r) {
    int xm = (r.left + r.right) / 2;
    // From the top middle counter-clockwise to the bottom middle: the left half.
    dc.Arc(r, TPoint(xm, r.top), TPoint(xm, r.bottom));
}
void RechtsBogen(TDC& dc, const TRect& r) {
    int xm = (r.left + r.right) / 2;
    // From the bottom middle to the top middle: the right half.
    dc.Arc(r, TPoint(xm, r.bottom), TPoint(xm, r.top));
}

} // namespace

void TDaemmstoffGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    DrawBegrenzung(dc, 2, false);
    // Bands under 20 units high get only the slanted lines, with no arcs.
    bool boegen = h >= 20;
    // Example: h=30 gives a=2, b=12 doubled to 24, c=12, d=6 and e=12, so loops are 24 wide with
    // 24 by 12 arc boxes. For h=50: a=1, b=20, c=10, d=10 and e=20.
    int a = (h >= 20 && h <= 40) ? 2 : 1;
    int b = 2 * h / 5;
    if (a == 2) {
        b *= 2;
    }
    if (b <= 0) {
        return; // a band too thin for one loop
    }
    // d keeps the line ends off the edges, and e is the height of an arc box.
    int c = b / 2, d = c / a, e = b / a;
    TStiftWahl stift(dc, Schraffurstift());
    Linie(dc, iLeft + b, iTop + d, iLeft + b + c, iTop + h - d);
    TRect oben(iLeft, iTop, iLeft + b, iTop + e);
    // The lower arc box starts c left of the layer, so the first loop's bottom arc begins before
    // the rectangle.
    TRect unten(iLeft - c, iTop + h - e, iLeft - c + b, iTop + h);
    if (boegen) {
        ObenBogen(dc, oben, iTop + d);
        UntenBogen(dc, unten);
    }
    Linie(dc, iLeft, iTop + d, iLeft + c, iTop + h - d);
    // w / b more loops, each shifted b along; with w=100 and b=24 that is 4 more, the last
    // reaching past the right edge.
    for (int k = w / b; k > 0; --k) {
        oben.Offset(b, 0);
        if (boegen) {
            ObenBogen(dc, oben, iTop + d);
        }
        Linie(dc, oben.right, iTop + d, oben.right + c, iTop + h - d);
        Linie(dc, oben.left, iTop + d, oben.left - c, iTop + h - d);
        unten.Offset(b, 0);
        if (boegen) {
            UntenBogen(dc, unten);
        }
    }
}

void TDaemmstoffGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    DrawBegrenzung(dc, 2, true);
    // The loop size comes from the width, for example w=50 gives b=20 and c=10; arcs are drawn at
    // any size here.
    int b = 2 * w / 5, c = b / 2;
    if (b <= 0) {
        return;
    }
    TStiftWahl stift(dc, Schraffurstift());
    Linie(dc, iLeft + c, iTop + b, iLeft + w - c, iTop + b + c);
    TRect links(iLeft, iTop, iLeft + b, iTop + b);
    LinksBogen(dc, links);
    // The right arc box starts c above the strip and is drawn at two heights before the loop.
    TRect rechts(iLeft + w - b, iTop - c, iLeft + w, iTop - c + b);
    RechtsBogen(dc, rechts);
    rechts.Offset(0, b);
    RechtsBogen(dc, rechts);
    Linie(dc, iLeft + c, iTop, iLeft + w - c, iTop + c);
    // h / b more loops, each shifted b down.
    for (int k = h / b; k > 0; --k) {
        links.Offset(0, b);
        LinksBogen(dc, links);
        Linie(dc, iLeft + c, links.bottom, iLeft + w - c, links.bottom + c);
        Linie(dc, iLeft + c, links.top, iLeft + w - c, links.top - c);
        rechts.Offset(0, b);
        RechtsBogen(dc, rechts);
    }
}

// Rigid insulation.

THDaemmstoffGrafik::THDaemmstoffGrafik(int dicke) : TBaustoffGrafik(dicke) {
    bLaengsstruktur = true;
}

void THDaemmstoffGrafik::DoDraw(TDC& dc, TRect, HINSTANCE, bool geraet) {
    int w = Breite(), h = Hoehe();
    // The 1 added to right and bottom keeps the boundary pixels inside the clip.
    TRect clip(iLeft, iTop, iRight + 1, iBottom + 1);
    if (geraet) {
        // Clip regions take device coordinates, so on a real device the rectangle is mapped;
        // Normalized reorders corners when the mapping flips an axis. On an off-screen bitmap the
        // logical rectangle is used unchanged.
        clip = dc.LPtoDP(clip).Normalized();
    }
    dc.SelectClipRgn(TRegion(clip));
    // Rows every 5, columns every 18, odd rows shifted 9; each hexagon is 12 wide and 10 high, so
    // rows interlock. For r=0, k=0 the centre is (l+7, t+5); for r=1, k=0 it is (l+16, t+10).
    for (int r = 0; 5 * r < h; ++r) {
        for (int k = 0; 18 * k < w; ++k) {
            int cx = iLeft + 18 * k + 7 + (r % 2 == 1 ? 9 : 0);
            int cy = iTop + 5 * r + 5;
            // The seventh point repeats the first, closing the outline.
            const TPoint p[7] = {{cx - 3, cy - 5}, {cx + 3, cy - 5}, {cx + 6, cy},
                                 {cx + 3, cy + 5}, {cx - 3, cy + 5}, {cx - 6, cy},
                                 {cx - 3, cy - 5}};
            dc.Polygon(p, 7);
        }
    }
    // Afterwards the clip is set to the full device area from HORZRES and VERTRES, not to the
    // region selected before.
    dc.SelectClipRgn(TRegion(TRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES))));
}

void THDaemmstoffGrafik::Draw(TDC& dc, TRect r, HINSTANCE inst, bool geraet) {
    DoDraw(dc, r, inst, geraet);
    DrawBegrenzung(dc, 2, false);
}

void THDaemmstoffGrafik::DrawHochkant(TDC& dc, TRect r, HINSTANCE inst, bool geraet) {
    DoDraw(dc, r, inst, geraet);
    DrawBegrenzung(dc, 2, true);
}

// Wood.

THolzLaengsGrafik::THolzLaengsGrafik(int dicke) : TBaustoffGrafik(dicke) {
    bLaengsstruktur = true;
}

int THolzLaengsGrafik::CalcParameters(int quer, int laengs, Parameters& p) {
    // Example: quer=40 gives n=8 and Spacing 5; quer=12 gives n=3 and Spacing 4. quer=42 gives
    // n=8.4, so 8 lines at Spacing 5.
    double n = quer > 16 ? 0.2 * quer : 3.0;
    p.Spacing = quer / n;
    // Without a length there is no wave to spread over it.
    p.WaveNumber = laengs > 0 ? 2 * 3.14 / laengs * 0.375 : 0.0;
    p.PhaseStep = 3.14 / n;
    return int(n);
}

void THolzLaengsGrafik::CalcRandomNumberArrays(unsigned n) {
    // The same seed always gives the same sequence, so more values than the first drawing
    // needed extend the old ones unchanged.
    if (bRandomCalculated && RandomK.size() >= n) {
        return;
    }
    TZufall z(Keim());
    // assign drops the old values and refills from the start, which the fixed seed reproduces.
    RandomK.assign(n, 0);
    RandomSign.assign(n, 1);
    RandomPhase.assign(n, 0);
    RandomAmplitude.assign(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        // Four draws per line in a fixed order; the amplitude is never read, but its draw keeps
        // later lines' values where they were.
        RandomK[i] = z.Rest(20) * 0.01;
        RandomSign[i] = z.R() % 2 == 0 ? 1 : -1;
        RandomPhase[i] = z.Rest(10) * 0.01;
        RandomAmplitude[i] = z.Rest(8) * 0.01;
    }
    bRandomCalculated = true;
}

void THolzLaengsGrafik::CalcRandomArguments(int i, int basis, const Parameters& p,
                                            RandomValues& r) {
    size_t k = size_t(i);
    // An index past the arrays gets no variation.
    double sign = k < RandomSign.size() ? RandomSign[k] : 1;
    double rk = k < RandomK.size() ? RandomK[k] : 0;
    double rp = k < RandomPhase.size() ? RandomPhase[k] : 0;
    // rk lies in 0..0.19, so the wave number varies by up to 19 percent either way.
    r.WaveNumber = p.WaveNumber * (1 + sign * rk);
    r.Phase = (1 + rp) * i * p.PhaseStep;
    // Lines lie at basis + Spacing, basis + 2 Spacing and so on; for a whole n the last lies on
    // the far edge.
    r.Position = basis + (i + 1) * p.Spacing;
}

void THolzLaengsGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    DrawBegrenzung(dc, 2, false);
    Parameters p;
    int n = CalcParameters(h, w, p);
    CalcRandomNumberArrays(unsigned(std::max(n, 0)));
    TStiftWahl stift(dc, Schraffurstift());
    for (int i = 0; i < n; ++i) {
        RandomValues r;
        CalcRandomArguments(i, iTop, p, r);
        auto y = [&](int j) {
            // Each line swings half a spacing either way; DrawHochkant swings a full spacing.
            return int(r.Position - std::sin(j * r.WaveNumber - r.Phase) * p.Spacing * 0.5);
        };
        dc.MoveTo(iLeft, y(0));
        // Points every 2 units along the length.
        for (int j = 2; j < w; j += 2) {
            dc.LineTo(iLeft + j, y(j));
        }
    }
}

void THolzLaengsGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite(), h = Hoehe();
    DrawBegrenzung(dc, 2, true);
    Parameters p;
    int n = CalcParameters(w, h, p);
    CalcRandomNumberArrays(unsigned(std::max(n, 0)));
    TStiftWahl stift(dc, Schraffurstift());
    for (int i = 0; i < n; ++i) {
        RandomValues r;
        CalcRandomArguments(i, iLeft, p, r);
        auto x = [&](int j) {
            return int(r.Position - std::sin(j * r.WaveNumber - r.Phase) * p.Spacing);
        };
        dc.MoveTo(x(0), iTop);
        for (int j = 2; j < h; j += 2) {
            dc.LineTo(x(j), iTop + j);
        }
    }
}

// Sheets.

TSchutzbahnGrafik::TSchutzbahnGrafik(int dicke) : TBaustoffGrafik(dicke) {
    bFesteGroesse = true;
    iFesteGroesse = 6;
    iBahn = 1;
}

void TSchutzbahnGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    int w = Breite();
    // A zero or negative length falls back to 24.
    int s = iSegmentLaenge > 0 ? iSegmentLaenge : 24;
    dc.SelectStockObject(BLACK_BRUSH);
    // Slots of length s are counted two per segment. Each pass paints slot i black and leaves slot
    // i + 1 as the gap, or the other way round when staggered.
    int n = (w / s) * 2;
    for (int i = 0; i < n; i += 2) {
        if (bSchutzbahnVersetzen) {
            dc.Rectangle(iLeft + (i + 1) * s, iTop, iLeft + (i + 2) * s, iBottom);
        } else {
            dc.Rectangle(iLeft + i * s, iTop, iLeft + (i + 1) * s, iBottom);
        }
    }
    DrawBegrenzung(dc, 2, false);
    // The white stock brush stays selected afterwards.
    dc.SelectStockObject(WHITE_BRUSH);
}

void TSchutzbahnGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    int h = Hoehe();
    int s = iSegmentLaenge > 0 ? iSegmentLaenge : 24;
    dc.SelectStockObject(BLACK_BRUSH);
    int n = (h / s) * 2;
    for (int i = 0; i < n; i += 2) {
        if (bSchutzbahnVersetzen) {
            dc.Rectangle(iLeft, iTop + (i + 1) * s, iRight, iTop + (i + 2) * s);
        } else {
            dc.Rectangle(iLeft, iTop + i * s, iRight, iTop + (i + 1) * s);
        }
    }
    DrawBegrenzung(dc, 2, true);
    dc.SelectStockObject(WHITE_BRUSH);
}

TDaemmschichtGrafik::TDaemmschichtGrafik(int dicke) : TBaustoffGrafik(dicke) {
    bFesteGroesse = true;
    iFesteGroesse = 6;
    iBahn = 1;
}

void TDaemmschichtGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(iLeft, iTop, iRight, iBottom);
    DrawBegrenzung(dc, 2, true);
    dc.SelectStockObject(WHITE_BRUSH);
}

void TDaemmschichtGrafik::DrawHochkant(TDC& dc, TRect r, HINSTANCE inst, bool geraet) {
    // Both orientations draw the same filled rectangle.
    Draw(dc, r, inst, geraet);
}

// Sand.

TSandGrafik::TSandGrafik(int dicke) : TBaustoffGrafik(dicke) {}

void TSandGrafik::CalcRandomNumberArrays(unsigned n) {
    if (bRandomCalculated && RandomX.size() >= n) {
        return;
    }
    int w = Breite(), h = Hoehe();
    TZufall z(Keim());
    RandomX.assign(n, 0);
    RandomY.assign(n, 0);
    RandomWidth.assign(n, 0);
    RandomHeight.assign(n, 0);
    RandomFill.assign(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        // Height is drawn before width, each from 0 to h/8 - 1. When h is below 8 the modulus is 0
        // and the grains have zero size.
        RandomX[i] = z.Rest(w);
        RandomY[i] = z.Rest(h);
        RandomHeight[i] = z.Rest(h / 8);
        RandomWidth[i] = z.Rest(h / 8);
        RandomFill[i] = z.Rest(2);
    }
    bRandomCalculated = true;
}

namespace {

void SandKoerner(TDC& dc, TSandGrafik& g) {
    int w = g.iRight - g.iLeft, h = g.iBottom - g.iTop;
    // One grain per 80 square units, so a 400 by 40 band gets 200.
    int n = w > 0 && h > 0 ? (w * h) / 80 : 0;
    g.CalcRandomNumberArrays(unsigned(n));
    for (size_t i = 0; i < size_t(n); ++i) {
        // Fill 1 paints a black grain, and 0 a hollow one.
        dc.SelectStockObject(g.RandomFill[i] == 1 ? BLACK_BRUSH : HOLLOW_BRUSH);
        int x = g.iLeft + g.RandomX[i], y = g.iTop + g.RandomY[i];
        dc.Ellipse(x, y, x + g.RandomWidth[i], y + g.RandomHeight[i]);
    }
    dc.SelectStockObject(WHITE_BRUSH);
}

} // namespace

void TSandGrafik::Draw(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, false);
    SandKoerner(dc, *this);
}

void TSandGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE, bool) {
    DrawBegrenzung(dc, 2, true);
    SandKoerner(dc, *this);
}

// Bulk fill.

TSchuettungGrafik::TSchuettungGrafik(int dicke) : TBaustoffGrafik(dicke) {
    iFesteGroesse = 8;
}

void TSchuettungGrafik::Offsets(unsigned n, int modul) {
    if (bRandomCalculated && RandomOffset.size() >= n) {
        return;
    }
    // Values of an earlier drawing stay; missing ones follow from the same sequence.
    TZufall z(Keim());
    // Each stored offset used one draw, so skipping that many draws resumes the sequence where the
    // last fill stopped.
    for (size_t i = 0; i < RandomOffset.size(); ++i) {
        z.R();
    }
    while (RandomOffset.size() < n) {
        // Offsets lie in 0..modul-1.
        RandomOffset.push_back((z.R() & 0x7FFF) % modul);
    }
    bRandomCalculated = true;
}

void TSchuettungGrafik::Kacheln(TDC& dc, HINSTANCE inst, bool hochkant) {
    TBitmap kachel = LoadBitmap(inst, kBildSchuettung);
    if (kachel.IsNull()) {
        return; // without the tile the layer keeps its boundary lines
    }
    TMemoryDC mem(dc);
    mem.SelectObject(kachel);
    int w = Breite(), h = Hoehe();
    int tw = iTileWidth, th = iTileHeight;
    // One extra tile each way covers the part lost when the division truncates; w=40 and tw=16
    // give nx=3.
    int nx = w / tw + 1, ny = h / th + 1;
    if (!hochkant) {
        Offsets(unsigned(ny), tw);
        for (int j = 0; j < ny; ++j) {
            int y = iTop + th * j;
            // The unshifted tile fills the gap that the row's shift leaves at its start. With
            // offset 5 the tiles stand at l, l+5, l+21 and l+37.
            dc.BitBlt(iLeft, y, tw, th, mem, 0, 0, SRCCOPY);
            for (int k = 0; k < nx; ++k) {
                dc.BitBlt(iLeft + RandomOffset[size_t(j)] + tw * k, y, tw, th, mem, 0, 0, SRCCOPY);
            }
        }
    } else {
        // Upright strips take one offset per column and shift it down by up to th - 1.
        Offsets(unsigned(nx), th);
        for (int j = 0; j < nx; ++j) {
            int x = iLeft + tw * j;
            dc.BitBlt(x, iTop, tw, th, mem, 0, 0, SRCCOPY);
            for (int k = 0; k < ny; ++k) {
                dc.BitBlt(x, iTop + RandomOffset[size_t(j)] + th * k, tw, th, mem, 0, 0, SRCCOPY);
            }
        }
    }
    // The memory DC's earlier objects are put back before it and the tile go out of scope.
    mem.RestoreObjects();
    mem.RestoreBitmap();
}

void TSchuettungGrafik::Draw(TDC& dc, TRect, HINSTANCE inst, bool) {
    Kacheln(dc, inst, false);
    DrawBegrenzung(dc, 2, false);
}

void TSchuettungGrafik::DrawHochkant(TDC& dc, TRect, HINSTANCE inst, bool) {
    Kacheln(dc, inst, true);
    DrawBegrenzung(dc, 2, true);
}
