// Checks of the byte maps between two variant or element images: every target byte is named
// exactly once, and a source filled with a pattern arrives by the rows (copied, text,
// constructor or zero).
#pragma once

#include "upgrade/altformat.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace abbildung {

// A pattern without zero bytes; with texteKurz each text field of the rows holds "T".
inline void MusterFuellen(char* b, std::size_t n, std::span<const TBereichsZeile> zeilen,
                          bool texteKurz) {
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = char((i * 7 + 3) % 255 + 1);
    }
    if (texteKurz) {
        for (const TBereichsZeile& z : zeilen) {
            if (z.regel == TBereichsRegel::Text || z.regel == TBereichsRegel::Aufgefuellt) {
                b[z.quelle] = 'T';
                b[z.quelle + 1] = 0;
            }
        }
    }
}

// Every byte of a target of `groesse` bytes is named once by the rows or by one of the ranges
// (offset, length) that the step sets itself; every source range lies inside the source.
inline void AbdeckungPruefen(std::span<const TBereichsZeile> zeilen, std::size_t groesse,
                             std::size_t quellgroesse,
                             std::vector<std::pair<std::size_t, std::size_t>> eigene) {
    std::vector<int> gedeckt(groesse, 0);
    for (const TBereichsZeile& z : zeilen) {
        for (std::size_t i = 0; i < z.laenge; ++i) {
            ++gedeckt.at(z.ziel + i);
        }
        if (z.regel != TBereichsRegel::Konstruktor && z.regel != TBereichsRegel::Null) {
            EXPECT_LE(z.quelle + z.laenge, quellgroesse) << "Quelle ab " << z.quelle;
        }
    }
    for (auto [o, n] : eigene) {
        for (std::size_t i = 0; i < n; ++i) {
            ++gedeckt.at(o + i);
        }
    }
    for (std::size_t i = 0; i < gedeckt.size(); ++i) {
        ASSERT_EQ(gedeckt[i], 1) << "Zielbyte " << i;
    }
}

// The target (z) after the map from the pattern source (q), against a new target (neu).
inline void MusterPruefen(const char* z, const char* neu, const char* q,
                          std::span<const TBereichsZeile> zeilen, bool texteKurz) {
    for (const TBereichsZeile& r : zeilen) {
        SCOPED_TRACE("Zeile ab " + std::to_string(r.ziel));
        switch (r.regel) {
        case TBereichsRegel::Block:
            EXPECT_EQ(0, std::memcmp(z + r.ziel, q + r.quelle, r.laenge));
            break;
        case TBereichsRegel::Konstruktor:
            EXPECT_EQ(0, std::memcmp(z + r.ziel, neu + r.ziel, r.laenge));
            break;
        case TBereichsRegel::Null:
            EXPECT_EQ(std::string(z + r.ziel, r.laenge), std::string(r.laenge, '\0'));
            break;
        case TBereichsRegel::Text:
            if (texteKurz) {
                EXPECT_EQ(std::string(z + r.ziel, 2), std::string("T\0", 2));
                EXPECT_EQ(0, std::memcmp(z + r.ziel + 2, neu + r.ziel + 2, r.laenge - 2))
                    << "hinter dem Text bleibt der Wert des Konstruktors";
            } else {
                EXPECT_EQ(0, std::memcmp(z + r.ziel, q + r.quelle, r.laenge - 1));
                EXPECT_EQ(z[r.ziel + r.laenge - 1], 0) << "abgeschlossen im Feld";
            }
            break;
        case TBereichsRegel::Aufgefuellt:
            if (texteKurz) {
                EXPECT_EQ(std::string(z + r.ziel, r.laenge), "T" + std::string(r.laenge - 1, '\0'));
            } else {
                EXPECT_EQ(0, std::memcmp(z + r.ziel, q + r.quelle, r.laenge));
                EXPECT_EQ(z[r.ziel + r.laenge], 0) << "das Byte dahinter schliesst ab";
            }
            break;
        }
    }
}

} // namespace abbildung
