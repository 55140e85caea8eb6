/*
 * Registers the temperature-profile and Glaser comparison page functions as the page drivers for
 * their keys.
 */
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/dokumente.h"
#include "main/report/datenwindow.h"

// Must run before a comparison window opens, else its drivers count as missing.
void VergleichTreiberRegistrieren() {
    SeitentreiberSetzen(TSeitentreiber::TemperaturVergleich, &TemperaturVergleichSeiten);
    SeitentreiberSetzen(TSeitentreiber::GlaserVergleich, &GlaserVergleichSeiten);
}
