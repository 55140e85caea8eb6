#include "main/documents/certificates/energieausweis.h"
#include "main/documents/dokumente.h"
#include "main/report/datenwindow.h"

void AusweisTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Energieausweis, &EnergiebedarfsausweisSeiten);
}
