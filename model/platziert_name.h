// How every list and every page names a placed window, a placed component or a facade, so that
// two of one name can be told apart: the object's own name, its short name, its facade, a
// number when another one of that name sits on the same facade, and its area.
#pragma once

#include <string>

class TFassade;
class TSWFenster;
class TSWRaum;
template <class T> class TISListImp;
class TPBauteil;
class TPFenster;
class TProjekt;

// 1-based count of the object among the objects of its kind and name on its facade, in the
// order the envelope tree shows them; 0 when it is the only one of that name there.
int PlatziertNummer(const TProjekt& v, const TPFenster& f);
int PlatziertNummer(const TProjekt& v, const TPBauteil& b);
// The same among the facades of the variant.
int PlatziertNummer(const TProjekt& v, const TFassade& f);

// The name with its number, for tables that show the facade and the area in columns of their
// own: "Kunststofffenster 3-fach WSG (Nr. 2)". Windows-1252.
std::string PlatziertName(const TProjekt& v, const TPFenster& f);
std::string PlatziertName(const TProjekt& v, const TPBauteil& b);

// The whole name for a one-line list entry or a sentence:
// "Kunststofffenster 3-fach WSG (F2, Süd, Nr. 2, 2,25 m²)"; a facade "Süd (Nr. 2, 48,10 m²)".
// Windows-1252.
std::string PlatziertBezeichnung(const TProjekt& v, const TPFenster& f);
std::string PlatziertBezeichnung(const TProjekt& v, const TPBauteil& b);
std::string PlatziertBezeichnung(const TProjekt& v, const TFassade& f);

// What the area take-off of a placed element says about the areas deducted from the area it
// is given (Windows-1252): the elements placed into it, whose net areas are taken off, or that
// nothing is; for a component also the windows of its facade placed directly under the
// facade, which are taken off no component. Empty for a window without elements in it.
std::string AbzugHinweis(const TProjekt& v, const TPBauteil& b);
std::string AbzugHinweis(const TProjekt& v, const TPFenster& f);

// A window of a summer room in the room's tree, told apart from the room's other windows of
// its name as a placed window is: "Holzfenster 3-fach WSG (Nr. 2, 2,25 m²)", numbered in the
// room's order; the name alone when no other window of the room has it. fenster: the set the
// room's entries refer to. Windows-1252.
std::string SWFensterBezeichnung(const TSWRaum& raum, const TISListImp<TSWFenster>& fenster,
                                 const TSWFenster& f);
