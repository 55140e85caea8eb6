// Axes, headings, legend and dew-point marks of the Glaser diagrams.
#include "model/drawings/layout_einstellungen.h"
#include "moisture/glaser_diagramm.h"
#include "moisture/glaser_intern.h"
#include "utilities/linien.h"

#include <cmath>
#include <string>

using glaser::Ansi;
using glaser::Format;
using glaser::Ganz;

namespace {

// Leaves the current position at (x2, y2), so a following LineTo continues from the end point; the
// arrow drawings rely on this to add a barb without a second MoveTo.
void Linie(TDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// A caption ending in a sign with its index ("s" with "d"), the index set lowered in seven
// tenths of the font's height, as the program's pages set formula signs.
struct TIndexText {
    std::string text;   // up to and including the sign
    std::string index;  // lowered
    std::string hinten; // after the index
};

TFont Indexschrift(const TFont& schrift) {
    LOGFONT lf = schrift.Log();
    // The index font is seven tenths as high, truncated toward zero: a height of -12 becomes -8.
    // Heights of -1 to 1 would give 0, which LOGFONT reads as the default size, so the original
    // height is kept then.
    lf.lfHeight = lf.lfHeight * 7 / 10;
    if (lf.lfHeight == 0) {
        lf.lfHeight = schrift.Log().lfHeight;
    }
    return TFont(lf);
}

// Width is the sum of text and hinten in the current font plus the index in the reduced font; the
// height is that of text alone, so the lowered index does not count. The font that was selected is
// selected again before returning.
TSize IndexTextGroesse(TDC& dc, const TIndexText& t) {
    const TFont schrift = dc.GetFont();
    TSize s = dc.GetTextExtent(t.text.c_str());
    s.cx += dc.GetTextExtent(t.hinten.c_str()).cx;
    dc.SelectObject(Indexschrift(schrift));
    s.cx += dc.GetTextExtent(t.index.c_str()).cx;
    dc.SelectObject(schrift);
    return s;
}

void IndexTextAusgeben(TDC& dc, int x, int y, const TIndexText& t) {
    const TFont schrift = dc.GetFont();
    // Measured in the full font before switching, as the reference for lowering the index.
    const int hoehe = dc.GetTextExtent("X").cy;
    dc.TextOut(x, y, t.text.c_str());
    x += dc.GetTextExtent(t.text.c_str()).cx;
    dc.SelectObject(Indexschrift(schrift));
    // The index moves down by the difference of the two line heights, which lines up the bottoms
    // of both fonts' cells, plus an eighth of the full height: with heights 20 and 14 it is drawn
    // 6 + 2 = 8 units lower.
    const int tiefer = hoehe - dc.GetTextExtent("X").cy + hoehe / 8;
    dc.TextOut(x, y + tiefer, t.index.c_str());
    x += dc.GetTextExtent(t.index.c_str()).cx;
    dc.SelectObject(schrift);
    // hinten continues on the main line at the original y, right after the index.
    dc.TextOut(x, y, t.hinten.c_str());
}

} // namespace

// Chooses a tick step for the s_d axis whose ticks never pass the total. The total is shifted by
// powers of ten into a mantissa v between 10 and 100, counting the shifts in n; v picks a
// multiplier k of 1 to 4, giving int(v)/k intervals of k·10^±n, which is 10 to 25 of them.
// Example: 0.37 becomes 37 after two shifts, k = 2, 18 ticks of 0.02 reaching 0.36; 1234 becomes
// 12.34, k = 1, 12 ticks of 100.
void TBauteilGlaser::Skalierung(double sd) {
    // Reset first so an early return leaves zero ticks and a zero step, which xEinteilung turns
    // into a single tick at the origin.
    AnzahlTeilstriche = 0;
    Teilung = 0;
    // A total that is not positive (or no number, or beyond any real build-up) has no scale:
    // the axis stays empty instead of searching for a power of ten forever.
    if (!(sd > 0) || !std::isfinite(sd)) {
        return;
    }
    int n = 0;
    double v = sd;
    // Above 10 the value is divided down until under 100, otherwise multiplied up until above 10;
    // for a finite positive value both loops end.
    const bool gross = v > 10;
    if (gross) {
        while (v >= 100) {
            v *= 0.1;
            ++n;
        }
    } else {
        while (v <= 10) {
            v *= 10;
            ++n;
        }
    }
    int k;
    if (v <= 25) {
        k = 1;
    } else if (v <= 50) {
        k = 2;
    } else if (v <= 75) {
        k = 3;
    } else {
        k = 4;
    }
    // int(v)/k times k is at most v, so the last tick stays at or before the total and inside the
    // diagram when the scale is width per total.
    AnzahlTeilstriche = int(v) / k;
    const double zehnHochN = std::pow(10.0, n);
    // n counts shifts in opposite directions in the two branches, so the step is multiplied by
    // 10^n for large totals and divided by it for small ones.
    Teilung = gross ? k * zehnHochN : k / zehnHochN;
}

// Writes anzahl + 1 tick positions from the origin into each vector and draws each tick as a short
// stroke below the diagram's bottom edge. A negative count is treated as zero, leaving one tick at
// the origin; without an origin pointer the rectangle's left edge is used. With a scale of 0 every
// tick lands on the origin.
void TBauteilGlaser::xEinteilung(TDC& dc, int anzahl, double schritt, double massstab,
                                 TRect& winter, TRect& sommer, const int* ursprungWinter,
                                 const int* ursprungSommer, std::vector<int>& stricheWinter,
                                 std::vector<int>& stricheSommer) {
    const int n = anzahl > 0 ? anzahl : 0;
    stricheWinter.assign(std::size_t(n) + 1, 0);
    stricheSommer.assign(std::size_t(n) + 1, 0);
    // Holds references, so the copy made by the range-for still writes into the caller's vectors.
    struct TDiagramm {
        const TRect& r;
        const int* ursprung;
        std::vector<int>& striche;
    };
    for (TDiagramm d : {TDiagramm{winter, ursprungWinter, stricheWinter},
                        TDiagramm{sommer, ursprungSommer, stricheSommer}}) {
        const int o = d.ursprung ? *d.ursprung : d.r.left;
        for (int i = 0; i <= n; ++i) {
            // i steps of schritt in s_d, times the pixels per unit s_d, from the origin.
            const int x = Ganz(o + i * schritt * massstab);
            d.striche[std::size_t(i)] = x;
            Linie(dc, x, d.r.bottom, x, d.r.bottom + 2 * EinheitY);
        }
    }
}

// Writes tick values in the vertical font under both diagrams at the positions xEinteilung stored,
// then the "[m]" units and the pressure labels left of the winter diagram. For steps below 1 every
// third tick is labelled with two decimals; otherwise every second, third or fourth as the step
// passes 1000 and 1000000. The last tick, index anzahl, gets no label.
void TBauteilGlaser::AchsenBeschriftung(TDC& dc, TRect& winter, int anzahl, double schritt,
                                        TSize& ausdehnung) {
    dc.SelectObject(*SchriftSenkrecht);
    TextRect.top = winter.bottom + EinheitY;
    // The size check keeps i inside the tick vectors even if anzahl disagrees with them;
    // xEinteilung gives the summer vector the same size.
    for (int i = 0; i < anzahl && i + 1 < int(TeilstricheWinterX.size()); ++i) {
        std::string text;
        if (schritt < 1) {
            if (i % 3 != 0) {
                continue;
            }
            text = Format("%4.2lf", i * schritt);
        } else {
            const int teiler = schritt <= 1000 ? 2 : schritt <= 1000000 ? 3 : 4;
            if (i % teiler != 0) {
                continue;
            }
            text = Format("%4li", long(Ganz(i * schritt)));
        }
        ausdehnung = dc.GetTextExtent(text.c_str());
        // Text in the vertical font runs upward from its reference point, so the start is put one
        // text length plus three units below the axis, and half the text height left of the tick
        // to centre it there.
        TextRect.bottom = TextRect.top + ausdehnung.cx + 3 * EinheitY;
        dc.TextOut(TeilstricheWinterX[std::size_t(i)] - ausdehnung.cy / 2, TextRect.bottom,
                   text.c_str());
        dc.TextOut(TeilstricheSommerX[std::size_t(i)] - ausdehnung.cy / 2, TextRect.bottom,
                   text.c_str());
    }
    dc.RestoreFont();

    dc.SelectObject(*SchriftWaagerecht);
    dc.TextOut(winter.right + 2 * EinheitX, winter.bottom + 2 * EinheitY, "[m]");
    dc.TextOut(DiagrammSommer.right + 2 * EinheitX, winter.bottom + 2 * EinheitY, "[m]");

    TextRect.right = winter.left - 6 * EinheitX;
    // Labels sit at every fifth pressure tick with the value 5·j·DruckSchritt; the loop also stops
    // when the tick vector is too short.
    for (int j = 1; j <= AnzahlDruckstufen && 5 * j < int(TeilstricheY.size()); ++j) {
        const std::string text = Format("%d", 5 * j * DruckSchritt);
        ausdehnung = dc.GetTextExtent(text.c_str());
        // The box reaches 1.5 text widths plus six units left of the diagram and ends six units
        // before it, so the right-aligned label ends there.
        TextRect.left = Ganz(winter.left - 1.5 * ausdehnung.cx - 6 * EinheitX);
        TextRect.top = TeilstricheY[std::size_t(5 * j)] - ausdehnung.cy / 2 - EinheitY;
        TextRect.bottom = TeilstricheY[std::size_t(5 * j)] + ausdehnung.cy / 2 + EinheitY;
        dc.DrawText(text.c_str(), -1, TextRect,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.RestoreFont();
}

// Sets the diagram size and the units EinheitX and EinheitY to one hundredth of the winter
// diagram's width and height, then draws the "[Pa]" unit beside its top, the sign p halfway down
// further left and an upward arrow above p. kasten serves as a scratch box and holds the box of p
// afterwards.
void TBauteilGlaser::yAxis(TDC& dc, TRect& winter, TRect& kasten, TSize& ausdehnung) {
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.SelectObject(*SchriftWaagerecht);
    DiagrammBreite = winter.right - winter.left;
    DiagrammHoehe = winter.bottom - winter.top;
    EinheitX = Ganz(0.01 * DiagrammBreite);
    EinheitY = Ganz(0.01 * DiagrammHoehe);

    ausdehnung = dc.GetTextExtent("[Pa]");
    kasten.left = winter.left - ausdehnung.cx - 5 * EinheitX;
    kasten.right = winter.left - EinheitX;
    kasten.top = winter.top;
    kasten.bottom = winter.top + ausdehnung.cy;
    dc.DrawText("[Pa]", -1, kasten, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    ausdehnung = dc.GetTextExtent("p");
    kasten.right = kasten.left;
    kasten.left = kasten.left - (ausdehnung.cx + 10 * EinheitX);
    kasten.top = Ganz(winter.top + 0.5 * DiagrammHoehe - (ausdehnung.cy / 2 + EinheitY));
    kasten.bottom = Ganz(winter.top + 0.5 * DiagrammHoehe + ausdehnung.cy / 2 + EinheitY);
    dc.DrawText("p", -1, kasten, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    // The stem rises 20 units from 45 % of the height; Linie leaves the pen at the tip, so LineTo
    // draws the right barb and the next Linie the left one, each 2 units down and 2 across.
    PfeilX = kasten.left + (kasten.right - kasten.left) / 2;
    PfeilY = Ganz(winter.top + 0.45 * DiagrammHoehe);
    Linie(dc, PfeilX, PfeilY, PfeilX, PfeilY - 20 * EinheitY);
    dc.LineTo(PfeilX + 2 * EinheitX, PfeilY - 18 * EinheitY);
    Linie(dc, PfeilX, PfeilY - 20 * EinheitY, PfeilX - 2 * EinheitX, PfeilY - 18 * EinheitY);
    dc.RestoreFont();
    dc.RestorePen();
}

// Draws the caption with index d centred under each diagram and a rightward arrow just after it.
// Units here are unrounded hundredths of the winter size, not EinheitX and EinheitY. Both rows use
// the winter bottom, which GrafikRect makes equal to the summer bottom.
void TBauteilGlaser::xAxis(TDC& dc, TRect& winter, TRect& sommer, TSize& ausdehnung) {
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.SelectObject(Texte().Schrift[SchriftTabelle]);
    const double w = winter.right - winter.left;
    const double h = winter.bottom - winter.top;
    const double ux = 0.01 * w, uy = 0.01 * h;
    const TIndexText text{Ansi(" äquiv. Luftschichtdicke s"), "d", " "};
    ausdehnung = IndexTextGroesse(dc, text);
    const int cx2 = ausdehnung.cx / 2, cy2 = ausdehnung.cy / 2;
    for (const TRect* d : {&winter, &sommer}) {
        // The arrow starts one unit past the right end of the centred caption and runs 20 units;
        // its barbs go back 3 units and one unit up and down, at about the middle of the caption's
        // height.
        PfeilX = Ganz(d->left + 0.5 * w + cx2 + ux);
        PfeilY = Ganz(winter.bottom + ausdehnung.cy + 8 * uy + cy2);
        Linie(dc, PfeilX, PfeilY, Ganz(PfeilX + 20 * ux), PfeilY);
        dc.LineTo(Ganz(PfeilX + 17 * ux), Ganz(PfeilY - uy));
        Linie(dc, Ganz(PfeilX + 20 * ux), PfeilY, Ganz(PfeilX + 17 * ux), Ganz(PfeilY + uy));
    }
    for (const TRect* d : {&winter, &sommer}) {
        IndexTextAusgeben(dc, Ganz(d->left + 0.5 * w - cx2),
                          Ganz(d->bottom + ausdehnung.cy + 7.5 * uy), text);
    }
    dc.RestoreFont();
    dc.RestorePen();
}

// Centres " Winter " and " Sommer " over their diagrams, 15 units plus one text height above the
// winter top; each box spans twice the text width plus two units around the diagram's centre. The
// winter width serves for both, as GrafikRect gives both diagrams the same width.
void TBauteilGlaser::Ueberschrift(TDC& dc, TRect& winter, TRect& sommer) {
    dc.SelectObject(Texte().Schrift[SchriftTabellenKopf]);
    const double w = winter.right - winter.left;
    const char* texte[2] = {" Winter ", " Sommer "};
    const TRect* d[2] = {&winter, &sommer};
    for (int i = 0; i < 2; ++i) {
        const TSize s = dc.GetTextExtent(texte[i]);
        TRect kasten;
        kasten.top = winter.top - (15 * EinheitY + s.cy);
        kasten.bottom = kasten.top + s.cy;
        kasten.left = Ganz(d[i]->left + 0.5 * w - (s.cx + EinheitX));
        kasten.right = Ganz(d[i]->left + 0.5 * w + s.cx + EinheitX);
        dc.DrawText(texte[i], -1, kasten, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.RestoreFont();
}

// Draws the two curve samples with their names above the reference box, 5 % of bezugsGroesse's
// height above its top. Sample lengths and the gap between them are fractions of bezugsGroesse's
// width, the text offsets hundredths of the winter diagram. The pens and the stroke argument 10
// match those of the curves, so each sample looks like the line it names.
void TBauteilGlaser::Legende(TDC& dc, TRect& bezug, TRect& winter, TSize& bezugsGroesse,
                             TBtGrafikGroessen* grafik) {
    const TBtGrafikGroessen& gg = Grafik(grafik);
    dc.SelectObject(gg.SchriftKlein);
    const double ux = 0.01 * (winter.right - winter.left);
    const double uy = 0.01 * (winter.bottom - winter.top);
    const int y0 = Ganz(bezug.top - 0.05 * bezugsGroesse.cy);
    const int x0 = winter.left;
    const int x1 = Ganz(x0 + 0.05 * bezugsGroesse.cx);
    dc.SelectObject(gg.StiftDampf);
    dc.MoveTo(x0, y0);
    DrawLineToXY(dc, x1, y0, 10);
    dc.TextOut(Ganz(x1 + 5 * ux), Ganz(y0 - 2 * uy), "Dampfdruck");

    const int x2 = Ganz(x1 + 0.15 * bezugsGroesse.cx);
    const int x3 = Ganz(x2 + 0.05 * bezugsGroesse.cx);
    dc.SelectObject(gg.StiftSattdampf);
    dc.MoveTo(x2, y0);
    DrawLineToXY(dc, x3, y0, 10);
    dc.TextOut(Ganz(x3 + 5 * ux), Ganz(y0 - 2 * uy), Ansi("Sättigungsdampfdruck").c_str());
    dc.RestorePen();
    dc.RestoreFont();
}

// Records the arrow's place and size in the members, then draws a downward arrow in light red, 2
// wide: a stem of laenge from (x, y) and two barbs rising spitze units back from the tip, 3 units
// to each side.
void TBauteilGlaser::TaupunkteMarkieren(TDC& dc, int x, int y, int laenge, int spitze) {
    dc.SelectObject(TPen(TColor::LtRed, 2, PS_SOLID));
    PfeilLaenge = laenge;
    SpitzenLaenge = spitze;
    PfeilX = x;
    PfeilY = y;
    Linie(dc, x, y, x, y + laenge);
    dc.LineTo(x + 3 * EinheitX, y + laenge - spitze);
    Linie(dc, x, y + laenge, x - 3 * EinheitX, y + laenge - spitze);
    dc.RestorePen();
}
