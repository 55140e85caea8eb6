// The page text routines on a recording context: the rule and label of a page break, the
// space tests at the page foot, paragraphs that move to the next page, the table frame and
// grid, frames, base texts with sub- and superscripts, and which pages a layout run draws for
// a scroll position.
#include "moisture/seitentext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The page state as the report windows set it (portrait).
std::unique_ptr<TText> Bericht() {
    // The page is 891 wide and 1260 high; the left margin 0.1 × 891 = 89.1 comes out as the 89 the
    // tests expect.
    auto t = std::make_unique<TText>(nullptr);
    t->Zeilenhoehe = 14;
    t->EinheitX = 5;
    t->Zeilenabstand = 14;
    t->TabZeilenhoehe = 19;
    t->TabSpalteneinheit = 5;
    t->RandLinksAnteil = 0.1;
    t->Reservezeilen = 0;
    t->SeitenBreite = 891;
    t->SeitenHoehe = 1260;
    t->ZeilenProSeite = 90;
    // Seite 1 makes the next Seitenumbruch a break to page 2 with a label.
    t->SeitenZuletzt = 40;
    t->Seite = 1;
    t->Zeichnen = 1;
    t->Drucken = 0;
    return t;
}

// Collects the recorded text outputs whose text matches exactly, in drawing order.
std::vector<TDCPrimitiv> TexteMit(const TAufzeichnungsDC& dc, const std::string& text) {
    std::vector<TDCPrimitiv> r;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.text == text) {
            r.push_back(p);
        }
    }
    return r;
}

// Measures the text on a fresh recording context with the given font selected, to get the size
// that the routines under test should find.
TSize Ausmass(const TFont& f, const char* text) {
    TAufzeichnungsDC dc;
    dc.SelectObject(f);
    return dc.GetTextExtent(text);
}

} // namespace

TEST(Seitentext, NeuesObjektKenntNurSeinProjekt) {
    // The address is only stored and compared here; it is never dereferenced by the test.
    auto* projekt = reinterpret_cast<TGesamtProjekt*>(0x1000);
    auto t = std::make_unique<TText>(projekt);
    EXPECT_EQ(t->Projekt, projekt);
    // A new object starts with empty cells and an empty text buffer.
    EXPECT_EQ(t->Zellen[399][10], TRect());
    EXPECT_EQ(t->Textpuffer[0], '\0');
}

TEST(Seitentext, SeitenumbruchMitLinieUndSeitenangabe) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    const TFont anfang = dc.GetFont();
    // From page 1 the break moves to page 2, whose rule lies one page height below page 1's rule
    // at 63: 1260 + 63 = 1323.
    t->Seitenumbruch(dc);
    EXPECT_EQ(t->Seite, 2);
    EXPECT_EQ(t->RandOben, 63);
    EXPECT_EQ(t->SeitenlinieY, 1323);
    auto linien = dc.Aufzeichnung().Linien();
    ASSERT_EQ(linien.size(), 1u);
    // The rule runs from the left margin 89 to the page width 891.
    EXPECT_THAT(linien[0].punkte, ::testing::ElementsAre(TPoint(89, 1323), TPoint(891, 1323)));
    // "Seite 2" at the left margin, its cell ending on the rule.
    auto marke = TexteMit(dc, "Seite 2");
    ASSERT_EQ(marke.size(), 1u);
    const TSize s = Ausmass(TFont("Arial", 14), "Seite 2");
    EXPECT_EQ(t->TextGroesse, s);
    EXPECT_DOUBLE_EQ(marke[0].x, 89);
    EXPECT_DOUBLE_EQ(marke[0].y, 1323 - s.cy);
    EXPECT_EQ(marke[0].font.Log().lfHeight, 14);
    // Text continues two line spacings below the rule (1323 + 28 = 1351); the bottom stays on the
    // rule.
    EXPECT_EQ(t->TextRect, TRect(89, 1323 + 28, 891, 1323));
    EXPECT_EQ(t->BlockRect.bottom, 1351);
    // The label's font is selected only while it is drawn; the context's font is restored
    // afterwards.
    EXPECT_EQ(dc.GetFont(), anfang);
}

