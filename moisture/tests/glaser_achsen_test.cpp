// The s_d axis of the Glaser diagrams: its scale, its ticks and which of them are labelled,
// and the headings, captions, legend and dew-point arrow around the diagrams.
#include "moisture/tests/glaser_fixturen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each row gives a total s_d with the tick count and spacing that Skalierung must choose. In every
// row, count times spacing stays at or below the total. For example, 25.5 m gives 12 ticks of 2 m
// (24 m), 3.015 m gives 15 ticks of 0.2 m (3.0 m), and 150 m gives exactly 15 ticks of 10 m.
TEST(GlaserAchsen, Skalierung) {
    struct TFall {
        double sd;
        int anzahl;
        double teilung;
    };
    const TFall faelle[] = {
        {3.6, 18, 0.2},   {150, 15, 10},     {10, 25, 0.4},      {0.05, 25, 0.002}, {25, 25, 1},
        {25.5, 12, 2},    {100, 10, 10},     {50, 25, 2},        {75, 25, 3},       {99, 24, 4},
        {3.015, 15, 0.2}, {0.002, 20, 1e-4}, {1234567, 12, 1e5}, {0.3, 15, 0.02},
    };
    // One TBauteilGlaser serves every row, so each Skalierung call must replace the previous count
    // and spacing rather than build on them.
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    for (const TFall& f : faelle) {
        g.Skalierung(f.sd);
        EXPECT_EQ(g.AnzahlTeilstriche, f.anzahl) << f.sd;
        // The tolerance is relative, because spacings such as 0.002 and 1e-4 have no exact binary
        // form.
        EXPECT_NEAR(g.Teilung, f.teilung, f.teilung * 1e-12) << f.sd;
        // No total, however large or small, may yield more than 25 ticks.
        EXPECT_LE(g.AnzahlTeilstriche, 25);
    }
    // No scale for a total that is not positive or no number; the call returns.
    for (double sd : {0.0, -1.0, -1e-300, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        // A valid scale of 18 ticks of 0.2 m is set first, so the next line proves that a bad
        // total resets both fields to zero instead of leaving the old scale behind.
        g.Skalierung(3.6);
        g.Skalierung(sd);
        EXPECT_EQ(g.AnzahlTeilstriche, 0) << sd;
        EXPECT_EQ(g.Teilung, 0) << sd;
    }
}

// Each row hands a count and spacing straight to xEinteilung and AchsenBeschriftung, with the
// winter labels expected. Labelled ticks come every third for 0.2 and 5000, every second for 10,
// and every fourth for 2000000. Values are right-aligned in four characters, and wider numbers
// overflow that width.
TEST(GlaserAchsen, TicksAndTheirLabels) {
    struct TFall {
        int anzahl;
        double teilung;
        std::vector<std::string> beschriftet;
    };
    const TFall faelle[] = {
        {10, 0.2, {"0,00", "0,60", "1,20", "1,80"}},
        {7, 10, {"   0", "  20", "  40", "  60"}},
        {7, 5000, {"   0", "15000", "30000"}},
        {9, 2000000, {"   0", "8000000", "16000000"}},
        {0, 0, {}},
    };
    TGlaserLayout l;
    for (const TFall& f : faelle) {
        // A fresh object per row keeps the tick vectors from carrying positions over from the row
        // before.
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        TRect winter(100, 100, 400, 400), sommer(500, 100, 800, 400);
        g.DiagrammSommer = sommer;
        g.EinheitX = 3;
        g.EinheitY = 3;
        const int ursprungW = 100, ursprungS = 500;
        // The scale lets the whole tick count span the 300-pixel winter width. For 10 ticks of 0.2
        // m this is 300 / 2 = 150 px per metre, so ticks fall every 30 px and the last at 400.
        // With zero ticks, 0 is passed instead of dividing by zero.
        g.xEinteilung(dc, f.anzahl, f.teilung, f.anzahl ? 300 / (f.anzahl * f.teilung) : 0, winter,
                      sommer, &ursprungW, &ursprungS, g.TeilstricheWinterX, g.TeilstricheSommerX);
        // There is one position per step plus the origin; with no ticks only the origin remains.
        ASSERT_EQ(g.TeilstricheWinterX.size(), std::size_t(f.anzahl + 1));
        EXPECT_EQ(g.TeilstricheWinterX.front(), 100);
        EXPECT_EQ(g.TeilstricheSommerX.front(), 500);
        if (f.anzahl) {
            // The last tick may miss the right edge by a pixel, because positions are truncated to
            // integers.
            EXPECT_NEAR(g.TeilstricheWinterX.back(), 400, 1);
        }
        // One tick per step and diagram, down from the bottom edge by 2 units.
        const auto linien = dc.Aufzeichnung().Linien();
        // This counts one tick per step in each of the two diagrams.
        ASSERT_EQ(linien.size(), std::size_t(2 * (f.anzahl + 1)));
        // With EinheitY 3, two units are 6 pixels, so the first winter tick runs from the bottom
        // edge at y 400 down to 406.
        EXPECT_EQ(linien[0].punkte, (std::vector<TPoint>{{100, 400}, {100, 406}}));

        // Clearing the recording leaves only the labels for the checks below.
        dc.Aufzeichnung().Leeren();
        TSize ausdehnung;
        g.AchsenBeschriftung(dc, winter, f.anzahl, f.teilung, ausdehnung);
        std::vector<std::string> texte;
        for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
            // The angle is in tenths of a degree, so 900 selects the rotated tick labels; x below
            // 450 keeps those of the winter diagram.
            if (p.winkel == 900 && p.x < 450) {
                texte.push_back(p.text);
                // Read upwards, ending 3 units below the first row.
                EXPECT_EQ(int(p.y) - p.ausdehnung.cx, 400 + 3 + 3 * 3) << p.text;
            }
        }
        EXPECT_EQ(texte, f.beschriftet) << f.teilung;
        // The unit "[m]" is drawn even when there is no tick to label.
        EXPECT_TRUE(TextDa(dc, "[m]"));
    }
}

