// A device-independent bitmap read from a Windows bitmap file (".bmp"): uncompressed 1, 4, 8,
// 24 and 32 bits per pixel, bottom-up or top-down. Anything else reads as no bitmap.
#pragma once

#include "platform/kern/gdi.h"

#include <string>

class TDib {
public:
    // Bitmaps wider or higher than this many pixels are refused before their pixels are read,
    // so that reading one never takes more than about 64 MB.
    static constexpr int kGroessteKante = 4096;

    TDib() = default;
    explicit TDib(const std::string& pfad) { Lesen(pfad); }
    // False (and no bitmap) when the file cannot be read or is no bitmap file of these kinds.
    bool Lesen(const std::string& pfad);
    bool IsOK() const { return !bild_.IsNull(); }
    int Width() const { return bild_.Width(); }
    int Height() const { return bild_.Height(); }
    const TBitmap& Bild() const { return bild_; }
    // The last read was refused for its size (above kGroessteKante); the file's size in pixels.
    bool ZuGross() const { return zuGross_; }
    int DateiBreite() const { return dateiBreite_; }
    int DateiHoehe() const { return dateiHoehe_; }

private:
    TBitmap bild_;
    bool zuGross_ = false;
    int dateiBreite_ = 0;
    int dateiHoehe_ = 0;
};
