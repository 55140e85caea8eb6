// What the cross-section drawing writes around its layers: temperatures at the faces, the axis
// with face markers, layer numbers, material labels and thicknesses.

#include "model/drawings/layout_grafik.h"
#include "model/drawings/bauteilgrafik.h"
#include "model/drawings/wahl.h"
#include "platform/kern/text.h"
#include "platform/kern/zeichenwerte.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Draws a straight line and leaves the current position at its end.
void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

std::string Nummer(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", i);
    return buf;
}

// Reads string resource nummer; text longer than the 30-byte buffer is cut.
std::string SeitenText(UINT nummer) {
    char buf[30];
    LoadString(nullptr, nummer, buf, sizeof buf);
    return buf;
}

// Formats a temperature with one decimal, right-aligned in five characters and followed by the
// unit, as written in every temperature box.
std::string TemperaturText(double t) {
    char buf[32];
    DOR_odiruzi(buf,
                "%5.1f\xB0"
                "C",
                t);
    return buf;
}

TEXTMETRIC Metrik(const TDC& dc) {
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    return tm;
}

// The label pen: the colour of the saturation pen, solid, width 1.
TPen Beschriftungsstift(const TBtGrafikGroessen& gg) {
    LOGPEN lp;
    gg.StiftSattdampf.GetObject(lp);
    lp.lopnStyle = PS_SOLID;
    lp.lopnWidth.x = 1;
    lp.lopnWidth.y = 1;
    return TPen(lp);
}

} // namespace

// The order of passes matters. Number and label positions are computed first, then the axis, the
// thicknesses and the labels use them, and every pass adds to Belegt. iTextGroesse is a
// character's width in upright drawings and a line's height in horizontal ones;
// y_PositionBestimmen spaces horizontal numbers by it.
void TBauteilGrafik::DrawSkala(TDC& dc, TRect F, int total, bool direkt, bool hochkant) {
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    dc.SelectObject(gg.SchriftBeschriftung);
    TEXTMETRIC tm = Metrik(dc);
    iTextGroesse = hochkant ? tm.tmAveCharWidth : tm.tmHeight;
    dc.SelectStockObject(BLACK_PEN);
    // In bitmap mode the layer rectangles are relative to the bitmap, so the strip's left or top
    // is added along the stacking axis.
    int off = direkt ? 0 : (hochkant ? F.left : F.top);
    y_PositionBestimmen(dc, total, off, hochkant);
    TPoint p;
    // Upright drawings carry their number balloons below the axis. Horizontal ones draw the
    // numbers beside the labels instead.
    if (hochkant) {
        p = TPoint(F.left, F.bottom + 20);
        Numerierung(dc, p, off, true);
    } else {
        p = TPoint(F.left - 20, F.top);
    }
    Achse(dc, p, TPoint(F.right, F.bottom), off, hochkant);
    dc.SelectObject(gg.SchriftGedreht);
    // Thickness texts are measured in the rotated font selected here, which Bemassung takes as its
    // reference.
    Bemassung(dc, p, off, hochkant);
    dc.SelectObject(gg.SchriftBeschriftung);
    dc.SetTextColor(gg.Schriftfarbe);
    // The label column starts 60 to the right of the band, and 40 further in horizontal drawings.
    TPoint q(F.left + iBandBreite + 60 + (hochkant ? 0 : 40), F.top);
    Beschriftung(dc, q, F.bottom, direkt ? 0 : F.top, hochkant);
    dc.SetTextColor(TColor::Black);
    dc.SelectStockObject(ANSI_FIXED_FONT);
    dc.SelectStockObject(BLACK_PEN);
}

namespace {
constexpr int kNummerReihen = 3;
} // namespace

