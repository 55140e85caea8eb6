/*
 * Collects one line of text for each broken reference in a variant and returns them, empty when
 * all hold. First, each placed component and window must have a type, and that type must be in the
 * variant's own list. Next, every type's usage entries must carry that type's kind, and a registry
 * rebuilt from the types must equal the stored one. Last, every facade entry must name a placed
 * element. Each stage reports its faults and goes on, so one bad element can produce several
 * lines.
 */
#include "upgrade/verweise.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"

#include <string>

namespace {

std::string Nr(int n) {
    return std::to_string(n);
}

} // namespace

std::vector<std::string> VerweisePruefen(const TProjekt& v) {
    std::vector<std::string> f;
    // A placed component without a type is reported once and not looked up; a type missing from
    // this variant's component list counts as pointing out of the variant.
    for (const TPBauteil* p : *v.PBauteile) {
        if (!p->Typ) {
            f.push_back("Bauteil " + Nr(p->Nummer) + " ohne Typ");
        } else if (v.Bauteile->IndexOf(p->Typ) < 0) {
            f.push_back("Bauteil " + Nr(p->Nummer) + " zeigt aus der Variante");
        }
    }
    for (const TPFenster* p : *v.PFenster) {
        if (!p->Typ) {
            f.push_back("Fenster " + Nr(p->Nummer) + " ohne Typ");
        } else if (v.Fenster->IndexOf(p->Typ) < 0) {
            f.push_back("Fenster " + Nr(p->Nummer) + " zeigt aus der Variante");
        }
    }

    // Rebuilt from the component types first and the window types after, then compared with the
    // stored registry through its == operator. Any difference gives a single line that names no
    // entry.
    TSListImp<TTypNummer> erwartet;
    for (const TRBauteil* b : *v.Bauteile) {
        erwartet.Add(TTypNummer(b->Bauteilart, b->TypNummer));
        for (const TTypNummer& e : b->Verwendungen) {
            if (e.Typ != b->Bauteilart) {
                f.push_back("Verwendung " + Nr(e.Nummer) + " von Bauteiltyp " + Nr(b->TypNummer) +
                            " mit Art " + Nr(e.Typ));
            }
        }
    }
    for (const TRFenster* t : *v.Fenster) {
        erwartet.Add(TTypNummer(TTypNummer::Fenster, t->TypNummer));
        for (const TTypNummer& e : t->Verwendungen) {
            if (e.Typ != TTypNummer::Fenster) {
                f.push_back("Verwendung " + Nr(e.Nummer) + " von Fenstertyp " + Nr(t->TypNummer) +
                            " mit Art " + Nr(e.Typ));
            }
        }
    }
    if (!(erwartet == *v.TypNummern)) {
        f.push_back("Typregister weicht von den Typen ab");
    }

    for (const TFassade* fa : *v.Fassaden) {
        for (const TTypNummer& e : fa->Elemente) {
            // Window entries are found by number alone. Other entries need a placed component with
            // the same number whose type has the entry's kind, so a placed component without a
            // type never satisfies an entry.
            const bool da =
                e.Typ == TTypNummer::Fenster
                    ? v.PFensterSuchen(e.Nummer) != nullptr
                    : v.PBauteile->FirstThat([&e](const TPBauteil& p) {
                          return p.Nummer == e.Nummer && p.Typ && p.Typ->Bauteilart == e.Typ;
                      }) != nullptr;
            if (!da) {
                f.push_back("Fassade " + Nr(fa->Nummer) + " nennt fehlendes Element " + Nr(e.Typ) +
                            "/" + Nr(e.Nummer));
            }
        }
    }
    return f;
}
