// How every list and every page names a placed window, a placed component or a facade, so that
// two of one name can be told apart: the object's own name, its short name, its facade, a
// number when another one of that name sits on the same facade, and its area.
#pragma once

#include <string>

class TFassade;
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
