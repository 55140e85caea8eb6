// Which rules apply to a variant, decided from its settings alone: the proof case, the method
// of proof, the kind of certificate, the balance method in force, the duty of the summer heat
// protection proof and the minimum joint class of the windows.
#include "model/bauteil.h"
#include "model/projekt.h"

namespace {

bool IstKlein(const TProjektDaten& p) {
    return p.V_e <= 100 && p.KleinesGebaeude;
}
bool IstNiedrig(const TProjektDaten& p) {
    return p.Innentemperatur == 1;
}
bool IstSonderbeheizt(const TProjektDaten& p) {
    return p.Heizungsart >= 1 && p.Heizungsart <= 4;
}
bool IstBauteilaenderung(const TProjektDaten& p) {
    return p.Baumassnahme == 1 && p.ArtBestandsmassnahme == 0;
}

} // namespace

int TProjekt::WelcherNachweisEnEV() const {
    const bool klein = IstKlein(*this);
    const bool niedrig = IstNiedrig(*this);
    const bool sonderbeheizt = IstSonderbeheizt(*this);

    if (Innentemperatur == 2) {
        return 14;
    }
    if (Baumassnahme == 0) {
        if (klein) {
            return niedrig ? 9 : 8;
        }
        if (sonderbeheizt && !niedrig) {
            return 4;
        }
        return niedrig ? 1 : 0;
    }
    if (Baumassnahme == 1 && ArtBestandsmassnahme == 1) {
        if (!ErweiterungMin30) {
            return 12;
        }
        if (sonderbeheizt && !niedrig) {
            return 5;
        }
        if (niedrig) {
            return klein ? 11 : 3;
        }
        return klein ? 10 : 2;
    }
    if (Baumassnahme == 1 && ArtBestandsmassnahme == 0) {
        if (niedrig) {
            return BestandNachAV ? 7 : 13;
        }
        return BestandNachAV ? 6 : 12;
    }
    return -1;
}

int TProjekt::WelchesVerfahren() const {
    const int fall = WelcherNachweisEnEV();
    if (fall >= 0 && fall <= 7) {
        return 0;
    }
    if (fall >= 8 && fall <= 13) {
        return 1;
    }
    if (fall == 14) {
        return 2;
    }
    return -1;
}

int TProjekt::WelcherEnergiebedarfsausweis() const {
    switch (WelcherNachweisEnEV()) {
    case 1:
    case 3:
    case 7:
        return 4;
    case 4:
    case 5:
        return Q_P_Ausweisen ? 3 : 1;
    case 0:
    case 2:
    case 6:
        return 3;
    case 8:
    case 9:
    case 10:
    case 11:
        return 2;
    case 12:
        return WesentlicheAenderung ? 5 : 0;
    case 13:
    case 14:
        return 0;
    default:
        return -1;
    }
}

int TProjekt::CanStartEnEV() const {
    const int verfahren = WelchesVerfahren();
    if (verfahren == 2) {
        return 0;
    }
    if (PBauteile->IsEmpty() && PFenster->IsEmpty()) {
        return 1;
    }
    if (verfahren != 0) {
        return 0;
    }
    if (A_Bauteile + A_Fenster < 0.01) {
        return 2;
    }
    if (V_e < 0.01) {
        return 3;
    }
    return 0;
}

void TProjekt::IstVereinfachtesVerfahrenMoeglich() {
    VereinfachtesVerfahrenZulaessig = 0;
    VereinfachtesVerfahren = 0;
    Verfahrensindex = 0;
    Jahresspalte = 12;
    const bool ausgeschlossen = (IstBauteilaenderung(*this) && !BestandNachAV) || Nutzung != 0 ||
                                !NormaleInnentemperatur || f_Fenster > 0.3;
    if (ausgeschlossen) {
        return;
    }
    VereinfachtesVerfahrenZulaessig = 1;
    if (VereinfachtesVerfahrenGewuenscht) {
        VereinfachtesVerfahren = 1;
        Verfahrensindex = 1;
        Jahresspalte = 13;
    }
}

bool TProjekt::IstSommerlicherWaermeschutzZuPruefen() {
    SommerschutzPflicht = 0;
    if (IstBauteilaenderung(*this) || !NormaleInnentemperatur || KleinesGebaeude ||
        f_Fenster <= 0.3) {
        return false;
    }
    SommerschutzPflicht = 1;
    return true;
}

bool TProjekt::FeuchteBerechnen() const {
    if (!Bauteile) {
        return true;
    }
    for (const TRBauteil* b : *Bauteile) {
        if (b->FeuchteErfuellt == 0) {
            return false;
        }
    }
    return true;
}

void TProjekt::MinFugenklasseBerechnen() {
    MinFugenklasse = 2;
    if (!BisZweiVollgeschosse || Lueftungsanlage != 0) {
        MinFugenklasse = 3;
    }
}