void TBauteilGrafik::y_PositionBestimmen(TDC& dc, int, int off, bool hochkant) {
    NummerPos.Flush();
    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    const int n = int(folge.size());
    // One row entry per displayed layer; each stays 0 unless an upright drawing needs more rows.
    NummerReihe.assign(size_t(n), 0);
    // Each number at the middle of its layer, pushed along when it would touch the one before
    // in its row. Upright drawings end at the outer face: with many thin layers the numbers
    // take further rows, and where even kNummerReihen rows do not fit they are spread evenly
    // over the section's width.
    auto legen = [&](int reihen) {
        std::vector<int> pos(static_cast<size_t>(n));
        int half = iTextGroesse / 2;
        for (int i = 0; i < n; ++i) {
            const TBaustoffGrafik* g = folge[size_t(i)];
            int mitte = hochkant ? (g->iRight - g->iLeft) / 2 + g->iLeft
                                 : (g->iBottom - g->iTop) / 2 + g->iTop;
            if (hochkant) {
                // Upright balloons stand side by side, so the number's full text width takes the
                // place of half the height.
                half = dc.GetTextExtent(Nummer(i + 1).c_str()).cx;
            }
            pos[size_t(i)] = mitte + off;
            const int vor = i - reihen;
            // Layer i shares a row with layer i − reihen. If its balloon would come within 2 of
            // that one, it moves just past it. Example: with half 7 and the earlier balloon at
            // 100, a middle of 105 gives 109 ≥ 98, so the number goes to 118.
            if (vor >= 0 && pos[size_t(vor)] + half + 2 >= mitte - half + off) {
                pos[size_t(i)] = pos[size_t(vor)] + 2 * half + 4;
            }
        }
        return pos;
    };
    std::vector<int> pos = legen(1);
    // Only upright drawings with two or more layers try further rows and spreading; horizontal
    // ones keep the single-row result.
    if (hochkant && n > 1) {
        const int links = folge.front()->iLeft + off, rechts = folge.back()->iRight + off;
        // rand keeps half the widest number, plus 2, inside the section at both ends.
        const int rand = dc.GetTextExtent(Nummer(n).c_str()).cx / 2 + 2;
        // A row fits when its last balloon stands over the section (half of it may reach
        // beyond the outer face).
        auto passt = [&](const std::vector<int>& p, int reihen) {
            // Only the last reihen balloons are checked, one per row. Since middles grow along the
            // section, the last balloon of a row is its rightmost.
            for (int i = std::max(0, n - reihen); i < n; ++i) {
                if (p[size_t(i)] > rechts) {
                    return false;
                }
            }
            return true;
        };
        int reihen = 1;
        // Rows are added one at a time, up to kNummerReihen, and each time the positions are
        // recomputed from the layer middles.
        while (!passt(pos, reihen) && reihen < kNummerReihen) {
            pos = legen(++reihen);
        }
        if (!passt(pos, reihen)) {
            // Spread evenly over the section in the rows; where the balloons of a row would
            // still touch, one row over the section's width numbers every few layers.
            const double schritt = double(rechts - links - 2 * rand) / std::max(1, n - 1);
            for (int i = 0; i < n; ++i) {
                pos[size_t(i)] = links + rand + int(i * schritt);
            }
            const TSize z = dc.GetTextExtent(Nummer(n).c_str());
            const int d = std::max(z.cx, z.cy) + 4;
            bool frei = true;
            // The even spacing is kept only if every pair in the same row is at least d apart, the
            // largest balloon's diameter plus 2.
            for (int i = reihen; i < n; ++i) {
                frei = frei && pos[size_t(i)] - pos[size_t(i - reihen)] >= d;
            }
            if (!frei) {
                // Otherwise Verteilt spreads a single row over the section's width, starting again
                // from the layer middles. Entries it leaves out come back as kAusgelassen, and
                // Numerierung skips them.
                reihen = 1;
                std::vector<int> mitten(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    const TBaustoffGrafik* g = folge[size_t(i)];
                    mitten[size_t(i)] = (g->iRight - g->iLeft) / 2 + g->iLeft + off;
                }
                pos = Verteilt(mitten, links + rand, rechts - rand, d);
            }
        }
        for (int i = 0; i < n; ++i) {
            // Layers are dealt to the rows in turn: with 3 rows, layers 0, 3 and 6 go into the
            // first.
            NummerReihe[size_t(i)] = i % reihen;
        }
    }
    for (int p : pos) {
        NummerPos.Add(p);
    }
}

