/*
 * Moves a component type's measure bytes into and out of the wizard record, and starts the
 * component-change wizard through the editor services.
 */
#include "main/editors/bauteil_aenderung.h"

#include "main/editors/editor_dienste.h"
#include "model/bauteil.h"

#include <cstring>

void AnforderungAusTyp(const TRBauteil& typ, TBauteilAnforderungDaten& daten) {
    // Resetting first leaves every field past the copied bytes at its default value.
    daten = TBauteilAnforderungDaten();
    std::memcpy(static_cast<void*>(&daten), typ.Massnahmen, 26);
    daten.TuerenErneuert = typ.Massnahmen[26];
}

void AnforderungInTyp(const TBauteilAnforderungDaten& daten, TRBauteil& typ) {
    std::memcpy(typ.Massnahmen, &daten, 26);
    typ.Massnahmen[26] = daten.TuerenErneuert;
}

bool BauteilAenderungStarten(TBauteilAnforderungDaten& daten, int seite, TWindow* eltern) {
    const auto& dienst = EditorDienste().BauteilAenderung;
    return dienst && dienst(eltern, daten, seite);
}