TEST(Seitentext, SeitenumbruchOhneAngabe) {
    // An owner that starts from page 0 gets the rule of page 1 without a label.
    auto t = Bericht();
    t->Seite = 0;
    TAufzeichnungsDC dc;
    t->Seitenumbruch(dc);
    EXPECT_EQ(t->Seite, 1);
    EXPECT_EQ(t->SeitenlinieY, 63);
    EXPECT_EQ(dc.Aufzeichnung().Linien().size(), 1u);
    EXPECT_TRUE(dc.Aufzeichnung().Texte().empty());
    EXPECT_EQ(t->TextRect.bottom, 63);

    // Not drawing: the rule all the same, the label only laid out.
    auto u = Bericht();
    u->Zeichnen = 0;
    TAufzeichnungsDC dc2;
    u->Seitenumbruch(dc2);
    EXPECT_EQ(dc2.Aufzeichnung().Linien().size(), 1u);
    EXPECT_TRUE(dc2.Aufzeichnung().Texte().empty());
    // The label's block is still laid out, so BlockRect ends at 1351 as in the drawn case.
    EXPECT_EQ(u->BlockRect.bottom, 1351);
}

struct TPlatzFall {
    int seite;
    int blockUnten;
    int unterschrift;
    int bereich7;
};

TEST(Seitentext, PlatzFuerUnterschriftUndBereich7) {
    // The cases put the page foot at Seite × 1260 − 126 (1134 on page 1): the signature fits when
    // 140 is left (994), Bereich 7 when 280 is left (854).
    const TPlatzFall faelle[] = {
        {1, 994, 1, 0}, {1, 995, 0, 0},        {1, 854, 1, 1},
        {1, 855, 1, 0}, {2, 1260 + 994, 1, 0}, {2, 1260 + 995, 0, 0},
        {2, 994, 1, 1}, {1, 1200, 0, 0},       {1, 0, 1, 1},
    };
    for (const TPlatzFall& f : faelle) {
        auto t = Bericht();
        t->Seite = f.seite;
        t->BlockRect.bottom = f.blockUnten;
        EXPECT_EQ(t->GenuegendPlatzFuerUnterschrift(), f.unterschrift)
            << f.seite << "/" << f.blockUnten;
        EXPECT_EQ(t->GenuegendPlatzFuerBereich7(), f.bereich7) << f.seite << "/" << f.blockUnten;
        // Both tests set the bottom margin to 126, whatever the case.
        EXPECT_EQ(t->RandUnten, 126);
    }
}

TEST(Seitentext, PlatzFuerTabellenUndText) {
    auto t = Bericht();
    // 1134 - 1020 = 114: six rows of 19, eight lines of 14.
    t->TextRect.top = 1020;
    t->BenoetigteZeilen = 6;
    EXPECT_EQ(t->GenuegendPlatz(), 1);
    t->BenoetigteZeilen = 7;
    EXPECT_EQ(t->GenuegendPlatz(), 0);
    t->BenoetigteZeilen = 8;
    // Eight lines of 14 need 112 of the 114 available; one reserve line makes nine lines, 126,
    // which no longer fits.
    EXPECT_EQ(t->GenuegendPlatzFuerText(), 1);
    t->Reservezeilen = 1;
    EXPECT_EQ(t->GenuegendPlatzFuerText(), 0);
}

TEST(Seitentext, IndexMitReturnGibtDieFortsetzung) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    const TSize b = Ausmass(SeitentextSchrift(), "Q'");
    const TSize i = Ausmass(SeitentextIndex(), "Hzul");
    for (int gleich : {0, 1}) {
        dc.Aufzeichnung().Leeren();
        int x = t->IndexMitReturn(dc, 100, 200, "Q'", "Hzul", gleich);
        // With or without the equals sign, the returned position is x plus base width plus
        // subscript width plus 14.
        EXPECT_EQ(x, 100 + b.cx + i.cx + 14);
        auto texte = dc.Aufzeichnung().Texte();
        ASSERT_EQ(texte.size(), gleich ? 3u : 2u);
        EXPECT_DOUBLE_EQ(texte[0].x, 100);
        EXPECT_DOUBLE_EQ(texte[0].y, 200);
        EXPECT_EQ(texte[1].text, "Hzul");
        EXPECT_DOUBLE_EQ(texte[1].x, 100 + b.cx);
        // The subscript is lowered by the base height minus half its own height, truncated to an
        // integer.
        EXPECT_DOUBLE_EQ(texte[1].y, int(200 + b.cy - 0.5 * i.cy));
        EXPECT_EQ(texte[1].font, SeitentextIndex());
        if (gleich) {
            EXPECT_EQ(texte[2].text, " =");
            EXPECT_DOUBLE_EQ(texte[2].x, 100 + b.cx + i.cx);
            EXPECT_DOUBLE_EQ(texte[2].y, 200);
        }
        // The base font stays selected.
        EXPECT_EQ(dc.GetFont(), SeitentextSchrift());
    }
}

