// The sample's multi-layer outer wall, for tests that spoil one input of it.
#pragma once

#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/projekt.h"

// The type of the first placed component whose only section has at least three layers; null
// when the variant has none.
inline TRBauteil* MehrschichtigerWandtyp(TProjekt& v) {
    for (TPBauteil* b : *v.PBauteile) {
        TRBauteil* t = b->Typ;
        if (t && t->Flaechenanteile.GetItemsInContainer() == 1 &&
            t->Flaechenanteile[0]->OhneSchichten == 0 &&
            t->Flaechenanteile[0]->Schichten->GetItemsInContainer() >= 3) {
            return t;
        }
    }
    return nullptr;
}
