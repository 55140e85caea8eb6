// The Glaser case line and the formula boxes below the diagrams: their heights, the case
// texts, the flux lines and amount blocks of the cases 3, 4 (with the evaporation sub-cases 0,
// 1 and 2) and 5, the formatted values and the base texts with their indexes.
#include "moisture/tests/glaser_fixturen.h"

#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace glaser_fixturen;

namespace {

// Compares the rectangle exactly, so a box found here also proves its position. Every primitive
// kind is scanned, but only rectangle primitives can match.
bool RechteckDa(const TAufzeichnungsDC& dc, const TRect& r) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Primitive()) {
        if (p.art == TPrimitivArt::Rechteck && p.rechteck == r) {
            return true;
        }
    }
    return false;
}

// Fraction lines: horizontal black lines of width 1 inside a box.
int Bruchstriche(const TAufzeichnungsDC& dc, const TRect& kasten) {
    int n = 0;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        // Both end points must lie inside the box, so a line that crosses the box edge is not
        // counted. A line of zero length is not counted either.
        if (p.pen.Farbe() == TColor::Black && p.pen.Breite() == 1 && p.punkte.size() == 2 &&
            p.punkte[0].y == p.punkte[1].y && p.punkte[0].x != p.punkte[1].x &&
            kasten.Contains(p.punkte[0]) && kasten.Contains(p.punkte[1])) {
            ++n;
        }
    }
    return n;
}

// Boxes are matched by each text's anchor point (half-open in x and y), not by its extent. The
// strings keep the order in which they were drawn.
std::vector<std::string> TexteImKasten(const TAufzeichnungsDC& dc, const TRect& kasten) {
    std::vector<std::string> r;
    for (const TDCPrimitiv& p : TexteIn(dc, kasten)) {
        r.push_back(p.text);
    }
    return r;
}

// Only whole strings count: "W,T" does not match inside "W,T1".
int Anzahl(const std::vector<std::string>& texte, const std::string& t) {
    return int(std::count(texte.begin(), texte.end(), t));
}

// The values as the sheet prints them: with the separators of the printed pages.
std::string F(const char* format, double v) {
    // The rest of this file shows the result: 12.3 with "%4.3lf" gives "12,300", and 1234.56 gives
    // "1.234,560".
    char b[64];
    DOR_odiruzi(b, sizeof b, format, v);
    return b;
}

} // namespace

TEST(GlaserFormelblatt, CaseLineAndBoxHeights) {
    struct TFall {
        int fall;
        int formelHoehe;
        const char* text; // UTF-8, after the leading blank
    };
    // Each row holds the case code, the formula height the paint must set and the case text. Only
    // the cases 3 and 5 (200) and case 4 (300) get formula boxes.
    const TFall faelle[] = {
        {0, 0, ""},
        {1, 0, " Formelausgabe nicht möglich, da Tauwasser in Verdunstungsperiode anfällt "},
        {2, 0, " Kein Tauwasserausfall "},
        {3, 200, " Tauwasserausfall in einem Taupunkt "},
        {4, 300, " Tauwasserausfall in zwei Taupunkten "},
        {5, 200, " Tauwasserausfall in einem Bereich "},
        {6, 0, " Formelausgabe nicht möglich, da mehr als zwei Taupunkte auftreten "},
        {7, 0,
         " Formelausgabe nicht möglich, da Tauwasser in einem Taupunkt und zusätzlich in "
         "einem Bereich auftritt"},
    };
    for (const TFall& f : faelle) {
        // Real sections for the cases they have, the case code set for the others.
        auto typ = f.fall == 2   ? GlaserBauteil(kFall2)
                   : f.fall == 4 ? GlaserBauteil(kFall4Vf1)
                   : f.fall == 5 ? GlaserBauteil(kFall5)
                   : f.fall == 6 ? GlaserBauteil(kFall6)
                                 : GlaserBauteil(kFall3);
        // The code is forced after the section was computed. Cases 0, 1 and 7 reuse the case-3
        // section under another code, so the case line and the height follow the code alone.
        Bereich(*typ).Taupunkt.Fall = int16_t(f.fall);
        TGlaserLayout l;
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);
        // FormelHoehe is global state left by the last paint, so it has to be read right after
        // Malen.
        EXPECT_EQ(FormelHoehe, f.formelHoehe) << f.fall;
        // B is the top of the 30-pixel case line above the formula boxes. Case 3: 768 - 200 - 30 =
        // 538 and B2 = int(476.6) = 476. The winter diagram then ends at int(int(15 + 104.6) +
        // 261.5) = int(380.5) = 380.
        const int B = 768 - f.formelHoehe - 30;
        const int B2 = int(B - 61.4);
        EXPECT_TRUE(RechteckDa(dc, TRect(20, B, 972, B + 30))) << f.fall;
        EXPECT_TRUE(TextDa(dc, Utf8NachAnsi(std::string(" ") + f.text))) << f.fall;
        // The sheet ends at the case line: result band and sides reach B.
        EXPECT_EQ(g.DiagrammWinter.bottom, int(int(15 + 0.2 * (B - 15)) + 0.5 * (B - 15)));
        bool unten = false;
        for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
            // The point list must match exactly and in this order: a width-2 line at the right
            // edge x = 972, running down from B2 to B.
            unten |= p.pen.Breite() == 2 && p.punkte == std::vector<TPoint>{{972, B2}, {972, B}};
        }
        EXPECT_TRUE(unten) << f.fall;
        // The two boxes split the sheet at 496, half of 20..972. They run from below the case line
        // to the bottom, 768.
        const bool kaesten = f.formelHoehe > 0;
        EXPECT_EQ(RechteckDa(dc, TRect(20, B + 30, 496, 768)), kaesten) << f.fall;
        EXPECT_EQ(RechteckDa(dc, TRect(496, B + 30, 972, 768)), kaesten) << f.fall;
    }

    // Without formulas the sheet fills the rectangle whatever the case.
    auto typ = GlaserBauteil(kFall4Vf1);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck(), 0, 0);
    // With formulas off the height is 0 even for a case that has boxes.
    EXPECT_EQ(FormelHoehe, 0);
    // The text here carries the doubled leading blank as drawn, so this checks that the case-4
    // line itself is left out.
    EXPECT_FALSE(TextDa(dc, "  Tauwasserausfall in zwei Taupunkten "));
    EXPECT_FALSE(RechteckDa(dc, TRect(20, 768, 972, 798)));
}

