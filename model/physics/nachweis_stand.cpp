#include "model/physics/nachweis_stand.h"

#include "model/physics/anlage_fehlwerte.h"
#include "model/projekt.h"

namespace {

TAnforderungsstand Stand(int status) {
    switch (status) {
    case 0:
        return TAnforderungsstand::Keine;
    case 1:
        return TAnforderungsstand::Erfuellt;
    case StatusNichtPruefbar:
        return TAnforderungsstand::NichtPruefbar;
    default:
        return TAnforderungsstand::NichtErfuellt;
    }
}

} // namespace

TAnforderungsstand PrimaerenergieStand(const TProjekt& v, int i) {
    return i < 0 || i > 1 ? TAnforderungsstand::Keine : Stand(v.StatusQ_P[i]);
}

TAnforderungsstand TransmissionStand(const TProjekt& v, int i) {
    return i < 0 || i > 1 ? TAnforderungsstand::Keine : Stand(v.StatusH_T[i]);
}

TSommerstand SommerschutzStand(const TProjekt& v) {
    if (!v.SommerschutzPflicht) {
        return TSommerstand::NichtErforderlich;
    }
    switch (v.StatusSommerschutz) {
    case 1:
        return TSommerstand::Erfuellt;
    case StatusSommerschutzOffen:
        return TSommerstand::Offen;
    case 0:
        // Required, yet no status: the balance has not looked at it.
        return TSommerstand::Offen;
    default:
        return TSommerstand::NichtErfuellt;
    }
}
