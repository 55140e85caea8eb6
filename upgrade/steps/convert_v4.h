// The step from "3.00" to "4.00": every component becomes a component type and a placed
// component, every window a window type and a placed window, numbered anew; the placed items
// get their transmission values of the former regulation again and are entered on the facade
// at the list position of their facade number.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v3.h"
#include "upgrade/records/v4.h"

#include <cstdint>
#include <span>
#include <string>

// The byte maps from the 3.00 records to the 4.00 ones (the numbers, lists, pointers and
// computed values are the step's own).
std::span<const TBereichsZeile> V4KlimaAbbildung();
std::span<const TBereichsZeile> V4BaustoffAbbildung();
std::span<const TBereichsZeile> V4SchichtAbbildung();
std::span<const TBereichsZeile> V4EinfachBauteilAbbildung();
std::span<const TBereichsZeile> V4RBauteilAbbildung();
std::span<const TBereichsZeile> V4PBauteilAbbildung();
std::span<const TBereichsZeile> V4RFensterAbbildung();
std::span<const TBereichsZeile> V4PFensterAbbildung();
std::span<const TBereichsZeile> V4FassadeAbbildung();
std::span<const TBereichsZeile> V4ProjektAbbildung();

// The glazing U-value of glazing kind 0 to 23; a negative value for any other kind.
double VerglasungU(int art);

// A facade number held as a double: truncated toward zero; NaN or a value outside the int16
// range (damage) gives -1.
std::int16_t FassadenNummerAusDouble(double d);

// The window values of a placed window through its window type: the radiation pair of its
// orientation, the window condition (which at low inside temperatures may raise the type's U
// to 5.2), equivalent U, solar gain, transmission share, reduction, window limit state and
// joint permeability. Nothing without a type.
void WSVO(TPFensterVersion6* w, int baufall, int normaleTemperaturen, int orientierung2,
          int sonderfall, double fugengrenze);

class TConvert_InV4 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the 3.00 file and converts it. False when it cannot be read whole.
    bool ConvertGesamtProjekt(TGesamtProjektVersion4* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: first gives every component and window of the source the number of its
    // facade, then converts each variant.
    bool ConvertGesamtProjekt(TGesamtProjektVersion4* ziel, TGesamtProjektVersion3* quelle);

    void ConvertProjekt(TProjektVersion4* ziel, const TProjektVersion3* quelle);
    void ConvertKlima(TKlimaVersion4* ziel, const TKlimaVersion3* quelle);
    void ConvertBaustoff(TBaustoffVersion4* ziel, const TBaustoffVersion3* quelle);
    void ConvertSchicht(TSchichtVersion4* ziel, const TSchichtVersion3* quelle);
    void ConvertEinfachBauteil(TEinfachBauteilVersion4* ziel, const TEinfachBauteilV3* quelle);
    // The type; with a project also the placed component (numbered from the project's
    // counter), its entry in the type's usage list and its transmission values.
    void ConvertBauteil(TRBauteilVersion4* typ, const TBauteilVersion3* quelle,
                        TPBauteilVersion4* platziert, TProjektVersion4* projekt);
    // The window type (its glazing U from the table when the window says so); with a project
    // also the placed window, both numbered from the project's window counter.
    void ConvertFenster(TRFensterVersion6* typ, const TFensterVersion3* quelle,
                        TPFensterVersion6* platziert, TProjektVersion4* projekt);
    void ConvertFassade(TFassadeVersion6* ziel, const TFassadeVersion3* quelle);
};
