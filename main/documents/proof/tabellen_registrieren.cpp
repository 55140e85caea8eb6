/*
 * Binds four page-driver kinds to the table page functions, so each call replaces whatever driver
 * that kind held before.
 */
#include "main/documents/dokumente.h"
#include "main/documents/proof/tabellen.h"

void TabellenTreiberRegistrieren() {
    // The returned previous driver is dropped here.
    SeitentreiberSetzen(TSeitentreiber::Huellflaechen, &HuellflaechenSeiten);
    SeitentreiberSetzen(TSeitentreiber::BauteilUebersicht, &BauteilTabellenSeiten);
    SeitentreiberSetzen(TSeitentreiber::VolumenFlaechen, &VolumenFlaechenSeiten);
    SeitentreiberSetzen(TSeitentreiber::Flaechenberechnung, &FlaechenberechnungSeiten);
}
