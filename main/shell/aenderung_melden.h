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
#include <vector>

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
    TAbschnittSchluessel abschnitt{};
};

// The one registry of the program's windows. A window enters a list, or the field of the
// shell state of a window that is open once (and says what it shows); it leaves every list and
// every field that names it with FensterAustragen, which its destructor calls. The change
// notice below reaches every window entered here.
void FensterEintragen(TFensterListe& liste, TWindow* f, const TFensterInhalt& inhalt = {});
void FensterEintragen(TWindow*& feld, TWindow* f, const TFensterInhalt& inhalt = {});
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

// Closes a window of the registry without asking and takes it out at once; the object goes
// once the current message has been handled.
void FensterSchliessen(TWindow* f);
// Every window that shows pages or diagrams of the project: the proofs, the single report
// windows (comparisons of two components too), the data sheets of catalogue records and the
// lists of data-sheet, periodic, comparison, temperature and Glaser windows. The editors, the
// summer room lists and the catalogue browsers are not among them.
std::vector<TWindow*> Ausgabefenster();
// Closes all of them without asking.
void AusgabefensterAlleSchliessen();

// Posts the project-changed message (0x5FE with wParam, lParam) to every open window in the
// fixed order; the periodic heat storage of the periodic sheets' types and the mass take-off
// are brought up to date on the way. Returns the result of the last post (1 posted).
int ProjektAenderungMelden(int wParam, int lParam);
