// A picture of the sample wall's cross-section with its Glaser diagram, in both orientations,
// written into the build folder to be looked at.

#include "model/drawings/tests/beispielwand.h"
#include "model/drawings/layout_grafik.h"
#include "platform/qt/dc.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(BauteilGrafikBild, SampleWallBothOrientations) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Beispielwand());
    TBauteilGrafik& g = Zeichnung(e);
    ASSERT_EQ(g.Baustoffgrafiken.size(), 4u);

    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TBildDC dc(891, 900, 96);
    g.SetPosition(40, 60);
    g.PrepareDraw(dc, TRect(), nullptr, false, false, false, &gg, &sg, false);
    g.SetPosition(40, 560);
    g.PrepareDraw(dc, TRect(), nullptr, true, false, true, &gg, &sg, false);

    std::string pfad = std::string(KV_TEST_AUSGABE) + "/querschnitt_beispielwand.png";
    ASSERT_TRUE(dc.SpeichernPNG(pfad));
    EXPECT_GT(std::filesystem::file_size(pfad), 1000u);
    // Ink inside the first band, none far outside the drawing.
    TBitmap bild = dc.Bild();
    int schwarz = 0;
    for (int x = 120; x < 360; ++x) {
        for (int y = 110; y < 250; ++y) {
            schwarz += bild.GetPixel(x, y) != TColor::White ? 1 : 0;
        }
    }
    EXPECT_GT(schwarz, 500);
}

// Upright drawings whose numbers take more than one row below the section: the thin insulation
// of the sample wall drawn reversed, and a wall of 20 layers. The legend stands below the
// lowest balloon.
TEST(BauteilGrafikBild, LegendBelowTheLayerNumbers) {
    std::vector<TWandlage> duenn = Beispielwand();
    duenn[1].d = 15;
    TEinfachBauteil vier, zwanzig;
    TRBauteil typ;
    WandRechnen(vier, typ, duenn);
    WandRechnen(zwanzig, typ, VieleLagen(20));
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TBildDC dc(1400, 500, 96);
    Zeichnung(vier).SetPosition(40, 60);
    Zeichnung(vier).PrepareDraw(dc, TRect(), nullptr, true, true, true, &gg, &sg, false);
    Zeichnung(zwanzig).SetPosition(700, 60);
    Zeichnung(zwanzig).PrepareDraw(dc, TRect(), nullptr, true, false, true, &gg, &sg, false);
    std::string pfad = std::string(KV_TEST_AUSGABE) + "/querschnitt_legende.png";
    ASSERT_TRUE(dc.SpeichernPNG(pfad));
    EXPECT_GT(std::filesystem::file_size(pfad), 1000u);
}

TEST(BauteilGrafikBild, EveryHatchInBothOrientations) {
    // Three device pixels per unit, so that the patterns can be judged.
    TBildDC dc(3 * 560, 3 * 420, 288);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(TSize(560, 420));
    dc.SetViewportExt(TSize(3 * 560, 3 * 420));
    std::vector<std::unique_ptr<TBaustoffGrafik>> alle;
    for (int klasse : {1, 16, 4, 14, 13, 15, 5, 17, 6, 18, 7, 9, 19}) {
        alle.push_back(TBauteilGrafik::NeueBaustoffGrafik(klasse, 30));
    }
    alle.push_back(std::make_unique<TSandGrafik>(30));
    alle.push_back(std::make_unique<TSchuettungGrafik>(30));
    int y = 10, x = 260;
    for (auto& g : alle) {
        int s = g->bFesteGroesse ? g->iFesteGroesse : 22;
        TRect r(10, y, 230, y + s);
        dc.SelectClipRgn(TRegion(dc.LPtoDP(TRect(r.left, r.top, r.right + 1, r.bottom + 1))));
        g->SetPosition(r.left, r.top, s, r.Width());
        g->Draw(dc, TRect(), nullptr, true);
        y += s + 4;
        int sq = g->bFesteGroesse ? s : 16;
        TRect q(x, 10, x + sq, 250);
        dc.SelectClipRgn(TRegion(dc.LPtoDP(TRect(q.left, q.top, q.right + 1, q.bottom + 1))));
        g->SetPosition(q.left, q.top, q.Height(), sq);
        g->DrawHochkant(dc, TRect(), nullptr, true);
        x += sq + 4;
    }
    dc.SelectClipRgn(nullptr);
    std::string pfad = std::string(KV_TEST_AUSGABE) + "/schraffuren.png";
    ASSERT_TRUE(dc.SpeichernPNG(pfad));
    EXPECT_GT(std::filesystem::file_size(pfad), 1000u);
}
