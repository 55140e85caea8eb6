// The further requirements of a variant besides its permitted values: which apply in its proof
// case (thermal bridges, joint permeability, boilers, controls and pumps, pipes, ventilation
// systems) and whether its settings declare them met; and the retrofit hints of an existing
// building. An item holds 0 (does not apply), 1 (applies, met) or 2 (applies, not met); a
// group state 0 (nothing applies), 1 (all applying items met) or 2 (one is not met).
#include "model/physics/nachweis_stand.h"
#include "model/projekt.h"

#include <algorithm>

namespace {

struct TFallRegel {
    bool waermebruecken; // thermal bridges and joint permeability apply
    bool kesselNT;       // the low-temperature item applies to a newly installed boiler
    bool kesselAusnahme; // its alternative condition applies too
    bool lueftung;       // the items of a ventilation system apply
};

// Rules of the proof cases 0 to 14; any other case applies none of them.
TFallRegel RegelDesFalls(int fall) {
    switch (fall) {
    case 0:
    case 2:
        return {true, false, false, true};
    case 1:
    case 3:
        return {true, true, false, false};
    case 4:
        return {true, true, false, true};
    case 5:
        return {true, true, true, true};
    case 6:
        return {false, false, false, false};
    case 7:
    case 8:
    case 9:
    case 11:
    case 13:
    case 14:
        return {false, true, false, false};
    case 10:
    case 12:
        return {false, true, true, false};
    default:
        return {false, false, false, false};
    }
}

} // namespace

