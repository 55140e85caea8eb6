/*
 * Registers the two summer heat protection page drivers and the KfW CO2 page driver under their
 * driver keys.
 */
#include "main/documents/certificates/sommerschutz.h"
#include "main/documents/dokumente.h"
#include "main/report/datenwindow.h"

void SommerTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Sommerschutz, &SommerschutzSeiten);
    SeitentreiberSetzen(TSeitentreiber::SommerschutzA1, &SommerschutzA1Seiten);
    SeitentreiberSetzen(TSeitentreiber::KfWCO2, &KfWCO2Seiten);
}