std::vector<int> TBauteilGrafik::Verteilt(const std::vector<int>& mitten, int oben, int unten,
                                          int hoehe) {
    // Verteilt works on top edges: each label occupies hoehe units from m − half. The limits are
    // widened by half so that a middle may sit exactly on oben or unten.
    const int half = hoehe / 2;
    std::vector<int> wunsch, breite, ist;
    for (int m : mitten) {
        wunsch.push_back(m - half);
        breite.push_back(hoehe);
        ist.push_back(m - half);
    }
    // If the labels already fit, the middles come back unchanged.
    if (BeschriftungPasst(ist, breite, oben - half, unten + half)) {
        return mitten;
    }
    std::vector<int> r = BeschriftungVerteilen(wunsch, breite, oben - half, unten + half, 1);
    // Converted back from top edges to middles; left-out entries keep their kAusgelassen marker.
    for (int& y : r) {
        if (y != kAusgelassen) {
            y += half;
        }
    }
    return r;
}

void TBauteilGrafik::Achse(TDC& dc, TPoint p, TPoint q, int off, bool hochkant) {
    // r is the radius of the small circles that mark the faces.
    const int r = 2;
    if (hochkant) {
        Linie(dc, p.x, p.y, q.x, p.y);
    } else {
        Linie(dc, p.x, p.y, p.x, q.y);
    }
    dc.SelectStockObject(BLACK_BRUSH);
    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    for (size_t i = 0; i < folge.size(); ++i) {
        const TBaustoffGrafik* g = folge[i];
        int x = hochkant ? g->iLeft + off : p.x;
        int y = hochkant ? p.y : g->iTop + off;
        // The first near face gets a tick across the axis and a filled chord of a circle. Every
        // later near face gets a filled dot, drawn with the black brush selected above.
        if (i == 0) {
            TRect box(x - r, y - r, x + r + 1, y + r + 1);
            if (hochkant) {
                Linie(dc, x, y - 10, x, y + 10);
                dc.Chord(box, TPoint(x, y + 1), TPoint(x, y - 1));
            } else {
                Linie(dc, x - 10, y, x + 10, y);
                dc.Chord(box, TPoint(x - 2, y), TPoint(x + 3, y));
            }
        } else {
            dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        }
        // Each layer's far edge gets a tick, so a face shared by two layers has both a dot and a
        // tick.
        if (hochkant) {
            int xe = g->iRight + off;
            Linie(dc, xe, p.y - 10, xe, p.y + 10);
        } else {
            int ye = g->iBottom + off;
            Linie(dc, p.x - 10, ye, p.x + 10, ye);
        }
    }
    // The last layer's far face is closed with a chord whose end points are swapped, so it fills
    // the opposite half from the first.
    if (!folge.empty()) {
        const TBaustoffGrafik* g = folge.back();
        int x = hochkant ? g->iRight + off : p.x;
        int y = hochkant ? p.y : g->iBottom + off;
        TRect box(x - r, y - r, x + r + 1, y + r + 1);
        if (hochkant) {
            dc.Chord(box, TPoint(x, y - 1), TPoint(x, y + 1));
        } else {
            dc.Chord(box, TPoint(x + 3, y - 1), TPoint(x - 2, y - 1));
        }
    }
    // The white brush is restored for the passes that follow.
    dc.SelectStockObject(WHITE_BRUSH);
}

void TBauteilGrafik::Numerierung(TDC& dc, TPoint p, int off, bool seiten) {
    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    if (seiten) {
        // 7623 and 7624 name the two sides; reversing swaps which one stands at the start.
        std::string anfang = SeitenText(bUmgekehrt ? 7623 : 7624);
        TSize s = dc.GetTextExtent(anfang.c_str());
        dc.TextOut(p.x - 25 - s.cx / 2, p.y + 10 - s.cy / 2, anfang.c_str());
        Belegt.push_back(TRect(TPoint(p.x - 25 - s.cx / 2, p.y + 10 - s.cy / 2), s));
    }
    // A second row of balloons stands one balloon lower.
    const TSize groesste = dc.GetTextExtent(Nummer(int(folge.size())).c_str());
    // reihenAbstand equals d in y_PositionBestimmen's spreading: the largest number's extent plus
    // 4, so a lower row clears the one above.
    const int reihenAbstand = std::max(groesste.cx, groesste.cy) + 4;
    // Bounded by both sizes, so that neither the layer list nor NummerPos is indexed past its end.
    for (int i = 0; i < int(folge.size()) && i < NummerPos.GetItemsInContainer(); ++i) {
        if (NummerPos[i] == kAusgelassen) {
            continue;
        }
        const TBaustoffGrafik* g = folge[size_t(i)];
        int xc = (g->iRight - g->iLeft) / 2 + g->iLeft + off;
        const int tiefer = i < int(NummerReihe.size()) ? NummerReihe[size_t(i)] * reihenAbstand : 0;
        // Each leader leaves the axis vertically at the layer's middle, then slants to its
        // balloon, which may be shifted sideways and, in later rows, lowered.
        dc.MoveTo(xc, p.y + 3);
        dc.LineTo(xc, p.y + 6);
        dc.LineTo(NummerPos[i], p.y + 15 + tiefer);
        DrawTextWithCircle(dc, NummerPos[i], p.y + 25 + tiefer, Nummer(i + 1).c_str());
    }
    if (seiten && !folge.empty()) {
        std::string ende = SeitenText(bUmgekehrt ? 7624 : 7623);
        TSize s = dc.GetTextExtent(ende.c_str());
        dc.TextOut(folge.back()->iRight + off + 20, p.y + 10 - s.cy / 2, ende.c_str());
        Belegt.push_back(TRect(TPoint(folge.back()->iRight + off + 20, p.y + 10 - s.cy / 2), s));
    }
}

