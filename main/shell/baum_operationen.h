// Steps that the operations of the project dialog's two trees share: the recomputation of a
// facade, the end of every change, and closing the windows that show records about to be
// deleted, so that no window keeps pointing at a record that is gone.
#pragma once

#include "model/schluessel.h"

#include <functional>
#include <vector>

class TProjekt;
class TFassade;
class TRBauteil;
class TRFenster;
class TProjektDialog;
class TMDIClient;
class TWindow;

// The facade's areas and EnEV quantities from the variant's placed elements and settings.
void FassadeNeuBerechnen(TProjekt& v, TFassade* f);

// The project is marked modified, the status bar says "Geändert", and every open window is
// told with parameter 2.
void AenderungAbschliessen();

// Closes the proof and the moisture-proof report windows.
void NachweisfensterSchliessen();

// Windows of a placed element (kind and number as in the facades' lists) and, at any depth,
// of the elements placed into it: their data sheets close, and an editor that shows one of
// them forgets it and shows another of its type.
void ElementFensterSchliessen(TProjekt& v, TTypNummer element);
// The same for everything placed on the facade.
void FassadenFensterSchliessen(TProjekt& v, const TFassade& f);
// Every window of a type: its data sheet, the Glaser and temperature windows of its
// sections, its periodic and comparison sheets, its editor (whose unsaved changes go with
// the type), and the windows of its placed elements.
void TypFensterSchliessen(TProjekt& v, TRBauteil* b);
void TypFensterSchliessen(TProjekt& v, TRFenster* f);

// The envelope-area wizard as the project dialog runs it on a facade; 1 when it ended with
// OK. Until the wizard's binding is installed, it answers 0 (cancelled).
using THuellflaechenWizard = std::function<int(TProjektDialog& dialog, TFassade& f)>;
THuellflaechenWizard HuellflaechenWizardSetzen(THuellflaechenWizard wizard);

// The MDI client the dialog's project window lives in; null without one.
TMDIClient* DialogClient(TProjektDialog& d);

// The modal choices of catalogue types (component build-ups 6005, windows 7767): true when
// the user confirmed, with the chosen keys in order. They come with the catalogue browsers;
// until those install them, the choice counts as cancelled.
struct TKatalogWahl {
    std::function<bool(TWindow* eltern, std::vector<TBauteilSchluessel>& schluessel)> Bauteile;
    std::function<bool(TWindow* eltern, std::vector<TFensterSchluessel>& schluessel)> Fenster;
};
TKatalogWahl& KatalogWahl();
