// The company logo: the band height, its place in the band by alignment and size mode, and
// what is drawn on screen (a cropped copy) and on paper (the whole bitmap scaled).
#include "main/report/firmenlogo.h"
#include "platform/kern/profile.h"
#include "testing/bmp_schreiben.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

// The fixture points the Windows directory at a temporary directory, so gebplan.ini and the
// bitmaps are read from there; TearDown restores the earlier directory.
class FirmenLogo : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = WindowsVerzeichnis();
        WindowsVerzeichnisSetzen(dir_.Pfad());
    }
    void TearDown() override { WindowsVerzeichnisSetzen(vorher_); }
    // Each pixel gets the colour (x % 256, y % 256, 0), so a pixel's colour tells where it came
    // from in the source.
    std::string Bitmap(int w, int h) {
        const std::string pfad =
            dir_.Datei("logo" + std::to_string(w) + "x" + std::to_string(h) + ".bmp");
        BmpSchreiben(pfad, w, h, [](int x, int y) { return TColor(x % 256, y % 256, 0); });
        return pfad;
    }
    // Writes the [Logo] section with the given Mode and DDB keys.
    void Einstellungen(const std::string& mode, const std::string& ddb) {
        TextAlsDatei(dir_.Datei("gebplan.ini"), "[Logo]\nMode=" + mode + "\nDDB=" + ddb + "\n");
    }
    TTestVerzeichnis dir_;
    std::string vorher_;
};

const TDCPrimitiv* BildPrimitiv(const TAufzeichnungsDC& dc) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Primitive()) {
        if (p.art == TPrimitivArt::Bild) {
            return &p;
        }
    }
    return nullptr;
}

TEST_F(FirmenLogo, LageUndGroesseNachModusUndAusrichtung) {
    struct TFall {
        const char* was;
        const char* mode;
        int w, h;
        int links, rechts, ausrichtung;
        int hoehe, x, gezeichnetB, gezeichnetH;
    };
    // The table's numbers follow one pattern: the height is the drawn bitmap height plus 10, for
    // example 100 + 10 = 110 and 64 + 10 = 74. On the left, x = left edge + 30 = 80. Centred, (801
    // - 101) / 2 = 350. On the right, 850 - 200 - 30 = 620. With a band only 150 wide, the drawn
    // width is 150.
    const TFall faelle[] = {
        {"mode 0, left", "0", 200, 100, 50, 850, 0, 110, 80, 200, 100},
        {"mode 3, left", "3", 200, 100, 50, 850, 0, 74, 80, 64, 64},
        {"mode 1 limits the width", "1", 200, 100, 50, 850, 0, 110, 80, 64, 100},
        {"mode 2 limits the height", "2", 200, 100, 50, 850, 0, 74, 80, 200, 64},
        {"centred, odd width", "0", 101, 20, 0, 801, 1, 30, 350, 101, 20},
        {"right", "0", 200, 100, 50, 850, 2, 110, 850 - 200 - 30, 200, 100},
        {"band narrower than the bitmap", "0", 200, 100, 0, 150, 0, 110, 30, 150, 100},
        {"unknown mode 7 acts as 0", "7", 200, 100, 50, 850, 0, 110, 80, 200, 100},
    };
    for (const TFall& f : faelle) {
        Einstellungen(f.mode, "1");
        TFirmenLogo logo(Bitmap(f.w, f.h));
        ASSERT_TRUE(logo.IsOK()) << f.was;
        EXPECT_EQ(logo.Hoehe(), f.hoehe) << f.was;
        logo.Positionieren(f.links, 40, f.rechts, 0, f.ausrichtung);
        EXPECT_EQ(logo.X(), f.x) << f.was;
        // The top 40 plus 5 gives the logo's y of 45.
        EXPECT_EQ(logo.Y(), 45) << f.was;
        TAufzeichnungsDC dc;
        logo.Zeichnen(dc, true);
        const TDCPrimitiv* p = BildPrimitiv(dc);
        ASSERT_NE(p, nullptr) << f.was;
        // The picture is drawn one pixel inside the position, at x + 1 and y 46.
        EXPECT_EQ(p->rechteck, TRect(f.x + 1, 46, f.x + 1 + f.gezeichnetB, 46 + f.gezeichnetH))
            << f.was;
        // On paper the whole bitmap is drawn into that rectangle.
        EXPECT_EQ(p->bild.Width(), f.w) << f.was;
        EXPECT_EQ(p->bild.Height(), f.h) << f.was;
    }
}

TEST_F(FirmenLogo, BildschirmZeigtDenAusschnittPapierDasGanzeBild) {
    Einstellungen("3", "1");
    TFirmenLogo logo(Bitmap(200, 100));
    logo.Positionieren(50, 0, 850, 0, 0);
    TAufzeichnungsDC bildschirm;
    // With false the screen path is taken, which draws a cropped 64 by 64 copy.
    logo.Zeichnen(bildschirm, false);
    const TDCPrimitiv* p = BildPrimitiv(bildschirm);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bild.Width(), 64);
    EXPECT_EQ(p->bild.Height(), 64);
    // The pixel at (63, 63) still has the colour (63, 63, 0), so the copy is the unscaled top-left
    // part of the bitmap.
    EXPECT_EQ(COLORREF(p->bild.GetPixel(63, 63)), COLORREF(TColor(63, 63, 0)));

    // "DDB" other than 1: the screen scales the whole bitmap as paper does.
    Einstellungen("3", "2");
    // With DDB 2 no copy is made, so the screen gets the full 200-pixel bitmap.
    TFirmenLogo ohneKopie(Bitmap(200, 100));
    ohneKopie.Positionieren(50, 0, 850, 0, 0);
    TAufzeichnungsDC dc;
    ohneKopie.Zeichnen(dc, false);
    ASSERT_NE(BildPrimitiv(dc), nullptr);
    EXPECT_EQ(BildPrimitiv(dc)->bild.Width(), 200);
}

TEST_F(FirmenLogo, UnlesbareDateiZeichnetNichts) {
    // The file starts with "BM" but holds no readable bitmap.
    TextAlsDatei(dir_.Datei("kaputt.bmp"), "BM kein Bild");
    TFirmenLogo logo(dir_.Datei("kaputt.bmp"));
    EXPECT_FALSE(logo.IsOK());
    // Without a bitmap only the 10 added to the bitmap height remains.
    EXPECT_EQ(logo.Hoehe(), 10);
    logo.Positionieren(0, 0, 800, 0, 0);
    TAufzeichnungsDC dc;
    logo.Zeichnen(dc, true);
    EXPECT_EQ(BildPrimitiv(dc), nullptr);
}

} // namespace
