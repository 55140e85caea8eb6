// Value strings of the INI files: lists of integers, rectangles, colours, pens and fonts as one
// comma-separated list of decimal numbers per key. Only the value text is built and split;
// reading and writing the file is the caller's business.
//
// Writers write unsigned numbers (a negative value as its 32-bit two's complement, -4 as
// 4294967292), except the first five numbers of a font. Readers split the text in place at
// commas, skip empty fields, and read every part as a signed decimal number; a part above
// 2147483647 wraps to its 32-bit signed value, so negative numbers come back as written.
#pragma once

#include "platform/kern/gdi.h"

#include <cstddef>

// Room that every value of one rectangle, colour, pen or font needs, with its zero byte.
inline constexpr size_t kProfilWertLaenge = 256;

// The values joined by ","; a count of 0 writes an empty text. The buffer must hold 11 bytes
// per value; the forms with a size cut the text to the buffer.
void ProfileMakeIntegers(char* text, const int* values, unsigned count);
void ProfileMakeIntegers(char* text, size_t groesse, const int* values, unsigned count);
void ProfileMakeLongIntegers(char* text, const long* values, unsigned count);
void ProfileMakeLongIntegers(char* text, size_t groesse, const long* values, unsigned count);
// left, top, right, bottom.
void ProfileMakeRectangle(char* text, const TRect& r);
// red, green, blue.
void ProfileMakeColors(char* text, const TColor farbe);
// The 13 numbers of the font's LOGFONT, its face name, and red, green, blue of the colour.
void ProfileMakeFont(char* text, const TFont font, const TColor farbe);
// Width and style of the pen; its colour is not written.
void ProfileMakeLine(char* text, const TPen pen);

// `count` values; with fewer parts in the text all `count` values become 0.
void ProfileParseIntegers(char* text, int* values, unsigned count);
void ProfileParseLongIntegers(char* text, long* values, unsigned count);
// With a part missing all four become 0.
void ProfileParseRectangle(char* text, TRect& r);
// With a part missing all three become 0.
void ProfileParseColors(char* text, int* red, int* green, int* blue);
// Width (the x of lopnWidth) and style; the colour becomes black, the y of lopnWidth stays.
// With a part missing width and style become 0.
void ProfileParseLine(char* text, LOGPEN* pen);
// With a part missing: height 10, weight 0, not italic, face "Arial", colour 0; the other
// fields keep what was read. A face name is cut to the 31 characters of lfFaceName.
void ProfileParseFont(char* text, LOGFONT* font, unsigned long* colour);
