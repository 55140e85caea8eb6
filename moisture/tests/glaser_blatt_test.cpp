// The Glaser sheet of computed sections on a recording device context: the bands, the
// diagrams, the layer boundaries and numbers, the curves, the evaporation curve's zone point,
// the dew-point arrows and the result band; and the sheets that must stay empty or draw
// without fault.
#include "moisture/tests/glaser_fixturen.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace glaser_fixturen;

namespace {

// Pure blue is the colour the legend's vapour-pressure sample is checked against; the sheet checks
// look for width-2 lines of it.
TColor Blau() {
    return TColor(0, 0, 255);
}

// The saturation curve in a red of its own, so that it is told apart from the dew-point
// arrows.
const TColor kSattRot(200, 0, 0);

// Texts of one font height (the layer numbers: Arial 12), sorted by x, within a band of y.
std::vector<std::string> NummernZwischen(const TAufzeichnungsDC& dc, int y, int x1, int x2) {
    // Layer numbers share font height 12, angle 0 and their row with the unit texts "[m]", "[Pa]"
    // and "p", so those are excluded by name. x1 is inclusive and x2 exclusive.
    std::vector<TDCPrimitiv> t;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.font.Log().lfHeight == 12 && p.winkel == 0 && int(p.y) == y && p.x >= x1 &&
            p.x < x2 && p.text != "[m]" && p.text != "[Pa]" && p.text != "p") {
            t.push_back(p);
        }
    }
    // Sorting by x yields the numbers in reading order, whatever order they were drawn in.
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<std::string> r;
    for (const auto& p : t) {
        r.push_back(p.text);
    }
    return r;
}

// Unlike the two-way line search of the window fixtures, this one matches only the recorded
// direction. The expected lines below therefore name their start first, e.g. the title band's
// lower edge from 972 back to 20.
bool LinieDa(const TAufzeichnungsDC& dc, TPoint a, TPoint b) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        if (p.punkte.size() == 2 && p.punkte[0] == a && p.punkte[1] == b) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(GlaserBlatt, LayoutOfTheWindowSheet) {
    auto typ = GlaserBauteil(kFall3);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());

    // H = 0.8 x 768 = 614: title band 15..45, result band 706..768, split at 496.
    EXPECT_TRUE(LinieDa(dc, {20, 15}, {972, 15}));
    EXPECT_TRUE(LinieDa(dc, {972, 45}, {20, 45}));
    EXPECT_TRUE(LinieDa(dc, {496, 15}, {496, 45}));
    EXPECT_TRUE(LinieDa(dc, {20, 706}, {972, 706}));
    EXPECT_TRUE(LinieDa(dc, {496, 706}, {496, 768}));
    // Both diagrams are 285 px wide and 376 px high, and the summer one is 427 px to the right.
    EXPECT_EQ(g.DiagrammWinter, TRect(162, 165, 447, 541));
    EXPECT_EQ(g.DiagrammSommer, TRect(589, 165, 874, 541));
    EXPECT_EQ(g.EinheitX, 2);
    EXPECT_EQ(g.EinheitY, 3);
    // Without formulas no formula block takes height.
    EXPECT_EQ(FormelHoehe, 0);

    // Standard climate: the largest saturation pressure lies below 2500 Pa.
    EXPECT_EQ(DruckSchritt, 100);
    // Five stages of 100 Pa put labels 500 Pa apart; 30 ticks × 100 Pa reach 3000, which stays
    // unlabelled.
    EXPECT_EQ(g.AnzahlDruckstufen, 5);
    EXPECT_EQ(g.DruckMax, 3000);
    EXPECT_EQ(g.AnzahlDruckTeilstriche, 30);
    for (const char* p : {"500", "1000", "1500", "2000", "2500"}) {
        EXPECT_TRUE(TextDa(dc, p)) << p;
    }
    EXPECT_FALSE(TextDa(dc, "3000"));

    // s_d 3.015 m: 15 ticks of 0.2 m, every third labelled with two decimals, the last never.
    EXPECT_EQ(g.AnzahlTeilstriche, 15);
    EXPECT_DOUBLE_EQ(g.Teilung, 0.2);
    ASSERT_EQ(g.TeilstricheWinterX.size(), 16u);
    // 285 px over 3.015 m is about 94.53 px per metre. Tick 15 lands at int(162 + 283.58) = 445,
    // two pixels short of the edge, since 3.0 m < 3.015 m.
    const double massstab = 285 / Bereich(*typ).s_dSumme;
    for (int i = 0; i <= 15; ++i) {
        EXPECT_EQ(g.TeilstricheWinterX[std::size_t(i)], int(162 + i * 0.2 * massstab)) << i;
        EXPECT_EQ(g.TeilstricheSommerX[std::size_t(i)], int(589 + i * 0.2 * massstab)) << i;
    }
    std::vector<std::string> beschriftet;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.winkel == 900) {
            beschriftet.push_back(p.text);
        }
    }
    // Each label appears twice, winter then summer, on ticks 0, 3, 6, 9 and 12; tick 15 (3,00 m)
    // gets none.
    EXPECT_EQ(beschriftet, (std::vector<std::string>{"0,00", "0,00", "0,60", "0,60", "1,20", "1,20",
                                                     "1,80", "1,80", "2,40", "2,40"}));

    // Headings, captions, title and result band.
    for (const char* t : {" Winter ", " Sommer ", "[m]", "[Pa]", "p", "Dampfdruck"}) {
        EXPECT_TRUE(TextDa(dc, t)) << t;
    }
    EXPECT_TRUE(TextDa(dc, Utf8NachAnsi(" äquiv. Luftschichtdicke s")));
    EXPECT_TRUE(TextDa(dc, Utf8NachAnsi("Sättigungsdampfdruck")));
    EXPECT_TRUE(TextDa(dc, "Projekt: Titel"));
    EXPECT_TRUE(TextDa(dc, " Bauteil: Testwand,      Bereich: 1"));
    EXPECT_TRUE(TextDa(dc, " Tauwassermenge m"));
    EXPECT_TRUE(TextDa(dc, "W,T"));
    EXPECT_TRUE(TextDa(dc, " Verdunstungsmenge m"));
    EXPECT_TRUE(TextDa(dc, Utf8NachAnsi(" kg/m²")));
}

