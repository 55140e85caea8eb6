// What the steps between the variant formats "4.00" to "EN_1.00" do alike: placed elements
// linked through the usage lists of the types, and references (kind, number) recoded when a
// step changes the kinds.
#pragma once

#include "model/schluessel.h"
#include "platform/kern/container.h"

#include <cstdint>

// The usage lists win over the type numbers: every placed element that a usage entry of a
// type names (an entry for which `gilt(kind)` holds) takes that type; `suchen(number)` finds
// the placed element, null when there is none. Placed elements no entry names keep their type.
template <class Typen, class Gilt, class Suchen>
void TypenAusVerwendungen(Typen& typen, Gilt gilt, Suchen suchen) {
    for (auto* t : typen) {
        for (const TTypNummer& v : t->Verwendungen) {
            if (!gilt(v.Typ)) {
                continue;
            }
            if (auto* p = suchen(v.Nummer)) {
                p->Typ = t;
            }
        }
    }
}

// The references of a variant V (lists PBauteile and Bauteile) for a step that gives windows
// and components new kinds: a window reference takes the new window kind, a component
// reference the kind of the type of the placed component it names (or, in the registry, of
// the type of its number). A number that names nothing with a type keeps its kind: nothing
// missing is ever followed.
template <class V> class TVerweiseNeu {
public:
    TVerweiseNeu(const V& v, std::int16_t fensterAlt, std::int16_t fensterNeu)
        : v_(v), fensterAlt_(fensterAlt), fensterNeu_(fensterNeu) {}

    // A reference to a placed element.
    std::int16_t Art(const TTypNummer& t) const {
        if (t.Typ == fensterAlt_) {
            return fensterNeu_;
        }
        const auto* p =
            v_.PBauteile.FirstThat([&t](const auto& x) { return x.Nummer == t.Nummer; });
        return p && p->Typ ? p->Typ->Bauteilart : t.Typ;
    }

    // A registry entry (kind, type number).
    std::int16_t TypArt(const TTypNummer& t) const {
        if (t.Typ == fensterAlt_) {
            return fensterNeu_;
        }
        const auto* b =
            v_.Bauteile.FirstThat([&t](const auto& x) { return x.TypNummer == t.Nummer; });
        return b ? b->Bauteilart : t.Typ;
    }

    void Eintraege(TSListImp<TTypNummer>& liste) const {
        TSListImp<TTypNummer> neu;
        for (const TTypNummer& t : liste) {
            neu.Add(TTypNummer(Art(t), t.Nummer));
        }
        liste = neu;
    }

    // The host of a placed element, when it has one.
    template <class P> void Traeger(P& p) const {
        if (p.Traeger.Nummer > 0) {
            p.Traeger.Typ = Art(p.Traeger);
        }
    }

private:
    const V& v_;
    std::int16_t fensterAlt_;
    std::int16_t fensterNeu_;
};
