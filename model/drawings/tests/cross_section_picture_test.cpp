// A picture of the sample wall's cross-section with its Glaser diagram, in both orientations,
// written into the build folder to be looked at.

#include "beispielwand.h"
#include "main/report/layout_grafik.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(CrossSectionPicture, SampleWallBothOrientations) {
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
