/*
 * Default constructors for the 7.00 images, and four list predicates that hand window types,
 * placed windows, component types and placed components to TypNummerGleich or NummerGleich. Each
 * constructor calls BildNullen first. It then repeats the defaults of its 6.00 counterpart at the
 * 7.00 positions and adds a few for fields that 6.00 lacks.
 */
#include "upgrade/records/v7.h"

#include "platform/kern/text.h"

#include <cstring>

TBaustoffVersion7Bild::TBaustoffVersion7Bild() {
    BildNullen(*this);
    Schluessel = TBaustoffSchluessel();
}

TEinfachBauteilVersion7Bild::TEinfachBauteilVersion7Bild() {
    BildNullen(*this);
    LoadString(nullptr, 7610, Name, sizeof Name); // "Bereich 1"
    BereichNr = -1;
    Arbeitsschicht = TSchichtVersion7Bild();
    Flaechenanteil = 100.0;
    Diffusion.Neu();
    // Left unset by the old constructor; a new section holds the initial dew-point state.
    Taupunkt.Init();
    // Wert1042 takes the -1 that 6.00 gives Wert1022, 20 bytes further on.
    Wert1042 = -1;
    TeilgrenzeErfuellt = 1;
    Wert1072 = -1;
    // Only indices 5 to 8 of Werte1092 are set, the doubles at 1132 to 1156; the first five stay
    // 0.
    for (int i = 5; i < 9; ++i) {
        Werte1092[i] = -1.0;
    }
}

TRFensterVersion7Bild::TRFensterVersion7Bild() {
    BildNullen(*this);
    Schluessel = TFensterSchluessel();
    TypNummer = -1;
    g = 0.8;
    Fugenkoeffizient = 1.0;
    Rahmenanteil = 40.0;
    Wert128 = 1.0;
    U_w = 1.7;
}

TRBauteilVersion7Bild::TRBauteilVersion7Bild() {
    BildNullen(*this);
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    TypNummer = -1;
    // As in 6.00, Status48 starts at 48, so these indices are offsets 52 to 58 and 62.
    for (int i : {2, 3, 4, 5, 7}) {
        Status48[i] = 1;
    }
    // Untertyp has no 6.00 counterpart; its default 2 sits at offset 71.
    Untertyp = 2;
    R_si = 0.13;
    R_se = 0.04;
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    for (double& g : Grenzwerte) {
        g = -1.0;
    }
    // Wert459, Kategorie and Wert466 take the values that 6.00 sets at 426, 431 and 433, each 33
    // bytes further on.
    Wert459 = 1;
    Kategorie = 2;
    Wert466 = 1;
    Wert482 = -1.0;
}

TPBauteilVersion7Bild::TPBauteilVersion7Bild() {
    BildNullen(*this);
    Nummer = -1;
    Wert2 = -1;
    TypNummer = -1;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
}

TFassadeVersion7Bild::TFassadeVersion7Bild() {
    BildNullen(*this);
    Nummer = -1;
    LoadString(nullptr, 7182, Name, sizeof Name); // "unbenannt"
    Wert92 = 1.0;
    Wert100 = 1.0;
    Orientierung = 2;
    Werte118[0] = Werte118[1] = 1.0;
    Sonnenschutz2 = 1.0;
    Sonnenschutz1 = 1.0;
    Neigung = 90.0;
    Schalter[0] = Schalter[1] = Schalter[2] = 1;
    Wert223 = 4;
    Wert225 = 2.0;
    // The fourth double of Werte283 lies at offset 307.
    Werte283[3] = 0.02;
}

TProjektVersion7Daten::TProjektVersion7Daten() {
    BildNullen(*this);
    LoadString(nullptr, 7618, Name, sizeof Name); // "Standardprojekt"
    Fugenkoeffizient = 2.0;
    // 78 to 86, 102 and 104 (index = (offset - 62) / 2)
    for (int i : {8, 9, 10, 11, 12, 20, 21}) {
        Werte62[i] = 1;
    }
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Wert374 = 20.0;
    Werte938[0] = 1;
    Wert965 = 15.0;
    Ort = TOrt();
    Heizsystem = THeizsystem();
    Warmwasser = TWarmwasserbedarf();
    Verbrauch = TJahresverbrauch();
}

bool RFensterListCondFunc1Version7(const TRFensterVersion7& f, void* arg) {
    return TypNummerGleich(f, arg);
}

bool PFensterListCondFunc1Version7(const TPFensterVersion7& f, void* arg) {
    return NummerGleich(f, arg);
}

bool RBTListCondFunc1Version7(const TRBauteilVersion7& b, void* arg) {
    return TypNummerGleich(b, arg);
}

bool PBTListCondFunc1Version7(const TPBauteilVersion7& b, void* arg) {
    return NummerGleich(b, arg);
}
