// The resources of the moisture library that its hosts load through its module handle: the
// templates of the climate frame (1220) and its three pages (1221 to 1223), of the condensate
// assessment dialog (1245), and the glyph bitmaps of their buttons OK, Cancel and Help.
#pragma once

#include "platform/kern/wintypes.h"

// Module handle of the moisture library (templates and bitmaps are registered under it).
HINSTANCE RarevoroModul();

inline constexpr int IDD_KLIMA_RAHMEN = 1220;
inline constexpr int IDD_KLIMA_NACHWEIS = 1221;
inline constexpr int IDD_KLIMA_DATEN = 1222;
inline constexpr int IDD_KLIMA_TEMPERATUR = 1223;
inline constexpr int IDD_TAUWASSER = 1245;

inline constexpr UINT BMP_GLYPH_OK = 12232;
inline constexpr UINT BMP_GLYPH_ABBRUCH = 12233;
inline constexpr UINT BMP_GLYPH_HILFE = 12234;

// Registers the templates and bitmaps once; every constructor of the dialogs calls it.
void RarevoroRessourcenRegistrieren();