TEST(GlaserFormelblatt, OnePlane) {
    auto typ = GlaserBauteil(kFall3);
    TEinfachBauteil& e = Bereich(*typ);
    const TTaupunkt& t = e.Taupunkt;
    ASSERT_EQ(t.Fall, 3);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);

    // GlaserFormelWerte is global and filled by the paint, so it holds the values of the section
    // painted last.
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    // The condensation plane is the layer that ErsteFlaeche[0] indexes.
    const TSchicht& ebene = *e.Schicht(t.ErsteFlaeche[0]);
    // Index 0 of the pressure and resistance arrays feeds the T fields and index 1 the V fields.
    EXPECT_EQ(w.piT, e.Schicht(0)->p[0]);
    EXPECT_EQ(w.piV, e.Schicht(0)->p[1]);
    EXPECT_EQ(w.peT, e.AussenKnoten.p[0]);
    EXPECT_EQ(w.pswT, ebene.p_s[0]);
    EXPECT_EQ(w.pswV, ebene.p_s[1]);
    EXPECT_EQ(w.ZEinzel.ZiT, t.Z_i[0]);
    EXPECT_EQ(w.ZEinzel.ZeV, t.Z_eMitte[0]);
    EXPECT_EQ(w.tT, "1.440");
    EXPECT_EQ(w.tV, "2.160");
    // Fluxes are printed times 1000. The evaporation flux has its sign turned so that it prints as
    // a positive amount.
    EXPECT_EQ(w.gEin1T, F("%4.3lf", t.g_ein_T[0] * 1000));
    EXPECT_EQ(w.gInnen1V, F("%4.3lf", -t.g_ein_V[0] * 1000));
    EXPECT_EQ(w.mWT, F("%4.3lf", e.Diffusion.m_W_T));
    EXPECT_EQ(w.mWV, F("%4.3lf", e.Diffusion.m_V));

    // These rectangles start at the case line's top, 538, so they also take in texts anchored in
    // the case-line band on their side of 496.
    const TRect winter(20, 538, 496, 768), sommer(496, 538, 972, 768);
    const auto tw = TexteImKasten(dc, winter);
    const auto ts = TexteImKasten(dc, sommer);
    // Two flux lines, each a symbolic and a numeric fraction; one amount block.
    EXPECT_EQ(Bruchstriche(dc, winter), 4);
    EXPECT_EQ(Bruchstriche(dc, sommer), 4);
    EXPECT_EQ(Anzahl(tw, "g"), 2);
    EXPECT_EQ(Anzahl(tw, "W,T"), 1);
    EXPECT_EQ(Anzahl(tw, "1.440"), 1);
    EXPECT_EQ(Anzahl(tw, w.mWT), 1);
    EXPECT_EQ(Anzahl(tw, F("%4.0lf", w.piT)), 1);
    EXPECT_EQ(Anzahl(tw, F("%4.2lf", w.ZEinzel.ZiT)), 1);
    EXPECT_EQ(Anzahl(tw, "-3"), 1);
    EXPECT_EQ(Anzahl(tw, "6"), 2);
    EXPECT_EQ(Anzahl(tw, Utf8NachAnsi(" kg/m²")), 1);
    EXPECT_EQ(Anzahl(ts, "W,V"), 1);
    EXPECT_EQ(Anzahl(ts, "2.160"), 1);
    EXPECT_EQ(Anzahl(ts, w.mWV), 1);
    // One plane has no additional flux, so no "zus" index appears.
    EXPECT_EQ(Anzahl(ts, "zus"), 0);

    // The resistances' Z is set in the symbol font and drawn as a Greek capital.
    int z = 0;
    for (const TDCPrimitiv& p : TexteIn(dc, winter)) {
        if (p.text == "Z") {
            EXPECT_STREQ(p.font.Log().lfFaceName, "Symbol");
            EXPECT_EQ(p.utf8, "\u0396");
            ++z;
        }
    }
    // Exactly two symbol-font Z are expected in the winter box.
    EXPECT_EQ(z, 2);
}

