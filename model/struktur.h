// The structural check of a variant as it comes from a file: everything the editing
// operations rely on when they follow references by number.
#pragma once

#include "model/dateifehler.h"

class TProjekt;

// True when the variant is sound: type numbers and element numbers are unique and below their
// counters, every placed element's type is found and the usage lists name exactly the placed
// elements of their type, facades are numbered by position and hold every placed element
// exactly once (the element carrying that facade's number), hosts exist, hold their inner
// elements and form no cycle, lists of inner elements hold each element once, and the rooms
// of both summer sets are numbered by position and hold every summer window of their set
// once. Otherwise false and *fehler (when given) says what did not fit together.
bool VarianteStrukturPruefen(const TProjekt& v, TDateiFehler* fehler = nullptr);
