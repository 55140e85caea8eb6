// Lines in the dashed pen styles, drawn piece by piece with the selected pen's width and
// colour and a dash length given by the caller, so that they look alike at every width and on
// every device; and the test whether the default printer prints in colour.
#pragma once

#include "platform/kern/dc.h"

// From the current position to (x, y) in the style of the selected pen: dashed, dash-dot and
// dash-dot-dot as their pattern with pieces `step` logical units long, every other style as
// one line. A pen of the same style, width and colour is selected afterwards; the current
// position ends at (x, y). Nonzero when drawn. A step below 1 draws a solid line.
int DrawLineToXY(TDC& dc, int x, int y, unsigned step);
int DrawLineTo(TDC& dc, TPoint point, unsigned step);

// One pattern each, with the pen selected in dc: dash, gap; dash, gap, dot, gap; dash, gap,
// dot, gap, dot, gap. Every cycle begins with a dash at the current position.
bool DashedLineTo(TDC& dc, TPoint point, unsigned step);
bool DashDotLineTo(TDC& dc, TPoint point, unsigned step);
bool DashDotDotLineTo(TDC& dc, TPoint point, unsigned step);