TEST(GlaserFormelblatt, TwoPlanesWithTheEvaporationSubCases) {
    // Each row holds a build-up, the evaporation sub-case expected after the computation and the
    // fraction lines expected in the summer box.
    struct TFall {
        const std::vector<TGlaserLage>* lagen;
        int vf;
        int stricheSommer;
    };
    const TFall faelle[] = {{&kFall4Vf1, 0, 4}, {&kFall4Vf1, 1, 6}, {&kFall4Vf2, 2, 6}};
    for (const TFall& f : faelle) {
        auto typ = GlaserBauteil(*f.lagen);
        TEinfachBauteil& e = Bereich(*typ);
        ASSERT_EQ(e.Taupunkt.Fall, 4);
        // Sub-case 0 is set after the computation and before the paint, so only the drawing sees
        // it.
        if (f.vf == 0) {
            e.Taupunkt.ZweiTaupunkteFall = 0;
        }
        // Guards the fixtures: kFall4Vf1 must compute sub-case 1 and kFall4Vf2 sub-case 2.
        ASSERT_EQ(e.Taupunkt.ZweiTaupunkteFall, f.vf);
        TGlaserLayout l;
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);
        const TGlaserFormelWerte& w = GlaserFormelWerte;
        // 438 is 768 - 300 - 30, the case line's top for the 300-pixel formula height of case 4.
        const TRect winter(20, 438, 496, 768), sommer(496, 438, 972, 768);
        const auto tw = TexteImKasten(dc, winter);
        const auto ts = TexteImKasten(dc, sommer);

        // Condensation: g_i, g_z, g_e and two amount blocks.
        EXPECT_EQ(Bruchstriche(dc, winter), 6) << f.vf;
        EXPECT_EQ(Anzahl(tw, "z"), 4) << f.vf; // g_z, Z_z, and the two amount lines
        EXPECT_EQ(Anzahl(tw, "W,T1"), 1);
        EXPECT_EQ(Anzahl(tw, "W,T2"), 1);
        EXPECT_EQ(Anzahl(tw, w.mW1T), 1);
        EXPECT_EQ(Anzahl(tw, F("%4.2lf", e.Taupunkt.Z_zwischen)), 1);
        EXPECT_EQ(w.psw1T, e.Schicht(e.Taupunkt.ErsteFlaeche[0])->p_s[0]);
        EXPECT_EQ(w.psw2T, e.Schicht(e.Taupunkt.ErsteFlaeche[1])->p_s[0]);

        // Evaporation: the additional flux only with a sub-case, its term in the amount line,
        // the result on a line of its own.
        EXPECT_EQ(Bruchstriche(dc, sommer), f.stricheSommer) << f.vf;
        EXPECT_EQ(Anzahl(ts, "zus"), f.vf == 0 ? 0 : 3) << f.vf;
        EXPECT_EQ(w.tInnen1V, F("%3.0lf", e.Taupunkt.t_V_innen[0]));
        EXPECT_EQ(w.tAussen2V, F("%3.0lf", e.Taupunkt.t_V_aussen[1]));
        if (f.vf == 1) {
            // The additional inward flux of plane 2 is computed back from the printed values:
            // saturation pressure at plane 2 minus the inside pressure, over the inside
            // resistance. It is then formatted as the sheet prints it.
            const double gzus = (w.psw2V - w.piV) / w.ZEbene2.ZiV * 0.001;
            EXPECT_EQ(w.gInnen2V, F("%4.3lf", gzus));
            EXPECT_EQ(Anzahl(ts, w.tInnen2V), 1);
        } else if (f.vf == 2) {
            // In sub-case 2 it is plane 1 drying outwards: its saturation pressure minus the
            // outside pressure, over its outside resistance.
            const double gzus = (w.psw1V - w.peV) / w.ZEbene1.ZeV * 0.001;
            EXPECT_EQ(w.gAussen1V, F("%4.3lf", gzus));
            EXPECT_EQ(Anzahl(ts, w.tAussen1V), 1);
        }
        // If several ")" are drawn, the last one found wins. A larger y means the result sits
        // below the bracket, on a line of its own.
        int yErgebnis = 0, yKlammer = 0;
        for (const TDCPrimitiv& p : TexteIn(dc, sommer)) {
            if (p.text == w.mWV) {
                yErgebnis = int(p.y);
            }
            if (p.text == ")") {
                yKlammer = int(p.y);
            }
        }
        EXPECT_GT(yErgebnis, yKlammer);
    }
}