TEST(Seitentext, IndexMitReturnBei142) {
    // A base 20 wide and a subscript 8 wide from x = 100 continue at 142.
    auto t = Bericht();
    TAufzeichnungsDC dc;
    ASSERT_EQ(Ausmass(SeitentextSchrift(), "QM").cx, 20);
    ASSERT_EQ(Ausmass(SeitentextIndex(), "W").cx, 8);
    // 100 + 20 + 8 + 14 = 142; the " =" adds no width to the returned position.
    EXPECT_EQ(t->IndexMitReturn(dc, 100, 300, "QM", "W", 1), 142);
    EXPECT_EQ(t->IndexMitReturn(dc, 100, 300, "QM", "W", 0), 142);
}

TEST(Seitentext, ExpoUndSymbolbasis) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    t->Expo(dc, 300, 500, "m", "3");
    auto texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 2u);
    const int bw = Ausmass(SeitentextSchrift(), "m").cx;
    const int eh = Ausmass(SeitentextIndex(), "3").cy;
    EXPECT_DOUBLE_EQ(texte[1].x, 300 + bw);
    // The superscript is raised by 0.2 of its own height, truncated to an integer.
    EXPECT_DOUBLE_EQ(texte[1].y, int(500 - 0.2 * eh));
    EXPECT_EQ(dc.GetFont(), SeitentextSchrift());

    dc.Aufzeichnung().Leeren();
    // The base is drawn in the symbol font; the subscript and "=" follow at fixed offsets from 40
    // and 60.
    t->IndexMitSymbolAlsBasis(dc, 40, 60, "l", "R", 1);
    texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].font, SeitentextSymbol());
    EXPECT_EQ(texte[0].utf8, "\xCE\xBB"); // lambda
    EXPECT_DOUBLE_EQ(texte[1].x, 47);
    EXPECT_DOUBLE_EQ(texte[1].y, 67);
    EXPECT_EQ(texte[2].text, "=");
    EXPECT_DOUBLE_EQ(texte[2].x, 60);
    EXPECT_EQ(dc.GetFont(), SeitentextSchrift());
}

TEST(Seitentext, ZeilenMitHochgestelltemTeil) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    // The first text goes to the rectangle's top left, and the superscript base "m" to its right
    // edge.
    t->LocalRectZeile2(dc, TRect(100, 400, 300, 430), "Q''", "m", "3", "a)");
    auto texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_DOUBLE_EQ(texte[0].x, 100);
    EXPECT_DOUBLE_EQ(texte[0].y, 400);
    EXPECT_EQ(texte[1].text, "m");
    EXPECT_DOUBLE_EQ(texte[1].x, 300);
    EXPECT_DOUBLE_EQ(texte[1].y, 400);
    EXPECT_EQ(texte[3].text, "a)");
    // Right-aligned in the cell 314 to 330.
    EXPECT_NEAR(texte[3].x + texte[3].breite, 330, 0.5);

    dc.Aufzeichnung().Leeren();
    t->LocalRectZeile1(dc, TRect(100, 400, 300, 430), 50, "q", "m", "2", "K");
    texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_DOUBLE_EQ(texte[1].x, 164);
    EXPECT_DOUBLE_EQ(texte[3].x, 192);

    // A page far from the scroll position is not drawn.
    dc.Aufzeichnung().Leeren();
    // ScrollPos 900 lies far from page 1, so the routine clears Zeichnen and draws nothing.
    t->ScrollPos = 900;
    t->LocalRectZeile2(dc, TRect(100, 400, 300, 430), "Q''", "m", "3", "a)");
    EXPECT_TRUE(dc.Aufzeichnung().Texte().empty());
    EXPECT_EQ(t->Zeichnen, 0);
}

