// The step from "5.00" to "6.00": the records move to their 6.00 places; placed components and
// windows are linked to the new types.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v5.h"
#include "upgrade/records/v6.h"

#include <span>
#include <string>

std::span<const TBereichsZeile> V6RBauteilAbbildung();
std::span<const TBereichsZeile> V6PBauteilAbbildung();
std::span<const TBereichsZeile> V6ProjektAbbildung();

class TConvert_InV6 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    bool ConvertGesamtProjekt(TGesamtProjektVersion6* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // The target takes the step's project path and one variant per source variant.
    bool ConvertGesamtProjekt(TGesamtProjektVersion6* ziel, const TGesamtProjektVersion5* quelle);

    void ConvertProjekt(TProjektVersion6* ziel, const TProjektVersion5* quelle);
    void ConvertRBauteil(TRBauteilVersion6* ziel, const TRBauteilVersion5* quelle);
    void ConvertPBauteil(TPBauteilVersion6* ziel, const TPBauteilVersion5* quelle,
                         const TProjektVersion6* projekt);
};
