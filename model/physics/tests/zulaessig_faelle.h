// Settings that put a variant into each proof case 0 to 14, for the tests of the permitted
// values and the additional requirements.
#pragma once

#include "model/projekt.h"

#include <cstdint>

// Sets the measure, inside temperature, heating kind and size flags of proof case fall. The
// small-building cases 8 to 11 also set V_e to 80 m³; the others leave V_e alone and clear the
// small flag. heizungsart overrides the heating kind of the specially heated cases 4 and 5.
inline void FallSetzen(TProjekt& p, int fall, int16_t heizungsart = 1) {
    struct TEinstellung {
        int16_t baumassnahme, art, innentemperatur;
        bool sonderbeheizt, klein, min30, nachAV;
    };
    static const TEinstellung einstellungen[15] = {
        {0, 0, 0, false, false, true, false}, // 0 new building
        {0, 0, 1, false, false, true, false}, // 1 new, low inside temperature
        {1, 1, 0, false, false, true, false}, // 2 extension
        {1, 1, 1, false, false, true, false}, // 3 extension, low
        {0, 0, 0, true, false, true, false},  // 4 new, specially heated
        {1, 1, 0, true, false, true, false},  // 5 extension, specially heated
        {1, 0, 0, false, false, true, true},  // 6 alteration proven as a whole building
        {1, 0, 1, false, false, true, true},  // 7 the same, low
        {0, 0, 0, false, true, true, false},  // 8 small new building
        {0, 0, 1, false, true, true, false},  // 9 small, low
        {1, 1, 0, false, true, true, false},  // 10 small extension
        {1, 1, 1, false, true, true, false},  // 11 small extension, low
        {1, 0, 0, false, false, true, false}, // 12 alteration of components
        {1, 0, 1, false, false, true, false}, // 13 the same, low
        {0, 0, 2, false, false, true, false}, // 14 restricted requirements
    };
    const TEinstellung& e = einstellungen[fall];
    p.Baumassnahme = e.baumassnahme;
    p.ArtBestandsmassnahme = e.art;
    p.Innentemperatur = e.innentemperatur;
    p.NormaleInnentemperatur = e.innentemperatur == 0 ? 1 : 0;
    p.Heizungsart = e.sonderbeheizt ? heizungsart : 0;
    p.KleinesGebaeude = e.klein ? 1 : 0;
    if (e.klein) {
        p.V_e = 80.0;
    }
    p.ErweiterungMin30 = e.min30 ? 1 : 0;
    p.BestandNachAV = e.nachAV ? 1 : 0;
}