TEST(GlaserBlatt, LayerBoundariesNumbersAndCurves) {
    auto typ = GlaserBauteil(kFall3);
    TEinfachBauteil& e = Bereich(*typ);
    TGlaserLayout l;
    // A custom red keeps the saturation curves apart from the LtRed dew-point arrows in the line
    // search.
    l.grafik.SattdampfFarbeSetzen(kSattRot);
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());

    const int n = 4;
    ASSERT_EQ(g.AnzahlSchichten, n);
    ASSERT_EQ(g.GrenzenWinterX.size(), std::size_t(n + 1));
    const double massstab = 285 / e.s_dSumme;
    int x = 162, xs = 589;
    for (int k = 1; k < n; ++k) {
        // Each boundary is truncated after adding to the previous truncated one, so rounding adds
        // up as in the drawing. The last boundary is checked against the edges 447 and 874
        // instead.
        x = int(massstab * e.Schicht(k - 1)->s_d + x);
        xs = int(massstab * e.Schicht(k - 1)->s_d + xs);
        EXPECT_EQ(g.GrenzenWinterX[std::size_t(k)], x) << k;
        EXPECT_EQ(g.GrenzenSommerX[std::size_t(k)], xs) << k;
        // Each inner boundary runs the full diagram height, from 165 to 541.
        EXPECT_TRUE(LinieDa(dc, {x, 165}, {x, 541})) << k;
    }
    EXPECT_EQ(g.GrenzenWinterX[std::size_t(n)], 447);
    EXPECT_EQ(g.GrenzenSommerX[std::size_t(n)], 874);

    // Numbers above the diagrams; the thin first layer pushes the second number right.
    const std::vector<std::string> erwartet = {"1", "2", "3", "4"};
    int yn = 0;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        // The row of the layer numbers is taken from the first "1" drawn at height 12.
        if (p.text == "1" && p.font.Log().lfHeight == 12) {
            yn = int(p.y);
            break;
        }
    }
    EXPECT_EQ(NummernZwischen(dc, yn, 162, 448), erwartet);
    EXPECT_EQ(NummernZwischen(dc, yn, 589, 875), erwartet);

    // Each pressure curve has one segment per layer (dashed curves more); the winter vapour
    // curve starts at the inside vapour pressure.
    EXPECT_EQ(g.PW.size(), std::size_t(n + 1));
    EXPECT_EQ(g.PSW.size(), std::size_t(n + 1));
    EXPECT_EQ(g.PSS.size(), std::size_t(n + 1));
    // The winter vapour curve runs from the first layer's winter pressure to the outer node's.
    EXPECT_DOUBLE_EQ(g.PW[0], e.Schicht(0)->p[0]);
    EXPECT_DOUBLE_EQ(g.PW[n], e.AussenKnoten.p[0]);
    const auto satt = LinienMit(dc, kSattRot, 2);
    // Two solid saturation curves of n segments and the legend's sample.
    EXPECT_EQ(satt.size(), std::size_t(2 * n + 1));
    // Pressure maps to pixels as y = (3000 − p) × height / 3000 + 165, so 3000 Pa is the top edge
    // and 0 Pa the bottom.
    const int y0 = int((3000 - g.PSW[0]) * (g.DiagrammHoehe / 3000) + 165);
    EXPECT_EQ(satt[0].punkte[0], TPoint(162, y0));
    EXPECT_FALSE(LinienMit(dc, Blau(), 2).empty());

    // One plane: one arrow (three strokes) in the winter diagram only.
    const auto pfeile = LinienMit(dc, TColor::LtRed, 2);
    ASSERT_EQ(pfeile.size(), 3u);
    const TSchicht* tau = nullptr;
    for (int i = 0; i < n; ++i) {
        // A winter status of 1 marks the layer that holds the plane; if several did, the last
        // would be kept.
        if (e.Schicht(i)->TauStatus[0] == 1) {
            tau = e.Schicht(i);
        }
    }
    ASSERT_TRUE(tau);
    // s_dTauebene counts s_d towards the outside, so subtracting it from the total gives the
    // distance from the inner edge.
    const int xp = int(162 + (e.s_dSumme - tau->s_dTauebene) * massstab);
    // The shaft starts 6 px below the top edge and runs 30 px down. The head ends 6 px to the side
    // and 7 px up.
    EXPECT_EQ(pfeile[0].punkte[0], TPoint(xp, 165 + 6));
    EXPECT_EQ(pfeile[0].punkte[1], TPoint(xp, 165 + 6 + 30));
    EXPECT_EQ(pfeile[1].punkte[1], TPoint(xp + 6, 165 + 6 + 30 - 7));
}

