// The project editor's volume command (the take-off dialog over the variant's volume lines,
// then V_e and the recalculation) and its heating-system command (the Beiblatt 1 plant chosen
// in the heating-system wizard taken into the plant settings); and the take-off dialog as the
// area service of the component and window editors.
#pragma once

#include "platform/kern/wintypes.h"
#include "wizards/heizung_daten.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TWindow;
class TProjekt;
class TProjekteinstellungenUmgebung;
class TNeuberechnungSchritte;

// The record exchanged byte for byte with the heating-system wizard is the wizard's own.
using THeizungsanlageDaten = TAnlageWizardDaten;

// The heating-system wizard's start function as the shell reaches it: record, help file,
// parent window; true when the user accepted a plant. Installed where the wizard is linked;
// returns the one installed before.
using TAnlagenStart = std::function<bool(void* daten, const char* hilfeDatei, HWND eltern)>;
TAnlagenStart AnlagenStartSetzen(TAnlagenStart start);
// The one call of the wizard: false when none is installed.
bool AnlagenAssistentStarten(THeizungsanlageDaten& daten, const char* hilfeDatei, HWND eltern);

// The record of the wizard filled from the variant's results.
THeizungsanlageDaten HeizungsanlageDatenFuellen(const TProjekt& v);

// Command 5006 on the variant: true when the dialog ended with OK (V_e is then the sum of the
// lines and the variant recomputed). The dialog's parent is eltern.
bool VolumenBearbeiten(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                       TNeuberechnungSchritte& schritte);
// Command 6102: true when a plant was taken over.
bool HeizungsanlageAuswaehlen(TProjekt& v, TWindow* eltern, TProjekteinstellungenUmgebung& umgebung,
                              TNeuberechnungSchritte& schritte);

// The take-off dialog as the area-lines service of the component and window editors.
void AufmassDiensteEinrichten();
