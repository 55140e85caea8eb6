#include "platform/kern/dib.h"

#include "platform/kern/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

uint32_t U32(const std::vector<unsigned char>& d, size_t o) {
    return uint32_t(d[o]) | uint32_t(d[o + 1]) << 8 | uint32_t(d[o + 2]) << 16 |
           uint32_t(d[o + 3]) << 24;
}
uint16_t U16(const std::vector<unsigned char>& d, size_t o) {
    return uint16_t(d[o] | d[o + 1] << 8);
}

} // namespace

bool TDib::Lesen(const std::string& pfad) {
    bild_ = TBitmap();
    zuGross_ = false;
    dateiBreite_ = dateiHoehe_ = 0;
    std::ifstream f(SystemPfad(pfad), std::ios::binary);
    if (!f) {
        return false;
    }
    f.seekg(0, std::ios::end);
    const std::streamoff laenge = f.tellg();
    f.seekg(0);
    if (laenge < 54) {
        return false;
    }
    const uint64_t groesse = uint64_t(laenge);
    // Only the headers and the palette are read as a whole; pixel rows follow one at a time.
    std::vector<unsigned char> d(size_t(std::min<uint64_t>(groesse, 14 + 40 + 1024 + 4096)));
    if (!f.read(reinterpret_cast<char*>(d.data()), std::streamsize(d.size()))) {
        return false;
    }
    if (d[0] != 'B' || d[1] != 'M') {
        return false;
    }
    const uint32_t daten = U32(d, 10);
    const uint32_t kopf = U32(d, 14);
    if (kopf < 40 || 14 + uint64_t(kopf) > groesse) {
        return false;
    }
    const int32_t breite = int32_t(U32(d, 18));
    const int32_t hoeheRoh = int32_t(U32(d, 22));
    const int bits = U16(d, 28);
    const uint32_t kompression = U32(d, 30);
    uint32_t farben = U32(d, 46);
    const bool vonOben = hoeheRoh < 0;
    const int64_t hoehe = vonOben ? -int64_t(hoeheRoh) : hoeheRoh;
    if (breite <= 0 || hoehe <= 0 || kompression != 0) {
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        return false;
    }
    if (breite > kGroessteKante || hoehe > kGroessteKante) {
        // Refused before any pixel memory is taken; the caller tells the user.
        zuGross_ = true;
        dateiBreite_ = breite;
        dateiHoehe_ = int(std::min<int64_t>(hoehe, INT32_MAX));
        return false;
    }
    std::vector<COLORREF> palette;
    if (bits <= 8) {
        if (farben == 0 || farben > (1u << bits)) {
            farben = 1u << bits;
        }
        const size_t start = 14 + size_t(kopf);
        if (start + size_t(farben) * 4 > d.size()) {
            return false;
        }
        for (uint32_t i = 0; i < farben; ++i) {
            const size_t o = start + size_t(i) * 4;
            palette.push_back(RGB(d[o + 2], d[o + 1], d[o]));
        }
    }
    const uint64_t zeile = ((uint64_t(breite) * bits + 31) / 32) * 4;
    if (daten > groesse || zeile * uint64_t(hoehe) > groesse - daten) {
        return false;
    }
    TBitmap bild(breite, int(hoehe));
    std::vector<unsigned char> z(zeile);
    for (int64_t y = 0; y < hoehe; ++y) {
        const uint64_t o = daten + zeile * uint64_t(vonOben ? y : hoehe - 1 - y);
        f.clear();
        f.seekg(std::streamoff(o));
        if (!f.read(reinterpret_cast<char*>(z.data()), std::streamsize(zeile))) {
            return false;
        }
        for (int32_t x = 0; x < breite; ++x) {
            COLORREF c = 0;
            if (bits == 24 || bits == 32) {
                const size_t p = size_t(x) * (bits / 8);
                c = RGB(z[p + 2], z[p + 1], z[p]);
            } else {
                const size_t bit = size_t(x) * bits;
                const unsigned byte = z[bit / 8];
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                c = index < palette.size() ? palette[index] : 0;
            }
            bild.SetPixel(x, int(y), TColor(c));
        }
    }
    bild_ = std::move(bild);
    return true;
}
