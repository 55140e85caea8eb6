/*
 * Derives the defaults of an EN_2.00 variant image from a new EN_3.00 image, and tidies an image
 * after it is read.
 */
#include "upgrade/records/en2.h"

#include "platform/kern/text.h"
#include "upgrade/steps/convert_en3.h"

#include <cstring>

TProjektVersion9Daten::TProjektVersion9Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    // The defaults go with the bytes to EN_3.00 unchanged, so a new EN_3.00 variant holds them.
    const TProjektVersion10Daten neu;
    BereicheZurueckholen(reinterpret_cast<char*>(this), reinterpret_cast<const char*>(&neu),
                         EN3Abbildung());
    // Set after the copy, so whatever the copy put here is replaced by 0, example plants.
    EPVerfahren = 0;
}

void TProjektVersion9Daten::BildNachDemLesen() {
    // 44 bytes: the eleven four-byte slots at 4262 to 4305.
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    TextAbschliessen(Name);
    TextAbschliessen(SommerschutzText);
    TextAbschliessen(Einstellungstext);
    TextAbschliessen(AusweisEnergietraeger);
    TextAbschliessen(AusweisWarmwasser);
    TextAbschliessen(AusweisErneuerbarText);
    TextAbschliessen(Anlagentext);
    TextAbschliessen(MindestluftwechselText);
    for (auto& t : AnlagenTexte) {
        TextAbschliessen(t);
    }
}
