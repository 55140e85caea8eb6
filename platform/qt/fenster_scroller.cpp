/*
 * Keeps a scroll position in units within 0 .. range and ties it to the window in two directions.
 * Scroll bar messages go through HScroll or VScroll into ScrollTo, which clamps the position,
 * pushes it back to the window's scroll bars and redraws. Paint then uses BeginView to shift its
 * origin by the position in pixels. SetPageSize needs the window's client area, so it must be
 * called again after the window changes size.
 */
#include "platform/qt/fenster_scroller.h"

#include "platform/kern/dc.h"
#include "platform/qt/fenster_qt.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(std::max(0L, xRange)), YRange(std::max(0L, yRange)),
      XUnit(std::max(1, xUnit)), YUnit(std::max(1, yUnit)) {
    if (Window) {
        Window->SetScroller(this);
        SetPageSize();
        SetSBarRange();
    }
}

TScroller::~TScroller() {
    // The window may already hold a different scroller; only a scroller still registered there
    // detaches itself.
    if (Window && Window->GetScroller() == this) {
        Window->ScrollerLoesen();
    }
}

void TScroller::SetUnits(int xUnit, int yUnit) {
    XUnit = std::max(1, xUnit);
    YUnit = std::max(1, yUnit);
    SetPageSize();
    SetSBarRange();
}

void TScroller::SetRange(long xRange, long yRange) {
    XRange = std::max(0L, xRange);
    YRange = std::max(0L, yRange);
    SetSBarRange();
    // Clamps a position that a smaller range would leave outside, for example position 40 with a
    // new range of 30 becomes 30.
    ScrollTo(XPos, YPos);
}

void TScroller::SetPageSize() {
    if (!Window) {
        return;
    }
    TRect r = Window->GetClientRect();
    // Whole units that fit, at least 1. For example, a width of 250 with 16-pixel units gives a
    // page of 15.
    XPage = std::max(1L, long(r.Width() / XUnit));
    YPage = std::max(1L, long(r.Height() / YUnit));
}

void TScroller::ScrollTo(long x, long y) {
    long nx = std::clamp(x, 0L, XRange);
    long ny = std::clamp(y, 0L, YRange);
    if (nx == XPos && ny == YPos) {
        // Even with no change the bars are set again, so a thumb dragged past the range snaps back
        // to the clamped position.
        SetSBarRange();
        return;
    }
    XPos = nx;
    YPos = ny;
    SetSBarRange();
    if (Window && AutoOrg) {
        Window->Invalidate();
    }
}

void TScroller::ScrollBy(long dx, long dy) {
    ScrollTo(XPos + dx, YPos + dy);
}

namespace {

// The result may fall outside 0 .. range, as with position 3, page 15 and SB_PAGEUP giving -12;
// ScrollTo clamps it to 0.
long Neu(UINT code, int thumb, long pos, long line, long page, long range, bool track) {
    switch (code) {
    case SB_LINEUP:
        return pos - line;
    case SB_LINEDOWN:
        return pos + line;
    case SB_PAGEUP:
        return pos - page;
    case SB_PAGEDOWN:
        return pos + page;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return range;
    case SB_THUMBTRACK:
        // Without track mode, dragging leaves the position alone and only the final
        // SB_THUMBPOSITION moves it.
        return track ? thumb : pos;
    case SB_THUMBPOSITION:
        return thumb;
    default:
        return pos;
    }
}

} // namespace

void TScroller::HScroll(UINT code, int thumbPos) {
    ScrollTo(Neu(code, thumbPos, XPos, XLine, XPage, XRange, TrackMode), YPos);
}

void TScroller::VScroll(UINT code, int thumbPos) {
    ScrollTo(XPos, Neu(code, thumbPos, YPos, YLine, YPage, YRange, TrackMode));
}

void TScroller::BeginView(TDC& dc, TRect& rect) {
    if (!AutoOrg) {
        return;
    }
    long dx = XPos * XUnit;
    long dy = YPos * YUnit;
    dc.SetViewportOrg(TPoint(LONG(-dx), LONG(-dy)));
    // For example, YPos 4 with 16-pixel units puts the origin at -64 and moves the update
    // rectangle 64 pixels down, into coordinates of the whole contents.
    rect.Offset(LONG(dx), LONG(dy));
}

void TScroller::EndView() {}

bool TScroller::IsVisibleRect(long x, long y, long w, long h) const {
    long sx = XPos * XUnit;
    long sy = YPos * YUnit;
    long sw = XPage * XUnit;
    long sh = YPage * YUnit;
    // Overlap test in pixels against the page sizes, which are whole units and so may be smaller
    // than the client area.
    return x + w > sx && x < sx + sw && y + h > sy && y < sy + sh;
}

void TScroller::SetSBarRange() {
    if (!Window || !Window->IsWindow()) {
        return;
    }
    // Only windows whose handle is a scroll area have bars to set; any other window keeps only the
    // position.
    auto* bereich = qobject_cast<QAbstractScrollArea*>(static_cast<QWidget*>(Window->GetHandle()));
    if (!bereich) {
        return;
    }
    QScrollBar* h = bereich->horizontalScrollBar();
    QScrollBar* v = bereich->verticalScrollBar();
    // Blocking the bars' signals keeps these setValue calls from coming back as scroll messages.
    QSignalBlocker sh(h);
    QSignalBlocker sv(v);
    h->setRange(0, int(XRange));
    h->setPageStep(int(XPage));
    h->setValue(int(XPos));
    h->setSliderPosition(int(XPos));
    v->setRange(0, int(YRange));
    v->setPageStep(int(YPage));
    v->setValue(int(YPos));
    v->setSliderPosition(int(YPos));
}