void TBauteilGrafik::DrawTextWithCircle(TDC& dc, int x, int y, const char* text) {
    TSize s = dc.GetTextExtent(text);
    // The ring's diameter is the larger text side plus 2. Belegt gets the union of the ring and
    // the text.
    int d = std::max(s.cx, s.cy) + 2;
    dc.TextOut(x - s.cx / 2, y - s.cy / 2, text);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Ellipse(x - d / 2, y - d / 2, x + d / 2 + 1, y + d / 2 + 1);
    dc.SelectStockObject(WHITE_BRUSH);
    Belegt.push_back(TRect(x - d / 2, y - d / 2, x + d / 2 + 1, y + d / 2 + 1) |
                     TRect(TPoint(x - s.cx / 2, y - s.cy / 2), s));
}

void TBauteilGrafik::Beschriftung(TDC& dc, TPoint q, int yEnde, int off, bool hochkant) {
    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    int n = int(folge.size());
    if (n == 0) {
        return;
    }
    // Horizontal labels line up with the numbers: BeschriftungPos copies NummerPos, whose pushed
    // positions already keep them apart.
    if (!hochkant) {
        std::string anfang = SeitenText(bUmgekehrt ? 7623 : 7624);
        TSize s = dc.GetTextExtent(anfang.c_str());
        dc.TextOut(q.x - s.cx / 2, q.y - 2 * s.cy, anfang.c_str());
        Belegt.push_back(TRect(TPoint(q.x - s.cx / 2, q.y - 2 * s.cy), s));
        BeschriftungPos = NummerPos;
    } else {
        // The first list layer's vertical extent bounds the label column.
        const TBaustoffGrafik* erste = Baustoffgrafiken.front().get();
        // One label per line: spaced by the text's height (iTextGroesse holds a character's
        // width in upright drawings).
        yPosBeschriftungBestimmen(erste->iTop, erste->iBottom, off, Metrik(dc).tmHeight, true);
    }
    for (int i = 0; i < n && i < BeschriftungPos.GetItemsInContainer(); ++i) {
        const TBaustoffGrafik* g = folge[size_t(i)];
        int pos = BeschriftungPos[i];
        // In horizontal drawings a label whose number was left out is left out too.
        if (pos == kAusgelassen ||
            (!hochkant && i < NummerPos.GetItemsInContainer() && NummerPos[i] == kAusgelassen)) {
            continue;
        }
        // The leader bends from the layer's middle, 40 left of the column, to the label's height
        // 20 left of it.
        if (!hochkant && i < NummerPos.GetItemsInContainer()) {
            int yc = (g->iBottom - g->iTop) / 2 + g->iTop + off;
            dc.MoveTo(q.x - 40, yc);
            dc.LineTo(q.x - 30, yc);
            dc.LineTo(q.x - 20, NummerPos[i]);
        }
        // The label stands 20 right of its numbered ring at q.x. DT_NOCLIP lets the text run
        // beyond the rectangle, and DT_NOPREFIX keeps an ampersand literal.
        TSize s = dc.GetTextExtent(g->Bezeichnung.c_str());
        const TRect zeile(q.x + 20, pos - s.cy / 2, q.x + s.cx + 20, pos + s.cy / 2);
        dc.DrawText(g->Bezeichnung.c_str(), -1, zeile, DT_NOCLIP | DT_NOPREFIX);
        Belegt.push_back(TRect(TPoint(zeile.left, zeile.top), s));
        DrawTextWithCircle(dc, q.x, pos, Nummer(i + 1).c_str());
    }
    if (!hochkant) {
        std::string ende = SeitenText(bUmgekehrt ? 7624 : 7623);
        TSize s = dc.GetTextExtent(ende.c_str());
        // The end side text goes one text height below whichever is lower: the strip's bottom or
        // the last label.
        int letzte = BeschriftungPos.IsEmpty() ? yEnde : BeschriftungPos[n - 1];
        const TPoint ort(q.x - s.cx / 2, std::max(yEnde + s.cy, letzte + s.cy));
        dc.TextOut(ort.x, ort.y, ende.c_str());
        Belegt.push_back(TRect(ort, s));
    }
}

