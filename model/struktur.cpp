#include "model/struktur.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/sommer.h"

#include <map>
#include <set>
#include <utility>

namespace {

using TRef = std::pair<int, int>; // kind (10 window), number

struct TElement {
    TTypNummer traeger;
    int fassade;
    const TSListImp<TTypNummer>* einbauten;
};

class TPruefung {
public:
    explicit TPruefung(const TProjekt& v) : v_(v) {}

    bool Pruefen() {
        return Typen() && Platzierte() && Verwendungen() && Fassaden() && Traeger() &&
               Sommer(*v_.SWRaeume, *v_.SWFenster, v_.NaechsteSWFensterNummer) &&
               Sommer(*v_.SWRaeumeA1, *v_.SWFensterA1, v_.NaechsteSWFensterNummerA1);
    }

    TDateiFehler fehler;

private:
    bool Falsch(TSatzArt satz, const char* hinweis) {
        fehler = TDateiFehler::Aus(TFehlerGrund::Widerspruch, satz, hinweis);
        return false;
    }

    bool Typen() {
        std::set<int> bauteile;
        for (const TRBauteil* t : *v_.Bauteile) {
            if (t->Bauteilart < 0 || t->Bauteilart >= TTypNummer::Fenster)
                return Falsch(TSatzArt::Bauteiltyp, "ein Bauteiltyp hat eine unbekannte Art");
            if (t->TypNummer < 0 || t->TypNummer >= v_.NaechsteBauteilNummer ||
                !bauteile.insert(t->TypNummer).second)
                return Falsch(TSatzArt::Bauteiltyp,
                              "eine Typnummer ist doppelt oder liegt nicht unter dem Zähler");
        }
        std::set<int> fenster;
        for (const TRFenster* t : *v_.Fenster) {
            if (t->TypNummer < 0 || t->TypNummer >= v_.NaechsteFensterNummer ||
                !fenster.insert(t->TypNummer).second)
                return Falsch(TSatzArt::Fenstertyp,
                              "eine Typnummer ist doppelt oder liegt nicht unter dem Zähler");
        }
        return true;
    }

    bool Platzierte() {
        for (const TPBauteil* p : *v_.PBauteile) {
            if (!p->Typ || p->Typ->TypNummer != p->TypNummer)
                return Falsch(TSatzArt::Bauteil, "ein Bauteil ohne seinen Typ");
            if (p->Nummer < 0 || p->Nummer >= v_.NaechsteBauteilNummer ||
                bauteile_.count(p->Nummer))
                return Falsch(TSatzArt::Bauteil,
                              "eine Bauteilnummer ist doppelt oder liegt nicht unter dem Zähler");
            bauteile_[p->Nummer] = p;
            elemente_[{p->Typ->Bauteilart, p->Nummer}] = {p->Traeger, p->FassadenNummer,
                                                          &p->Einbauten};
        }
        for (const TPFenster* p : *v_.PFenster) {
            if (!p->Typ || p->Typ->TypNummer != p->TypNummer)
                return Falsch(TSatzArt::Fenster, "ein Fenster ohne seinen Typ");
            if (p->Nummer < 0 || p->Nummer >= v_.NaechsteFensterNummer || fenster_.count(p->Nummer))
                return Falsch(TSatzArt::Fenster,
                              "eine Fensternummer ist doppelt oder liegt nicht unter dem Zähler");
            fenster_[p->Nummer] = p;
            elemente_[{TTypNummer::Fenster, p->Nummer}] = {p->Traeger, p->FassadenNummer,
                                                           &p->Einbauten};
        }
        return true;
    }

    // Each usage names a placed element of its type, once; each placed element is named by
    // its type. With equal counts the usage lists and the elements then agree one to one.
    bool Verwendungen() {
        std::size_t bauteilVerwendungen = 0;
        for (const TRBauteil* t : *v_.Bauteile) {
            std::set<int> gesehen;
            for (const TTypNummer& u : t->Verwendungen) {
                auto it = bauteile_.find(u.Nummer);
                if (u.Typ != t->Bauteilart || it == bauteile_.end() || it->second->Typ != t ||
                    !gesehen.insert(u.Nummer).second)
                    return Falsch(
                        TSatzArt::Bauteiltyp,
                        "die Verwendungen eines Bauteiltyps passen nicht zu den Bauteilen");
                ++bauteilVerwendungen;
            }
        }
        std::size_t fensterVerwendungen = 0;
        for (const TRFenster* t : *v_.Fenster) {
            std::set<int> gesehen;
            for (const TTypNummer& u : t->Verwendungen) {
                auto it = fenster_.find(u.Nummer);
                if (u.Typ != TTypNummer::Fenster || it == fenster_.end() || it->second->Typ != t ||
                    !gesehen.insert(u.Nummer).second)
                    return Falsch(
                        TSatzArt::Fenstertyp,
                        "die Verwendungen eines Fenstertyps passen nicht zu den Fenstern");
                ++fensterVerwendungen;
            }
        }
        if (bauteilVerwendungen != bauteile_.size())
            return Falsch(TSatzArt::Bauteil, "ein Bauteil fehlt in den Verwendungen seines Typs");
        if (fensterVerwendungen != fenster_.size())
            return Falsch(TSatzArt::Fenster, "ein Fenster fehlt in den Verwendungen seines Typs");
        return true;
    }

