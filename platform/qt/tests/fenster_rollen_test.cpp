/*
 * Drives a TScroller on a window with both scroll bars. The window's Paint records the viewport
 * origin and update rectangle. The test sends scroll bar messages and checks that each position
 * stays within the range. It then checks that painting shifts the origin by position times unit.
 */
#include "platform/qt/anwendung.h"
#include "platform/kern/dc.h"
#include "platform/qt/fenster_scroller.h"

#include <gtest/gtest.h>

namespace {

class TRollFenster : public TWindow {
public:
    TRollFenster() : TWindow(nullptr, "Rollen") {
        Attr.Style |= WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
        Attr.W = 300;
        Attr.H = 200;
        // Units 7 by 12 and range 10 by 25, as the expected positions and the origin (-14, -36)
        // show; GetScroller later finds it.
        new TScroller(this, 7, 12, 10, 25);
    }
    void Paint(TDC& dc, bool, TRect& bereich) override {
        ursprung = dc.GetViewportOrg();
        zuletzt = bereich;
        ++aufrufe;
    }
    TPoint ursprung;
    TRect zuletzt;
    int aufrufe = 0;
};

} // namespace

// The window's scroll bar messages move the scroller within its range; its page follows the
// client area; Paint draws with the origin moved by the position.
TEST(Rollen, BildlaufNachrichtenUndUrsprung) {
    TRollFenster f;
    ASSERT_TRUE(f.Create());
    TScroller& s = *f.GetScroller();
    TRect client = f.GetClientRect();
    EXPECT_LT(client.Width(), 300);
    // The page is the whole 12-unit lines that fit the client height.
    EXPECT_EQ(s.YPage, client.Height() / 12);
    struct Schritt {
        UINT msg;
        UINT code;
        int daumen;
        long x, y;
    } schritte[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, 0, 1},   {WM_VSCROLL, SB_PAGEDOWN, 0, 0, 1 + s.YPage},
        {WM_VSCROLL, SB_BOTTOM, 0, 0, 25},    {WM_VSCROLL, SB_LINEDOWN, 0, 0, 25},
        {WM_VSCROLL, SB_THUMBTRACK, 5, 0, 5}, {WM_HSCROLL, SB_PAGEDOWN, 0, 10, 5},
        {WM_HSCROLL, SB_LINEUP, 0, 9, 5},     {WM_VSCROLL, SB_TOP, 0, 9, 0},
        {WM_VSCROLL, SB_LINEUP, 0, 9, 0},
    };
    for (const auto& st : schritte) {
        // The thumb position travels in the high word.
        f.SendMessage(st.msg, MAKEWPARAM(WORD(st.code), WORD(st.daumen)), 0);
        EXPECT_EQ(s.XPos, st.x) << st.msg << " " << st.code;
        EXPECT_EQ(s.YPos, st.y) << st.msg << " " << st.code;
    }
    // Each axis is clamped: 100 becomes 10, and -3 becomes 0.
    s.ScrollTo(100, -3);
    EXPECT_EQ(s.XPos, 10);
    EXPECT_EQ(s.YPos, 0);
    s.ScrollTo(2, 3);
    TApplication::PumpWaitingMessages();
    f.UpdateWindow();
    ASSERT_GE(f.aufrufe, 1);
    // Position (2, 3) times units (7, 12) gives (14, 36), and the origin moves by its negative.
    EXPECT_EQ(f.ursprung, TPoint(-14, -36));
    EXPECT_EQ(f.zuletzt.left, 14);
    EXPECT_EQ(f.zuletzt.top, 36);
    EXPECT_TRUE(s.IsVisibleRect(14, 36, 1, 1));
    // This rectangle ends before (14, 36), where the visible area begins.
    EXPECT_FALSE(s.IsVisibleRect(0, 0, 10, 10));
    // A smaller range pulls the position back into it.
    s.SetRange(1, 2);
    EXPECT_EQ(s.XPos, 1);
    EXPECT_EQ(s.YPos, 2);
}
