// The step from "6.00" to "7.00": the element records move into their 7.00 layouts, the
// component kind and sub-kind become a 7.00 component-type code, windows take the kind 11, and
// every reference of a variant is recoded through the type of the element it names.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v6.h"
#include "upgrade/records/v7.h"

#include <cstdint>
#include <span>
#include <string>

// The byte maps from the 6.00 records to the 7.00 ones. Lists, pointers and the fields that
// the step computes are its own (Konstruktor rows).
std::span<const TBereichsZeile> V7BaustoffAbbildung();
std::span<const TBereichsZeile> V7SchichtAbbildung();
std::span<const TBereichsZeile> V7EinfachBauteilAbbildung();
std::span<const TBereichsZeile> V7RBauteilAbbildung();
std::span<const TBereichsZeile> V7PBauteilAbbildung();
std::span<const TBereichsZeile> V7RFensterAbbildung();
std::span<const TBereichsZeile> V7PFensterAbbildung();
std::span<const TBereichsZeile> V7FassadeAbbildung();
std::span<const TBereichsZeile> V7ProjektAbbildung();

// The 7.00 component-type code of a 6.00 component kind and sub-kind, with the one field that
// qualifies it (-1: the field keeps the constructor's value).
struct TV7Bauteilcode {
    std::int16_t Code = 0;
    int Hinterlueftet = -1; // byte at 68
    int Lage = -1;          // int16 at 69
    int Untertyp = -1;      // int16 at 71
    int Erdreich = -1;      // int16 at 73
};
TV7Bauteilcode V7Bauteilcode(int art, int unterart, int kategorie);

class TConvert_InV7 : public TSchrittPfade {
public:
    // The program folder and the path of the project file being upgraded.
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the 6.00 file and converts it. False (the target keeps no variant) when
    // the file cannot be read whole or is of another version.
    bool ConvertGesamtProjekt(TGesamtProjektVersion7* ziel, const char* pfad);
    bool ConvertGesamtProjekt(TGesamtProjektVersion7* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: the target takes the step's project path and one variant per source variant.
    bool ConvertGesamtProjekt(TGesamtProjektVersion7* ziel, const TGesamtProjektVersion6* quelle);

    void ConvertProjekt(TProjektVersion7* ziel, const TProjektVersion6* quelle);
    void ConvertBaustoff(TBaustoffVersion7* ziel, const TBaustoffVersion6* quelle);
    void ConvertSchicht(TSchichtVersion7* ziel, const TSchichtVersion6* quelle);
    void ConvertEinfachBauteil(TEinfachBauteilVersion7* ziel,
                               const TEinfachBauteilVersion6* quelle);
    void ConvertRBauteil(TRBauteilVersion7* ziel, const TRBauteilVersion6* quelle);
    // The type is the variant's component type of the same number, or none.
    void ConvertPBauteil(TPBauteilVersion7* ziel, const TPBauteilVersion6* quelle,
                         const TProjektVersion7* projekt);
    void ConvertRFenster(TRFensterVersion7* ziel, const TRFensterVersion6* quelle);
    void ConvertPFenster(TPFensterVersion7* ziel, const TPFensterVersion6* quelle,
                         const TProjektVersion7* projekt);
    void ConvertFassade(TFassadeVersion7* ziel, const TFassadeVersion6* quelle);
};