TEST(GlaserBlatt, ReversedNumberingMeasuresEachNumber) {
    std::vector<TGlaserLage> zwoelf;
    for (int i = 0; i < 12; ++i) {
        // Twelve layers alternate: 5 mm layers with the higher values and 40 mm insulating ones.
        zwoelf.push_back({i % 2 ? 40.0 : 5.0, i % 2 ? 0.04 : 0.5, i % 2 ? 1.0 : 10.0});
    }
    auto typ = GlaserBauteil(zwoelf);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck(), 1);
    int yn = 0;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.text == "12" && p.font.Log().lfHeight == 12) {
            yn = int(p.y);
            break;
        }
    }
    // With reversed numbering, 12 stands leftmost.
    const std::vector<std::string> erwartet = {"12", "11", "10", "9", "8", "7",
                                               "6",  "5",  "4",  "3", "2", "1"};
    EXPECT_EQ(NummernZwischen(dc, yn, 162, 448), erwartet);
    EXPECT_EQ(NummernZwischen(dc, yn, 589, 875), erwartet);

    // A number never starts before the end of the one before it, except the last.
    std::vector<TDCPrimitiv> t;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.font.Log().lfHeight == 12 && int(p.y) == yn && p.x < 448) {
            t.push_back(p);
        }
    }
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // The loop stops before the last number, which may be placed over its neighbour. One pixel of
    // overlap is allowed.
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        EXPECT_GE(int(t[i].x), int(t[i - 1].x) + t[i - 1].ausdehnung.cx - 1) << i;
    }
}

TEST(GlaserBlatt, VentilatedAirLayerEndsTheDrawnLayers) {
    // The third layer carries two further values; the sheet draws only the first two layers.
    auto typ = GlaserBauteil({{15, 0.7, 10}, {100, 0.04, 1}, {40, 0.2, 1, 9, 3}, {20, 0.2, 50}});
    TGlaserLayout l;
    for (int umgekehrt : {0, 1}) {
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), umgekehrt);
        EXPECT_EQ(g.AnzahlSchichten, 2);
        ASSERT_EQ(g.GrenzenWinterX.size(), 3u);
        // The last drawn boundary lands on the diagram's right edge, though more layers follow in
        // the component.
        EXPECT_EQ(g.GrenzenWinterX[2], g.DiagrammWinter.right);
        EXPECT_EQ(g.GrenzenSommerX[2], g.DiagrammSommer.right);
        int yn = 0;
        for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
            if (p.text == "2" && p.font.Log().lfHeight == 12) {
                yn = int(p.y);
                break;
            }
        }
        const std::vector<std::string> erwartet =
            umgekehrt ? std::vector<std::string>{"2", "1"} : std::vector<std::string>{"1", "2"};
        EXPECT_EQ(NummernZwischen(dc, yn, 162, 448), erwartet);
    }
}

