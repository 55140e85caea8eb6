// viruzo's bitmaps.
#pragma once

// Bitmap numbers.
inline constexpr unsigned BMP_SCHUETTUNG = 2189; // 16 x 8 tile of the bulk-fill hatch

// Registers the bitmaps as the running program's (null module handle).
void ViruzoBilderRegistrieren();
