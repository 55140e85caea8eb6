// The sample project for the editing tests and a checker of everything the editing
// operations keep consistent in a variant.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/sommer.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bearbeiten {

// The path is built from this header's own source location through `__FILE__`, so it points into
// the source tree rather than the working directory. `lexically_normal` folds the two ".." steps
// without touching the disk: model/tests/.. /.. ends at the tree's root, then
// examples/einfamilienhaus.pbt.
inline std::string Beispielpfad() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

// The sample project read from the repository; null when it cannot be read.
inline std::unique_ptr<TGesamtProjekt> Beispielprojekt(const std::string& ordner) {
    // The project is built on the given folder before opening. Any nonzero result of `Oeffnen`
    // counts as failure, and the half-opened project is freed by the `unique_ptr` when `nullptr`
    // is returned.
    auto g = std::make_unique<TGesamtProjekt>(ordner);
    if (g->Oeffnen(Beispielpfad()) != 0)
        return nullptr;
    return g;
}

// Formats a reference for messages only, e.g. `Typ` 3 and `Nummer` 12 give "(3,12)".
inline std::string Ref(TTypNummer t) {
    return "(" + std::to_string(t.Typ) + "," + std::to_string(t.Nummer) + ")";
}

// Compares each neighbour pair through the elements' `operator<`, dereferencing the stored
// pointers. Equal neighbours pass, and an empty or one-element list counts as sorted.
template <class L> bool Sortiert(const L& liste) {
    for (int i = 1; i < liste.GetItemsInContainer(); i++)
        if (*liste[i] < *liste[i - 1])
            return false;
    return true;
}

// Each element's `Nummer` must equal its index. A list numbered 0,1,2 passes; one starting at 1 or
// with a gap fails at the first mismatch.
template <class L> bool Positionsnummern(const L& liste) {
    for (int i = 0; i < liste.GetItemsInContainer(); i++)
        if (liste[i]->Nummer != i)
            return false;
    return true;
}

