// The step from "1.00" to "2.00": the single project of a 1.00 file becomes the main project of
// a 2.00 collection; the records grow by a key in front or by result fields at the end.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v1.h"
#include "upgrade/records/v2.h"

#include <span>
#include <string>

// The byte maps from the 1.00 records to the 2.00 ones.
std::span<const TBereichsZeile> V2EinfachBauteilAbbildung();
std::span<const TBereichsZeile> V2BauteilAbbildung();
std::span<const TBereichsZeile> V2ProjektAbbildung();

class TConvert_InV2 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the 1.00 project (any version text) and converts it. False, with the
    // target unchanged, when it cannot be read whole.
    bool ConvertGesamtProjekt(TGesamtProjektVersion2* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // The project read becomes the target's main and current project; the counter is its
    // number of components.
    bool ConvertGesamtProjekt(TGesamtProjektVersion2* ziel, TProjektVersion1* quelle);
    void ConvertProjekt(TProjektVersion2* ziel, const TProjektVersion1* quelle);
    void ConvertBauteil(TBauteilVersion2* ziel, const TBauteilVersion1* quelle);
    void ConvertEinfachBauteil(TEinfachBauteilV2* ziel, const TEinfachBauteilVersion1* quelle);
};
