// The company logo drawn into the band at the top of report pages, and the project picture of
// the proof. Its size limit and whether the screen shows a cropped copy come from gebplan.ini
// (section "Logo", keys "Mode" and "DDB").
#pragma once

#include "platform/kern/dc.h"
#include "platform/kern/dib.h"

#include <string>

class TFirmenLogo {
public:
    // A file that cannot be read as a bitmap gives a logo that draws nothing and takes no
    // room beyond its margins.
    explicit TFirmenLogo(const std::string& pfad);

    bool IsOK() const { return bitmap_.IsOK(); }
    // The file was refused for its size (TDib::kGroessteKante); its size in pixels.
    bool ZuGross() const { return bitmap_.ZuGross(); }
    int DateiBreite() const { return bitmap_.DateiBreite(); }
    int DateiHoehe() const { return bitmap_.DateiHoehe(); }
    // Height of the logo band: twice the vertical margin and the (limited) bitmap height.
    int Hoehe() const;
    // Places the logo in the band left..right below top; 0 left, 1 centred, 2 right.
    void Positionieren(int links, int oben, int rechts, int unten, int ausrichtung);
    void Zeichnen(TDC& dc, bool drucken) const;

    int X() const { return x_; }
    int Y() const { return y_; }
    int Modus() const { return modus_; }

private:
    int GezeichneteBreite() const;
    int GezeichneteHoehe() const;

    TDib bitmap_;
    int breite_ = 0;
    int hoehe_ = 0;
    int bandbreite_ = 0;
    int randH_ = 30;
    int randV_ = 5;
    int x_ = 0;
    int y_ = 0;
    int ausrichtung_ = 0;
    int modus_ = 0;
    bool bildschirmkopie_ = true;
};
