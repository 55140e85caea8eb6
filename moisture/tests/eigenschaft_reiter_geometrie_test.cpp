// The tab strip's layout, scrolling and hit tests, on a strip without a window laid out at a
// given client size, and one strip drawn into an image.
#include "moisture/eigenschaft_reiter.h"
#include "platform/qt/dc.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A strip of fixed-width tabs laid out on a client area of the given width.
struct TStreifen {
    TStreifen(Tab::Style stil, std::vector<int> breiten, int clientBreite, int hoehe = 120)
        : tab(nullptr, stil) {
        for (std::size_t i = 0; i < breiten.size(); ++i) {
            std::string t = "Seite " + std::to_string(i + 1);
            tab.Add(t.c_str(), nullptr, 1);
        }
        tab.SetFixedTabWidth(breiten.empty() ? 64 : breiten[0]);
        vorgabe = breiten;
        tab.GroesseSetzen(TSize(clientBreite, hoehe));
    }
    std::vector<int> Breiten() const {
        std::vector<int> b;
        for (const auto& e : tab.Entries) {
            b.push_back(e.Width);
        }
        return b;
    }
    TPropertyTab tab;
    std::vector<int> vorgabe;
};

} // namespace

TEST(PropertyTabGeometrie, GestapelteReihenUndAusgleich) {
    // Three tabs of 100 pixels on 250: two in the first row, the third alone in the second;
    // justified, the first row's two get 125 each and the lone tab the whole 250.
    TStreifen s(Tab::Stacked | Tab::FixedWidth, {100, 100, 100}, 250);
    EXPECT_TRUE(s.tab.Style & Tab::Justified);
    ASSERT_EQ(s.tab.RowCount, 2);
    EXPECT_EQ(s.tab.Rows[0].FirstTab, 0);
    EXPECT_EQ(s.tab.Rows[0].LastTab, 1);
    EXPECT_EQ(s.tab.Rows[1].FirstTab, 2);
    EXPECT_EQ(s.tab.Rows[1].LastTab, 2);
    EXPECT_EQ(s.Breiten(), (std::vector<int>{125, 125, 250}));

    // Row 0 is at the front (the lower band); the third tab lies in the band above.
    int h = s.tab.TabHeight;
    TRect r;
    ASSERT_TRUE(s.tab.GetTabRect(r, 0));
    EXPECT_EQ(r, TRect(0, h, 124, 2 * h));
    ASSERT_TRUE(s.tab.GetTabRect(r, 2));
    EXPECT_EQ(r, TRect(0, 0, 249, h));
    EXPECT_EQ(s.tab.PageRect, TRect(1, 2 * h + 1, 248, 118));

    // Selecting the third tab brings its row to the front, the other row above it.
    ASSERT_EQ(s.tab.SelectTab(2), 1);
    EXPECT_EQ(s.tab.RowOrder[0], 1);
    EXPECT_EQ(s.tab.RowOrder[1], 0);
    ASSERT_TRUE(s.tab.GetTabRect(r, 2));
    EXPECT_EQ(r.top, h);
    ASSERT_TRUE(s.tab.GetTabRect(r, 1));
    EXPECT_EQ(r, TRect(125, 0, 249, h));
}

TEST(PropertyTabGeometrie, AusgleichVerteiltDenRestNachRechts) {
    struct Fall {
        Tab::Style stil;
        std::vector<int> breiten;
        int client;
        std::vector<int> erwartet;
        int reihen;
    };
    const Fall faelle[] = {
        // Spare 10 over three tabs: 3, 3 and 4.
        {Tab::Justified | Tab::FixedWidth, {100, 100, 100}, 310, {103, 103, 104}, 1},
        // Not justified: the basic widths stay.
        {Tab::FixedWidth, {100, 100, 100}, 310, {100, 100, 100}, 1},
        // A stacked tab wider than the strip forms a row of its own and is not widened;
        // rows after it keep their basic widths too.
        {Tab::Stacked | Tab::FixedWidth, {300, 300}, 250, {300, 300}, 2},
    };
    for (const Fall& f : faelle) {
        TStreifen s(f.stil, f.breiten, f.client);
        EXPECT_EQ(s.Breiten(), f.erwartet) << "client " << f.client;
        EXPECT_EQ(s.tab.RowCount, f.reihen);
    }
}

TEST(PropertyTabGeometrie, BreiteAusDemTextMitMindestbreite) {
    TPropertyTab tab(nullptr, Tab::SingleHeight);
    tab.Add("A", nullptr, 1);
    tab.Add("Diffusionsnachweis f\xFChren", nullptr, 1);
    tab.GroesseSetzen(TSize(600, 100));
    // A short text is as wide as the minimum width; a long one its bold text plus 9.
    EXPECT_EQ(tab.Entries[0].Width, 64);
    TMessDC dc;
    dc.SelectObject(tab.BoldFont);
    int text = dc.GetTextExtent("Diffusionsnachweis f\xFChren").cx;
    EXPECT_EQ(tab.Entries[1].Width, std::max(64, text + 9));
    EXPECT_EQ(tab.TabHeight, tab.TextHeight + 2 + 9);

    tab.SetFixedTabWidth(0);
    EXPECT_EQ(tab.FixedTabWidth, 64);
}

