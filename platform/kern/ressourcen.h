// Bitmaps of a program's resources, loaded by number. A program registers its bitmaps at
// start under its module handle, as it does its string table; the null handle names the
// running program.
#pragma once

#include "platform/kern/gdi.h"
#include "platform/kern/wintypes.h"

// Makes `bild` the bitmap `nummer` of the module (a later registration replaces it).
void BitmapRegistrieren(HINSTANCE modul, UINT nummer, const TBitmap& bild);
void BitmapsEntfernen(HINSTANCE modul);

// Bitmap `nummer` of the module; an empty bitmap (IsNull) when there is none.
TBitmap LoadBitmap(HINSTANCE modul, UINT nummer);

// Icons have numbers of their own: icon `nummer` of the module as a picture (a later
// registration replaces it); an empty bitmap when there is none. BitmapsEntfernen removes
// them too.
void IconRegistrieren(HINSTANCE modul, UINT nummer, const TBitmap& bild);
TBitmap LoadIconBild(HINSTANCE modul, UINT nummer);

// A two-colour bitmap from rows of text, one string per row, all of the same length: '#' is a
// black pixel, any other character a white one.
TBitmap MonochromBitmap(const char* const* zeilen, int anzahlZeilen);
