// The requirements of a changed component of an existing building, as the component-change
// wizard edits them: the 27 measure bytes of a component type travel in the wizard's record
// (bytes 0 to 25 in place, byte 26 at 37, TuerenErneuert) and come back only when the wizard
// was accepted. The record is zodudovu's.
#pragma once

#include "wizards/bauteil_wizard_daten.h"

class TRBauteil;
class TWindow;

// The record from the type: bytes 0 to 25 and 37 from the measure bytes, all else 0.
void AnforderungAusTyp(const TRBauteil& typ, TBauteilAnforderungDaten& daten);
// Bytes 0 to 25 and 37 back into the type.
void AnforderungInTyp(const TBauteilAnforderungDaten& daten, TRBauteil& typ);

// Runs the component-change wizard on the page given (0 external wall, 1 roof and top
// ceilings, 2 flat roof, 3 against unheated rooms or the ground, 5 external door) through the
// program's services; true when the user accepted it. Without an installed wizard nothing
// happens and the result is false.
bool BauteilAenderungStarten(TBauteilAnforderungDaten& daten, int seite, TWindow* eltern);
