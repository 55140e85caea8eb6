// Every fixture's Glaser sheet rendered into a PNG image and a PDF file in the build folder, to
// be looked at: the window's sheet on the 1024 x 768 screen and the sheet with formulas.
#include "moisture/tests/glaser_fixturen.h"
#include "platform/qt/dc.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace glaser_fixturen;

namespace {

// Each entry gives the output file name, the fixture layers, the dew-point case the computation
// must reach, and an evaporation sub-case to force or −1.
struct TBildFall {
    const char* name;
    const std::vector<TGlaserLage>* lagen;
    int fall;
    int vf; // evaporation sub-case of two planes, -1 as computed
};

// fall4_vf0 and fall4_vf1 share the kFall4Vf1 layers; only the forced sub-case differs.
const TBildFall kFaelle[] = {
    {"fall2", &kFall2, 2, -1},       {"fall3", &kFall3, 3, -1},
    {"fall4_vf0", &kFall4Vf1, 4, 0}, {"fall4_vf1", &kFall4Vf1, 4, 1},
    {"fall4_vf2", &kFall4Vf2, 4, 2}, {"fall5", &kFall5, 5, -1},
    {"fall6", &kFall6, 6, -1},
};

// Pixels that are not white.
int Tinte(const TBitmap& b) {
    int n = 0;
    for (COLORREF c : b.Pixel()) {
        n += TColor(c) != TColor::White ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(GlaserBild, EveryFixtureAsPngAndPdf) {
    for (const TBildFall& f : kFaelle) {
        auto typ = GlaserBauteil(*f.lagen);
        TEinfachBauteil& e = Bereich(*typ);
        // The check stops at once if a fixture no longer computes the expected case, before images
        // are written under that case's name.
        ASSERT_EQ(e.Taupunkt.Fall, f.fall) << f.name;
        if (f.vf >= 0) {
            // The sub-case is overwritten after computing, so each two-plane variant gets its own
            // drawing.
            e.Taupunkt.ZweiTaupunkteFall = int16_t(f.vf);
        }
        TGlaserLayout l;
        TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
        for (int formeln : {0, 1}) {
            const std::string basis =
                std::string(KV_TEST_AUSGABE) + "/glaser_" + f.name + (formeln ? "_formeln" : "");
            // With formulas the sheet gets the height of a data-sheet block.
            const TSize groesse = formeln ? TSize(1024, 1100) : TSize(1024, 768);
            // The formula sheet is inset on the 1024 x 1100 page: 1004 = 1024 − 20 and 1085 = 1100
            // − 15.
            const TRect r = formeln ? TRect(20, 15, 1004, 1085) : FensterRechteck();

            TBildDC bild(groesse.cx, groesse.cy, 96);
            Malen(g, l, bild, *typ, r, 0, formeln);
            ASSERT_TRUE(bild.SpeichernPNG(basis + ".png")) << basis;
            const TBitmap b = bild.Bild();
            EXPECT_EQ(b.Width(), groesse.cx);
            EXPECT_EQ(b.Height(), groesse.cy);
            // More than 20000 non-white pixels shows that the sheet really drew, not just a frame.
            EXPECT_GT(Tinte(b), 20000) << basis;

            {
                // The block ends the PDF context before the file size is read below.
                TPdfDC pdf(basis + ".pdf", groesse);
                ASSERT_TRUE(pdf.Ok()) << basis;
                Malen(g, l, pdf, *typ, r, 0, formeln);
                EXPECT_TRUE(pdf.Beenden()) << basis;
            }
            EXPECT_GT(std::filesystem::file_size(basis + ".pdf"), 5000u) << basis;
        }
    }
}

TEST(GlaserBild, SixtyLayersAndZeroSdRender) {
    // Every third layer is 1 mm with the higher values; the rest are 8 mm.
    std::vector<TGlaserLage> sechzig;
    for (int i = 0; i < 60; ++i) {
        sechzig.push_back(
            {i % 3 == 0 ? 1.0 : 8.0, i % 3 == 0 ? 0.2 : 0.04, i % 3 == 0 ? 50.0 : 1.0});
    }
    auto viele = GlaserBauteil(sechzig);
    auto null = GlaserBauteil(kFall3);
    // Setting the total s_d to zero after computing makes the drawing cope with a zero axis
    // length.
    Bereich(*null).s_dSumme = 0;
    TGlaserLayout l;
    TBauteilGlaser g(&l.grafik, &l.texte, &l.unterlegung);
    for (auto* typ : {viele.get(), null.get()}) {
        const std::string basis = std::string(KV_TEST_AUSGABE) + "/glaser_" +
                                  (typ == viele.get() ? "sechzig_schichten" : "sd_null");
        TBildDC bild(1024, 768, 96);
        // The sixth argument 1 reverses the layer numbering, as in the sheet checks with
        // umgekehrt.
        Malen(g, l, bild, *typ, FensterRechteck(), 1, 0);
        ASSERT_TRUE(bild.SpeichernPNG(basis + ".png"));
        EXPECT_GT(Tinte(bild.Bild()), 10000);
        TPdfDC pdf(basis + ".pdf", TSize(1024, 768));
        Malen(g, l, pdf, *typ, FensterRechteck(), 1, 0);
        EXPECT_TRUE(pdf.Beenden());
        EXPECT_GT(std::filesystem::file_size(basis + ".pdf"), 5000u);
    }
}
