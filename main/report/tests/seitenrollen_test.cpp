// The page scrolling of the report window as a state machine: line, page, thumb and key steps,
// the end flag, page flips at both ends and go to page.
#include "main/report/seitenrollen_zustand.h"
#include "platform/qt/fenster.h"

#include <gtest/gtest.h>

namespace {

// Portrait, 5 pages, a client 560 pixels high (40 lines).
TSeitenRollen Dokument(int seiten = 5) {
    // Only the page count is set; every other field keeps the TSeitenRollen default, and the
    // table's numbers rely on those defaults, such as the 14-pixel line step seen in "Zeile
    // abwaerts".
    TSeitenRollen r;
    r.Seitenanzahl = seiten;
    return r;
}
// 560 pixels are 40 lines of 14 pixels, so a page step of 40 - 5 = 35 lines moves the offset by 35
// × 14 = 490.
constexpr int H = 560;
// Client width, which only the horizontal steps use.
constexpr int W = 800;

// Expected snapshot: page index, scroll position, pixel offset (negative as the content moves up)
// and end flag.
struct TZustand {
    int seite, position, versatz;
    bool ende;
};

// EXPECT instead of ASSERT, so a case reports every field that differs, not only the first.
void Pruefen(const TSeitenRollen& r, const TZustand& z) {
    EXPECT_EQ(r.AktuelleSeite, z.seite);
    EXPECT_EQ(r.Position, z.position);
    EXPECT_EQ(r.Versatz, z.versatz);
    EXPECT_EQ(r.Ende, z.ende);
}

TEST(Seitenrollen, SchritteAlsTabelle) {
    struct Fall {
        const char* name;
        // May be left empty; the loop calls it only when set.
        std::function<void(TSeitenRollen&)> vorher;
        std::function<void(TSeitenRollen&)> schritt;
        TZustand erwartet;
    };
    const Fall faelle[] = {
        {"Zeile abwaerts",
         {},
         [](TSeitenRollen& r) { r.VScroll(SB_LINEDOWN, 0, H); },
         {0, 1, -14, false}},
        {"Seite abwaerts: H/U - 5 Zeilen",
         {},
         [](TSeitenRollen& r) { r.VScroll(SB_PAGEDOWN, 0, H); },
         {0, 35, -490, false}},
        // Line 49 + 40 visible lines = 89 < 90: still page 1; line 50 would cross its end.
        {"Letzte Zeile der Seite",
         [](TSeitenRollen& r) { r.ZuZeileScrollen(H, 49); },
         [](TSeitenRollen& r) { r.NachUntenScrollen(H, 1); },
         {1, 90, 0, false}},
        {"Aufwaerts ueber den Seitenanfang",
         [](TSeitenRollen& r) { r.GeheZuSeite(2); },
         [](TSeitenRollen& r) { r.NachObenScrollen(H, 1); },
         {1, 140, -700, false}},
        {"Aufwaerts am Anfang",
         {},
         [](TSeitenRollen& r) { r.NachObenScrollen(H, 1); },
         {0, 0, 0, false}},
        {"Aufwaerts unter Null",
         [](TSeitenRollen& r) { r.ZuZeileScrollen(H, 3); },
         [](TSeitenRollen& r) { r.NachObenScrollen(H, 35); },
         {0, 0, 0, false}},
        {"Daumen auf 0",
         [](TSeitenRollen& r) { r.GeheZuSeite(3); },
         [](TSeitenRollen& r) { r.VScroll(SB_THUMBPOSITION, 0, H); },
         {0, 0, 0, false}},
        {"Daumen innerhalb einer Seite",
         {},
         [](TSeitenRollen& r) { r.VScroll(SB_THUMBPOSITION, 200, H); },
         {2, 200, -280, false}},
        {"Daumen ueber das Seitenende: naechste Seite",
         {},
         [](TSeitenRollen& r) { r.VScroll(SB_THUMBPOSITION, 260, H); },
         {3, 270, 0, false}},
        {"Daumen hinter das Ende",
         {},
         [](TSeitenRollen& r) { r.VScroll(SB_THUMBPOSITION, 440, H); },
         {4, 450, -700, true}},
        {"Strg+Ende",
         {},
         [](TSeitenRollen& r) { r.Taste(VK_END, true, H, W); },
         {4, 450, -700, true}},
        {"Am Ende: abwaerts nichts",
         [](TSeitenRollen& r) { r.Dokumentende(H); },
         [](TSeitenRollen& r) {
             // At the document end, page down, line down and F7 all leave the state unchanged, so
             // one case checks all three in turn.
             r.Taste(VK_NEXT, false, H, W);
             r.Taste(VK_DOWN, false, H, W);
             r.Taste(VK_F7, false, H, W);
         },
         {4, 450, -700, true}},
        // 450 - (40 + 1) = 409, one line up: 408, line 48 of the last page.
        {"Am Ende: aufwaerts erst ein Bildschirm und eine Zeile",
         [](TSeitenRollen& r) { r.Dokumentende(H); },
         [](TSeitenRollen& r) { r.Taste(VK_UP, false, H, W); },
         {4, 408, -672, false}},
        {"Strg+Pos1",
         [](TSeitenRollen& r) { r.Dokumentende(H); },
         [](TSeitenRollen& r) { r.Taste(VK_HOME, true, H, W); },
         {0, 0, 0, false}},
        {"F7: eine Seite weiter",
         {},
         [](TSeitenRollen& r) { r.Taste(VK_F7, false, H, W); },
         {1, 90, 0, false}},
        {"F6: eine Seite zurueck",
         [](TSeitenRollen& r) { r.GeheZuSeite(2); },
         [](TSeitenRollen& r) { r.Taste(VK_F6, false, H, W); },
         {1, 140, -700, false}},
        {"Gehe zu Seite 5, eine Zeile abwaerts",
         {},
         [](TSeitenRollen& r) {
             // Going to page index 4 puts the position at 360; one line down gives 361 and offset
             // -14.
             r.GeheZuSeite(4);
             r.NachUntenScrollen(H, 1);
         },
         {4, 361, -14, false}},
        // The view reaches the last page's bottom exactly: it stops there, no sixth page.
        {"Letzte Seite unten ohne Folgeseite",
         [](TSeitenRollen& r) { r.ZuZeileScrollen(H, 400); },
         [](TSeitenRollen& r) { r.NachUntenScrollen(H, 10); },
         {4, 450, -700, true}},
        {"Rollen-Taste bewegt nur die Leiste",
         [](TSeitenRollen& r) { r.ZuZeileScrollen(H, 5); },
         [](TSeitenRollen& r) { r.Taste(VK_SCROLL, false, H, W); },
         {0, 6, -70, false}},
    };
    for (const Fall& f : faelle) {
        // Failures inside the loop carry the case name, since all cases share one test.
        SCOPED_TRACE(f.name);
        // Each case starts from a fresh five-page document, so no case depends on the one before.
        TSeitenRollen r = Dokument();
        if (f.vorher) {
            f.vorher(r);
        }
        f.schritt(r);
        Pruefen(r, f.erwartet);
    }
}

TEST(Seitenrollen, WaagrechtUndTasten) {
    TSeitenRollen r = Dokument();
    // Taste returns true for a handled key and false for an unhandled one, as with 'A' below.
    EXPECT_TRUE(r.Taste(VK_RIGHT, false, H, W));
    // One arrow press moves 5 steps of 5 pixels: HPosition 5, HVersatz -25.
    EXPECT_EQ(r.HVersatz, -25);
    EXPECT_EQ(r.HPosition, 5);
    r.HScroll(SB_PAGEDOWN, W); // (800 / 5) / 2 = 80 steps
    // 80 steps of 5 pixels add -400 to -25, giving -425.
    EXPECT_EQ(r.HVersatz, -425);
    r.Taste(VK_END, false, H, W);
    // End without Ctrl goes to the horizontal limit of -500, which is 100 steps.
    EXPECT_EQ(r.HVersatz, -500);
    EXPECT_EQ(r.AktuelleSeite, 0); // End moves only across
    r.HScroll(SB_LINEDOWN, W);
    // At the limit a line step changes nothing; the same holds at 0 for line up below.
    EXPECT_EQ(r.HVersatz, -500);
    r.Taste(VK_HOME, false, H, W);
    EXPECT_EQ(r.HVersatz, 0);
    r.HScroll(SB_LINEUP, W);
    EXPECT_EQ(r.HVersatz, 0);
    EXPECT_FALSE(r.Taste('A', false, H, W));
    // A narrow window pages by one step.
    r.HScroll(SB_PAGEDOWN, 12);
    // Integer division gives (12 / 5) / 2 = 1 step, which is 5 pixels.
    EXPECT_EQ(r.HVersatz, -5);
}

TEST(Seitenrollen, QuerformatBeginntJedeSeiteOben) {
    TSeitenRollen r;
    r.Seitenanzahl = 3;
    // 891 is not 57 × 14 = 798, so a landscape page cannot be found by counting lines; each page
    // starts at offset 0.
    r.Seitenhoehe = 891;
    r.ZeilenProSeite = 57;
    r.GeheZuSeite(1);
    r.NachUntenScrollen(400, 1);
    EXPECT_EQ(r.Versatz, -14); // not 891 - 58 x 14
    r.ZuZeileScrollen(400, 57 * 2);
    EXPECT_EQ(r.AktuelleSeite, 2);
    EXPECT_EQ(r.Versatz, 0);
    // Down to the bottom of page 2 (35 x 14 + 400 < 891), then the next page.
    r.GeheZuSeite(1);
    r.NachUntenScrollen(400, 34);
    r.NachUntenScrollen(400, 1);
    EXPECT_EQ(r.AktuelleSeite, 1);
    EXPECT_EQ(r.Versatz, -35 * 14);
    // One more line would need 36 × 14 + 400 = 904 > 891 pixels, so the view flips to the next
    // page at offset 0.
    r.NachUntenScrollen(400, 1);
    EXPECT_EQ(r.AktuelleSeite, 2);
    EXPECT_EQ(r.Versatz, 0);
}

} // namespace
