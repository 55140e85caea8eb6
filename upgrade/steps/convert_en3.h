// The step from "EN_2.00" to "EN_3.00": the variant image is laid out anew with the new
// settings, certificate data and result arrays at their constructor values, the way of
// determining e_P moves up by one code, and the element records are copied and linked to
// types of their own variant. Nothing is calculated.
#pragma once

#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/en2.h"
#include "upgrade/records/en3.h"

#include <span>
#include <string>

// The EN_3.00 variant from the EN_2.00 variant, front to back; the way of e_P (572-573) and
// the flag at 1648 are the step's own.
std::span<const TBereichsZeile> EN3Abbildung();

class TConvert_InENV3 : public TSchrittPfade {
public:
    // The program folder and the path of the project file being upgraded.
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the EN_2.00 file and converts it into the target. False (the target
    // keeps no variant) when the file cannot be read whole or is of another version.
    bool ConvertGesamtProjekt(TGesamtProjektVersion10* ziel, const char* pfad);
    bool ConvertGesamtProjekt(TGesamtProjektVersion10* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: the target takes the step's project path, the source's description path
    // and description, and one converted variant per source variant.
    bool ConvertGesamtProjekt(TGesamtProjektVersion10* ziel, const TGesamtProjektVersion9* quelle);
    // Fills a newly constructed variant from an EN_2.00 variant.
    void ConvertProjekt(TProjektVersion10* ziel, const TProjektVersion9* quelle);
};
