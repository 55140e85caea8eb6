// Scrolling the Glaser window: units of 7 x 12 pixels and a range of 10 x 25 units set by the
// paint, and where each key and each code of the vertical scroll bar moves the picture.
#include "moisture/glaserfenster_ansicht.h"
#include "moisture/tests/feuchtefenster_fixturen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_scroller.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

namespace {

class GlaserRollen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rahmen.Create());
        rahmen.MoveWindow(TRect(0, 0, 1000, 760));
        typ = TempBauteil(kWand365);
        fenster = new TBauteilGlaserWindow(*rahmen.GetMDIClient(), "Glaser-Diagramm", nullptr,
                                           "Musterhaus", typ.get(), 0, &typ->Klima, &liste,
                                           &layout.grafik, &layout.texte, &layout.unterlegung);
        ASSERT_TRUE(fenster->Create());
        // Low enough that a page is less than the range.
        fenster->MoveWindow(TRect(5, 5, 605, 255));
        fenster->Aktivieren();
        TApplication::PumpWaitingMessages();
        // The first paint sets units and range.
        TMessDC dc;
        TRect r;
        fenster->Paint(dc, true, r);
        s = fenster->Scroller();
        ASSERT_NE(s, nullptr);
        seite = fenster->GetFlaeche()->GetClientRect().Height() / 12;
    }
    void TearDown() override { delete fenster; }
    void Nach(long x, long y) { s->ScrollTo(x, y); }
    TPoint Pos() const { return TPoint(int(s->XPos), int(s->YPos)); }

    TMDIFrame rahmen{"Rahmen", new TMDIClient};
    std::unique_ptr<TRBauteil> typ;
    TDiagrammFensterListe liste;
    TFensterLayout layout;
    TBauteilGlaserWindow* fenster = nullptr;
    TScroller* s = nullptr;
    long seite = 0;
};

} // namespace

TEST_F(GlaserRollen, EinheitenUndBereichAusDemMalen) {
    EXPECT_EQ(s->XUnit, 7);
    EXPECT_EQ(s->YUnit, 12);
    EXPECT_EQ(s->XRange, 10);
    EXPECT_EQ(s->YRange, 25);
    EXPECT_GT(seite, 2);
    EXPECT_LT(seite, 25);
}

// The vertical scroll bar's codes: lines are two units, a page is the client height in units
// of 12, the thumb track also returns to the left end; the thumb position, top, bottom and the
// end of scrolling move nothing.
TEST_F(GlaserRollen, SenkrechteRollleiste) {
    struct Fall {
        UINT code;
        int thumb;
        TPoint von, nach;
    };
    const Fall faelle[] = {
        {SB_LINEDOWN, 0, {3, 0}, {3, 2}},
        {SB_LINEUP, 0, {3, 5}, {3, 3}},
        {SB_LINEUP, 0, {3, 1}, {3, 0}},
        {SB_LINEDOWN, 0, {3, 24}, {3, 25}},
        {SB_PAGEDOWN, 0, {3, 0}, {3, int(seite)}},
        {SB_PAGEUP, 0, {3, 25}, {3, int(25 - seite)}},
        {SB_THUMBTRACK, 7, {4, 3}, {0, 7}},
        {SB_THUMBPOSITION, 9, {4, 3}, {4, 3}},
        {SB_TOP, 0, {4, 3}, {4, 3}},
        {SB_BOTTOM, 0, {4, 3}, {4, 3}},
        {SB_ENDSCROLL, 0, {4, 3}, {4, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        Nach(f.von.x, f.von.y);
        // As the window's scroll bar sends it: to the surface, which passes it on.
        fenster->GetFlaeche()->SendMessage(WM_VSCROLL, MAKEWPARAM(WORD(f.code), WORD(f.thumb)), 0);
        EXPECT_EQ(Pos(), f.nach);
    }
}

// The keys, typed on the window's surface; Home and End go to the left and right end, with
// the control key to the top and the bottom.
TEST_F(GlaserRollen, Tasten) {
    struct Fall {
        UINT taste;
        bool strg;
        TPoint von, nach;
    };
    const int p = int(seite);
    const Fall faelle[] = {
        {VK_DOWN, false, {3, 4}, {3, 6}},        {VK_SCROLL, false, {3, 4}, {3, 6}},
        {VK_UP, false, {3, 4}, {3, 2}},          {VK_LEFT, false, {3, 4}, {1, 4}},
        {VK_LEFT, false, {1, 4}, {0, 4}},        {VK_RIGHT, false, {3, 4}, {5, 4}},
        {VK_RIGHT, false, {9, 4}, {10, 4}},      {VK_NEXT, false, {3, 0}, {3, p}},
        {VK_F6, false, {3, 0}, {3, p}},          {VK_F7, false, {3, 0}, {3, p}},
        {VK_PRIOR, false, {3, 25}, {3, 25 - p}}, {VK_HOME, false, {3, 4}, {0, 4}},
        {VK_HOME, true, {3, 4}, {3, 0}},         {VK_END, false, {3, 4}, {10, 4}},
        {VK_END, true, {3, 4}, {3, 25}},         {VK_F2, false, {3, 4}, {3, 4}},
        {VK_RETURN, false, {3, 4}, {3, 4}},
    };
    fenster->GetFlaeche()->SetFocus();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.taste) + (f.strg ? " mit Strg" : ""));
        Nach(f.von.x, f.von.y);
        TasteEingeben(f.taste, f.strg ? UINT(UMSCHALT_STRG) : 0u, fenster->GetFlaeche());
        EXPECT_EQ(Pos(), f.nach);
    }
}