TEST(GlaserBlatt, ZoneAddsAPointToTheEvaporationCurve) {
    auto typ = GlaserBauteil(kFall5);
    TEinfachBauteil& e = Bereich(*typ);
    ASSERT_EQ(e.Taupunkt.Fall, 5);
    TGlaserLayout l;
    l.grafik.SattdampfFarbeSetzen(kSattRot);
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());

    const int n = e.AnzahlSchichten();
    // There are n + 1 layer boundaries plus the one point inserted for the zone.
    ASSERT_EQ(g.PS.size(), std::size_t(n + 2));
    ASSERT_EQ(g.DS.size(), std::size_t(n + 2));
    const int erste = e.Taupunkt.ErsteFlaeche[0];
    const double m = e.Schicht(erste)->s_dTauebene;
    // The point stands between the two boundaries around the zone middle, in s_d order.
    auto it = std::find(g.DS.begin(), g.DS.end(), m);
    ASSERT_NE(it, g.DS.end());
    const std::size_t k = std::size_t(it - g.DS.begin());
    ASSERT_GT(k, 0u);
    EXPECT_GT(g.DS[k - 1], m);
    // DS falls from inside to outside. The next entry may equal m within 1e-12 but must not lie
    // above it.
    EXPECT_LT(g.DS[k + 1], m + 1e-12);
    EXPECT_TRUE(std::is_sorted(g.DS.rbegin(), g.DS.rend()));
    // Its pressure is the saturation pressure at the temperature interpolated over s_d.
    const TSchicht* vor = nullptr;
    const TSchicht* nach = nullptr;
    for (int i = 0; i < n; ++i) {
        // Layers run inside to outside, so the last layer whose boundary lies outside m is the
        // boundary just inside the zone middle. The next boundary, or the outer node at s_d 0,
        // lies just outside it.
        if (e.Schicht(i)->s_dBisAussen > m) {
            vor = e.Schicht(i);
            nach = i + 1 < n ? e.Schicht(i + 1) : &e.AussenKnoten;
        }
    }
    ASSERT_TRUE(vor && nach);
    const double dsNach = nach == &e.AussenKnoten ? 0 : nach->s_dBisAussen;
    // Temperature is linear over s_d. θ = θ_vor + (s_vor − m) × (θ_nach − θ_vor) / (s_vor −
    // s_nach).
    const double theta = vor->Theta[1] + (vor->s_dBisAussen - m) *
                                             (nach->Theta[1] - vor->Theta[1]) /
                                             (vor->s_dBisAussen - dsNach);
    EXPECT_NEAR(g.PS[k], Saettigungsdruck(theta), 1e-9);

    // One arrow, at the middle of the zone.
    const auto pfeile = LinienMit(dc, TColor::LtRed, 2);
    ASSERT_EQ(pfeile.size(), 3u);
    // The only arrow stands at the zone middle m, converted with the sheet's own xMassstab.
    EXPECT_EQ(pfeile[0].punkte[0].x, int(162 + (e.s_dSumme - m) * g.xMassstab));
}