TEST(PropertyTabGeometrie, EinzelneReiheRolltMitPfeilen) {
    // Six tabs of 100 pixels on 350: the row scrolls.
    TStreifen s(Tab::FixedWidth, {100, 100, 100, 100, 100, 100}, 350);
    int cx = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(s.tab.CanScrollLeft, 0);
    EXPECT_EQ(s.tab.CanScrollRight, 1);
    EXPECT_FALSE(s.tab.LeftArrow.IsNull());
    TRect links, rechts;
    s.tab.GetScrollRect(links, 0);
    s.tab.GetScrollRect(rechts, 1);
    EXPECT_EQ(rechts, TRect(350 - cx, s.tab.TabHeight - cx, 350, s.tab.TabHeight));
    EXPECT_EQ(links.right, 350 - cx);
    EXPECT_EQ(links.left, 350 - 2 * cx + 1);
    EXPECT_EQ(s.tab.TabsRight, links.left - 8);
    // With arrows the row is not justified.
    EXPECT_EQ(s.Breiten(), (std::vector<int>(6, 100)));

    // Hit tests: tabs by their slots, nothing in the arrow zone, nothing below the tabs.
    struct Treffer {
        TPoint p;
        int tab;
    };
    const Treffer treffer[] = {{{5, 5}, 0},    {{99, 5}, -1},  {{98, 5}, 0},     {{100, 5}, 1},
                               {{150, 10}, 1}, {{250, 10}, 2}, {{150, 200}, -1}, {{-3, 5}, -1}};
    for (const Treffer& t : treffer) {
        EXPECT_EQ(s.tab.GetMouseTab(t.p), t.tab) << t.p.x << "," << t.p.y;
    }
    // A disabled tab is hit by nobody.
    s.tab.EnableTab(1, 0);
    EXPECT_EQ(s.tab.GetMouseTab(TPoint(150, 10)), -1);
    s.tab.EnableTab(1, 1);

    // The right arrow moves the origin by one tab, and so on until the last tab fits.
    s.tab.NextOrigin(+1);
    EXPECT_EQ(s.tab.Origin, 1);
    EXPECT_EQ(s.tab.CanScrollLeft, 1);
    EXPECT_EQ(s.tab.GetMouseTab(TPoint(5, 5)), 1);
    for (int i = 0; i < 10; ++i) {
        s.tab.NextOrigin(+1);
    }
    EXPECT_EQ(s.tab.Origin, 5);
    EXPECT_EQ(s.tab.CanScrollRight, 0);
    // A click on the inactive right arrow does nothing.
    s.tab.NextOrigin(-1);
    s.tab.NextOrigin(-1);
    s.tab.NextOrigin(-1);
    s.tab.NextOrigin(-1);
    s.tab.NextOrigin(-1);
    s.tab.NextOrigin(-1);
    EXPECT_EQ(s.tab.Origin, 0);
    EXPECT_EQ(s.tab.CanScrollLeft, 0);

    // Selecting a tab cut off at the right scrolls it into view; one left of the origin
    // becomes the first shown.
    ASSERT_EQ(s.tab.SelectTab(4), 1);
    TRect r;
    ASSERT_TRUE(s.tab.GetTabRect(r, 4));
    EXPECT_LT(r.right, s.tab.TabsRight);
    EXPECT_GT(s.tab.Origin, 0);
    ASSERT_EQ(s.tab.SelectTab(0), 1);
    EXPECT_EQ(s.tab.Origin, 0);
}

TEST(PropertyTabGeometrie, ZusammenklappenUndAuswahlPerTaste) {
    TPropertyTab tab(nullptr, Tab::Collapsing | Tab::FixedWidth);
    tab.Add("&Allgemein", nullptr, 1);
    tab.Add("&Klima", nullptr, 1);
    tab.Add("&&Rand", nullptr, 1);
    tab.Add("K&&&Lima", nullptr, 1);
    tab.SetFixedTabWidth(80);
    tab.GroesseSetzen(TSize(400, 100));
    TRect r;
    ASSERT_TRUE(tab.GetTabRect(r, 2));
    EXPECT_EQ(r.left, 160);
    // A collapsed tab leaves the row; the tabs right of it move left.
    tab.EnableTab(1, 0);
    EXPECT_EQ(tab.IsTabVisible(1), 0);
    ASSERT_TRUE(tab.GetTabRect(r, 2));
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(tab.GetMouseTab(TPoint(100, 10)), 2);

    // Mnemonics: not the first letter, not a doubled ampersand; disabled tabs are skipped.
    EXPECT_EQ(tab.SelectTabByKey('K'), 0);
    EXPECT_EQ(tab.SelectTabByKey('R'), 0);
    EXPECT_EQ(tab.SelectTabByKey('L'), 1);
    EXPECT_EQ(tab.CurrentTab, 3);
    EXPECT_EQ(tab.SelectTabByKey('A'), 1);
    EXPECT_EQ(tab.CurrentTab, 0);
    EXPECT_EQ(tab.SelectTabByKey(0), 0);

    // SelectNext skips the disabled tab and wraps at both ends.
    EXPECT_EQ(tab.SelectNext(+1), 1);
    EXPECT_EQ(tab.CurrentTab, 2);
    EXPECT_EQ(tab.SelectNext(+1), 1);
    EXPECT_EQ(tab.SelectNext(+1), 1);
    EXPECT_EQ(tab.CurrentTab, 0);
    EXPECT_EQ(tab.SelectNext(-1), 1);
    EXPECT_EQ(tab.CurrentTab, 3);
    // A disabled tab can still be selected by code.
    EXPECT_EQ(tab.SelectTab(1), 1);
    EXPECT_EQ(tab.SelectTab(-1), 0);
    EXPECT_EQ(tab.CurrentTab, 1);
}

