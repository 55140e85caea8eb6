// How viruzo calls the wizards of zodudovu: the envelope-area wizard on a facade (the facade
// and the wizard's record mapped onto each other field by field, the facade's orientation and
// shading taken over by its windows on request), the new-component wizard of the project
// dialog, and the shading and component-change wizards that the editors ask for.
#pragma once

#include "platform/kern/wintypes.h"
#include "wizards/huellflaeche_daten.h"

class TFassade;
class TPFenster;
class TProjekt;

// The facade's fields into the record (FensterUebernehmen is not filled).
void FassadeInSatz(const TFassade& f, THuellflaechenDaten& d);
// The record's fields back into the facade; FlaecheA stays the facade's own.
void SatzInFassade(const THuellflaechenDaten& d, TFassade& f);
// The facade's orientation, inclination and shading into the placed window.
void FassadeAufFensterUebertragen(const TFassade& f, TPFenster& p);
// Every placed window of the facade's item list takes the facade's values; the number of
// windows changed.
int FensterDerFassadeUebernehmen(TProjekt& v, const TFassade& f);

// The envelope-area wizard on the facade of the variant: 1 when it was confirmed and the
// facade changed (the project is then marked modified), 0 when it was cancelled (the facade
// is untouched). The curtain-wall measure is offered for an existing building without
// extension and without the test of the whole building.
int HuellflaecheImWizardBearbeiten(TProjekt* v, TFassade& f, HWND eltern);

// Installs the wizard calls: the project dialog's envelope-area wizard and the editors'
// shading and component-change wizards.
void WizardAufrufeEinrichten();
