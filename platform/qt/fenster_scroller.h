// Scrolling of a window's contents by units: the window's scroll bars move the position, the
// position moves the origin of Paint's device context.
#pragma once

#include "platform/qt/fenster.h"

class TScroller {
public:
    // Attaches itself to the window (which owns it from then on); range in units.
    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
    virtual ~TScroller();
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    void SetUnits(int xUnit, int yUnit);
    // The position is clamped into the new range.
    void SetRange(long xRange, long yRange);
    // Page sizes from the window's client area.
    void SetPageSize();
    // To a position within 0 .. range; the window is redrawn when it changed.
    virtual void ScrollTo(long x, long y);
    void ScrollBy(long dx, long dy);
    // A scroll bar's message (SB_... code, thumb position).
    virtual void HScroll(UINT code, int thumbPos);
    virtual void VScroll(UINT code, int thumbPos);
    // The origin of Paint's context: the position in pixels, upwards and to the left.
    virtual void BeginView(TDC& dc, TRect& rect);
    virtual void EndView();
    // Does the rectangle (pixels of the whole contents) lie in the visible part?
    bool IsVisibleRect(long x, long y, long w, long h) const;
    // The scroll bars show range, page and position.
    void SetSBarRange();

    TWindow* Window;
    long XPos = 0, YPos = 0;
    long XRange, YRange;
    int XUnit, YUnit;
    long XLine = 1, YLine = 1;
    long XPage = 1, YPage = 1;
    bool AutoOrg = true;
    bool TrackMode = true;
    bool HasHScrollBar = true;
    bool HasVScrollBar = true;
};
