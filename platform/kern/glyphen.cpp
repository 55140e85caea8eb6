/*
 * Builds small bitmaps from rows of text. FarbBitmap sizes the bitmap from the first row's length
 * and the row count, fills it with the background, then colours each pixel whose character is
 * found in the colour table. StandardGlyph picks one of three 20-row pictures and passes it
 * through FarbBitmap with the shared table kFarben and GlyphHintergrund.
 */
#include "platform/kern/glyphen.h"

#include <cstring>
#include <iterator>

TBitmap FarbBitmap(const char* const* zeilen, int anzahlZeilen, const TBildFarbe* farben,
                   int anzahlFarben, TColor hintergrund) {
    // Null rows, a row count of zero or less, or a null or empty first row give a null bitmap
    // (IsNull is true).
    if (!zeilen || anzahlZeilen <= 0 || !zeilen[0] || !zeilen[0][0]) {
        return TBitmap();
    }
    // Only the first row sets the width. A shorter later row stops at its NUL and leaves the rest
    // as background; a longer one is cut at breite. A null later row stays all background.
    const int breite = int(std::strlen(zeilen[0]));
    TBitmap b(breite, anzahlZeilen, hintergrund);
    for (int y = 0; y < anzahlZeilen; ++y) {
        const char* z = zeilen[y];
        for (int x = 0; z && x < breite && z[x]; ++x) {
            // A linear search in which the first match wins, so a character listed twice takes its
            // earlier colour. Characters that are not listed, such as '.', keep the background.
            for (int i = 0; i < anzahlFarben; ++i) {
                if (farben[i].zeichen == z[x]) {
                    b.SetPixel(x, y, farben[i].farbe);
                    break;
                }
            }
        }
    }
    return b;
}

namespace {

// Each picture has 20 rows of 20 characters, and its last row is all '.', so the lower left pixel
// stays background as glyphen.h requires.
const char* const kOk[] = {
    "....................", "....................", "....................", "................gg..",
    "...............ggg..", "..............ggg...", ".............ggg....", "............ggg.....",
    "...........ggg......", "..gg.......ggg......", "..ggg.....ggg.......", "...ggg...ggg........",
    "....ggg.ggg.........", ".....ggggg..........", "......ggg...........", ".......g............",
    "....................", "....................", "....................", "....................",
};
const char* const kAbbruch[] = {
    "....................", "....................", "...rr..........rr...", "...rrr........rrr...",
    "....rrr......rrr....", ".....rrr....rrr.....", "......rrr..rrr......", ".......rrrrrr.......",
    "........rrrr........", "........rrrr........", ".......rrrrrr.......", "......rrr..rrr......",
    ".....rrr....rrr.....", "....rrr......rrr....", "...rrr........rrr...", "...rr..........rr...",
    "....................", "....................", "....................", "....................",
};
const char* const kHilfe[] = {
    "....................", "......bbbbbbb.......", ".....bbbbbbbbb......", "....bbb.....bbb.....",
    "....bbb.....bbb.....", "............bbb.....", "...........bbb......", "..........bbb.......",
    ".........bbb........", "........bbb.........", "........bbb.........", "........bbb.........",
    "....................", "....................", "........bbb.........", "........bbb.........",
    "........bbb.........", "....................", "....................", "....................",
};

const TBildFarbe kFarben[] = {
    {'g', TColor(0x00, 0x80, 0x00)},
    {'r', TColor(0xFF, 0x00, 0x00)},
    {'b', TColor(0x00, 0x00, 0x80)},
};

} // namespace

TBitmap StandardGlyph(TStandardGlyph art) {
    const char* const* zeilen = art == TStandardGlyph::Ok        ? kOk
                                : art == TStandardGlyph::Abbruch ? kAbbruch
                                                                 : kHilfe;
    // Any value other than Ok or Abbruch gives the Help picture. The row count of 20 must match
    // each picture array.
    return FarbBitmap(zeilen, 20, kFarben, int(std::size(kFarben)), GlyphHintergrund);
}
