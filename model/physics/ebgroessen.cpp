#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"

void TEinfachBauteil::SetEBGroessen(const TPBauteil* pb, EBStruct& eb,
                                    const TProjekt* variante) const {
    eb = EBStruct();
    if (!pb || !variante) {
        return;
    }
    const double hT[2] = {pb->H_T[0], pb->H_T[1]};
    const double hTOhneWB[2] = {variante->H_T_ohneWB[0], variante->H_T_ohneWB[1]};
    const double uTyp = pb->Typ ? pb->Typ->U : 0;
    EBGroessenBerechnen(pb->A, hT, uTyp, variante->A_Fenster + variante->A_Bauteile, hTOhneWB, eb);
}
