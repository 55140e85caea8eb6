/*
 * Sizes, places and draws the company logo bitmap according to the ini settings. The constructor
 * takes the bitmap's size and the Mode and DDB keys. Positionieren must run before Zeichnen,
 * because it stores the band width that GezeichneteBreite limits to and the corner that drawing
 * uses. Modes 1 and 3 cap the width at kGrenze and modes 2 and 3 cap the height.
 */
#include "main/report/firmenlogo.h"

#include "platform/kern/profile.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kGrenze = 64;
}

TFirmenLogo::TFirmenLogo(const std::string& pfad) : bitmap_(pfad) {
    breite_ = bitmap_.Width();
    hoehe_ = bitmap_.Height();
    char buf[9];
    // The buffer holds eight characters; Mode defaults to 0 and DDB to 1, so without the ini
    // entries the screen shows the cropped copy.
    GetPrivateProfileString("Logo", "Mode", "0", buf, sizeof buf, "gebplan.ini");
    modus_ = int(std::atol(buf));
    GetPrivateProfileString("Logo", "DDB", "1", buf, sizeof buf, "gebplan.ini");
    bildschirmkopie_ = std::atol(buf) == 1;
}

int TFirmenLogo::Hoehe() const {
    // Modes 2 and 3 cap the height at kGrenze: a 100-pixel bitmap gives 2*5+64 = 74 with the
    // default vertical margin.
    const int h = (modus_ == 2 || modus_ == 3) ? std::min(hoehe_, kGrenze) : hoehe_;
    return 2 * randV_ + h;
}

int TFirmenLogo::GezeichneteBreite() const {
    if (modus_ == 1 || modus_ == 3) {
        return std::min(breite_, kGrenze);
    }
    // Modes 0 and 2 cap at the band width, which stays 0 until Positionieren runs, so before that
    // Zeichnen draws nothing.
    return std::min(breite_, bandbreite_);
}

int TFirmenLogo::GezeichneteHoehe() const {
    return (modus_ == 2 || modus_ == 3) ? std::min(hoehe_, kGrenze) : hoehe_;
}

void TFirmenLogo::Positionieren(int links, int oben, int rechts, int /*unten*/, int ausrichtung) {
    ausrichtung_ = ausrichtung;
    // Stored before GezeichneteBreite, which reads it.
    bandbreite_ = rechts - links;
    const int w = GezeichneteBreite();
    switch (ausrichtung) {
    case 0:
        x_ = links + randH_;
        break;
    case 1:
        // A band from 0 to 600 and a width of 64 give x = 300 - 32 = 268.
        x_ = links + (rechts - links) / 2 - w / 2;
        break;
    case 2:
        x_ = rechts - w - randH_;
        break;
    default:
        // Any other alignment leaves x_ and y_ as they were, though the band width is already
        // updated.
        return;
    }
    y_ = oben + randV_;
}

void TFirmenLogo::Zeichnen(TDC& dc, bool drucken) const {
    if (!bitmap_.IsOK()) {
        return;
    }
    const int w = GezeichneteBreite();
    const int h = GezeichneteHoehe();
    if (w <= 0 || h <= 0) {
        return;
    }
    // The target starts one pixel right of and below the placed corner.
    const TRect ziel(x_ + 1, y_ + 1, x_ + 1 + w, y_ + 1 + h);
    if (bildschirmkopie_ && !drucken) {
        // The screen copy shows the top-left part unscaled.
        const TBitmap& quelle = bitmap_.Bild();
        TBitmap ausschnitt(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ausschnitt.SetPixel(x, y, quelle.GetPixel(x, y));
            }
        }
        dc.DrawBitmap(ziel, ausschnitt);
    } else {
        // On paper the whole bitmap is scaled into the limited size.
        dc.DrawBitmap(ziel, bitmap_.Bild());
    }
}
