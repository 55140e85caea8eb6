// The variant's lists of component types, placed components and facades: creating, copying
// and deleting them needs the three records whole, so this is the one file of the variant
// that includes their headers.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/projekt.h"

void TProjekt::ElementlistenAnlegen() {
    Bauteile = new TISListImp<TRBauteil>;
    PBauteile = new TISListImp<TPBauteil>;
    Fassaden = new TISListImp<TFassade>;
}

// Copies of every component type, placed component and facade of o. Each copied placed
// component gets as its type the copied component type whose usage list (entries of a kind
// other than 10) names it; a copied placed component whose type does not name it keeps no
// type rather than the source's.
void TProjekt::ElementlistenKopieren(const TProjekt& o) {
    ElementlistenAnlegen();
    for (const TRBauteil* b : *o.Bauteile) {
        Bauteile->Add(new TRBauteil(*b));
    }
    for (const TPBauteil* p : *o.PBauteile) {
        auto* kopie = new TPBauteil(*p);
        kopie->Typ = nullptr;
        PBauteile->Add(kopie);
    }
    for (TRBauteil* b : *Bauteile) {
        for (const TTypNummer& v : b->Verwendungen) {
            if (v.Typ == TTypNummer::Fenster) {
                continue;
            }
            TPBauteil* p = PBauteile->FirstThat(
                [&v](const TPBauteil& x) { return x.Nummer == v.Nummer && x.Typ == nullptr; });
            if (p) {
                p->Typ = b;
            }
        }
    }
    PBauteile->Sortieren();
    for (const TFassade* f : *o.Fassaden) {
        Fassaden->Add(new TFassade(*f));
    }
}

void TProjekt::ElementlistenLoeschen() {
    // Placed components before their types and the facades that list them.
    delete PBauteile;
    delete Bauteile;
    delete Fassaden;
    PBauteile = nullptr;
    Bauteile = nullptr;
    Fassaden = nullptr;
}