TEST(GlaserBlatt, ZoneMiddleInTheLastLayerStopsAtTheOuterSurface) {
    auto typ = GlaserBauteil(kFall3);
    TEinfachBauteil& e = Bereich(*typ);
    const int n = e.AnzahlSchichten();
    // All planes are cleared, and the last layer alone gets one halfway between its boundary and
    // the outer surface.
    for (int i = 0; i < n; ++i) {
        e.Schicht(i)->TauStatus[0] = 0;
    }
    TSchicht& letzte = *e.Schicht(n - 1);
    letzte.TauStatus[0] = 1;
    letzte.s_dTauebene = 0.5 * letzte.s_dBisAussen;
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());
    ASSERT_EQ(g.PS.size(), std::size_t(n + 2));
    // The zone point takes index n, just before the outer node's entry at n + 1.
    EXPECT_DOUBLE_EQ(g.DS[std::size_t(n)], letzte.s_dTauebene);
    // Halfway in s_d between the last boundary and the outer surface gives the mean of their
    // temperatures.
    const double theta = 0.5 * (letzte.Theta[1] + e.AussenKnoten.Theta[1]);
    EXPECT_NEAR(g.PS[std::size_t(n)], Saettigungsdruck(theta), 1e-6);
    // The curve still ends at the outer surface, at s_d 0 with the outer node's summer pressure.
    EXPECT_EQ(g.DS.back(), 0);
    EXPECT_EQ(g.PS.back(), e.AussenKnoten.p[1]);
}

TEST(GlaserBlatt, TwoPlanesGiveTwoArrows) {
    auto typ = GlaserBauteil(kFall4Vf1);
    ASSERT_EQ(Bereich(*typ).Taupunkt.Fall, 4);
    TGlaserLayout l;
    l.grafik.SattdampfFarbeSetzen(kSattRot);
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());
    const auto pfeile = LinienMit(dc, TColor::LtRed, 2);
    // Two planes give two arrows of three strokes each.
    ASSERT_EQ(pfeile.size(), 6u);
    for (const auto& p : pfeile) {
        // Every stroke starts in the winter diagram; the 10-pixel margin covers a head stroke that
        // reaches past the edge.
        EXPECT_LT(p.punkte[0].x, g.DiagrammWinter.right + 10);
    }
}

TEST(GlaserBlatt, TitleOfACatalogueComponent) {
    auto typ = GlaserBauteil(kFall2);
    // A type number of −1 marks a catalogue component, whose title replaces the project line.
    typ->TypNummer = -1;
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    TAufzeichnungsDC dc({1024, 768});
    Malen(g, l, dc, *typ, FensterRechteck());
    EXPECT_TRUE(TextDa(dc, "Bauteil aus Bauteildatenbank"));
    EXPECT_FALSE(TextDa(dc, "Projekt: Titel"));
}

TEST(GlaserBlatt, ResultBandWithConfiguredSeparatorAndEvaporationCondensate) {
    // The separators are global, so they are saved here and restored at the end for other checks.
    const char tausender = GetSPRINTFTausender(), dezimal = GetSPRINTFDezimal();
    // The thousands separator becomes '.' and the decimal separator ','.
    SetSPRINTFCharacters('.', ',');
    for (int beruecksichtigt : {0, 1}) {
        auto typ = GlaserBauteil(kFall3);
        typ->TauwasserVerdunstungBeruecksichtigen = int16_t(beruecksichtigt);
        TEinfachBauteil& e = Bereich(*typ);
        TGlaserLayout l;
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);

        TAufzeichnungsDC normal({1024, 768});
        Malen(g, l, normal, *typ, FensterRechteck());
        char erwartet[32];
        // The expected text is formatted the same way with the decimal point turned into a comma.
        // For example, 0.123 becomes " 0,123 ".
        std::snprintf(erwartet, sizeof erwartet, " %5.3f ", e.Diffusion.m_W_T);
        std::replace(erwartet, erwartet + std::strlen(erwartet), '.', ',');
        EXPECT_TRUE(TextDa(normal, erwartet)) << erwartet;
        int yMitte = 0;
        for (const auto& p : normal.Aufzeichnung().Texte()) {
            if (p.text == " Tauwassermenge m") {
                yMitte = int(p.y);
            }
        }
        // Without condensate in the evaporation period, the text sits more than 10 px below the
        // band's top edge at 706.
        EXPECT_GT(yMitte, 706 + 10);
        EXPECT_FALSE(TextDa(normal, " (nach DIN 4108-3, A.6.3.1)"));

        // The same component is drawn again with the flag set; the rows move up to make room for
        // the note lines.
        e.TauwasserInVerdunstung = 1;
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck());
        int yOben = 0;
        for (const auto& p : dc.Aufzeichnung().Texte()) {
            if (p.text == " Tauwassermenge m") {
                yOben = int(p.y);
            }
        }
        EXPECT_LT(yOben, yMitte);
        if (beruecksichtigt) {
            EXPECT_TRUE(
                TextDa(dc, Utf8NachAnsi(" Tauwasserausfall: Rechnerisch berücksichtigt ! ")));
            EXPECT_TRUE(TextDa(dc, " (In Widerspruch zur DIN 4108-3, A.6.3.1)"));
        } else {
            EXPECT_TRUE(
                TextDa(dc, Utf8NachAnsi(" Tauwasserausfall: Rechnerisch nicht berücksichtigt ! ")));
            EXPECT_TRUE(TextDa(dc, " (nach DIN 4108-3, A.6.3.1)"));
        }
    }
    // The saved separators are restored, with a space where no thousands separator was saved.
    SetSPRINTFCharacters(tausender ? tausender : ' ', dezimal);
}