void TBauteilGrafik::yPosBeschriftungBestimmen(int yOben, int yUnten, int off, int textHoehe,
                                               bool verteilen) {
    BeschriftungPos.Flush();
    int n = Anzahl();
    if (n == 0) {
        return;
    }
    // The span is cut into n equal steps with a label at the middle of each, pushed down past the
    // one before when they would touch. Example: 0 to 100 with 4 layers and text height 30 gives
    // 12, 37, 62, 87. Since 12 + 15 ≥ 37 − 15, the second goes to 43; likewise the third goes to
    // 74 and the fourth to 105.
    int step = (yUnten - yOben) / n;
    int half = textHoehe / 2;
    std::vector<int> pos;
    for (int i = 0; i < n; ++i) {
        int y = yOben + step / 2 + i * step;
        int p = y + off;
        if (i > 0 && pos.back() + half >= y - half + off) {
            p = pos.back() + 2 * half + 1;
        }
        pos.push_back(p);
    }
    // More labels than the section's height holds: spread over it, every few layers.
    if (verteilen && n > 1) {
        // This runs only when asked, and it may return kAusgelassen for labels it leaves out.
        // DrawTemperaturHochkant calls without spreading, so its positions are never left out.
        pos = Verteilt(pos, yOben + off, yUnten + off, std::max(1, 2 * half + 1));
    }
    for (int p : pos) {
        BeschriftungPos.Add(p);
    }
}

void TBauteilGrafik::Bemassung(TDC& dc, TPoint p, int off, bool hochkant) {
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    // An opaque background lets the thickness text blank out the hatching behind it; the mode and
    // the font are restored at the end.
    int modusVorher = dc.SetBkMode(OPAQUE);
    TFont gemessen = dc.GetFont();
    for (const TBaustoffGrafik* g : Anzeigefolge()) {
        // Each text is measured in the entry font, since the previous layer may have selected
        // another.
        dc.SelectObject(gemessen);
        int d = hochkant ? g->iRight - g->iLeft : g->iBottom - g->iTop;
        int xc = hochkant ? d / 2 + g->iLeft + off : p.x;
        int yc = hochkant ? p.y : d / 2 + g->iTop + off;
        char text[24];
        // The blanks pad the number, so the opaque background leaves a margin round it.
        std::snprintf(text, sizeof text, " %d ", int(g->iDicke));
        TSize s = dc.GetTextExtent(text);
        // If the layer's extent holds the text's width, the text is written along the layer.
        // Failing that, if the extent less 2 holds its height, it is written across. Otherwise no
        // thickness is written.
        if (d >= s.cx) {
            // Along the layer.
            if (!hochkant) {
                dc.SelectObject(gg.SchriftGedreht);
                dc.TextOut(xc - s.cy / 2 - 1, yc + s.cx / 2 + 1, text);
                Belegt.push_back(TRect(xc - s.cy / 2 - 1, yc - s.cx / 2 + 1, xc + s.cy / 2 - 1,
                                       yc + s.cx / 2 + 1));
            } else {
                dc.SelectObject(gg.SchriftKlein);
                dc.TextOut(xc - s.cx / 2 - 1, yc - s.cy / 2 + 1, text);
                Belegt.push_back(TRect(TPoint(xc - s.cx / 2 - 1, yc - s.cy / 2 + 1), s));
            }
        } else if (d - 2 >= s.cy) {
            // Across the layer.
            if (!hochkant) {
                dc.SelectObject(gg.SchriftKlein);
                dc.TextOut(xc - s.cx / 2, yc - s.cy / 2, text);
                Belegt.push_back(TRect(TPoint(xc - s.cx / 2, yc - s.cy / 2), s));
            } else {
                dc.SelectObject(gg.SchriftGedreht);
                dc.TextOut(xc - s.cy / 2, yc + s.cx / 2, text);
                Belegt.push_back(TRect(xc - s.cy / 2, yc - s.cx / 2, xc + s.cy / 2, yc + s.cx / 2));
            }
        }
    }
    dc.SelectObject(gemessen);
    dc.SetBkMode(modusVorher);
}

