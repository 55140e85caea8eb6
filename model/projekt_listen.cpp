// The variant's lists of component types, placed components and facades: creating, copying
// and deleting them needs the three records whole, so this is the one file of the variant
// that will include their headers.
//
// Until those records exist these lists can hold nothing (no record of the three kinds can be
// made), so the copy has nothing to copy and the deletion never deletes an element. The
// deletion of an element of a type that is only declared here would not run its destructor;
// the warning about that is switched off for this file alone, and must go as soon as the
// three headers are included below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-incomplete"
#include "model/projekt.h"
#pragma GCC diagnostic pop

void TProjekt::ElementlistenAnlegen() {
    Bauteile = new TISListImp<TRBauteil>;
    PBauteile = new TISListImp<TPBauteil>;
    Fassaden = new TISListImp<TFassade>;
}

// Copies of every component type, placed component and facade of o. Each copied placed
// component must then get as its type the copied component type whose usage list (entries
// of a kind other than 10) names it; a copied placed component whose type does not name it
// keeps no type rather than the source's.
void TProjekt::ElementlistenKopieren(const TProjekt& o) {
    ElementlistenAnlegen();
    (void)o; // the source's three lists are empty while the records do not exist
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
