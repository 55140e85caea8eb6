// The step from "7.00" to "EN_1.00": materials, layers, sections, component types, placed
// components and facades become the current model's records, windows the EN_1.00 window
// records; component-type codes, orientations, facade kinds and joint permeability are
// mapped to the new codes; every section is computed anew by the current building physics;
// the references of a variant are recoded with the new component types; seven texts of the
// first variant go into the description.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/catalogues/katalog_umwandlung.h"
#include "upgrade/records/en1.h"
#include "upgrade/records/v7.h"

#include <span>
#include <string>

// The byte maps from the 7.00 records into the current ones and the EN_1.00 windows. The
// section's and layer's targets are their stored images (1317 and 629 bytes).
std::span<const TBereichsZeile> EN1BaustoffAbbildung();
std::span<const TBereichsZeile> EN1SchichtAbbildung();
std::span<const TBereichsZeile> EN1EinfachBauteilAbbildung();
std::span<const TBereichsZeile> EN1RBauteilAbbildung();
std::span<const TBereichsZeile> EN1PBauteilAbbildung();
std::span<const TBereichsZeile> EN1RFensterAbbildung();
std::span<const TBereichsZeile> EN1PFensterAbbildung();
std::span<const TBereichsZeile> EN1FassadeAbbildung();
// The fields of the variant that are copied as they stand; the rest is computed or keeps the
// constructor's value.
std::span<const TBereichsZeile> EN1ProjektAbbildung();

// The current orientation of a 7.00 orientation (0 north, 1 south, 2 west, 3 east, 4
// horizontal); -1 for another value (the target keeps its own).
int EN1Orientierung(int v7);
// The current component type of a 7.00 code; -1 where there is none (8 and unknown codes).
int EN1Bauteilart(int v7);
// Joint permeability class 2 from a coefficient of 1.5 on, else 3.
int EN1Fugenklasse(double koeffizient);

class TConvert_InENV1 : public TSchrittPfade {
public:
    using TSchrittPfade::TSchrittPfade;

    // The catalogue upgrade of component-type files (indexes 1 and 2) of 1.00 to 7.00 and of
    // material files (indexes 0 to 2, 7.00 also 3) of 1.00/2.00 to 7.00 in the step's folder:
    // the file of the index becomes a current one, its old form goes to a backup whose
    // extension lands in ext (n bytes), and the catalogue loads the new file.
    TKatalogUmwandlung ConvertBauteilDateiV1_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV2_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV3_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV4_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV5_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV6_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBauteilDateiV7_ENV1(TBauteilDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertBaustoffDateiV1_2_ENV1(TBaustoffDatei* katalog, short index,
                                                     char* ext, std::size_t n);
    TKatalogUmwandlung ConvertBaustoffDateiV3_ENV1(TBaustoffDatei* katalog, short index, char* ext,
                                                   std::size_t n);
    TKatalogUmwandlung ConvertBaustoffDateiV4_ENV1(TBaustoffDatei* katalog, short index, char* ext,
                                                   std::size_t n);
    TKatalogUmwandlung ConvertBaustoffDateiV6_ENV1(TBaustoffDatei* katalog, short index, char* ext,
                                                   std::size_t n);
    TKatalogUmwandlung ConvertBaustoffDateiV7_ENV1(TBaustoffDatei* katalog, short index, char* ext,
                                                   std::size_t n);

    // File form: reads the 7.00 file and converts it. False (the target keeps no variant) when
    // the file cannot be read whole or is of another version.
    bool ConvertGesamtProjekt(TGesamtProjektVersion8* ziel, const char* pfad);
    bool ConvertGesamtProjekt(TGesamtProjektVersion8* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: the target takes the step's project path (and its description path), one
    // variant per source variant, and seven texts of the first into its description.
    bool ConvertGesamtProjekt(TGesamtProjektVersion8* ziel, const TGesamtProjektVersion7* quelle);

    void ConvertProjekt(TProjektVersion8* ziel, const TProjektVersion7* quelle);
    void ConvertBaustoff(TBaustoff* ziel, const TBaustoffVersion7* quelle);
    void ConvertSchicht(TSchicht* ziel, const TSchichtVersion7* quelle);
    void ConvertEinfachBauteil(TEinfachBauteil* ziel, const TEinfachBauteilVersion7* quelle);
    // The sections are computed at once with the project's flag at 261, or 1 without project.
    void ConvertRBauteil(TRBauteil* ziel, const TRBauteilVersion7* quelle,
                         const TProjektVersion8* projekt);
    void ConvertPBauteil(TPBauteil* ziel, const TPBauteilVersion7* quelle,
                         const TProjektVersion8* projekt);
    void ConvertRFenster(TRFensterVersion8* ziel, const TRFensterVersion7* quelle);
    void ConvertPFenster(TPFensterVersion8* ziel, const TPFensterVersion7* quelle,
                         const TProjektVersion8* projekt);
    void ConvertFassade(TFassade* ziel, const TFassadeVersion7* quelle);
};