void TBauteilGrafik::CalcObTemperaturZeichnen(TIntArray& flag) {
    int n = Anzahl();
    flag.Flush();
    // One flag per node, 0 to n + 2, all set at first. Nodes 0, 1, n + 1 and n + 2 are never
    // changed below, so the air and the two outermost faces are always shown.
    for (int i = 0; i < n + 3; ++i) {
        flag.Add(1);
    }
    // Walking from the face at the start of the display, an inner face is shown only if it differs
    // by at least 1 degree from the last one shown. Example: 20.0, 19.6, 18.9 hides 19.6 and shows
    // 18.9, which is 1.1 from 20.0.
    double letzte = Temperatur(bUmgekehrt ? 1 : n + 1);
    for (int k = 2; k <= n; ++k) {
        int j = bUmgekehrt ? k : n - k + 2;
        double t = Temperatur(j);
        if (std::fabs(t - letzte) >= 1.0) {
            flag[j] = 1;
            letzte = t;
        } else {
            flag[j] = 0;
        }
    }
}

void TBauteilGrafik::DrawTemperaturRectangle(TDC& dc, const char* text, int x, int y,
                                             const TPen& pen) {
    TSize s = dc.GetTextExtent(text);
    // The box's left edge is at x and it is centred on y; only the frame uses pen.
    dc.TextOut(x, y - s.cy / 2, text);
    TStiftWahl stift(dc, pen);
    dc.Rectangle(x - 1, y - s.cy / 2, x + s.cx + 1, y + s.cy / 2);
    Belegt.push_back(TRect(x - 1, y - s.cy / 2, x + s.cx + 1, y - s.cy / 2 + s.cy));
}

void TBauteilGrafik::DrawTemperatur(TDC& dc, int dx, int dy) {
    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    int n = int(folge.size());
    if (n == 0) {
        return;
    }
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    TSchriftWahl schrift(dc, gg.SchriftKlein);
    TPen rahmen = Beschriftungsstift(gg);
    TPen fuehrung(TColor::Black, 1, PS_SOLID);
    TIntArray flag;
    CalcObTemperaturZeichnen(flag);
    int halfH = Metrik(dc).tmHeight / 2;

    // A holds the box y for each near face and, at index n, for the last far face. A box stays
    // level with its face unless it would touch the previous box; then it goes below the last box
    // shown. Hidden faces do not move letzte, so later boxes only have to clear shown ones.
    std::vector<int> A(size_t(n) + 1);
    A[0] = folge[0]->iTop + dy;
    int letzte = A[0];
    for (int i = 1; i < n; ++i) {
        int yi = folge[size_t(i)]->iTop + dy;
        A[size_t(i)] =
            A[size_t(i) - 1] + halfH < yi - halfH ? yi : std::max(letzte + 2 * halfH + 1, yi);
        if (flag[KnotenVorne(i)]) {
            letzte = A[size_t(i)];
        }
    }
    // The last far face is always shown, at least one line below the last box shown.
    A[size_t(n)] = std::max(letzte + 2 * halfH + 1, folge.back()->iBottom + dy);

    dc.SelectStockObject(HOLLOW_BRUSH);
    // The two air boxes share a column 20 right of the first list layer: one 20 above the first
    // box and one 25 below the last.
    int xL = Baustoffgrafiken.front()->iRight + dx + 20;
    DrawTemperaturRectangle(dc, TemperaturText(Temperatur(KnotenLuftVorher())).c_str(), xL,
                            A[0] - 20, rahmen);
    for (int i = 0; i < n; ++i) {
        if (!flag[KnotenVorne(i)]) {
            continue;
        }
        const TBaustoffGrafik* g = folge[size_t(i)];
        int x = g->iRight + dx, yi = g->iTop + dy;
        {
            TStiftWahl stift(dc, fuehrung);
            dc.MoveTo(x + 5, yi);
            dc.LineTo(x + 10, yi);
            dc.LineTo(x + 20, A[size_t(i)]);
        }
        DrawTemperaturRectangle(dc, TemperaturText(Temperatur(KnotenVorne(i))).c_str(), x + 20,
                                A[size_t(i)], rahmen);
    }
    const TBaustoffGrafik* g = folge.back();
    int x = g->iRight + dx, yb = g->iBottom + dy;
    {
        TStiftWahl stift(dc, fuehrung);
        dc.MoveTo(x + 5, yb);
        dc.LineTo(x + 10, yb);
        dc.LineTo(x + 20, A[size_t(n)]);
    }
    DrawTemperaturRectangle(dc, TemperaturText(Temperatur(KnotenHintenLetzte())).c_str(), x + 20,
                            A[size_t(n)], rahmen);
    DrawTemperaturRectangle(dc, TemperaturText(Temperatur(KnotenLuftNachher())).c_str(), xL,
                            A[size_t(n)] + 25, rahmen);
    dc.SelectStockObject(WHITE_BRUSH);
}