TEST(Seitentext, TabellenrahmenUndGitter) {
    auto t = Bericht();
    t->TabZeilenhoehe = 24;
    t->TextRect.left = 75;
    t->TextRect.top = 100;
    const double breiten[] = {0, 10, 20, 30};
    int y[3] = {-1, -1, -1};
    int x[4] = {-1, -1, -1, -1};
    TAufzeichnungsDC dc;
    const TPen anfang = dc.GetPen();
    // Two rows of 24 and three columns of 10, 20 and 30 units of 5 give the edges 75, 125, 225 and
    // 375 and the rows 100, 124 and 148.
    t->Tabelle(dc, 2, 3, y, x, breiten, 1);
    std::vector<TDCPrimitiv> rechtecke;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Primitive()) {
        if (p.art == TPrimitivArt::Rechteck) {
            rechtecke.push_back(p);
        }
    }
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].rechteck, TRect(75, 100, 375, 148));
    auto linien = dc.Aufzeichnung().Linien();
    ASSERT_EQ(linien.size(), 7u);
    const int zeilen[] = {100, 124, 148};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(linien[i].punkte,
                    ::testing::ElementsAre(TPoint(75, zeilen[i]), TPoint(375, zeilen[i])));
        // The horizontal grid lines are drawn with a pen 2 wide.
        EXPECT_EQ(linien[i].pen.Log().lopnWidth.x, 2);
    }
    const int spalten[] = {75, 125, 225, 375};
    for (int j = 0; j < 4; ++j) {
        EXPECT_THAT(linien[3 + j].punkte,
                    ::testing::ElementsAre(TPoint(spalten[j], 100), TPoint(spalten[j], 148)));
    }
    // The test fills the position arrays with −1 beforehand, so the all-zero result shows that
    // Tabelle wrote them.
    EXPECT_THAT(y, ::testing::Each(0));
    EXPECT_THAT(x, ::testing::Each(0));
    EXPECT_EQ(dc.GetPen(), anfang);

    // Without drawing, or without grid: the frame only.
    for (auto [zeichnen, gitter] : {std::pair{0, 1}, std::pair{1, 0}}) {
        TAufzeichnungsDC dc2;
        t->Zeichnen = zeichnen;
        t->Tabelle(dc2, 2, 3, y, x, breiten, gitter);
        EXPECT_TRUE(dc2.Aufzeichnung().Linien().empty());
        EXPECT_EQ(dc2.Aufzeichnung().Primitive().size(), 1u);
    }
}

TEST(Seitentext, RahmenUmEinRechteck) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    t->Zeichnen = 0;
    // The frame is drawn even with Zeichnen 0; 0.25 and 3 go in, and the pen ends up 3 wide.
    t->ZeichneRahmen(dc, TRect(100, 200, 300, 400), 0.25, 3);
    auto linien = dc.Aufzeichnung().Linien();
    ASSERT_EQ(linien.size(), 4u);
    // d = 3.5: every corner truncated.
    EXPECT_EQ(linien[0].punkte[0], TPoint(96, 196));
    EXPECT_EQ(linien[1].punkte[0], TPoint(303, 196));
    EXPECT_EQ(linien[2].punkte[0], TPoint(303, 403));
    EXPECT_EQ(linien[3].punkte[0], TPoint(96, 403));
    // The fourth line ends where the first began, closing the frame.
    EXPECT_EQ(linien[3].punkte[1], TPoint(96, 196));
    EXPECT_EQ(linien[0].pen.Log().lopnWidth.x, 3);
}

