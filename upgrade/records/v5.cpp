/*
 * Defaults for the 5.00 component-type and variant images, the 5.00 component-type reader that
 * recomputes the section temperature profiles, number predicates for its lists, and the default
 * specific heat capacity by material group.
 */
#include "upgrade/records/v5.h"

#include "platform/kern/text.h"

#include <cstring>

TRBauteilVersion5Bild::TRBauteilVersion5Bild() {
    // Every byte starts at zero; the assignments below set only the fields with another default.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    TypNummer = -1;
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
    Wert432 = 1;
}

int TRBauteilVersion5::Oeffnen(TBinaerLeser& leser) {
    const int r = TRBauteilVersion5Basis::Oeffnen(leser);
    // The profiles are computed only after a successful read, and r is passed on unchanged either
    // way.
    if (r == 0) {
        for (TEinfachBauteilVersion6* e : Flaechenanteile) {
            e->TemperaturVerlauf(Temperaturen, R_si, R_se, 0);
        }
    }
    return r;
}

bool RBTListCondFunc1Version5(const TRBauteilVersion5& b, void* arg) {
    return TypNummerGleich(b, arg);
}

bool PBTListCondFunc1Version5(const TPBauteilVersion5& b, void* arg) {
    return NummerGleich(b, arg);
}

void VoreinstellungSpezifischeWaermekapazitaet(TBaustoffVersion6Bild* b) {
    // b must not be null, since it is dereferenced without a check.
    switch (b->Schluessel.Gruppe) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
        b->c = 1000;
        break;
    case 5:
    case 7:
        b->c = 1500;
        break;
    case 6:
        b->c = 2100;
        break;
    default:
        b->c = 0;
        break;
    }
}

TProjektVersion5Daten::TProjektVersion5Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugenkoeffizient = 2.0;
    // Two more flags than in 4.00 start at 1, in the array that now holds 21 entries.
    for (int i : {7, 8, 9, 10, 11, 19, 20}) { // 74 to 82, 98, 100
        Werte60[i] = 1;
    }
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Wert370 = 20.0;
    Werte926[0] = 1;
    // Ort, Heizsystem, Warmwasser and Verbrauch take their default-constructed values over the
    // zeroed bytes.
    Ort = TOrt();
    Heizsystem = THeizsystem();
    Warmwasser = TWarmwasserbedarf();
    Verbrauch = TJahresverbrauch();
}
