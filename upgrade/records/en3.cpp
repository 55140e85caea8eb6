/*
 * Builds the defaults of an EN_3.00 variant image from a new current variant record, and tidies an
 * image after it is read.
 */
#include "upgrade/records/en3.h"

#include "platform/kern/text.h"
#include "upgrade/altformat.h"

#include <cstring>
#include <memory>

TProjektVersion10Daten::TProjektVersion10Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    const TProjektDaten neu;
    const auto* q = reinterpret_cast<const char*>(&neu);
    auto* z = reinterpret_cast<char*>(this);
    // Each range copies laenge bytes; for example {36, 40, 80} puts current bytes 40 to 119 at 36
    // to 115.
    for (const TEN3Bereich& b : EN3Bereiche) {
        std::memcpy(z + b.en3, q + b.aktuell, b.laenge);
    }
    // Bytes that nothing sets in either record, and the slots.
    std::memset(z + 184, 0, 6);
    std::memset(z + 1870, 0, 8);
    std::memset(z + 7173, 0, 16);
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    SommerschutzNachweis = 0;
}

void TProjektVersion10Daten::BildNachDemLesen() {
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    TextAbschliessen(Name);
    TextAbschliessen(SommerschutzText);
}
