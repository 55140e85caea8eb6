#include "main/shell/ausweis_assistenten.h"

#include "main/editors/sommer_wizard.h"
#include "wizards/sommer_fenster.h"
#include "wizards/sommer_raum.h"

void SommerWizardsEinrichten() {
    TSommerDienste& d = SommerDienste();
    d.StartRaum = [](TRaumWizardDaten* daten, const char* hilfe, HWND eltern) {
        return StartRaum(daten, hilfe, eltern);
    };
    d.StartRaumA1 = [](TRaumA1WizardDaten* daten, const char* hilfe, HWND eltern) {
        return StartRaumA1(daten, hilfe, eltern);
    };
    d.StartFenster = [](TFensterWizardDaten* daten, const char* hilfe, HWND eltern) {
        return StartFenster(daten, hilfe, eltern);
    };
    d.StartFensterA1 = [](TFensterA1WizardDaten* daten, const char* hilfe, HWND eltern) {
        return StartFensterA1(daten, hilfe, eltern);
    };
}