TEST(GlaserFormelblatt, ZoneCentresTheNumeratorOverTheWiderDenominator) {
    auto typ = GlaserBauteil(kFall5);
    TEinfachBauteil& e = Bereich(*typ);
    ASSERT_EQ(e.Taupunkt.Fall, 5);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);
    const TGlaserFormelWerte& w = GlaserFormelWerte;
    // In the zone case the summer saturation pressure comes from the dew-point record, not from a
    // layer. The winter pressures come from the zone's first and last surfaces.
    EXPECT_EQ(w.pswV, e.Taupunkt.p_s_V[0]);
    EXPECT_EQ(w.psw1T, e.Schicht(e.Taupunkt.ErsteFlaeche[0])->p_s[0]);
    EXPECT_EQ(w.psw2T, e.Schicht(e.Taupunkt.LetzteFlaeche[0])->p_s[0]);
    const TRect sommer(496, 538, 972, 768);
    const auto ts = TexteImKasten(dc, sommer);
    // Half the plane's resistance with the decimal comma, multiplied with the middle dot.
    EXPECT_EQ(Anzahl(ts, " + 0,5 \xB7"), 1);
    EXPECT_EQ(Anzahl(ts, "0,5 \xB7 "), 1);
    // No drawn text may still hold an asterisk as a multiplication sign.
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        EXPECT_EQ(p.text.find('*'), std::string::npos) << p.text;
    }

    // The g_i fraction: its line is the denominator's width + 20 long.
    TAufzeichnungsDC mess({1024, 768});
    // The two calls run on a separate, empty context and record nothing, so they only measure
    // widths.
    const int nenner = g.FormelVerdunstungNenner(mess, 0, 0, 5, 0, 0);
    const int zaehler = g.FormelVerdunstungZaehler(mess, 0, 0, 5, 0, 0);
    EXPECT_TRUE(mess.Aufzeichnung().Primitive().empty());
    EXPECT_GT(nenner, zaehler);
    std::vector<int> laengen;
    // Every width-1 horizontal line in the summer box is collected, whatever its colour. The
    // length assumes that the second point lies to the right.
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        if (p.pen.Breite() == 1 && p.punkte[0].y == p.punkte[1].y && sommer.Contains(p.punkte[0]) &&
            sommer.Contains(p.punkte[1])) {
            laengen.push_back(p.punkte[1].x - p.punkte[0].x);
        }
    }
    ASSERT_EQ(laengen.size(), 4u);
    // The first collected line belongs to the g_i fraction: the denominator width plus 20.
    EXPECT_EQ(laengen[0], nenner + 20);
}

