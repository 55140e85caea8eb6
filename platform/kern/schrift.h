// Text metrics of the platform. Every device context, with or without a painting backend,
// measures text from one table of advance widths: Liberation Sans, Sans Narrow, Serif and Mono
// in regular, bold, italic and bold italic, plus the symbol-font variant of each (Greek letters
// and operators, drawn in DejaVu Sans, which holds all of them), at one fixed reference size
// without hinting or kerning. Widths are therefore
// linear in the size and the same on every device, so that pages break at the same place
// everywhere. The table (schrift_tabelle.cpp) is written by generator/schrift_tabelle.cpp from
// the suite's fixed font files (platform/qt/schriften.h) through the window system's font
// engine; a test of the painting backend checks it against that engine.
#pragma once

#include "platform/kern/gdi.h"

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int kReferenzPixel = 512;
// The family symbol-font text is drawn in, in the weight and slant of its face.
inline constexpr const char* kSymbolFamilie = "DejaVu Sans";

// The measures of one face at the reference size, in 1/64 reference pixel.
struct TSchriftMasse {
    const char* familie;
    bool fett;
    bool kursiv;
    bool symbol; // widths of symbol-font bytes, drawn as their Unicode signs
    int fettAb;  // weights from this value on take the family's bold face
    int ascent, descent, leading, maxBreite;
    int breite[256]; // per Windows-1252 byte (symbol encoding byte for symbol faces)
};
extern const TSchriftMasse kSchriftMasse[];
extern const std::size_t kSchriftMasseAnzahl;

// A LOGFONT realised for measuring and drawing: the face's table, scaled by `faktor` (and
// `dehnung` across) from the reference size. Metrics are logical units.
struct TSchriftInfo {
    const TSchriftMasse* masse = nullptr;
    double faktor = 1;  // logical units per reference pixel, vertically
    double dehnung = 1; // horizontal stretch for a LOGFONT width
    double em = 0;
    double ascent = 0, descent = 0, leading = 0;
    double ascentRef = 0; // baseline below the cell top, in reference pixels
    double mittlereBreite = 0, maxBreite = 0;
    bool symbol = false;
};

const TSchriftInfo& SchriftInfo(const LOGFONT& lf);
// The text as drawn, UTF-8: Windows-1252 to Unicode, symbol-font text as Greek letters.
std::string TextFuerSchrift(const TSchriftInfo& si, std::string_view ansi);
// Exact width in logical units of Windows-1252 (or symbol-encoded) text.
double TextBreite(const TSchriftInfo& si, std::string_view ansi);
// Family that stands in for a face name of the window system ("Arial" and the rest): one of
// the four Liberation families.
std::string SchriftFamilie(const LOGFONT& lf);
