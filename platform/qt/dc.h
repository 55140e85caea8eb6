// Device contexts that only the painting backend can provide: an image to save as PNG and a
// PDF file. The device-context interface itself is platform/kern/dc.h.
#pragma once

#include "platform/kern/dc.h"

#include <string>

// A context that draws into an image of the given size in pixels, white at the start.
class TBildDC : public TDC {
public:
    TBildDC(int breite, int hoehe, int aufloesung = 96);
    ~TBildDC() override;
    bool SpeichernPNG(const std::string& pfad) const;
    TBitmap Bild() const;
};

// A PDF file of pages of the given size in logical units (A4 portrait or landscape, whichever
// matches), mapped anisotropically onto the whole page as a printed report page is.
class TPdfDC : public TDC {
public:
    TPdfDC(const std::string& pfad, TSize seite = {891, 1260}, int aufloesung = 600);
    // Ends the file if Beenden was not called.
    ~TPdfDC() override;
    bool NeueSeite();
    // Writes the file; false when it could not be written or was ended before.
    bool Beenden();
    // False when the file cannot be written.
    bool Ok() const;
};

// A BMP or PNG file as a bitmap; an empty bitmap when it cannot be read.
TBitmap BitmapAusDatei(const std::string& pfad);
// A bitmap embedded in the program under a resource name; empty when there is none.
TBitmap BitmapAusRessource(const std::string& name);