void TBauteilGrafik::DrawTemperaturHochkant(TDC& dc, int, int dy) {
    int n = Anzahl();
    if (n == 0) {
        return;
    }
    const TBtGrafikGroessen& gg = GrafikGroessen(spBtGG);
    TSchriftWahl schrift(dc, gg.SchriftKlein);
    TPen rahmen = Beschriftungsstift(gg);
    TIntArray flag;
    CalcObTemperaturZeichnen(flag);
    int th = Metrik(dc).tmHeight, halfH = th / 2;
    const TBaustoffGrafik* erste = Baustoffgrafiken.front().get();
    // BeschriftungPos is recomputed here without spreading, so all n entries exist and none is
    // kAusgelassen.
    yPosBeschriftungBestimmen(erste->iTop, erste->iBottom, dy, th);

    // A holds n + 3 candidate y values, one per node in display order. The air before sits above
    // the section and the first face one line lower. Each inner face sits halfway between the
    // labels of the layers it separates. The last face and the air after sit two and three lines
    // below the last label.
    std::vector<int> A(size_t(n) + 3);
    A[0] = iY0 - 10;
    A[1] = A[0] + th + 4;
    for (int k = 2; k <= n; ++k) {
        A[size_t(k)] =
            (BeschriftungPos[k - 1] - BeschriftungPos[k - 2]) / 2 + BeschriftungPos[k - 2];
    }
    A[size_t(n) + 1] = BeschriftungPos[n - 1] + 4 * halfH;
    A[size_t(n) + 2] = BeschriftungPos[n - 1] + 6 * halfH;

    dc.SelectStockObject(HOLLOW_BRUSH);
    // The boxes stand in a column 20 left of iX0 + iBandBreite.
    int x = iX0 + iBandBreite - 20;
    auto zeile = [&](int knoten, int y) {
        DrawTemperaturRectangle(dc, TemperaturText(Temperatur(knoten)).c_str(), x, y, rahmen);
    };
    A[size_t(n) + 2] += 25;
    // More faces than the height beside the section holds: the boxes spread over it, every
    // few faces shown (the two air temperatures always).
    const int unten = std::max(erste->iBottom + dy + 7 * halfH + 25, A[1]);
    // Verteilt keeps A unchanged when the boxes fit between A[0] and unten. unten lies at least 7
    // half-lines plus 25 below the first layer's bottom, and never above A[1].
    const std::vector<int> y = Verteilt(A, A[0], unten, th + 3);
    if (y[0] != kAusgelassen) {
        zeile(KnotenLuftVorher(), y[0]);
    }
    for (int i = 0; i < n; ++i) {
        if (y[size_t(i) + 1] != kAusgelassen) {
            zeile(KnotenVorne(i), y[size_t(i) + 1]);
        }
    }
    if (y[size_t(n) + 1] != kAusgelassen) {
        zeile(KnotenHintenLetzte(), y[size_t(n) + 1]);
    }
    if (y[size_t(n) + 2] != kAusgelassen) {
        zeile(KnotenLuftNachher(), y[size_t(n) + 2]);
    }
    dc.SelectStockObject(WHITE_BRUSH);
}
