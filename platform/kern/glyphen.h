// Small pictures drawn from rows of text, and the pictures of the standard buttons OK, Cancel
// and Help that the programs' dialogs show on their glyph buttons.
#pragma once

#include "platform/kern/gdi.h"

// The colour of one character of a picture's rows.
struct TBildFarbe {
    char zeichen;
    TColor farbe;
};

// A bitmap from rows of text, one string per row, all as long as the first: a character found
// in `farben` takes its colour, any other character the background. The glyph buttons and the
// tree-list take the colour of the lower left pixel as transparent, so a picture meant for them
// leaves that pixel to the background.
TBitmap FarbBitmap(const char* const* zeilen, int anzahlZeilen, const TBildFarbe* farben,
                   int anzahlFarben, TColor hintergrund);

// The dialog grey of the 16-colour palette: the background of the glyphs.
inline constexpr TColor GlyphHintergrund = TColor(0xC0, 0xC0, 0xC0);

// 20 x 20 on the dialog grey: a green tick (OK, also "fulfilled"), a red cross (Cancel, "not
// fulfilled") and a blue question mark (Help, "could not be decided").
enum class TStandardGlyph { Ok, Abbruch, Hilfe };
TBitmap StandardGlyph(TStandardGlyph art);