TEST(GlaserBlatt, MissingSectionDrawsAnEmptySheet) {
    auto typ = GlaserBauteil(kFall3);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    for (int formeln : {0, 1}) {
        TAufzeichnungsDC dc({1024, 768});
        // The eighth argument selects section 3, which this component does not have; nothing may
        // be recorded.
        Malen(g, l, dc, *typ, FensterRechteck(), 0, formeln, 3);
        EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());
        EXPECT_EQ(g.EinfachBauteil, nullptr);
        TRect r = FensterRechteck();
        // PaintGlaser with no component also records nothing.
        g.PaintGlaser(dc, r, nullptr, 0, "", &l.grafik, &l.texte, &l.unterlegung, 0, formeln);
        EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());
    }
}

TEST(GlaserBlatt, TotalSdNotPositiveDrawsAnEmptyAxis) {
    // NaN is included because every comparison with it is false, so it must not pass as a positive
    // total.
    const double werte[] = {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()};
    for (double sd : werte) {
        auto typ = GlaserBauteil(kFall3);
        Bereich(*typ).s_dSumme = sd;
        TGlaserLayout l;
        l.grafik.SattdampfFarbeSetzen(kSattRot);
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), 0, 1);
        EXPECT_EQ(g.AnzahlTeilstriche, 0);
        EXPECT_EQ(g.Teilung, 0);
        // All three scale values stay zero, so no position is computed from a total that is not
        // positive.
        EXPECT_EQ(g.xMassstab, 0);
        // The frames, pressure axis and legend are there; no curve, layer or arrow.
        EXPECT_TRUE(TextDa(dc, " Winter "));
        EXPECT_TRUE(TextDa(dc, "2500"));
        EXPECT_TRUE(LinienMit(dc, TColor::LtRed, 2).empty());
        EXPECT_EQ(LinienMit(dc, kSattRot, 2).size(), 1u); // the legend's sample
        EXPECT_TRUE(TextDa(dc, "  Tauwasserausfall in einem Taupunkt "));
    }
}

// As many layers as a section holds (kMaxSchichten), thin and thick in turn.
TEST(GlaserBlatt, MostLayersASectionHoldsDrawWithoutFault) {
    // The section is filled to its layer limit, with a 1 mm layer every third.
    const int n = kMaxSchichten;
    std::vector<TGlaserLage> lagen;
    for (int i = 0; i < n; ++i) {
        lagen.push_back({i % 3 == 0 ? 1.0 : 8.0, i % 3 == 0 ? 0.2 : 0.04, i % 3 == 0 ? 50.0 : 1.0});
    }
    auto typ = GlaserBauteil(lagen);
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    for (int umgekehrt : {0, 1}) {
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), umgekehrt, 1);
        EXPECT_EQ(g.AnzahlSchichten, n);
        ASSERT_EQ(g.GrenzenWinterX.size(), std::size_t(n) + 1);
        EXPECT_EQ(g.GrenzenWinterX[std::size_t(n)], g.DiagrammWinter.right);
        // The highest layer number must appear among the texts.
        EXPECT_TRUE(TextDa(dc, std::to_string(n)));
        // Boundaries run left to right in both numbering directions.
        EXPECT_TRUE(std::is_sorted(g.GrenzenWinterX.begin(), g.GrenzenWinterX.end()));
    }
}

