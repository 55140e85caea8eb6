#include "main/documents/dokumente.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/report/datenwindow.h"

void NachweisTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Deckblatt, &DeckblattZeichnen);
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, &NachweisEnEVSeiten);
}
