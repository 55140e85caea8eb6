// The step from "EN_1.00" to "EN_2.00": the windows become the current window records, the
// variant image is laid out anew with the certificate data, the plant technique and further
// results at their constructor values, the way of determining e_P changes two codes, every
// other element is copied and the placed elements are linked to types of their own variant.
#pragma once

#include "model/fenster.h"
#include "model/pfenster.h"
#include "platform/kern/binio.h"
#include "upgrade/altformat.h"
#include "upgrade/catalogues/katalog_umwandlung.h"
#include "upgrade/records/en1.h"
#include "upgrade/records/en2.h"

#include <span>
#include <string>

// The EN_2.00 variant from the EN_1.00 variant, front to back; the way of e_P (571-572) is the
// step's own.
std::span<const TBereichsZeile> EN2Abbildung();
// The current window type from the EN_1.00 one; the method of U_W (147-148) is the step's own.
std::span<const TBereichsZeile> EN2FensterAbbildung();
// The current placed window from the EN_1.00 one; the type pointer (0-3) and the glazing edge
// (364-371) are the step's own.
std::span<const TBereichsZeile> EN2PFensterAbbildung();

// The EN_2.00 code of the way of e_P: 1 (direct input) and 2 (table method) change places,
// every other value stays.
int EPVerfahrenNachEN2(int en1);
// The method of U_W from the two flags of the EN_1.00 type: 3 when U_W comes from the table,
// else 1 when it is computed from the shares, else 0 (entered).
int U_wVerfahrenNachEN2(int ausAnteilen, int ausTabelle);
// The edge of a square glazing of the window's glazed area: 4 * sqrt((1 - 0.01 * p) * A), 0 when
// that area is not positive or not a number.
double Glasrandlaenge(double rahmenanteil, double nettoflaeche);

class TConvert_InENV2 : public TSchrittPfade {
public:
    // The program folder and the path of the project file being upgraded.
    using TSchrittPfade::TSchrittPfade;

    // The catalogue upgrade of window-type files (indexes 0 to 2; 7.00 and EN_1.00 also 3) in
    // the step's folder, as the members of TConvert_InENV1 do it.
    TKatalogUmwandlung ConvertFensterDateiV1_2_ENV2(TFensterDatei* katalog, short index, char* ext,
                                                    std::size_t n);
    TKatalogUmwandlung ConvertFensterDateiV3_ENV2(TFensterDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertFensterDateiV6_ENV2(TFensterDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertFensterDateiV7_ENV2(TFensterDatei* katalog, short index, char* ext,
                                                  std::size_t n);
    TKatalogUmwandlung ConvertFensterDateiENV1_ENV2(TFensterDatei* katalog, short index, char* ext,
                                                    std::size_t n);

    // File form: reads the EN_1.00 file and converts it into the target. False (the target
    // keeps no variant) when the file cannot be read whole or is of another version.
    bool ConvertGesamtProjekt(TGesamtProjektVersion9* ziel, const char* pfad);
    bool ConvertGesamtProjekt(TGesamtProjektVersion9* ziel, TBinaerLeser& leser,
                              const std::string& pfad);
    // Object form: the target takes the step's project path, the source's description path
    // and description, and one converted variant per source variant.
    bool ConvertGesamtProjekt(TGesamtProjektVersion9* ziel, const TGesamtProjektVersion8* quelle);
    // Fills a newly constructed variant from an EN_1.00 variant.
    void ConvertProjekt(TProjektVersion9* ziel, const TProjektVersion8* quelle);
    // Fills a newly constructed window type.
    void ConvertRFenster(TRFenster* ziel, const TRFensterVersion8* quelle);
    // Fills a newly constructed placed window; its type is the first of the variant's window
    // types with its type number, or none. The glazing edge takes the frame share of the
    // source's type, or that of a new type (30.0) when the source has none.
    void ConvertPFenster(TPFenster* ziel, const TPFensterVersion8* quelle,
                         const TProjektVersion9* variante);
};