TEST(PropertyTabGeometrie, MnemonikTabelle) {
    struct Fall {
        const char* text;
        char taste;
        int erwartet;
    };
    const Fall faelle[] = {
        {"&Klima", 'K', 1},
        {"&klima", 'K', 1},
        {"Klima", 'K', 0},
        {"&&Klima", 'K', 0},
        {"A&&B&Cd", 'C', 1},
        {"A&&B&Cd", 'B', 0},
        {"Ende&", 'E', 0},
        {"&\xFC"
         "ber",
         '\xDC', 1},
        {nullptr, 'K', 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MatchesHotKey(f.text, f.taste), f.erwartet) << (f.text ? f.text : "null");
    }
}

TEST(PropertyTabZeichnen, StreifenAlsBild) {
    // Stacked tabs with the third selected (its row in front), a disabled tab, focus off.
    TPropertyTab tab(nullptr, Tab::Stacked);
    const char* texte[] = {"Diffusionsnachweis f\xFChren", "Klimabedingungen", "Temperaturverlauf",
                           "Grafik", "Unterlegung"};
    for (const char* t : texte) {
        tab.Add(t, nullptr, 1);
    }
    tab.EnableTab(4, 0);
    tab.GroesseSetzen(TSize(320, 140));
    ASSERT_EQ(tab.RowCount, 2);
    ASSERT_EQ(tab.SelectTab(2), 1);
    TBildDC dc(320, 140);
    TRect alles(0, 0, 320, 140);
    tab.Paint(dc, true, alles);
    ASSERT_TRUE(dc.SpeichernPNG(std::string(KV_TEST_AUSGABE) + "/eigenschaft_reiter.png"));

    TBitmap bild = dc.Bild();
    int h = tab.TabHeight;
    // The page area below the tabs is button face, its left edge highlight, its right and
    // bottom edge frame colour.
    EXPECT_EQ(bild.GetPixel(100, 2 * h + 30), TColor(192, 192, 192));
    EXPECT_EQ(bild.GetPixel(0, 2 * h + 30), TColor(255, 255, 255));
    EXPECT_EQ(bild.GetPixel(319, 2 * h + 30), TColor(0, 0, 0));
    EXPECT_EQ(bild.GetPixel(100, 139), TColor(0, 0, 0));
    // The selected tab in front covers the page's top edge under it; an unselected tab's
    // slot has the highlight line there.
    TRect sel;
    ASSERT_TRUE(tab.GetTabRect(sel, 2));
    EXPECT_EQ(sel.top, h);
    EXPECT_EQ(bild.GetPixel((sel.left + sel.right) / 2, 2 * h), TColor(192, 192, 192));
    TRect neben;
    ASSERT_TRUE(tab.GetTabRect(neben, 3));
    EXPECT_EQ(neben.top, h);
    EXPECT_EQ(bild.GetPixel((neben.left + neben.right) / 2, 2 * h), TColor(255, 255, 255));
    // The selected tab's top edge is two pixels higher than an unselected one's.
    EXPECT_EQ(bild.GetPixel((sel.left + sel.right) / 2, h), TColor(255, 255, 255));
    EXPECT_EQ(bild.GetPixel((neben.left + neben.right) / 2, h + 2), TColor(255, 255, 255));
    EXPECT_EQ(bild.GetPixel((neben.left + neben.right) / 2, h), TColor(192, 192, 192));
}

TEST(PropertyTabZeichnen, AssistentenRahmenOhneReiter) {
    TPropertyTab tab(nullptr, Tab::WizardFrame | Tab::Stacked);
    EXPECT_FALSE(tab.Style & Tab::Stacked);
    EXPECT_FALSE(tab.Attr.Style & WS_TABSTOP);
    tab.Add("Eins", nullptr, 1);
    tab.GroesseSetzen(TSize(200, 60));
    TAufzeichnungsDC dc(TSize(200, 60));
    TRect alles(0, 0, 200, 60);
    tab.Paint(dc, true, alles);
    EXPECT_TRUE(dc.Aufzeichnung().Texte().empty());
    auto linien = dc.Aufzeichnung().Linien();
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].punkte.front(), TPoint(12, 59));
    EXPECT_EQ(linien[0].punkte.back(), TPoint(188, 59));
}
