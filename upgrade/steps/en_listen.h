// The lists of a variant of the EN formats as the steps carry them on: copies of the element
// records with their own copy constructors, placed elements linked to types of their own
// variant, the type registry, text lines, facades, dimension lines and material sums. Works
// for the old formats' variants (lists as members) and the current one (lists by pointer).
#pragma once

#include "model/bauteil.h"
#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/massen.h"
#include "model/pbauteil.h"
#include "model/schluessel.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace enlisten {

template <class L> L& Liste(L* l) {
    return *l;
}
template <class L> L& Liste(L& l) {
    return l;
}

// A copy of every source record into the target list, in source order; each copy passes
// through f before it is inserted.
template <class LZ, class LQ, class F> void KopienEinfuegen(LZ& ziel, const LQ& quelle, F f) {
    for (const auto* e : quelle) {
        auto kopie = std::make_unique<std::remove_cvref_t<decltype(*e)>>(*e);
        f(*kopie);
        ziel.Add(kopie.release());
    }
}
template <class LZ, class LQ> void KopienEinfuegen(LZ& ziel, const LQ& quelle) {
    KopienEinfuegen(ziel, quelle, [](auto&) {});
}

// Links every placed element to a type: first through the types' usage lists (entries that
// `passt`), then, for one that no usage entry names, by its type number; one that finds
// neither keeps no type. The placed list is sorted again afterwards.
template <class LT, class LP, class Passt> void Verknuepfen(LT& typen, LP& platziert, Passt passt) {
    for (auto* p : platziert) {
        p->Typ = nullptr;
    }
    for (auto* t : typen) {
        for (const TTypNummer& v : t->Verwendungen) {
            if (!passt(v)) {
                continue;
            }
            auto* p = platziert.FirstThat([&v](const auto& x) { return x.Nummer == v.Nummer; });
            if (p) {
                p->Typ = t;
            }
        }
    }
    for (auto* p : platziert) {
        if (!p->Typ) {
            const std::int16_t nummer = p->TypNummer;
            p->Typ = typen.FirstThat([nummer](const auto& t) { return t.TypNummer == nummer; });
        }
    }
    platziert.Sortieren();
}

// Placed components and placed windows of the variant linked to its own types (see
// Verknuepfen).
template <class V> void PlatzierteVerknuepfen(V& v) {
    Verknuepfen(Liste(v.Bauteile), Liste(v.PBauteile),
                [](const TTypNummer& t) { return t.Typ != TTypNummer::Fenster; });
    Verknuepfen(Liste(v.Fenster), Liste(v.PFenster),
                [](const TTypNummer& t) { return t.Typ == TTypNummer::Fenster; });
}

// Empties the element lists of the target, placed elements before their types.
template <class V> void ElementeLeeren(V& v) {
    Liste(v.PFenster).Flush();
    Liste(v.PBauteile).Flush();
    Liste(v.Fenster).Flush();
    Liste(v.Bauteile).Flush();
}

// Component types and placed components copied; the copies' type pointers are cleared, the
// caller links them.
template <class Z, class Q> void BauteileKopieren(Z& ziel, const Q& quelle) {
    KopienEinfuegen(Liste(ziel.Bauteile), Liste(quelle.Bauteile));
    KopienEinfuegen(Liste(ziel.PBauteile), Liste(quelle.PBauteile),
                    [](TPBauteil& p) { p.Typ = nullptr; });
}

// The registry, both text-line lists, facades, dimension lines and material sums, each
// replacing what the target held.
template <class Z, class Q> void UebrigeListenKopieren(Z& ziel, const Q& quelle) {
    Liste(ziel.TypNummern).Flush();
    for (const TTypNummer& t : Liste(quelle.TypNummern)) {
        Liste(ziel.TypNummern).Add(t);
    }
    Liste(ziel.Zusatztexte).Flush();
    KopienEinfuegen(Liste(ziel.Zusatztexte), Liste(quelle.Zusatztexte));
    Liste(ziel.Kommentar).Flush();
    KopienEinfuegen(Liste(ziel.Kommentar), Liste(quelle.Kommentar));
    Liste(ziel.Fassaden).Flush();
    KopienEinfuegen(Liste(ziel.Fassaden), Liste(quelle.Fassaden));
    Liste(ziel.Volumen).Flush();
    KopienEinfuegen(Liste(ziel.Volumen), Liste(quelle.Volumen));
    Liste(ziel.Massensummen).Flush();
    for (const TBaustoffSumme& m : Liste(quelle.Massensummen)) {
        Liste(ziel.Massensummen).Add(m);
    }
}

// Every list of a variant whose window records are those of the target: copies of all
// elements, the placed ones linked to the target's types.
template <class Z, class Q> void AlleListenKopieren(Z& ziel, const Q& quelle) {
    ElementeLeeren(ziel);
    BauteileKopieren(ziel, quelle);
    KopienEinfuegen(Liste(ziel.Fenster), Liste(quelle.Fenster));
    KopienEinfuegen(Liste(ziel.PFenster), Liste(quelle.PFenster), [](auto& p) { p.Typ = nullptr; });
    PlatzierteVerknuepfen(ziel);
    UebrigeListenKopieren(ziel, quelle);
}

} // namespace enlisten
