#include "main/documents/dokumente.h"

void DokumenteRegistrieren() {
    NachweisTreiberRegistrieren();
    TabellenTreiberRegistrieren();
    DatenblattTreiberRegistrieren();
    MassenTreiberRegistrieren();
    VergleichTreiberRegistrieren();
    AusweisTreiberRegistrieren();
    SommerTreiberRegistrieren();
    AnlagenTreiberRegistrieren();
}
