#include "utilities/linien.h"

#include "platform/kern/profile.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class TStueck { Strich, Luecke, Punkt };

int Vorzeichen(int v) {
    return v < 0 ? -1 : 1;
}

bool MusterZeichnen(TDC& dc, TPoint ende, unsigned step, const std::vector<TStueck>& zyklus) {
    TPoint start;
    if (!dc.GetCurrentPosition(start)) {
        return false;
    }
    // A step of 0 would lay no piece that advances; such a line is drawn solid.
    if (step < 1) {
        return dc.LineTo(ende);
    }
    int dx = std::abs(ende.x - start.x);
    int dy = std::abs(ende.y - start.y);
    double laenge = std::sqrt(double(dx) * dx + double(dy) * dy);
    double sx = Vorzeichen(ende.x - start.x), sy = Vorzeichen(ende.y - start.y);
    double strichX, strichY, punktX, punktY;
    if (dx == 0) {
        strichX = 0;
        strichY = step;
        punktX = 0;
        punktY = 1;
    } else {
        strichX = dx / laenge * step;
        strichY = dy / laenge * step;
        double m = double(dy) / dx;
        double d = std::sqrt(2.0 / (m * m + 1));
        punktX = d;
        punktY = m * d;
    }
    strichX *= sx;
    strichY *= sy;
    punktX *= sx;
    punktY *= sy;

    double x = start.x, y = start.y;
    long long zaehler = step;
    long long grenze = static_cast<long long>(laenge);
    size_t i = 0;
    while (zaehler < grenze) {
        TStueck s = zyklus[i];
        if (s == TStueck::Punkt) {
            x += punktX;
            y += punktY;
            zaehler += 1;
        } else {
            x += strichX;
            y += strichY;
            zaehler += step;
        }
        // Device-context coordinates are whole units; the position is truncated towards zero.
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (s == TStueck::Luecke) {
            dc.MoveTo(ix, iy);
        } else {
            dc.LineTo(ix, iy);
        }
        i = (i + 1) % zyklus.size();
    }
    if (zyklus[i] == TStueck::Luecke) {
        dc.MoveTo(ende);
    } else {
        dc.LineTo(ende);
    }
    return true;
}

} // namespace

bool DashedLineTo(TDC& dc, TPoint point, unsigned step) {
    return MusterZeichnen(dc, point, step, {TStueck::Strich, TStueck::Luecke});
}

bool DashDotLineTo(TDC& dc, TPoint point, unsigned step) {
    return MusterZeichnen(dc, point, step,
                          {TStueck::Strich, TStueck::Luecke, TStueck::Punkt, TStueck::Luecke});
}

bool DashDotDotLineTo(TDC& dc, TPoint point, unsigned step) {
    return MusterZeichnen(dc, point, step,
                          {TStueck::Strich, TStueck::Luecke, TStueck::Punkt, TStueck::Luecke,
                           TStueck::Punkt, TStueck::Luecke});
}

int DrawLineToXY(TDC& dc, int x, int y, unsigned step) {
    LOGPEN lp{};
    if (!dc.GetCurrentPen(lp)) {
        return 0;
    }
    TPoint ziel(x, y);
    bool ok;
    switch (int(lp.lopnStyle)) {
    case PS_DASH:
    case PS_DASHDOT:
    case PS_DASHDOTDOT: {
        TPen vorher = dc.GetPen();
        dc.SelectObject(TPen(TColor(lp.lopnColor), lp.lopnWidth.x, PS_SOLID));
        if (lp.lopnStyle == PS_DASH) {
            ok = DashedLineTo(dc, ziel, step);
        } else if (lp.lopnStyle == PS_DASHDOT) {
            ok = DashDotLineTo(dc, ziel, step);
        } else {
            ok = DashDotDotLineTo(dc, ziel, step);
        }
        dc.SelectObject(vorher);
        break;
    }
    default:
        ok = dc.LineTo(ziel);
        break;
    }
    dc.SelectObject(TPen(lp));
    return ok ? 1 : 0;
}

int DrawLineTo(TDC& dc, TPoint point, unsigned step) {
    return DrawLineToXY(dc, point.x, point.y, step);
}
