// A device-independent bitmap read from a Windows bitmap file (".bmp"): uncompressed 1, 4, 8,
// 24 and 32 bits per pixel, bottom-up or top-down. Anything else reads as no bitmap.
#pragma once

#include "platform/kern/gdi.h"

#include <string>

class TDib {
public:
    TDib() = default;
    explicit TDib(const std::string& pfad) { Lesen(pfad); }
    // False (and no bitmap) when the file cannot be read or is no bitmap file of these kinds.
    bool Lesen(const std::string& pfad);
    bool IsOK() const { return !bild_.IsNull(); }
    int Width() const { return bild_.Width(); }
    int Height() const { return bild_.Height(); }
    const TBitmap& Bild() const { return bild_; }

private:
    TBitmap bild_;
};
