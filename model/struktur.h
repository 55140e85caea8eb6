// The structural check of a variant as it comes from a file: everything the editing
// operations rely on when they follow references by number.
#pragma once

#include "model/dateifehler.h"
#include "platform/kern/wintypes.h"

#include <string>
#include <vector>

class TProjekt;
class TRBauteil;

// What is wrong with the stored values of a component type, its sections and layers, as the hint
// of a file error: a section of more than kMaxSchichten layers, a layer that holds no material
// (no name, thickness, conductivity or density: bytes of other records read in its place), or a
// value that is not a finite, normal number of its range (model/wertebereiche.h). Null when every
// value is possible. Project
// files and catalogue files
// refuse such a type alike.
const char* BauteiltypSchichtwertFalsch(const TRBauteil& typ, TWertFund* fund = nullptr);

// True when the variant is sound: type numbers and element numbers are unique and below their
// counters, every stored input quantity of every record is a finite, normal number of its range
// (model/wertebereiche.h; the error names the record and the quantity), every placed element's type
// is found and the usage lists name exactly the placed elements of their type, facades are numbered
// by position and hold every placed element exactly once (the element carrying that facade's
// number), hosts exist, hold their inner elements and form no cycle, lists of inner elements hold
// each element once, and the rooms of both summer sets are numbered by position and hold a summer
// window of their set at most once (a summer window in no room is allowed). Otherwise false and
// *fehler (when given) says what did not fit together.
bool VarianteStrukturPruefen(const TProjekt& v, TDateiFehler* fehler = nullptr);

// The part of VarianteStrukturPruefen that concerns the stored input quantities: true when every
// one of every record is a finite, normal number of its range, else false and *fehler names the
// record and the quantity. The writers run it before they write, so that no file is written
// that the reader would refuse or change.
bool VarianteWertePruefen(const TProjekt& v, TDateiFehler* fehler = nullptr);

// Puts right, in a variant just read, what the program can repair without guessing, before
// the structural check runs:
// - a stored input value that is a finite number within ±ReparaturGrenze but outside its
//   quantity's range (model/wertebereiche.h) is set to the nearer end of the range; the
//   material values of layers are not repaired but refused, but for a conductivity below its
//   range, which is raised to it (LambdaBegrenzen);
// - a numbering counter at or below a number in use is raised to the highest number in use + 1;
// - a type's usage list that does not name exactly the placed elements of that type is built
//   again from them;
// - a placed element that no facade lists is entered into the facade it names, or, when it
//   names none, into its host's facade, or else into the first facade whose kind fits the
//   element (ground, unheated space, party wall, outside air), else the first facade.
// What cannot be repaired so (numbers given twice, hosts in a circle, references to nothing)
// is left for the check to refuse. Each repair adds one line (Windows-1252) to *meldungen.
// True when anything was repaired.
bool VarianteReparieren(TProjekt& v, std::vector<std::string>* meldungen);

// The notice about the repairs of an opened project: one text listing them (Windows-1252).
std::string ReparaturHinweisText(const std::vector<std::string>& reparaturen);
// Shows that notice through the message box interface; nothing when the list is empty.
void ReparaturHinweisZeigen(HWND owner, const std::vector<std::string>& reparaturen);
