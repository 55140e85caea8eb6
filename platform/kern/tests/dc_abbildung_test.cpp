// Logical coordinates: window and viewport in the three mapping modes, as the report pages,
// their printout and the diagram printouts set them up.
#include "platform/kern/dc.h"

namespace {

// One row of the table: the mapping set on a fresh context, the viewport extent read back after
// it, and one logical point with the device point it must map to.
struct TAbbildungsFall {
    const char* name;
    int modus;
    TPoint fensterOrg, viewportOrg;
    TSize fensterExt, viewportExt;
    TSize viewportExtDanach; // after the isotropic adjustment
    TPoint logisch, geraet;
};

} // namespace

TEST(DCAbbildung, LogischZuGeraetNachTabelle) {
    // Worked example for the first isotropic row: x scales by 2000/1024 and y would scale more, so
    // y shrinks to 768 * 2000 / 1024 = 1500; logical y 668 minus window origin -100 gives 768, and
    // 768 * 1500 / 768 = 1500.
    const TAbbildungsFall faelle[] = {
        {"MM_TEXT mit Rollversatz",
         MM_TEXT,
         {0, 0},
         {-100, -50},
         {5, 5},
         {7, 7},
         {1, 1},
         {300, 200},
         {200, 150}},
        {"Berichtsseite auf A4 bei 600 dpi",
         MM_ANISOTROPIC,
         {0, 0},
         {0, 0},
         {891, 1260},
         {4960, 7016},
         {4960, 7016},
         {891, 1260},
         {4960, 7016}},
        {"anisotrop, Seitenmitte",
         MM_ANISOTROPIC,
         {0, 0},
         {0, 0},
         {891, 1260},
         {4960, 7016},
         {4960, 7016},
         {445, 630},
         {2477, 3508}},
        {"isotrop: Bildschirm auf Seite, y schrumpft",
         MM_ISOTROPIC,
         {0, -100},
         {0, 0},
         {1024, 768},
         {2000, 2000},
         {2000, 1500},
         {1024, 668},
         {2000, 1500}},
        {"isotrop: x schrumpft, Vorzeichen bleibt",
         MM_ISOTROPIC,
         {0, 0},
         {10, 10},
         {100, 100},
         {400, -200},
         {200, -200},
         {50, 50},
         {110, -90}},
        {"isotrop: Fensterursprung wird abgezogen",
         MM_ISOTROPIC,
         {0, -100},
         {0, 0},
         {1024, 768},
         {2000, 2000},
         {2000, 1500},
         {0, -100},
         {0, 0}},
    };
    for (const auto& f : faelle) {
        TAufzeichnungsDC dc;
        dc.SetMapMode(f.modus);
        // The window extent is set before the viewport extent, since in isotropic mode the
        // viewport extent is adjusted against the window extent already in place.
        dc.SetWindowExt(f.fensterExt);
        dc.SetViewportExt(f.viewportExt);
        dc.SetWindowOrg(f.fensterOrg);
        dc.SetViewportOrg(f.viewportOrg);
        EXPECT_EQ(dc.GetViewportExt(), f.viewportExtDanach) << f.name;
        TPoint p = f.logisch;
        dc.LPtoDP(&p);
        EXPECT_EQ(p, f.geraet) << f.name;
        dc.DPtoLP(&p);
        // The way back may miss by one unit through integer division: device x 2477 gives 2477 *
        // 891 / 4960, just under 445.
        EXPECT_NEAR(p.x, f.logisch.x, 1) << f.name;
        EXPECT_NEAR(p.y, f.logisch.y, 1) << f.name;
    }
}

TEST(DCAbbildung, TextModusSetztAusdehnungenZurueck) {
    TAufzeichnungsDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt({891, 1260});
    dc.SetViewportExt({1782, 2520});
    // Switching to MM_TEXT returns the previous mode and resets both extents to one by one; an
    // extent with a zero component is then refused.
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), TSize(1, 1));
    EXPECT_EQ(dc.GetViewportExt(), TSize(1, 1));
    EXPECT_FALSE([&] {
        dc.SetMapMode(MM_ANISOTROPIC);
        return dc.SetWindowExt({0, 5});
    }());
}

TEST(DCAbbildung, StifteUndSchriftenSindLogischeEinheiten) {
    // Under a mapping of two device pixels per unit, a text measures the same in logical
    // units as without one: measuring never depends on the device.
    TAufzeichnungsDC eins;
    // The second context gets a device size and a logical resolution of 192, which HORZRES and
    // LOGPIXELSY report back.
    TAufzeichnungsDC zwei({1782, 2520}, 192);
    zwei.SetMapMode(MM_ANISOTROPIC);
    zwei.SetWindowExt({891, 1260});
    zwei.SetViewportExt({1782, 2520});
    TFont f("Arial", -14);
    eins.SelectObject(f);
    zwei.SelectObject(f);
    EXPECT_EQ(eins.GetTextExtent("Wärmedurchgangskoeffizient"),
              zwei.GetTextExtent("Wärmedurchgangskoeffizient"));
    EXPECT_EQ(zwei.GetDeviceCaps(HORZRES), 1782);
    EXPECT_EQ(zwei.GetDeviceCaps(LOGPIXELSY), 192);
}
