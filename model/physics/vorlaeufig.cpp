/*
 * Finds placed windows whose type counts the glazing edge but lack l_g. ErgebnisVorlaeufig
 * combines them with facades lacking a perimeter to mark the variant's results as provisional.
 */
#include "model/physics/vorlaeufig.h"

#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/physics/erdreich_umfang.h"
#include "model/projekt.h"

namespace {

// Below this the window has no area of its own and Delta U is not formed.
constexpr double KeineFlaeche = 0.001;
constexpr double KeinUmfang = 0.001;

} // namespace

bool GlasrandZaehlt(const TRFenster& typ) {
    return typ.U_wVerfahren == 1 && typ.Psi > 0.0;
}

bool GlasumfangFehlt(const TPFenster& f) {
    return f.Typ != nullptr && GlasrandZaehlt(*f.Typ) && f.A > KeineFlaeche &&
           !(f.l_g >= KeinUmfang);
}

std::vector<const TPFenster*> FensterOhneGlasumfang(const TProjekt& v) {
    std::vector<const TPFenster*> ohne;
    if (v.PFenster == nullptr) {
        return ohne;
    }
    for (const TPFenster* f : *v.PFenster) {
        if (f != nullptr && GlasumfangFehlt(*f)) {
            ohne.push_back(f);
        }
    }
    return ohne;
}

bool ErgebnisVorlaeufig(const TProjekt& v) {
    return !FassadenOhneUmfang(v).empty() || !FensterOhneGlasumfang(v).empty();
}
