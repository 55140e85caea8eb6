#include "model/physics/nachweis_stand.h"

#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"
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
    // The way after Anhang 1 Nr. 2.9.2 is one for non-residential buildings: on a residential
    // one it proves nothing, also in a status stored before.
    if (v.Nutzung == 0 && v.SommerschutzNachweis == 2) {
        return TSommerstand::Offen;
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

TKfWHindernis KfWHindernis(const TKfWLage& l) {
    if (!l.Wohngebaeude) {
        return TKfWHindernis::KeinWohngebaeude;
    }
    if (!l.BilanzGelaufen) {
        return TKfWHindernis::KeineBilanz;
    }
    if (l.NachweisOffen) {
        return TKfWHindernis::Offen;
    }
    if (!l.NachweisErfuellt) {
        return TKfWHindernis::NichtErfuellt;
    }
    if (l.Vorlaeufig) {
        return TKfWHindernis::Vorlaeufig;
    }
    return l.UnterGrenze ? TKfWHindernis::Keines : TKfWHindernis::UeberGrenze;
}

double KfWGrenze(int klasse) {
    return klasse == 1 ? 60.0 : 40.0;
}

bool NachweisErfuellt(const TProjekt& v, int i) {
    const auto erfuellt = [](TAnforderungsstand s) {
        return s == TAnforderungsstand::Erfuellt || s == TAnforderungsstand::Keine;
    };
    const TSommerstand sommer = SommerschutzStand(v);
    return erfuellt(PrimaerenergieStand(v, i)) && erfuellt(TransmissionStand(v, i)) &&
           (sommer == TSommerstand::Erfuellt || sommer == TSommerstand::NichtErforderlich) &&
           v.NachweisErfuellt == 1 && v.AnforderungenErfuellt == 1;
}

TKfWHindernis KfWHindernis(const TProjekt& v, int i) {
    TKfWLage l;
    l.Wohngebaeude = v.Nutzung == 0;
    l.BilanzGelaufen = BilanzGelaufen(v);
    l.NachweisOffen = PrimaerenergieStand(v, i) == TAnforderungsstand::NichtPruefbar ||
                      SommerschutzStand(v) == TSommerstand::Offen;
    l.NachweisErfuellt = NachweisErfuellt(v, i);
    l.Vorlaeufig = ErgebnisVorlaeufig(v);
    const double qp = i == 1 ? v.Q_P_Flaeche[1] : v.Q_P_Flaeche[0];
    l.UnterGrenze = qp <= KfWGrenze(v.AusweisKfW);
    return KfWHindernis(l);
}

TErgebnisStand ErgebnisStand(const TProjekt& v) {
    if (!BilanzGelaufen(v)) {
        return TErgebnisStand::KeineBilanz;
    }
    return ErgebnisVorlaeufig(v) ? TErgebnisStand::Vorlaeufig : TErgebnisStand::Endgueltig;
}

bool KfWCO2Bestaetigbar(const TProjekt* vorher, const TProjekt* nachher) {
    return vorher && nachher && ErgebnisStand(*vorher) == TErgebnisStand::Endgueltig &&
           ErgebnisStand(*nachher) == TErgebnisStand::Endgueltig;
}
