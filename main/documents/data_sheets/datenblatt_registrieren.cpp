/*
 * Registers DatenblattSeiten as the page driver of the data-sheet documents.
 */
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/dokumente.h"

void DatenblattTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::Datenblaetter, &DatenblattSeiten);
}
