/*
 * Default constructors for the 6.00 component-type and variant images, and the two list predicates
 * for 6.00 component types and placed components. Each constructor zeroes its whole packed image
 * with memset first and then assigns only the non-zero defaults, so any field it does not name
 * stays 0.
 */
#include "upgrade/records/v6.h"

#include "platform/kern/text.h"

#include <cstring>

TRBauteilVersion6Bild::TRBauteilVersion6Bild() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    TypNummer = -1;
    // Status48 starts at offset 48, so indices 2, 3, 4, 5 and 7 are the int16s at 52, 54, 56, 58
    // and 62.
    for (int i : {2, 3, 4, 5, 7}) {
        Status48[i] = 1;
    }
    R_si = 0.13;
    R_se = 0.04;
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    for (double& g : Grenzwerte) {
        g = -1.0;
    }
    MindestschutzPruefen = 1;
    Kategorie = 2;
    Wert433 = 1;
    Wert449 = -1.0;
}

bool RBTListCondFunc1Version6(const TRBauteilVersion6& b, void* arg) {
    return TypNummerGleich(b, arg);
}

bool PBTListCondFunc1Version6(const TPBauteilVersion6& b, void* arg) {
    return NummerGleich(b, arg);
}

TProjektVersion6Daten::TProjektVersion6Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugenkoeffizient = 2.0;
    // 76 to 84, 100 and 102 (index = (offset - 60) / 2)
    for (int i : {8, 9, 10, 11, 12, 20, 21}) {
        Werte60[i] = 1;
    }
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Wert372 = 20.0;
    Werte936[0] = 1;
    Wert963 = 15.0;
    Ort = TOrt();
    Heizsystem = THeizsystem();
    Warmwasser = TWarmwasserbedarf();
    Verbrauch = TJahresverbrauch();
}
