// Inputs whose absence leaves the balance too favourable: a ground facade without its
// perimeter P, a placed window of a type whose U_w takes the glazing edge (U_w method 1)
// without its edge length l_g. The balance runs all the same, but its figures and every
// verdict drawn from them are only provisional until the values are entered.
#pragma once

#include <vector>

class TPFenster;
class TProjekt;
class TRFenster;

// True when the window type's U_w takes the surcharge l_g · Psi / A of the glazing edge.
bool GlasrandZaehlt(const TRFenster& typ);

// True when the placed window's type counts the glazing edge, the window has an area and its
// l_g is missing: Delta U then adds nothing and U_w is too favourable.
bool GlasumfangFehlt(const TPFenster& f);

// Every placed window of the variant that lacks its l_g, in the order of the window list.
std::vector<const TPFenster*> FensterOhneGlasumfang(const TProjekt& v);

// True when the variant's results are provisional: a perimeter P or a glazing edge length
// l_g is missing.
bool ErgebnisVorlaeufig(const TProjekt& v);
