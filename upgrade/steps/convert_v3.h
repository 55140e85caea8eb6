// The step from "2.00" to "3.00": component types are renumbered, areas and volumes become
// dimension lines, the windows of a component become windows of the variant on a facade of
// their own (components without windows go to the pool facade), each variant gets its own copy
// of every component, shared ones included, and the results of the former regulation are
// computed anew.
#pragma once

#include "model/physics/klima.h"
#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/records/v2.h"
#include "upgrade/records/v3.h"

#include <span>
#include <string>

// The byte maps from the 2.00 records to the 3.00 ones; the fields a step computes are its own.
std::span<const TBereichsZeile> V3BaustoffAbbildung();
std::span<const TBereichsZeile> V3SchichtAbbildung(); // the layer part behind the material
std::span<const TBereichsZeile> V3FensterAbbildung();
std::span<const TBereichsZeile> V3EinfachBauteilAbbildung();
std::span<const TBereichsZeile> V3BauteilAbbildung();
std::span<const TBereichsZeile> V3ProjektAbbildung();

// The 3.00 component type of a 1.00/2.00 type: 0 stays 0, 9 becomes 1, 1 to 8 become 2 to 9;
// -1 for any other value (the target keeps its default).
int V3Bauteilart(int v2);

// A number as "%G" writes it, with a decimal point whatever the locale.
std::string ZahlG(double wert);

class TConvert_InV3 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    // File form: reads the 2.00 file and converts it. False when it cannot be read whole.
    bool ConvertGesamtProjekt(TGesamtProjektVersion3* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: one variant per project of the source, in list order.
    bool ConvertGesamtProjekt(TGesamtProjektVersion3* ziel, const TGesamtProjektVersion2* quelle);
    void ConvertProjekt(TProjektVersion3* ziel, const TProjektVersion2* quelle);
    // With a project the component's windows and facade entries go to it; without, the windows
    // are dropped.
    void ConvertBauteil(TBauteilVersion3* ziel, const TBauteilVersion2* quelle,
                        TProjektVersion3* projekt);
    void ConvertEinfachBauteil(TEinfachBauteilV3* ziel, const TEinfachBauteilV2* quelle);
    void ConvertFenster(TFensterVersion3* ziel, const TFensterVersion1_2* quelle);
    void ConvertSchicht(TSchichtVersion3* ziel, const TSchichtVersion1_2* quelle);
    void ConvertBaustoff(TBaustoffVersion3* ziel, const TBaustoffVersion1_2* quelle);
    void ConvertKlima(TKlimaVersion3* ziel, const TKlimaVersion1_2* quelle);
    void ConvertDiffusion(TDiffusion* ziel, const TDiffusionVersion1_2* quelle);
};