TEST(Seitentext, AbsatzUndSeitenwechsel) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    std::string text;
    for (int i = 0; i < 12; ++i) {
        text += "W\xE4rmeschutz nach DIN 4108 ";
    }
    t->TextRect.bottom = 100;
    t->Plazieren(dc, text.c_str());
    // The paragraph starts two line spacings below the previous bottom: 100 + 28 = 128.
    EXPECT_EQ(t->TextRect.top, 128);
    EXPECT_EQ(t->TextRect.left, 89);
    EXPECT_EQ(t->TextRect.right, 846);
    const int hoehe = t->TextRect.bottom - t->TextRect.top;
    EXPECT_GT(hoehe, 14); // wrapped
    // The lines needed are the wrapped height in lines of 14, plus 4.
    EXPECT_EQ(t->BenoetigteZeilen, hoehe / 14 + 4);
    auto texte = dc.Aufzeichnung().Texte();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_DOUBLE_EQ(texte[0].y, 128);
    EXPECT_EQ(texte[0].font, SeitentextSchrift());
    EXPECT_EQ(t->Seite, 1);

    // Near the foot the paragraph goes to the next page, below its rule and label.
    dc.Aufzeichnung().Leeren();
    // From a bottom of 1080 the paragraph no longer fits above the foot at 1134, so it breaks to
    // page 2.
    t->TextRect.bottom = 1080;
    t->PlazierenBold(dc, text.c_str());
    EXPECT_EQ(t->Seite, 2);
    EXPECT_EQ(t->TextRect.top, 1323 + 28);
    EXPECT_EQ(TexteMit(dc, "Seite 2").size(), 1u);
    auto zweite = dc.Aufzeichnung().Texte();
    EXPECT_EQ(zweite.back().font, SeitentextFett());
    EXPECT_GE(zweite.back().y, 1351);
}

TEST(Seitentext, GezeichneteSeitenZurScrollposition) {
    struct TFall {
        int scrollPos;
        std::vector<int> gezeichnet;
    };
    // Each scroll position draws only the headings of the pages near it, for example pages 3 to 7
    // for position 450.
    const TFall faelle[] = {{0, {1, 2}}, {450, {3, 4, 5, 6, 7}}, {90, {1, 2, 3}}};
    for (const TFall& f : faelle) {
        auto t = Bericht();
        t->ScrollPos = f.scrollPos;
        TAufzeichnungsDC dc;
        // A layout run of ten pages as the certificate makes it: a heading per page, written
        // only when its page is near the visible one.
        t->Seite = 0;
        for (int seite = 1; seite <= 10; ++seite) {
            t->Seitenumbruch(dc);
            // ScrollerPos sets Zeichnen for the current page from ScrollPos, so it has to run
            // after each break and before the heading.
            t->ScrollerPos();
            if (t->Zeichnen == 1) {
                dc.SelectObject(SeitentextSchrift());
                dc.TextOut(100, t->TextRect.top, ("Abschnitt " + std::to_string(seite)).c_str());
            }
        }
        std::vector<int> seiten;
        for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
            if (p.text.rfind("Abschnitt ", 0) == 0) {
                // The page number is found from the heading's y: each page spans 1260 units.
                seiten.push_back(int(p.y) / 1260 + 1);
            }
        }
        EXPECT_EQ(seiten, f.gezeichnet) << "ScrollPos " << f.scrollPos;
        // Every page has its rule.
        EXPECT_EQ(dc.Aufzeichnung().Linien().size(), 10u);
    }
}

TEST(Seitentext, HerstellerzeileAufSeiteEins) {
    auto t = Bericht();
    TAufzeichnungsDC dc;
    t->Hersteller(dc);
    // The manufacturer line is formatted into Textpuffer with 46 characters.
    EXPECT_EQ(std::string(t->Textpuffer).size(), 46u);
    // The line starts at 75 from the top at the left margin 89, and its height is the measured
    // text height.
    EXPECT_EQ(t->TextRect.top, 75);
    EXPECT_EQ(t->TextRect.left, 89);
    EXPECT_EQ(t->TextRect.bottom, 75 + t->TextGroesse.cy);
    auto texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, t->Textpuffer);

    TAufzeichnungsDC dc2;
    // At position 450 page 1 is not drawn, so the manufacturer line produces no output.
    t->ScrollPos = 450;
    t->Hersteller(dc2);
    EXPECT_TRUE(dc2.Aufzeichnung().Texte().empty());
}
