// Bitmap files read into pixels: 24 bits bottom-up and top-down, 8 bits with a palette, and
// files that are no bitmap of these kinds.
#include "platform/kern/dib.h"
#include "testing/bmp_schreiben.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TColor Muster(int x, int y) {
    return TColor(x * 20, y * 30, 7);
}

TEST(Dib, VierundzwanzigBitInBeidenRichtungen) {
    TTestVerzeichnis dir;
    for (bool vonOben : {false, true}) {
        const std::string pfad = dir.Datei(vonOben ? "oben.bmp" : "unten.bmp");
        BmpSchreiben(pfad, 5, 3, Muster, vonOben);
        TDib dib(pfad);
        ASSERT_TRUE(dib.IsOK());
        EXPECT_EQ(dib.Width(), 5);
        EXPECT_EQ(dib.Height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(COLORREF(dib.Bild().GetPixel(x, y)), COLORREF(Muster(x, y)));
    }
}

TEST(Dib, AchtBitMitPalette) {
    TTestVerzeichnis dir;
    // 3 x 2 pixels, palette of two colours, rows of 4 bytes, bottom-up.
    std::string d(54 + 8 + 8, '\0');
    auto u32 = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[o + i] = char((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(10, 62);
    u32(14, 40);
    u32(18, 3);
    u32(22, 2);
    d[26] = 1;
    d[28] = 8;
    u32(46, 2);
    // Palette: blue, green, red, reserved.
    d[54] = char(255); // index 0: blue
    d[59] = char(255); // index 1: green
    // Bottom row (y 1): 0 1 0; top row (y 0): 1 1 0.
    d[62] = 0;
    d[63] = 1;
    d[64] = 0;
    d[66] = 1;
    d[67] = 1;
    d[68] = 0;
    TextAlsDatei(dir.Datei("p.bmp"), d);
    TDib dib(dir.Datei("p.bmp"));
    ASSERT_TRUE(dib.IsOK());
    const COLORREF blau = RGB(0, 0, 255), gruen = RGB(0, 255, 0);
    EXPECT_EQ(COLORREF(dib.Bild().GetPixel(0, 0)), gruen);
    EXPECT_EQ(COLORREF(dib.Bild().GetPixel(2, 0)), blau);
    EXPECT_EQ(COLORREF(dib.Bild().GetPixel(1, 1)), gruen);
    EXPECT_EQ(COLORREF(dib.Bild().GetPixel(0, 1)), blau);
}

TEST(Dib, KeineBitmap) {
    TTestVerzeichnis dir;
    BmpSchreiben(dir.Datei("ganz.bmp"), 4, 4, Muster);
    std::string ganz = DateiAlsText(dir.Datei("ganz.bmp"));
    struct TFall {
        const char* was;
        std::string inhalt;
    };
    std::string komprimiert = ganz;
    komprimiert[30] = 1;
    const TFall faelle[] = {
        {"empty", ""},
        {"text", "kein Bild, nur Text, aber lang genug fuer einen Kopf von 54 Bytes ......"},
        {"cut in the pixels", ganz.substr(0, ganz.size() - 1)},
        {"cut in the header", ganz.substr(0, 40)},
        {"compressed", komprimiert},
    };
    for (const TFall& f : faelle) {
        TextAlsDatei(dir.Datei("x.bmp"), f.inhalt);
        EXPECT_FALSE(TDib(dir.Datei("x.bmp")).IsOK()) << f.was;
    }
    EXPECT_FALSE(TDib(dir.Datei("fehlt.bmp")).IsOK());
}

// A valid bitmap header of 30000 x 30000 pixels (the file is sparse: its pixels take no disk):
// refused before any pixel memory is taken, with its size for the message. The largest
// allowed edge still reads.
TEST(Dib, UebergrossesBildWirdAbgelehnt) {
    TTestVerzeichnis dir;
    const std::string gross = dir.Datei("gross.bmp");
    BmpSchreiben(gross, 1, 1, Muster);
    const uint64_t zeile = ((30000ull * 24 + 31) / 32) * 4;
    {
        std::fstream f(gross, std::ios::in | std::ios::out | std::ios::binary);
        const unsigned char kopf[8] = {0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0}; // 30000, 30000
        f.seekp(18);
        f.write(reinterpret_cast<const char*>(kopf), 8);
    }
    std::filesystem::resize_file(gross, 54 + zeile * 30000);
    TDib dib(gross);
    EXPECT_FALSE(dib.IsOK());
    EXPECT_TRUE(dib.ZuGross());
    EXPECT_EQ(dib.DateiBreite(), 30000);
    EXPECT_EQ(dib.DateiHoehe(), 30000);

    const std::string rand = dir.Datei("rand.bmp");
    BmpSchreiben(rand, TDib::kGroessteKante, 2, Muster);
    TDib r(rand);
    EXPECT_TRUE(r.IsOK());
    EXPECT_FALSE(r.ZuGross());
    EXPECT_EQ(r.Width(), TDib::kGroessteKante);
    BmpSchreiben(rand, TDib::kGroessteKante + 1, 1, Muster);
    EXPECT_TRUE(TDib(rand).ZuGross());
}

} // namespace
