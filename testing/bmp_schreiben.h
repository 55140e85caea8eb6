// Writes small Windows bitmap files for tests: 24 bits per pixel, bottom-up, or 8 bits with a
// palette. Pixels are produced by a function of (x, y).
#pragma once

#include "platform/kern/geometrie.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

inline void BmpSchreiben(const std::string& pfad, int breite, int hoehe,
                         const std::function<TColor(int, int)>& pixel, bool vonOben = false) {
    const int zeile = ((breite * 24 + 31) / 32) * 4;
    std::vector<unsigned char> d(54 + size_t(zeile) * hoehe, 0);
    auto u32 = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[o + i] = (v >> (8 * i)) & 0xFF;
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, uint32_t(d.size()));
    u32(10, 54);
    u32(14, 40);
    u32(18, uint32_t(breite));
    u32(22, uint32_t(vonOben ? -hoehe : hoehe));
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < hoehe; ++y) {
        const size_t z = 54 + size_t(zeile) * (vonOben ? y : hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const TColor c = pixel(x, y);
            d[z + 3 * x] = uint8_t(c.Blue());
            d[z + 3 * x + 1] = uint8_t(c.Green());
            d[z + 3 * x + 2] = uint8_t(c.Red());
        }
    }
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
}