TEST(GlaserBlatt, PressureAxisSteps) {
    struct TFall {
        double pmax;
        int schritt, stufen, druckMax, striche;
    };
    // For example, 2338 Pa and 2500 Pa both give 100 Pa steps up to 3000. 10000 Pa switches to 500
    // Pa steps up to 12500, and 50000 Pa to 1000 Pa steps up to 55000. In each row the maximum is
    // ticks × step.
    const TFall faelle[] = {
        {2338, 100, 5, 3000, 30},        {2500, 100, 5, 3000, 30},
        {9999, 100, 19, 10000, 100},     {10000, 500, 4, 12500, 25},
        {49999.5, 500, 19, 50000, 100},  {50000, 1000, 10, 55000, 55},
        {120000, 1000, 24, 125000, 125},
    };
    for (const TFall& f : faelle) {
        auto typ = GlaserBauteil(kFall2);
        // The outer node's pressure at index 1 is raised to drive the axis maximum.
        Bereich(*typ).AussenKnoten.p_s[1] = f.pmax;
        TGlaserLayout l;
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck());
        EXPECT_EQ(DruckSchritt, f.schritt) << f.pmax;
        EXPECT_EQ(g.AnzahlDruckstufen, f.stufen) << f.pmax;
        EXPECT_EQ(g.DruckMax, f.druckMax) << f.pmax;
        EXPECT_EQ(g.AnzahlDruckTeilstriche, f.striche) << f.pmax;
        // There is one position per tick plus zero, and the last sits on the top edge.
        ASSERT_EQ(g.TeilstricheY.size(), std::size_t(f.striche + 1));
        EXPECT_EQ(g.TeilstricheY[std::size_t(f.striche)], g.DiagrammSommer.top);
        // Long ticks every fifth.
        EXPECT_TRUE(LinieDa(dc, {162 - 8, g.TeilstricheY[5]}, {162, g.TeilstricheY[5]}));
        // The top label is 5 × stages × step, e.g. 5 × 5 × 100 = 2500 or 5 × 4 × 500 = 10000.
        EXPECT_TRUE(TextDa(dc, std::to_string(5 * f.stufen * f.schritt)));
    }
}

// Fifty thin layers: the numbers do not fit side by side. They stay over their diagram, in
// order, without touching each other; the first and the last layer are numbered.
TEST(GlaserBlatt, ManyLayersKeepTheirNumbersOverTheDiagram) {
    std::vector<TGlaserLage> lagen;
    for (int i = 0; i < 50; ++i) {
        // Fifty layers alternate between 2 mm and 4 mm.
        lagen.push_back({i % 2 ? 4.0 : 2.0, i % 2 ? 0.04 : 0.5, i % 2 ? 1.0 : 10.0});
    }
    auto typ = GlaserBauteil(lagen);
    TGlaserLayout l;
    for (int umgekehrt : {0, 1}) {
        SCOPED_TRACE(umgekehrt);
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        TAufzeichnungsDC dc({1024, 768});
        Malen(g, l, dc, *typ, FensterRechteck(), umgekehrt);
        ASSERT_EQ(g.AnzahlSchichten, 50);
        int yn = 0;
        for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
            if (p.text == "50" && p.font.Log().lfHeight == 12) {
                yn = int(p.y);
                break;
            }
        }
        for (const TRect& d : {g.DiagrammWinter, g.DiagrammSommer}) {
            std::vector<TDCPrimitiv> t;
            for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
                // A margin of 40 px catches numbers pushed beyond the diagram, so the bounds
                // checks below can fail.
                if (p.font.Log().lfHeight == 12 && p.winkel == 0 && int(p.y) == yn &&
                    p.x >= d.left - 40 && p.x < d.right + 40 && p.text != "[m]" &&
                    p.text != "[Pa]" && p.text != "p") {
                    t.push_back(p);
                }
            }
            std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            ASSERT_GE(t.size(), 2u);
            EXPECT_EQ(t.front().text, umgekehrt ? "50" : "1");
            EXPECT_EQ(t.back().text, umgekehrt ? "1" : "50");
            for (std::size_t i = 0; i < t.size(); ++i) {
                EXPECT_GE(t[i].x, d.left) << t[i].text;
                EXPECT_LE(t[i].x + t[i].ausdehnung.cx, d.right) << t[i].text;
                if (i > 0) {
                    // Here numbers may not even touch, unlike the one-pixel slack allowed for
                    // twelve layers.
                    EXPECT_GE(t[i].x, t[i - 1].x + t[i - 1].ausdehnung.cx) << t[i].text;
                    const int a = std::stoi(t[i - 1].text), b = std::stoi(t[i].text);
                    // Numbers rise left to right, or fall when the numbering is reversed.
                    EXPECT_EQ(umgekehrt ? a > b : a < b, true) << t[i].text;
                }
            }
        }
    }
}