TEST(GlaserFormelblatt, IndexMitReturn) {
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    const TFont vorher = dc.GetFont();
    // With empty base and index text, the call returns x + 5 and draws nothing.
    EXPECT_EQ(g.IndexMitReturn(dc, 100, 50, "", "", 1, 1), 105);
    EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());

    // The widths are measured in the same two fonts the call uses: the formula font for the base
    // and the index font for the index.
    dc.SelectObject(l.texte.Schrift[SchriftFormel]);
    const TSize b = dc.GetTextExtent("m");
    dc.SelectObject(l.texte.Schrift[SchriftFormelIndex]);
    const TSize i = dc.GetTextExtent("W,T");
    const TSize hoch = dc.GetTextExtent("-3");
    dc.RestoreFont();
    // The return value is x + base width + index width + 5. With the last argument 0 nothing is
    // drawn; with 1 the same width is returned and the texts are drawn.
    EXPECT_EQ(g.IndexMitReturn(dc, 100, 50, "m", "W,T", 1, 0), 100 + b.cx + i.cx + 5);
    EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());
    EXPECT_EQ(g.IndexMitReturn(dc, 100, 50, "m", "W,T", 1, 1), 100 + b.cx + i.cx + 5);
    g.IndexMitReturn(dc, 100, 200, "*10", "-3", 0, 1);
    const auto t = dc.Aufzeichnung().Texte();
    // The four texts are "m" and "W,T" from the drawing call, then "*10" and "-3".
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "m");
    EXPECT_EQ(t[1].text, "W,T");
    // The index starts right after the base. With the penultimate argument 1 it is lowered by
    // three quarters of its height below the base's bottom.
    EXPECT_EQ(int(t[1].x), 100 + b.cx);
    EXPECT_EQ(int(t[1].y), 50 + b.cy - int(0.75 * i.cy));
    EXPECT_EQ(t[1].font.Log().lfHeight, l.texte.lf[SchriftFormelIndex].lfHeight);
    EXPECT_EQ(t[3].text, "-3");
    // With the penultimate argument 0 the index is raised by a quarter of its height above y.
    EXPECT_EQ(int(t[3].y), 200 - int(0.25 * hoch.cy)); // superscript
    // The context's font is given back.
    EXPECT_EQ(dc.GetFont(), vorher);
}

TEST(GlaserFormelblatt, LargeFluxesKeepAllDigits) {
    auto typ = GlaserBauteil(kFall3);
    TTaupunkt& t = Bereich(*typ).Taupunkt;
    // The fluxes are overwritten after the computation and before the paint. The sheet formats
    // these times 1000: 12.3 and 1234.56.
    t.g_ein_T[0] = 0.0123;
    t.g_aus_T[0] = 1.23456;
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);
    EXPECT_EQ(GlaserFormelWerte.gEin1T, "12,300");
    // 1234.56 keeps all its digits and gets the thousands dot: "1.234,560".
    EXPECT_EQ(GlaserFormelWerte.gAus1T, "1.234,560");
    EXPECT_TRUE(TextDa(dc, "1.234,560"));
}

TEST(GlaserFormelblatt, NoDrawnLayersLeaveOnlyTheCaseLine) {
    // A strongly ventilated air layer in first place: nothing takes part in the diffusion.
    auto typ = GlaserBauteil({{40, 0.2, 1, 9, 3}, {100, 0.04, 1}, {20, 0.2, 50}});
    // The first layer uses group 9, number 3, which the test's own comment gives as a strongly
    // ventilated air layer.
    TEinfachBauteil& e = Bereich(*typ);
    // The stale code makes the paint place a case line, although no layer is left to draw.
    e.Taupunkt.Fall = 3; // as a stale result would have it
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    for (int formeln : {0, 1}) {
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), 0, formeln);
        EXPECT_EQ(g.AnzahlSchichten, 0);
        EXPECT_TRUE(dc.Aufzeichnung().Linien().empty());
        // Without formulas this section records nothing at all.
        if (!formeln) {
            EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());
            continue;
        }
        // The case line at its place above the bottom, and no formula box: the formula values
        // were not taken from this section.
        EXPECT_EQ(FormelHoehe, 200);
        const int B = 768 - 200 - 30;
        EXPECT_TRUE(RechteckDa(dc, TRect(20, B, 972, B + 30)));
        EXPECT_TRUE(TextDa(dc, "  Tauwasserausfall in einem Taupunkt "));
        EXPECT_FALSE(RechteckDa(dc, TRect(20, B + 30, 496, 768)));
        // The case text is the only text drawn.
        EXPECT_EQ(dc.Aufzeichnung().Texte().size(), 1u);
    }
}