    bool Fassaden() {
        std::set<TRef> aufFassade;
        int position = 0;
        for (const TFassade* f : *v_.Fassaden) {
            if (f->Nummer != position++)
                return Falsch(TSatzArt::Fassade, "die Fassaden sind nicht durchnummeriert");
            for (const TTypNummer& e : f->Elemente) {
                const TRef ref{e.Typ, e.Nummer};
                auto it = elemente_.find(ref);
                if (it == elemente_.end())
                    return Falsch(TSatzArt::Fassade, "eine Fassade nennt ein fehlendes Element");
                if (it->second.fassade != f->Nummer || !aufFassade.insert(ref).second)
                    return Falsch(TSatzArt::Fassade,
                                  "ein Element steht nicht auf genau einer Fassade");
            }
        }
        if (aufFassade.size() != elemente_.size())
            return Falsch(TSatzArt::Fassade, "ein Element steht auf keiner Fassade");
        return true;
    }

    bool Traeger() {
        for (const auto& [ref, e] : elemente_) {
            if (e.traeger.Nummer != -1) {
                auto h = elemente_.find({e.traeger.Typ, e.traeger.Nummer});
                if (h == elemente_.end())
                    return Falsch(TSatzArt::Unbekannt, "ein Träger fehlt");
                if (!h->second.einbauten->HasMember(
                        TTypNummer(int16_t(ref.first), int16_t(ref.second))) ||
                    h->second.fassade != e.fassade)
                    return Falsch(TSatzArt::Unbekannt,
                                  "ein Träger nennt sein eingebautes Element nicht");
            }
            std::set<TRef> gesehen;
            for (const TTypNummer& i : *e.einbauten) {
                auto it = elemente_.find({i.Typ, i.Nummer});
                if (it == elemente_.end() || !gesehen.insert({i.Typ, i.Nummer}).second ||
                    it->second.traeger.Typ != ref.first || it->second.traeger.Nummer != ref.second)
                    return Falsch(TSatzArt::Unbekannt,
                                  "die eingebauten Elemente passen nicht zu ihren Trägern");
            }
        }
        // Every host exists, so a chain longer than the number of elements runs in a circle.
        const std::size_t grenze = elemente_.size();
        for (const auto& [ref, e] : elemente_) {
            TTypNummer t = e.traeger;
            for (std::size_t schritt = 0; t.Nummer != -1; ++schritt) {
                if (schritt > grenze || (t.Typ == ref.first && t.Nummer == ref.second))
                    return Falsch(TSatzArt::Unbekannt,
                                  "Elemente sind im Kreis ineinander eingebaut");
                t = elemente_.at({t.Typ, t.Nummer}).traeger;
            }
        }
        return true;
    }

    bool Sommer(const TISListImp<TSWRaum>& raeume, const TISListImp<TSWFenster>& fenster,
                int zaehler) {
        std::map<int, const TSWFenster*> nachNummer;
        for (const TSWFenster* f : fenster) {
            if (f->Nummer < 0 || f->Nummer >= zaehler || nachNummer.count(f->Nummer))
                return Falsch(TSatzArt::Sommerfenster,
                              "eine Fensternummer ist doppelt oder liegt nicht unter dem Zähler");
            nachNummer[f->Nummer] = f;
        }
        std::set<int> inRaum;
        int position = 0;
        for (const TSWRaum* r : raeume) {
            if (r->Nummer != position++)
                return Falsch(TSatzArt::Sommerraum, "die Räume sind nicht durchnummeriert");
            for (const TTypNummer& e : r->Fenster) {
                auto it = nachNummer.find(e.Nummer);
                if (it == nachNummer.end() || it->second->RaumNummer != r->Nummer ||
                    !inRaum.insert(e.Nummer).second)
                    return Falsch(TSatzArt::Sommerraum,
                                  "die Fenster eines Raums passen nicht zusammen");
            }
        }
        if (inRaum.size() != nachNummer.size())
            return Falsch(TSatzArt::Sommerfenster, "ein Fenster gehört zu keinem Raum");
        return true;
    }

    const TProjekt& v_;
    std::map<int, const TPBauteil*> bauteile_;
    std::map<int, const TPFenster*> fenster_;
    std::map<TRef, TElement> elemente_;
};

} // namespace

bool VarianteStrukturPruefen(const TProjekt& v, TDateiFehler* fehler) {
    TPruefung p(v);
    if (p.Pruefen())
        return true;
    FehlerMelden(fehler, p.fehler);
    return false;
}
