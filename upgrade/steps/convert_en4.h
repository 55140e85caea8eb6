// The last step of the upgrade chain: a project of format "EN_3.00" becomes the current
// model, one TProjekt per variant. The variant image is copied range by range with the moves
// of the current layout, the verdict of the summer heat protection is recoded, the element
// records are copied with their own copy constructors and every placed element is linked to a
// type of its own variant. Nothing is calculated.
#pragma once

#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/en3.h"

#include <cstddef>
#include <span>
#include <string>

// Every range of the 9048-byte current variant, front to back, except the pointer slots
// (4351-4410) and the verdict (4297-4298), which the step sets itself.
std::span<const TBereichsZeile> EN4Abbildung();

// The current verdict of the summer heat protection for an EN_3.00 verdict: 0 → 5, 1 → 3,
// 2 → 2, 3 → 4; -1 (not written) for any other value.
int SommerschutzNachweisUmrechnen(int en3);

class TConvert_InENV4 : public TSchrittPfade {
public:
    // The program folder and the path of the project file being upgraded.
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the EN_3.00 file and converts it into the target. False (the target
    // keeps no variant) when the file cannot be read whole, is of another version, or the
    // object form refuses.
    bool ConvertGesamtProjekt(TGesamtProjekt* ziel, const char* pfad);
    bool ConvertGesamtProjekt(TGesamtProjekt* ziel, TBinaerLeser& leser, const std::string& pfad);
    // Object form: the target takes the step's project path, the source's description path
    // and description, and one converted variant per source variant. False, with nothing
    // written into the target, when the project path or the description path does not fit the
    // target's 260-byte fields.
    bool ConvertGesamtProjekt(TGesamtProjekt* ziel, TGesamtProjektVersion10* quelle);
    // Fills a newly constructed variant from an EN_3.00 variant.
    void ConvertProjekt(TProjekt* ziel, const TProjektVersion10* quelle);
};

// Links every placed component and window of the variant to a type of the variant: first
// through the types' usage lists, then, for one that no usage entry names, by its type
// number; one that finds neither keeps no type. The lists are sorted again afterwards.
void PlatzierteNeuVerknuepfen(TProjekt& v);
