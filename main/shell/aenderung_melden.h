// The project-changed notice and the registry of open windows. After every change of the
// project the code that made it calls ProjektAenderungMelden, which posts the message 0x5FE to
// every open window that shows project data, in one fixed order. Windows that show one record
// (a data sheet of a component, the editor of a window type, ...) enter their list with what
// they show, so that a second request for the same record finds the open window with the
// list predicates below and raises it instead of opening another.
#pragma once

#include "main/shell/shell_zustand.h"
#include "model/schluessel.h"
#include "platform/kern/wintypes.h"

#include <cstdint>

class TRBauteil;
class TPBauteil;
class TRFenster;
class TPFenster;

// A section of a component type as the temperature and Glaser windows show it: the type's
// number (-1 for a catalogue type), its catalogue key and the section's position number.
struct TAbschnittSchluessel {
    int16_t Typnummer = -1;
    TBauteilSchluessel Schluessel;
    int16_t Bereich = -1;
};

// What a window of the lists shows; fields that do not apply stay empty.
struct TFensterInhalt {
    TRBauteil* bauteil = nullptr;
    TPBauteil* pbauteil = nullptr;
    TRFenster* fenster = nullptr;
    TPFenster* pfenster = nullptr;
    TAbschnittSchluessel abschnitt;
};

// A window enters a list (and says what it shows); it leaves every list and every field of
// the shell state that names it with FensterAustragen, which its destructor calls.
void FensterEintragen(TFensterListe& liste, TWindow* f, const TFensterInhalt& inhalt = {});
void FensterInhaltSetzen(TWindow* f, const TFensterInhalt& inhalt);
void FensterAustragen(TWindow* f);
// What the window said it shows; null for a window that never entered a list.
const TFensterInhalt* FensterInhalt(const TWindow* f);

// The list predicates: (list element, searched object).
bool BTWindowListCondFunc1(TWindow* f, void* bauteil);
bool FensterWindowListCondFunc1(TWindow* f, void* fenster);
bool BTDatenWindowListCondFunc1(TWindow* f, void* pbauteil);
bool FensterDatenWindowListCondFunc1(TWindow* f, void* pfenster);
bool BTDatenWindowListCondFunc2(TWindow* f, void* bauteil);
bool FensterDatenWindowListCondFunc2(TWindow* f, void* fenster);
bool PeriodenDatenWindowListCondFunc1(TWindow* f, void* bauteil);
bool VergleichDatenWindowListCondFunc1(TWindow* f, void* bauteil);
bool TempWindowListCondFunc1(TWindow* f, void* abschnitt);
bool GlaserWindowListCondFunc1(TWindow* f, void* abschnitt);
// The first window of the list that the predicate accepts, or null.
TWindow* FensterSuchen(const TFensterListe& liste, bool (*bedingung)(TWindow*, void*), void* arg);

// Posts the project-changed message (0x5FE with wParam, lParam) to every open window in the
// fixed order; the periodic heat storage of the periodic sheets' types and the mass take-off
// are brought up to date on the way. Returns the result of the last post (1 posted).
int ProjektAenderungMelden(int wParam, int lParam);