// Every broken rule of the variant, one per line; empty when the variant is consistent.
inline std::string Fehler(const TProjekt& v) {
    // Messages are collected in one stream instead of stopping at the first, so a single call
    // reports every broken rule, and callers compare the result with "".
    std::ostringstream f;

    // Registry of types.
    std::set<std::pair<int, int>> registry;
    // The registered pairs are gathered here; the next loops build the same pairs from the type
    // lists themselves.
    for (const TTypNummer& t : *v.TypNummern)
        registry.insert({t.Typ, t.Nummer});
    std::set<std::pair<int, int>> typen;
    for (const TRBauteil* b : *v.Bauteile) {
        typen.insert({b->Bauteilart, b->TypNummer});
        // A type number at or above the counter could collide with the number handed to the next
        // new type.
        if (b->TypNummer >= v.NaechsteBauteilNummer)
            f << "Bauteiltyp " << b->TypNummer << " nicht unter dem Zaehler\n";
    }
    for (const TRFenster* w : *v.Fenster) {
        typen.insert({TTypNummer::Fenster, w->TypNummer});
        if (w->TypNummer >= v.NaechsteFensterNummer)
            f << "Fenstertyp " << w->TypNummer << " nicht unter dem Zaehler\n";
    }
    // The sets alone would swallow a pair registered twice. The size check catches that: two equal
    // entries leave the set one short of the list's count.
    if (registry != typen || int(typen.size()) != v.TypNummern->GetItemsInContainer())
        f << "TypNummern passen nicht zu den Typen\n";

    // Placed elements: type, usage, facade, host, inner elements, net area.
    std::map<TTypNummer, int> aufFassaden;
    // Counts how many facades name each placed element; each element is later required to be
    // counted exactly once.
    for (const TFassade* fa : *v.Fassaden) {
        for (const TTypNummer& e : fa->Elemente) {
            aufFassaden[e]++;
            // -99 marks an element that none of the placed lists holds. Otherwise `fn` is the
            // facade that the element itself records.
            const int fn =
                e.Typ == TTypNummer::Fenster
                    ? (v.PFensterSuchen(e.Nummer) ? v.PFensterSuchen(e.Nummer)->FassadenNummer
                                                  : -99)
                    : (v.PBauteilSuchen(e.Nummer) ? v.PBauteilSuchen(e.Nummer)->FassadenNummer
                                                  : -99);
            if (fn == -99)
                f << "Fassade " << fa->Nummer << " nennt fehlendes Element " << Ref(e) << "\n";
            else if (fn != fa->Nummer)
                f << "Element " << Ref(e) << " traegt Fassade " << fn << " statt " << fa->Nummer
                  << "\n";
        }
    }
    // Host check. `Nummer` -1 means no host. Otherwise the host is looked up as a window or a
    // component by `traeger.Typ`. It must exist, its current reference must equal the stored one,
    // it must list `ref` among its inner elements, and it must sit on the same facade.
    auto traegerPruefen = [&](TTypNummer ref, TTypNummer traeger, int fassade) {
        if (traeger.Nummer == -1)
            return;
        // Stays null when the host is not found, which doubles as the "missing" flag.
        const TSListImp<TTypNummer>* einbauten = nullptr;
        int traegerFassade = -1;
        TTypNummer traegerRef;
        if (traeger.Typ == TTypNummer::Fenster) {
            if (const TPFenster* h = v.PFensterSuchen(traeger.Nummer)) {
                einbauten = &h->Einbauten;
                traegerFassade = h->FassadenNummer;
                traegerRef = TTypNummer(TTypNummer::Fenster, h->Nummer);
            }
        } else if (const TPBauteil* h = v.PBauteilSuchen(traeger.Nummer)) {
            einbauten = &h->Einbauten;
            traegerFassade = h->FassadenNummer;
            // The component's reference is built from its current kind, so a host whose kind
            // changed no longer matches the stored `Traeger.Typ`.
            traegerRef = TTypNummer(int16_t(h->Bauteilart()), h->Nummer);
        }
        if (!einbauten) {
            f << "Traeger " << Ref(traeger) << " von " << Ref(ref) << " fehlt\n";
            return;
        }
        if (!(traegerRef == traeger))
            f << "Traeger " << Ref(traeger) << " von " << Ref(ref) << " ist " << Ref(traegerRef)
              << "\n";
        if (!einbauten->HasMember(ref))
            f << "Traeger " << Ref(traeger) << " nennt " << Ref(ref) << " nicht\n";
        if (traegerFassade != fassade)
            f << Ref(ref) << " steht auf anderer Fassade als sein Traeger\n";
    };
    // The reverse direction. Every inner element must exist and name `ref` as its host, and a
    // component's kind must match the listed `Typ`. The areas of the inner elements found are
    // summed for the net-area rule.
    auto einbautenPruefen = [&](TTypNummer ref, const TSListImp<TTypNummer>& einbauten,
                                double brutto, double netto) {
        double summe = 0;
        for (const TTypNummer& e : einbauten) {
            // (-2,-2) stands for "not found", kept apart from -1, which a found element without a
            // host carries; such an element fails the host comparison below.
            TTypNummer traeger(-2, -2);
            if (e.Typ == TTypNummer::Fenster) {
                if (const TPFenster* i = v.PFensterSuchen(e.Nummer)) {
                    traeger = i->Traeger;
                    summe += i->A;
                }
            } else if (const TPBauteil* i = v.PBauteilSuchen(e.Nummer)) {
                traeger = i->Traeger;
                summe += i->A;
                if (i->Bauteilart() != e.Typ)
                    f << "Einbau " << Ref(e) << " hat die Art " << i->Bauteilart() << "\n";
            }
            if (traeger.Nummer == -2)
                f << Ref(ref) << " nennt fehlenden Einbau " << Ref(e) << "\n";
            else if (!(traeger == ref))
                f << "Einbau " << Ref(e) << " von " << Ref(ref) << " nennt Traeger " << Ref(traeger)
                  << "\n";
        }
        // The tolerance is relative. For gross 20 and inner areas 2 and 1.5, net must be 16.5
        // within 2.1e-8. The added 1 keeps the tolerance above zero for a gross area of 0.
        if (std::fabs(brutto - summe - netto) > 1e-9 * (1 + std::fabs(brutto)))
            f << "Nettoflaeche von " << Ref(ref) << ": " << netto << " statt " << brutto - summe
              << "\n";
    };

    // Collects placed component numbers, so a second element with the same number is reported.
    std::set<int> nummern;
    for (const TPBauteil* b : *v.PBauteile) {
        if (!nummern.insert(b->Nummer).second)
            f << "Bauteilnummer " << b->Nummer << " doppelt\n";
        if (b->Nummer >= v.NaechsteBauteilNummer)
            f << "Bauteil " << b->Nummer << " nicht unter dem Zaehler\n";
        // The type pointer must be set and still in the type list, and the element's copy of the
        // type number must agree. If not, `continue` skips the checks below that read through
        // `Typ`.
        if (!b->Typ || v.Bauteile->IndexOf(b->Typ) < 0 || b->TypNummer != b->Typ->TypNummer) {
            f << "Bauteil " << b->Nummer << " ohne seinen Typ\n";
            continue;
        }
        const TTypNummer ref(b->Typ->Bauteilart, b->Nummer);
        if (!b->Typ->Verwendungen.HasMember(ref))
            f << "Typ nennt Bauteil " << Ref(ref) << " nicht\n";
        // `operator[]` inserts 0 for an element that no facade names, so such an element is
        // reported as standing on 0 facades.
        if (aufFassaden[ref] != 1)
            f << "Bauteil " << Ref(ref) << " steht auf " << aufFassaden[ref] << " Fassaden\n";
        traegerPruefen(ref, b->Traeger, b->FassadenNummer);
        einbautenPruefen(ref, b->Einbauten, b->A_Brutto, b->A);
    }
    std::set<int> fensterNummern;
    // The same rules as for components, with the window counter and the window type list.
    for (const TPFenster* w : *v.PFenster) {
        if (!fensterNummern.insert(w->Nummer).second)
            f << "Fensternummer " << w->Nummer << " doppelt\n";
        if (w->Nummer >= v.NaechsteFensterNummer)
            f << "Fenster " << w->Nummer << " nicht unter dem Zaehler\n";
        if (!w->Typ || v.Fenster->IndexOf(w->Typ) < 0 || w->TypNummer != w->Typ->TypNummer) {
            f << "Fenster " << w->Nummer << " ohne seinen Typ\n";
            continue;
        }
        const TTypNummer ref(TTypNummer::Fenster, w->Nummer);
        if (!w->Typ->Verwendungen.HasMember(ref))
            f << "Typ nennt Fenster " << w->Nummer << " nicht\n";
        if (aufFassaden[ref] != 1)
            f << "Fenster " << w->Nummer << " steht auf " << aufFassaden[ref] << " Fassaden\n";
        traegerPruefen(ref, w->Traeger, w->FassadenNummer);
        einbautenPruefen(ref, w->Einbauten, w->A_Brutto, w->A);
    }
    // Usage lists name exactly the placed elements of their type.
    for (const TRBauteil* b : *v.Bauteile) {
        // Each usage must resolve to a placed component of this very type and kind. A usage typed
        // as a window is always reported, since `p` then stays null.
        for (const TTypNummer& u : b->Verwendungen) {
            const TPBauteil* p =
                u.Typ == TTypNummer::Fenster ? nullptr : v.PBauteilSuchen(u.Nummer);
            if (!p || p->Typ != b || u.Typ != b->Bauteilart)
                f << "Verwendung " << Ref(u) << " von Bauteiltyp " << b->TypNummer
                  << " ohne Element\n";
        }
    }
    for (const TRFenster* w : *v.Fenster) {
        // Window usages must carry the window kind and lead to a placed window of this type.
        for (const TTypNummer& u : w->Verwendungen) {
            const TPFenster* p =
                u.Typ == TTypNummer::Fenster ? v.PFensterSuchen(u.Nummer) : nullptr;
            if (!p || p->Typ != w)
                f << "Verwendung " << Ref(u) << " von Fenstertyp " << w->TypNummer
                  << " ohne Element\n";
        }
    }

    // Order of the lists and numbering by position.
    if (!Sortiert(*v.Bauteile) || !Sortiert(*v.PBauteile) || !Sortiert(*v.Fenster) ||
        !Sortiert(*v.PFenster) || !Sortiert(*v.Fassaden) || !Sortiert(*v.SWFenster) ||
        !Sortiert(*v.SWFensterA1) || !Sortiert(*v.SWRaeume) || !Sortiert(*v.SWRaeumeA1))
        f << "eine Liste ist nicht sortiert\n";
    // Facades must be numbered by position here; rooms are checked per set below.
    if (!Positionsnummern(*v.Fassaden))
        f << "Fassaden nicht von 0 an durchnummeriert\n";

    // Summer rooms and windows of both sets.
    for (int satz = 0; satz < 2; satz++) {
        // Set 0 is the base summer set and set 1 the A1 set, each with its own next-number
        // counter.
        const auto* fenster = satz ? v.SWFensterA1 : v.SWFenster;
        const auto* raeume = satz ? v.SWRaeumeA1 : v.SWRaeume;
        const int zaehler = satz ? v.NaechsteSWFensterNummerA1 : v.NaechsteSWFensterNummer;
        if (!Positionsnummern(*raeume))
            f << "Raeume des Satzes " << satz << " nicht durchnummeriert\n";
        // Counts how many room entries name each summer window number; each window must end up in
        // exactly one room.
        std::map<int, int> eintraege;
        for (const TSWRaum* r : *raeume) {
            for (const TTypNummer& e : r->Fenster) {
                eintraege[e.Nummer]++;
                const TSWFenster* w =
                    fenster->FirstThat([&e](const TSWFenster& x) { return x.Nummer == e.Nummer; });
                if (!w)
                    f << "Raum " << r->Nummer << " nennt fehlendes Fenster " << e.Nummer << "\n";
                else if (w->RaumNummer != r->Nummer)
                    f << "Sommerfenster " << w->Nummer << " traegt Raum " << w->RaumNummer
                      << " statt " << r->Nummer << "\n";
            }
        }
        // `eintraege[w->Nummer]` inserts 0 for a window that no room names, which is then reported
        // as in 0 rooms.
        for (const TSWFenster* w : *fenster) {
            if (w->Nummer >= zaehler)
                f << "Sommerfenster " << w->Nummer << " nicht unter dem Zaehler\n";
            if (eintraege[w->Nummer] != 1)
                f << "Sommerfenster " << w->Nummer << " in " << eintraege[w->Nummer]
                  << " Raeumen\n";
        }
    }
    // Empty exactly when no rule above wrote a line.
    return f.str();
}

} // namespace bearbeiten
