// Which rules apply to a variant, decided from its settings alone: the proof case, the method
// of proof, the kind of certificate, the balance method in force, the duty of the summer heat
// protection proof and the minimum joint class of the windows.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <cstring>
#include <string>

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

int TProjekt::UnzulaessigeEingabe(std::string* name, std::string* baustoff,
                                  std::string* grund) const {
    auto text = [](const char* feld, std::size_t groesse) {
        return std::string(feld, strnlen(feld, groesse));
    };
    auto melden = [&](int code, std::string n, std::string b, const std::string& g) {
        if (name) {
            *name = std::move(n);
        }
        if (baustoff) {
            *baustoff = std::move(b);
        }
        if (grund) {
            *grund = g;
        }
        return code;
    };
    auto flaeche = [&](const std::string& n) {
        return melden(4, n, {},
                      Utf8NachAnsi("Fläche von „") + n + Utf8NachAnsi("“ kleiner als 0 m²"));
    };
    // Dimension lines may subtract openings, but no element may come out below 0: its loss
    // would be a gain.
    for (const TPBauteil* b : *PBauteile) {
        if (b->A < 0 || b->A_Brutto < 0) {
            return flaeche(text(b->Name, sizeof b->Name));
        }
    }
    for (const TPFenster* f : *PFenster) {
        if (f->A < 0) {
            return flaeche(text(f->Name, sizeof f->Name));
        }
    }
    // The area of a glazed facade counts in the envelope (it is taken off the sum); other
    // facades only group their elements.
    for (const TFassade* f : *Fassaden) {
        if (f->IstFassade && f->VerglasteFassade && f->A < 0) {
            return flaeche(text(f->Name, sizeof f->Name));
        }
    }
    // The U-value of a component type in use must come from its inputs.
    for (const TPBauteil* b : *PBauteile) {
        const TRBauteil* t = b->Typ;
        if (!t) {
            continue;
        }
        const TUWertHindernis h = UWertHindernisSuchen(*t);
        if (h.Code != 0) {
            return melden(h.Code, text(t->Name, sizeof t->Name), h.Baustoff, h.Text);
        }
    }
    // So must the U_w of a window type in use.
    for (const TPFenster* f : *PFenster) {
        const TRFenster* t = f->Typ;
        if (!t) {
            continue;
        }
        if (const std::string g = Fenster_U_wHindernis(*t); !g.empty()) {
            return melden(8, text(t->Name, sizeof t->Name), {}, g);
        }
    }
    // The heated volume as a number the balance can take (its own message says when it is
    // missing or below 0).
    if (!VolumenMoeglich(V_e)) {
        return melden(9, {}, {}, VolumenHindernis(V_e));
    }
    return 0;
}

int TProjekt::CanStartEnEV() const {
    const int verfahren = WelchesVerfahren();
    if (verfahren == 2) {
        return 0;
    }
    if (PBauteile->IsEmpty() && PFenster->IsEmpty()) {
        return 1;
    }
    if (const int grund = UnzulaessigeEingabe(); grund != 0) {
        return grund;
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