TEST(GlaserAchsen, CaptionsUseTheWinterWidth) {
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    // A summer diagram of another width: both captions are centred with the winter width.
    TRect winter(100, 200, 400, 500), sommer(500, 200, 900, 500);
    // For this 300 x 300 diagram, yAxis derives both units as 3.
    g.yAxis(dc, winter, g.TextRect, g.TextGroesse);
    EXPECT_EQ(g.EinheitX, 3);
    EXPECT_EQ(g.EinheitY, 3);
    // The pressure arrow points up from 45 % of the height.
    EXPECT_EQ(g.PfeilY, int(200 + 0.45 * 300));
    EXPECT_TRUE(TextDa(dc, "[Pa]"));
    g.xAxis(dc, winter, sommer, g.TextGroesse);
    g.Ueberschrift(dc, winter, sommer);
    // The caption's sign s_d with its index lowered in a smaller size, not "s_d".
    const std::string caption = Utf8NachAnsi(" äquiv. Luftschichtdicke s");
    std::vector<double> xs;
    std::vector<TDCPrimitiv> indizes;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        EXPECT_EQ(p.text.find("s_d"), std::string::npos) << p.text;
        if (p.text == caption) {
            xs.push_back(p.x);
            EXPECT_EQ(p.font, l.texte.Schrift[SchriftTabelle]);
        }
        if (p.text == "d") {
            indizes.push_back(p);
        }
    }
    ASSERT_EQ(xs.size(), 2u);
    // The two captions stand exactly 400 apart, the distance between the lefts 100 and 500.
    // Centring the summer caption in its own 400-pixel width would add another 50.
    EXPECT_EQ(int(xs[1]) - int(xs[0]), 400);
    ASSERT_EQ(indizes.size(), 2u);
    for (const TDCPrimitiv& d : indizes) {
        // The index "d" uses a smaller font height than the table font of the caption.
        EXPECT_LT(std::abs(d.font.Log().lfHeight),
                  std::abs(l.texte.Schrift[SchriftTabelle].Log().lfHeight));
        EXPECT_GT(d.x, xs[0]);
    }
    for (const char* h : {" Winter ", " Sommer "}) {
        EXPECT_TRUE(TextDa(dc, h)) << h;
    }
}

TEST(GlaserAchsen, LegendAndDewPointArrow) {
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    TRect bezug(20, 706, 496, 768), winter(162, 165, 447, 541);
    TSize groesse(1024, 614);
    g.Legende(dc, bezug, winter, groesse, &l.grafik);
    // The reference points are y0 = 706 − 30.7 → 675, x1 = 162 + 51.2 → 213, and x2 = 213 + 153.6
    // → 366.
    const int y0 = int(706 - 0.05 * 614);
    const int x1 = int(162 + 0.05 * 1024);
    const int x2 = int(x1 + 0.15 * 1024);
    bool dampf = false, satt = false;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.text == "Dampfdruck") {
            // The factors 2.85 and 3.76 equal a hundredth of the winter diagram's width 285 and
            // height 376. The label sits at int(227.25) = 227 and int(667.48) = 667.
            dampf = int(p.x) == int(x1 + 5 * 2.85) && int(p.y) == int(y0 - 2 * 3.76);
            EXPECT_EQ(p.font, l.grafik.SchriftKlein);
        }
        if (p.text == Utf8NachAnsi("Sättigungsdampfdruck")) {
            // The second label's x is int(366 + 51.2) = 417 plus 14.25, which truncates to 431.
            satt = int(p.x) == int(int(x2 + 0.05 * 1024) + 5 * 2.85);
        }
    }
    EXPECT_TRUE(dampf);
    EXPECT_TRUE(satt);
    // The vapour-pressure sample is dashed in pieces of 10 units.
    int stuecke = 0;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        // Each blue line primitive counts; a dashed sample records more than one.
        stuecke += p.pen.Farbe() == TColor(0, 0, 255) ? 1 : 0;
    }
    EXPECT_GE(stuecke, 2);

    dc.Aufzeichnung().Leeren();
    g.EinheitX = 2;
    // The arrow is drawn at x 300 from y 171, with a shaft of 30 pixels and heads of 7.
    g.TaupunkteMarkieren(dc, 300, 171, 30, 7);
    const auto l2 = dc.Aufzeichnung().Linien();
    ASSERT_EQ(l2.size(), 3u);
    EXPECT_EQ(l2[0].punkte, (std::vector<TPoint>{{300, 171}, {300, 201}}));
    // Each head stroke goes back 7 pixels up and 6 pixels sideways, which is 3 units of EinheitX
    // 2.
    EXPECT_EQ(l2[1].punkte, (std::vector<TPoint>{{300, 201}, {306, 194}}));
    EXPECT_EQ(l2[2].punkte, (std::vector<TPoint>{{300, 201}, {294, 194}}));
    EXPECT_EQ(l2[0].pen, TPen(TColor::LtRed, 2, PS_SOLID));
    // The lengths passed in are kept on the object.
    EXPECT_EQ(g.PfeilLaenge, 30);
    EXPECT_EQ(g.SpitzenLaenge, 7);
}
