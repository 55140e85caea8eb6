#include "main/documents/data_sheets/massen.h"
#include "main/documents/dokumente.h"

void MassenTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, &MassenermittlungSeiten);
    SeitentreiberSetzen(TSeitentreiber::Perioden, &HeindlSeiten);
}