void TProjekt::ZusatzanforderungenBerechnen() {
    AnfWaermebruecken = 0;
    AnfKesselCE = AnfKesselNT = AnfKesselAusnahme = AnfKesselDaemmung = 0;
    StatusKessel = 0;
    for (int j = 0; j < 5; ++j) {
        AnfAnlage[j] = 1;
    }
    StatusAnlage = 0;
    for (int j = 0; j < 3; ++j) {
        AnfRohrleitungen[j] = 1;
    }
    StatusRohrleitungen = 1;
    for (int j = 0; j < 6; ++j) {
        AnfLueftung[j] = 0;
    }
    AnfLueftungAktiv = 0;

    auto NichtErfuellt = [this] {
        NachweisErfuellt = 0;
        AnforderungenErfuellt = 0;
    };
    auto MindestensEins = [](int16_t status) { return int16_t(std::max<int>(status, 1)); };

    const int fall = WelcherNachweisEnEV();
    const bool bekannterFall = fall >= 0 && fall <= 14;
    const TFallRegel regel = RegelDesFalls(fall);
    if (regel.waermebruecken) {
        AnfWaermebruecken = 1;
        AnfFugendurchlaessigkeit = 1;
    }
    if (bekannterFall && KesselInbetriebnahme) {
        AnfKesselCE = 1;
        AnfKesselDaemmung = 1;
        if (regel.kesselNT) {
            AnfKesselNT = 1;
        }
        if (regel.kesselAusnahme) {
            AnfKesselAusnahme = 1;
        }
    }
    if (regel.lueftung && Lueftungsanlage != 0) {
        for (int j = 0; j < 6; ++j) {
            AnfLueftung[j] = 1;
        }
    }
    if (fall == 14) {
        for (int j = 0; j < 5; ++j) {
            AnfAnlage[j] = 0;
        }
        for (int j = 0; j < 3; ++j) {
            AnfRohrleitungen[j] = 0;
        }
    }

    // Thermal bridges.
    if (AnfWaermebruecken == 1 && !WaermebrueckenP6Erfuellt) {
        AnfWaermebruecken = 2;
        NichtErfuellt();
    }

    // Boilers.
    bool besondererKessel = false;
    for (int j = 0; j < 5; ++j) {
        besondererKessel = besondererKessel || BesondererKessel[j] != 0;
    }
    if (KesselLeistung != 1 || KesselBrennstoff == 2) {
        AnfKesselCE = AnfKesselNT = AnfKesselAusnahme = 0;
    }
    if (besondererKessel) {
        AnfKesselCE = 0;
    }
    if (AnfKesselCE == 1) {
        StatusKessel = MindestensEins(StatusKessel);
        if (!KesselCE) {
            AnfKesselCE = 2;
            StatusKessel = 2;
            NichtErfuellt();
        }
    }
    if (AnfKesselNT == 1) {
        StatusKessel = MindestensEins(StatusKessel);
        if (KesselNTBrennwert) {
            AnfKesselAusnahme = 0;
        } else if (AnfKesselAusnahme == 1 && KesselQ_PAusnahme) {
            AnfKesselNT = 0; // met the other way
        } else if (AnfKesselAusnahme == 1) {
            AnfKesselNT = AnfKesselAusnahme = 2;
            StatusKessel = 2;
            NichtErfuellt();
        } else {
            AnfKesselNT = 2;
            StatusKessel = 2;
            NichtErfuellt();
        }
    }
    if (AnfKesselDaemmung == 1) {
        if (!besondererKessel && KesselLeistung == 1) {
            AnfKesselDaemmung = 0;
        } else {
            StatusKessel = MindestensEins(StatusKessel);
            if (!KesselDaemmung) {
                AnfKesselDaemmung = 2;
                StatusKessel = 2;
                NichtErfuellt();
            }
        }
    }

    // Controls, pumps, hot-water plant and storage, heating plant.
    for (int j = 0; j < 5; ++j) {
        if (!AnlageVorhanden[j]) {
            AnfAnlage[j] = 0;
        }
        if (AnfAnlage[j] != 1) {
            continue;
        }
        StatusAnlage = MindestensEins(StatusAnlage);
        bool erfuellt;
        switch (j) {
        case 0:
            erfuellt = AnlageErfuellt[0] || ZentralheizungErfuellt2;
            break;
        case 4:
            erfuellt = AnlageErfuellt[4] || AnlageErfuellt[5];
            break;
        default:
            erfuellt = AnlageErfuellt[j] != 0;
            break;
        }
        if (!erfuellt) {
            AnfAnlage[j] = 2;
            StatusAnlage = 2;
            NichtErfuellt();
        }
    }

    // Pipes: [0] conductivity deviation, [1] thickness deviation, [2] Annex 5 limitation.
    if (!Rohrleitungen[2] || fall == 14) {
        AnfRohrleitungen[0] = AnfRohrleitungen[1] = AnfRohrleitungen[2] = 0;
        StatusRohrleitungen = 0;
    } else if (Rohrleitungen[5]) {
        StatusRohrleitungen = MindestensEins(StatusRohrleitungen);
        AnfRohrleitungen[0] = AnfRohrleitungen[1] = 0;
    } else {
        if (!Rohrleitungen[0] && !Rohrleitungen[1]) {
            AnfRohrleitungen[2] = 2;
            StatusRohrleitungen = 2;
            NichtErfuellt();
        }
        if (!Rohrleitungen[0]) {
            AnfRohrleitungen[0] = 0;
        }
        if (!Rohrleitungen[1]) {
            AnfRohrleitungen[1] = 0;
        }
        if (AnfRohrleitungen[0] == 1 && !Rohrleitungen[3]) {
            AnfRohrleitungen[0] = 2;
            StatusRohrleitungen = 2;
            NichtErfuellt();
        }
        if (AnfRohrleitungen[1] == 1 && !Rohrleitungen[4]) {
            AnfRohrleitungen[1] = 2;
            StatusRohrleitungen = 2;
            NichtErfuellt();
        }
    }

    // Ventilation systems.
    AnfLueftung[0] = AnfLueftung[1] = AnfLueftung[2] = 0;
    if (AnfLueftung[3] == 1) {
        AnfLueftungAktiv = 1;
        if (MitWaermerueckgewinnung && !LueftungBedingungen2[0]) {
            AnfLueftung[3] = 2;
            NichtErfuellt();
        }
    }
    if (AnfLueftung[4] == 1) {
        AnfLueftungAktiv = 1;
        if (!LueftungBedingungen2[1]) {
            AnfLueftung[4] = 2;
            NichtErfuellt();
        }
    }
    if (AnfLueftung[5] == 1) {
        AnfLueftungAktiv = 1;
        if (MitWaermerueckgewinnung && !LueftungBedingungen2[2]) {
            AnfLueftung[5] = 2;
            NichtErfuellt();
        }
    }

    if (StatusSommerschutz == 2) {
        NichtErfuellt();
    }
    // A required summer proof not yet made leaves the proof open: it cannot stand as met, and
    // nothing of the additional requirements has failed by it.
    if (StatusSommerschutz == StatusSommerschutzOffen) {
        NachweisErfuellt = 0;
    }
}

void TProjekt::ZusatzInfosSetzen() {
    HinweisBestand = 0;
    HinweisHeizung = 0;
    HinweisBrenner = 0;
    HinweisKessel = 0;
    HinweisAktiv = 0;
    if (Baumassnahme == 1 && Innentemperatur != 2) {
        HinweisBestand = 1;
        HinweisAktiv = 1;
    }
    if (HinweisBestand) {
        HinweisHeizung = NachruestungHeizung;
        HinweisBrenner = NachruestungBrenner;
        HinweisKessel = NachruestungKessel;
    }
}

void TProjekt::ErhoehteAnforderungenBerechnen() {}
