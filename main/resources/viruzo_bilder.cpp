#include "main/resources/viruzo_bilder.h"

#include "platform/kern/ressourcen.h"

namespace {

// Two small pebbles, black outlines on white.
const char* const Kiesel[] = {
    "..###...........", //
    ".#...#..........", //
    "#.....#...###...", //
    ".#...#...#...#..", //
    "..###....#...#..", //
    "..........###...", //
    "................", //
    "................", //
};

} // namespace

void ViruzoBilderRegistrieren() {
    BitmapRegistrieren(nullptr, BMP_SCHUETTUNG,
                       MonochromBitmap(Kiesel, int(sizeof(Kiesel) / sizeof(Kiesel[0]))));
}
