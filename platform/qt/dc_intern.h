// Private to the platform layer: fonts as Qt realises them, and the one reference source of
// text metrics that every device context measures with.
#pragma once

#include "platform/qt/gdi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <memory>
#include <string_view>

// A LOGFONT realised for drawing and measuring. The Qt font has a fixed reference pixel size;
// drawing scales it by `faktor` (and `dehnung` across), so that sizes below one unit and
// sizes under any mapping keep their exact proportions. Metrics are logical units.
struct TSchriftInfo {
    QFont font;
    std::shared_ptr<QFontMetricsF> metrik; // of `font`, in reference pixels
    double faktor = 1;                     // logical units per reference pixel, vertically
    double dehnung = 1;                    // horizontal stretch for a LOGFONT width
    double em = 0;
    double ascent = 0, descent = 0, leading = 0;
    double ascentRef = 0; // baseline below the cell top, in reference pixels
    double mittlereBreite = 0, maxBreite = 0;
    bool symbol = false;
};

inline constexpr int kReferenzPixel = 512;

const TSchriftInfo& SchriftInfo(const LOGFONT& lf);
// The text as drawn: Windows-1252 to Unicode, symbol-font text as Greek letters.
QString TextFuerSchrift(const TSchriftInfo& si, std::string_view ansi);
// Exact width in logical units.
double TextBreite(const TSchriftInfo& si, const QString& text);
