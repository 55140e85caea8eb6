// The step from "4.00" to "5.00": the climates become the model's climate, materials get a
// heat capacity by their group, component kind 1 is folded into kind 0 (with the facade
// entries fixed up), each component type gets a category by its kind.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v4.h"
#include "upgrade/records/v5.h"

#include <span>
#include <string>

std::span<const TBereichsZeile> V5KlimaAbbildung();
std::span<const TBereichsZeile> V5BaustoffAbbildung();
std::span<const TBereichsZeile> V5SchichtAbbildung();
std::span<const TBereichsZeile> V5EinfachBauteilAbbildung();
std::span<const TBereichsZeile> V5RBauteilAbbildung();
std::span<const TBereichsZeile> V5PBauteilAbbildung();
std::span<const TBereichsZeile> V5ProjektAbbildung();

// The category of a 5.00 component type by its kind after the fold; -1: keep the default.
int V5Kategorie(int art);

class TConvert_InV5 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    bool ConvertGesamtProjekt(TGesamtProjektVersion5* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // The target takes the file name of the source and one variant per source variant. The
    // facade entries of folded kind-1 types are changed in the source.
    bool ConvertGesamtProjekt(TGesamtProjektVersion5* ziel, TGesamtProjektVersion4* quelle);

    void ConvertProjekt(TProjektVersion5* ziel, TProjektVersion4* quelle);
    void ConvertKlima(TKlima* ziel, const TKlimaVersion4* quelle);
    void ConvertBaustoff(TBaustoffVersion6* ziel, const TBaustoffVersion4* quelle);
    void ConvertSchicht(TSchichtVersion6* ziel, const TSchichtVersion4* quelle);
    void ConvertEinfachBauteil(TEinfachBauteilVersion6* ziel,
                               const TEinfachBauteilVersion4* quelle);
    // `projekt` (may be null) is the source variant whose facade entries follow the fold.
    void ConvertRBauteil(TRBauteilVersion5* ziel, const TRBauteilVersion4* quelle,
                         TProjektVersion4* projekt);
    // The type is the target variant's type of the same number, or none.
    void ConvertPBauteil(TPBauteilVersion5* ziel, const TPBauteilVersion4* quelle,
                         const TProjektVersion5* projekt);
};
