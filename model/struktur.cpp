/*
 * Checks a loaded project for structural consistency and repairs what it can before that check
 * runs. TPruefung reads the project without changing it. Its steps run in a fixed order and stop
 * at the first failure, which is kept in `fehler`. Platzierte fills the maps of placed components,
 * windows and elements, and the usage, facade and host steps read those maps, so Platzierte must
 * run before them. TReparatur changes the project in place: it clamps values, raises counters,
 * rebuilds usage lists and puts unplaced elements on facades, and each change becomes one line of
 * a notice. The free functions at the end run these classes, build the notice text and show it in
 * a message box.
 */
#include "model/struktur.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "model/wertebereiche.h"
#include "model/dimlinie.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using TRef = std::pair<int, int>; // kind (10 window), number

// A placed element as the facade and host steps see it. `einbauten` points into the placed record
// itself, so the records must not move or be freed while a check runs.
struct TElement {
    TTypNummer traeger;
    int fassade;
    const TSListImp<TTypNummer>* einbauten;
};

// The name of a record as the error names it: the text up to its zero byte.
template <std::size_t N> std::string NameVon(const char (&name)[N]) {
    // The count stops at N when there is no zero byte, so a name that fills its whole array is
    // taken at full length and nothing past the array is read.
    std::size_t n = 0;
    while (n < N && name[n])
        ++n;
    return std::string(name, n);
}

// Each step returns false on its first inconsistency and records it in `fehler` through Falsch.
// The later steps expect the maps that Platzierte built.
class TPruefung {
public:
    explicit TPruefung(const TProjekt& v) : v_(v) {}

    // The && chain fixes the order and stops at the first failing step, so `fehler` describes that
    // step alone. The summer check runs twice, once for the standard set and once for the A1 set,
    // and each run uses the window counter of its own set.
    bool Pruefen() {
        return Typen() && WertePruefen() && Platzierte() && Verwendungen() && Fassaden() &&
               Traeger() && Sommer(*v_.SWRaeume, *v_.SWFenster, v_.NaechsteSWFensterNummer) &&
               Sommer(*v_.SWRaeumeA1, *v_.SWFensterA1, v_.NaechsteSWFensterNummerA1);
    }

    // Every stored input quantity inside its range (model/wertebereiche.h).
    bool WertePruefen() {
        // Each ...WertFalsch call returns null when all values fit their ranges. Otherwise it
        // returns a hint text and fills `fund` with the place of the value, and only that first
        // value is reported.
        TWertFund fund;
        if (const char* h = VarianteWertFalsch(v_, &fund))
            return WertFalsch(TSatzArt::Variante, h, fund);
        // Component types go through BauteiltypSchichtwertFalsch (below), which checks the layers
        // before the general values.
        for (const TRBauteil* t : *v_.Bauteile)
            if (const char* h = BauteiltypSchichtwertFalsch(*t, &fund))
                return WertFalsch(TSatzArt::Bauteiltyp, h, fund, NameVon(t->Name));
        for (const TRFenster* t : *v_.Fenster)
            if (const char* h = FenstertypWertFalsch(*t, &fund))
                return WertFalsch(TSatzArt::Fenstertyp, h, fund, NameVon(t->Name));
        for (const TPBauteil* p : *v_.PBauteile) {
            if (const char* h = BauteilWertFalsch(*p, &fund))
                return WertFalsch(TSatzArt::Bauteil, h, fund, NameVon(p->Name));
            // A dimension line that belongs to a placed record is reported under the kind and name
            // of that record, not as a dimension line of its own.
            for (const TDimVolumen* m : p->Masse)
                if (const char* h = FlaechenlinieWertFalsch(*m, &fund))
                    return WertFalsch(TSatzArt::Bauteil, h, fund, NameVon(p->Name));
        }
        for (const TPFenster* p : *v_.PFenster) {
            if (const char* h = FensterWertFalsch(*p, &fund))
                return WertFalsch(TSatzArt::Fenster, h, fund, NameVon(p->Name));
            for (const TDimVolumen* m : p->Masse)
                if (const char* h = FlaechenlinieWertFalsch(*m, &fund))
                    return WertFalsch(TSatzArt::Fenster, h, fund, NameVon(p->Name));
        }
        for (const TFassade* f : *v_.Fassaden)
            if (const char* h = FassadeWertFalsch(*f, &fund))
                return WertFalsch(TSatzArt::Fassade, h, fund, NameVon(f->Name));
        // Both summer sets are held to the same ranges and reported as the same record kind.
        for (const auto* liste : {v_.SWFenster, v_.SWFensterA1})
            for (const TSWFenster* f : *liste)
                if (const char* h = SommerfensterWertFalsch(*f, &fund))
                    return WertFalsch(TSatzArt::Sommerfenster, h, fund, NameVon(f->Name));
        for (const auto* liste : {v_.SWRaeume, v_.SWRaeumeA1})
            for (const TSWRaum* r : *liste)
                if (const char* h = SommerraumWertFalsch(*r, &fund))
                    return WertFalsch(TSatzArt::Sommerraum, h, fund, NameVon(r->Name));
        for (const TDimVolumen* m : *v_.Volumen)
            if (const char* h = MasslinieWertFalsch(*m, &fund))
                return WertFalsch(TSatzArt::Masslinie, h, fund, NameVon(m->Name));
        return true;
    }

    // Meaningful only after a step has returned false. It is public so that the free functions can
    // hand it on.
    TDateiFehler fehler;

private:
    // Always returns false, so that a failing check can be written as `return Falsch(...)`.
    bool Falsch(TSatzArt satz, const char* hinweis) {
        fehler = TDateiFehler::Aus(TFehlerGrund::Widerspruch, satz, hinweis);
        return false;
    }
    bool Falsch(TSatzArt satz, const char* hinweis, std::string eintrag) {
        Falsch(satz, hinweis);
        fehler.Eintrag = std::move(eintrag);
        return false;
    }
    // A value outside its range: the file error keeps the value where the readers would put
    // it right, so that a refused save can say which value to correct.
    bool WertFalsch(TSatzArt satz, const char* hinweis, const TWertFund& fund,
                    std::string eintrag = {}) {
        // Falsch overwrites `fehler` as a whole, so the found value has to be set after it.
        Falsch(satz, hinweis, std::move(eintrag));
        WertFundSetzen(fehler, fund);
        return false;
    }

    // A component kind must lie below the window kind, because that kind is reserved for windows.
    // Type numbers must be unique and below their counter: with a counter of 5, numbers 0 to 4
    // pass, and a second 3 fails.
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
        // Window types draw on their own counter, so they get a set of their own, and a window
        // type may share a number with a component type.
        std::set<int> fenster;
        for (const TRFenster* t : *v_.Fenster) {
            if (t->TypNummer < 0 || t->TypNummer >= v_.NaechsteFensterNummer ||
                !fenster.insert(t->TypNummer).second)
                return Falsch(TSatzArt::Fenstertyp,
                              "eine Typnummer ist doppelt oder liegt nicht unter dem Zähler");
        }
        return true;
    }

    // Each placed element must point to its type with a matching type number, and its number must
    // be unique and below the counter that its type also uses. An element's key is (kind of its
    // type, number), and windows use the window kind. Typen has already kept component kinds below
    // the window kind, so a component key never collides with a window key.
    bool Platzierte() {
        for (const TPBauteil* p : *v_.PBauteile) {
            if (!p->Typ || p->Typ->TypNummer != p->TypNummer)
                return Falsch(TSatzArt::Bauteil, "ein Bauteil ohne seinen Typ");
            if (p->Nummer < 0 || p->Nummer >= v_.NaechsteBauteilNummer ||
                bauteile_.count(p->Nummer))
                return Falsch(TSatzArt::Bauteil,
                              "eine Bauteilnummer ist doppelt oder liegt nicht unter dem Zähler");
            bauteile_[p->Nummer] = p;
            // Keeps a pointer to the record's own list of built-in elements and does not copy it.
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
        // Each counted entry is a distinct element that points back to this type, and an element
        // has only one type, so no element is counted twice over all types. Example: 3 placed
        // components with type lists of 2 and 1 valid entries give 3 = 3.
        std::size_t bauteilVerwendungen = 0;
        for (const TRBauteil* t : *v_.Bauteile) {
            std::set<int> gesehen;
            for (const TTypNummer& u : t->Verwendungen) {
                auto it = bauteile_.find(u.Nummer);
                // The entry's kind must be the type's kind, the element must exist and name this
                // type, and `gesehen` refuses a number listed twice in the same list.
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
        // The counted entries are all distinct real elements, so a count below the number of
        // elements means at least one element is in no list.
        if (bauteilVerwendungen != bauteile_.size())
            return Falsch(TSatzArt::Bauteil, "ein Bauteil fehlt in den Verwendungen seines Typs");
        if (fensterVerwendungen != fenster_.size())
            return Falsch(TSatzArt::Fenster, "ein Fenster fehlt in den Verwendungen seines Typs");
        return true;
    }

    // Facades must carry the numbers 0, 1, 2, … in list order. Each listed element must exist,
    // name that same facade in its own field, and appear on only one facade. Example: facades
    // numbered 0 and 2 fail at the second one, where position 1 is expected.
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
        // `aufFassade` holds only elements that exist, so a smaller set means some element stands
        // on no facade.
        if (aufFassade.size() != elemente_.size())
            return Falsch(TSatzArt::Fassade, "ein Element steht auf keiner Fassade");
        return true;
    }

    // The first loop checks the host link from both sides: a hosted element must find its host,
    // appear in the host's built-in list and share its facade. Each built-in entry of an element
    // must exist, appear once and name that element back as its host.
    bool Traeger() {
        for (const auto& [ref, e] : elemente_) {
            if (e.traeger.Nummer != -1) {
                auto h = elemente_.find({e.traeger.Typ, e.traeger.Nummer});
                if (h == elemente_.end())
                    return Falsch(TSatzArt::Unbekannt, "ein Träger fehlt");
                // The element's kind and number are narrowed to int16 to form the reference that
                // the host's list holds.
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
            // Follows the host links until one has no host (-1). Meeting the start element means a
            // circle runs through it; taking more steps than there are elements means it leads
            // into a circle. at() finds every host, because the first loop has proved that each
            // host exists. Example: A in B and B in A: step 0 reaches B, step 1 reaches A and the
            // check refuses.
            for (std::size_t schritt = 0; t.Nummer != -1; ++schritt) {
                if (schritt > grenze || (t.Typ == ref.first && t.Nummer == ref.second))
                    return Falsch(TSatzArt::Unbekannt,
                                  "Elemente sind im Kreis ineinander eingebaut");
                t = elemente_.at({t.Typ, t.Nummer}).traeger;
            }
        }
        return true;
    }

    // Summer windows need unique numbers below their set's counter, and rooms must be numbered by
    // position. Each window entry of a room must name an existing window whose RaumNummer is that
    // room.
    bool Sommer(const TISListImp<TSWRaum>& raeume, const TISListImp<TSWFenster>& fenster,
                int zaehler) {
        std::map<int, const TSWFenster*> nachNummer;
        for (const TSWFenster* f : fenster) {
            if (f->Nummer < 0 || f->Nummer >= zaehler || nachNummer.count(f->Nummer))
                return Falsch(TSatzArt::Sommerfenster,
                              "eine Fensternummer ist doppelt oder liegt nicht unter dem Zähler");
            nachNummer[f->Nummer] = f;
        }
        // Shared by all rooms, so a window listed twice fails, whether both entries are in one
        // room or in two rooms.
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
        // A summer window in no room stays: every operation finds its room by number and
        // does without one.
        return true;
    }

    // The project under check, used read-only.
    const TProjekt& v_;
    // Placed components by number, filled by Platzierte.
    std::map<int, const TPBauteil*> bauteile_;
    // Placed windows by number, filled by Platzierte.
    std::map<int, const TPFenster*> fenster_;
    // All placed elements by (kind, number). The facade and host steps resolve their references
    // through this map.
    std::map<TRef, TElement> elemente_;
};

// ---- Repairs ----

// A line of the repair notice: the format is UTF-8, the texts put into it Windows-1252.
std::string Zeile(const char* formatUtf8, ...) {
    // The format is converted so that its own non-ASCII text has the same encoding as the
    // Windows-1252 arguments placed into it.
    const std::string format = Utf8NachAnsi(formatUtf8);
    // vsnprintf cuts a longer line to 511 bytes and always ends it with a zero byte.
    char puffer[512];
    va_list args;
    va_start(args, formatUtf8);
    std::vsnprintf(puffer, sizeof puffer, format.c_str(), args);
    va_end(args);
    return puffer;
}

// The facade kind (boundary) that fits a component kind: ground for components in contact
// with the ground, unheated space, party wall; outside air for every other kind and windows.
int FassadenartFuer(int bauteilart) {
    // Only component kinds 5, 6 and 7 get a facade kind other than 0. Windows are given 0 by their
    // caller and never pass through here.
    switch (bauteilart) {
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 3;
    default:
        return 0;
    }
}

// All four repair steps always run, in this order. Each change is reported through Melden, and
// Reparieren returns whether anything changed. What the repairs cannot mend is left for TPruefung
// to refuse.
class TReparatur {
public:
    TReparatur(TProjekt& v, std::vector<std::string>* meldungen) : v_(v), meldungen_(meldungen) {}

    bool Reparieren() {
        Werte();
        Zaehler();
        Verwendungen();
        Fassaden();
        return repariert_;
    }

private:
    void Melden(std::string zeile) {
        // Set even when no list was given, so the caller still learns that a repair was made.
        repariert_ = true;
        if (meldungen_)
            meldungen_->push_back(std::move(zeile));
    }

    // A stored input value outside its range is set to the nearer end of it (a value that is no
    // number stays for the check to refuse).
    void Werte() {
        // Lines are collected first and then passed one by one to Melden, so that each clamped
        // value counts as a repair.
        std::vector<std::string> zeilen;
        // Builds the place text Kind „Name“ in Windows-1252. The name is cut at its zero byte or
        // at the end of its array, as in NameVon, and is already in that encoding, so it is not
        // converted.
        auto wo = [](const char* art, const char* name, std::size_t n) {
            std::size_t l = 0;
            while (l < n && name[l])
                ++l;
            return Utf8NachAnsi(std::string(art) + " „") + std::string(name, l) + Utf8NachAnsi("“");
        };
        // The cast to the stored image selects the part of the record that the ranges describe.
        WerteBegrenzen(static_cast<TProjektDaten*>(&v_), VarianteBereiche(),
                       Utf8NachAnsi("Variante"), &zeilen);
        // Component types have a function of their own, because their layers lie outside a single
        // image.
        for (TRBauteil* t : *v_.Bauteile)
            BauteiltypWerteBegrenzen(*t, wo("Bauteiltyp", t->Name, sizeof t->Name), &zeilen);
        for (TRFenster* t : *v_.Fenster)
            WerteBegrenzen(static_cast<TRFensterAbbild*>(t), FenstertypBereiche(),
                           wo("Fenstertyp", t->Name, sizeof t->Name), &zeilen);
        for (TPBauteil* p : *v_.PBauteile) {
            WerteBegrenzen(static_cast<TPBauteilAbbild*>(p), BauteilBereiche(),
                           wo("Bauteil", p->Name, sizeof p->Name), &zeilen);
            for (TDimVolumen* m : p->Masse)
                WerteBegrenzen(static_cast<TDimVolumenAbbild*>(m), FlaechenlinieBereiche(),
                               wo("Bauteil", p->Name, sizeof p->Name) + ", " +
                                   wo("Maßlinie", m->Name, sizeof m->Name),
                               &zeilen);
        }
        for (TPFenster* p : *v_.PFenster) {
            WerteBegrenzen(static_cast<TPFensterAbbild*>(p), FensterBereiche(),
                           wo("Fenster", p->Name, sizeof p->Name), &zeilen);
            for (TDimVolumen* m : p->Masse)
                WerteBegrenzen(static_cast<TDimVolumenAbbild*>(m), FlaechenlinieBereiche(),
                               wo("Fenster", p->Name, sizeof p->Name) + ", " +
                                   wo("Maßlinie", m->Name, sizeof m->Name),
                               &zeilen);
        }
        for (TFassade* f : *v_.Fassaden)
            WerteBegrenzen(static_cast<TFassadeAbbild*>(f), FassadeBereiche(),
                           wo("Fassade", f->Name, sizeof f->Name), &zeilen);
        for (auto* liste : {v_.SWFenster, v_.SWFensterA1})
            for (TSWFenster* f : *liste)
                WerteBegrenzen(static_cast<TSWFensterAbbild*>(f), SommerfensterBereiche(),
                               wo("Sommerfenster", f->Name, sizeof f->Name), &zeilen);
        for (auto* liste : {v_.SWRaeume, v_.SWRaeumeA1})
            for (TSWRaum* r : *liste)
                WerteBegrenzen(static_cast<TSWRaumAbbild*>(r), SommerraumBereiche(),
                               wo("Raum", r->Name, sizeof r->Name), &zeilen);
        for (TDimVolumen* m : *v_.Volumen)
            WerteBegrenzen(static_cast<TDimVolumenAbbild*>(m), MasslinieBereiche(),
                           wo("Maßlinie", m->Name, sizeof m->Name), &zeilen);
        for (std::string& z : zeilen)
            Melden(std::move(z));
    }

    // Raises a counter to the highest number in use + 1 when it is not above it; a number
    // that leaves no room above it stays for the check to refuse.
    void ZaehlerAnheben(int16_t& zaehler, int hoechste, const char* was) {
        // Nothing happens when the counter is already above the highest number, which includes -1
        // when no number is in use. A highest number of INT16_MAX is left alone, because +1 would
        // overflow the int16 counter. Example: counter 4 and highest 6 give counter 7; counter 7
        // and highest 6 change nothing.
        if (hoechste < zaehler || hoechste >= INT16_MAX)
            return;
        const int alt = zaehler;
        zaehler = int16_t(hoechste + 1);
        Melden(Zeile("Der Zähler der %s stand auf %d, obwohl die Nummer %d vergeben ist; er "
                     "steht jetzt auf %d.",
                     Utf8NachAnsi(was).c_str(), alt, hoechste, int(zaehler)));
    }

    void Zaehler() {
        // Types and placed components draw on the same counter, as Typen and Platzierte expect, so
        // both go into one maximum.
        int bauteile = -1;
        for (const TRBauteil* t : *v_.Bauteile)
            bauteile = std::max(bauteile, int(t->TypNummer));
        for (const TPBauteil* p : *v_.PBauteile)
            bauteile = std::max(bauteile, int(p->Nummer));
        ZaehlerAnheben(v_.NaechsteBauteilNummer, bauteile, "Bauteilnummern");
        int fenster = -1;
        for (const TRFenster* t : *v_.Fenster)
            fenster = std::max(fenster, int(t->TypNummer));
        for (const TPFenster* p : *v_.PFenster)
            fenster = std::max(fenster, int(p->Nummer));
        ZaehlerAnheben(v_.NaechsteFensterNummer, fenster, "Fensternummern");
        // The two summer sets keep separate counters, and each is raised from its own windows
        // alone.
        int sommer = -1;
        for (const TSWFenster* f : *v_.SWFenster)
            sommer = std::max(sommer, int(f->Nummer));
        ZaehlerAnheben(v_.NaechsteSWFensterNummer, sommer,
                       "Fensternummern des sommerlichen Wärmeschutzes (DIN 4108-2)");
        int sommerA1 = -1;
        for (const TSWFenster* f : *v_.SWFensterA1)
            sommerA1 = std::max(sommerA1, int(f->Nummer));
        ZaehlerAnheben(v_.NaechsteSWFensterNummerA1, sommerA1,
                       "Fensternummern des sommerlichen Wärmeschutzes (E DIN 4108-2/A1)");
    }

    // The usage list that a type should have: one entry per placed element of the type.
    template <class Typ, class Platziert>
    static TSListImp<TTypNummer> Soll(const Typ* t, int art, const TISListImp<Platziert>& liste) {
        // Builds the list in the order of the placed list. Placed elements whose type is another
        // type, or none, are left out.
        TSListImp<TTypNummer> soll;
        for (const Platziert* p : liste)
            if (p->Typ == t)
                soll.Add(TTypNummer(int16_t(art), p->Nummer));
        return soll;
    }

    void Verwendungen() {
        for (TRBauteil* t : *v_.Bauteile) {
            TSListImp<TTypNummer> soll = Soll(t, t->Bauteilart, *v_.PBauteile);
            // The list is rebuilt only when it differs, so a consistent project produces no line
            // here.
            if (!(soll == t->Verwendungen)) {
                t->Verwendungen = soll;
                Melden(Zeile("Die Verwendungen des Bauteiltyps „%s“ passten nicht zu den "
                             "Bauteilen; sie wurden aus ihnen neu aufgebaut.",
                             t->Name));
            }
        }
        for (TRFenster* t : *v_.Fenster) {
            TSListImp<TTypNummer> soll = Soll(t, TTypNummer::Fenster, *v_.PFenster);
            if (!(soll == t->Verwendungen)) {
                t->Verwendungen = soll;
                Melden(Zeile("Die Verwendungen des Fenstertyps „%s“ passten nicht zu den "
                             "Fenstern; sie wurden aus ihnen neu aufgebaut.",
                             t->Name));
            }
        }
    }

    // The facade at a position when it carries that number (facades are numbered by position).
    TFassade* FassadeAn(int nummer) const {
        // Returns null for -1, for any number outside the list, and for a facade whose number
        // differs from its position, so a misnumbered list gives no target. Example: with three
        // facades, number 2 returns the third only when its Nummer is 2.
        if (nummer < 0 || nummer >= v_.Fassaden->GetItemsInContainer())
            return nullptr;
        TFassade* f = (*v_.Fassaden)[nummer];
        return f->Nummer == nummer ? f : nullptr;
    }

    // Scans the lists of all facades, so each call costs their total length.
    bool AufFassade(TTypNummer ref) const {
        for (const TFassade* f : *v_.Fassaden)
            if (f->Elemente.HasMember(ref))
                return true;
        return false;
    }

    // The facade a host stands on, when a facade lists it; null otherwise.
    TFassade* FassadeDesTraegers(TTypNummer traeger) const {
        // A host's facade counts only when some facade already lists the host. An element
        // therefore never follows a host that is itself on no facade.
        if (traeger.Typ == TTypNummer::Fenster) {
            const TPFenster* h = v_.PFensterSuchen(traeger.Nummer);
            return h && AufFassade(traeger) ? FassadeAn(h->FassadenNummer) : nullptr;
        }
        // A component host needs its type to form its reference (kind, number). Without the type
        // it gives no facade.
        const TPBauteil* h = v_.PBauteilSuchen(traeger.Nummer);
        if (!h || !h->Typ)
            return nullptr;
        return AufFassade(TTypNummer(h->Typ->Bauteilart, h->Nummer)) ? FassadeAn(h->FassadenNummer)
                                                                     : nullptr;
    }

    template <class Platziert>
    void Eintragen(Platziert* p, TTypNummer ref, TFassade* f, const char* was, const char* wie) {
        // Both sides are written, the facade's list and the element's own number, because the
        // structure check demands that they agree.
        f->Elemente.Add(ref);
        p->FassadenNummer = f->Nummer;
        Melden(Zeile("%s „%s“ stand auf keiner Fassade; es steht jetzt auf der Fassade „%s“%s.",
                     Utf8NachAnsi(was).c_str(), p->Name, f->Name, Utf8NachAnsi(wie).c_str()));
    }

    // Enters one element on no facade into the facade it names, its host's, or the first of
    // its kind; an element in a host waits for its host while `abwarten` is set.
    template <class Platziert>
    void Unterbringen(Platziert* p, TTypNummer ref, int fassadenart, const char* was,
                      bool abwarten) {
        // The choices in turn: the facade the element names, then its host's facade, then the
        // first facade of the fitting kind, then the first facade at all. With no facades nothing
        // is entered, and the element stays on none.
        if (TFassade* f = FassadeAn(p->FassadenNummer)) {
            Eintragen(p, ref, f, was, "");
            return;
        }
        if (p->Traeger.Nummer != -1) {
            if (TFassade* f = FassadeDesTraegers(p->Traeger)) {
                Eintragen(p, ref, f, was, ", der seines Trägers");
                return;
            }
            // While waiting the element is left unplaced, and a later round tries again once its
            // host may have been placed.
            if (abwarten)
                return;
        }
        TFassade* passend = nullptr;
        for (TFassade* f : *v_.Fassaden)
            if (f->Art == fassadenart) {
                passend = f;
                break;
            }
        if (!passend && !v_.Fassaden->IsEmpty())
            passend = (*v_.Fassaden)[0];
        if (passend)
            Eintragen(p, ref, passend, was,
                      " (es nannte keine Fassade: die erste Fassade seiner Art)");
    }

    void Fassaden() {
        // Elements in a host follow their host onto its facade: a few rounds let hosts go
        // first, the last one places what still waits.
        constexpr int runden = 3;
        // Rounds 0 and 1 wait for hosts and round 2 does not. Example: a component whose host
        // comes later in the list waits in round 0, the host is placed later in that same round,
        // and in round 1 the component follows it. An element still waiting in round 2 falls back
        // to the first facade of its kind.
        for (int runde = 0; runde < runden; ++runde) {
            const bool abwarten = runde + 1 < runden;
            for (TPBauteil* p : *v_.PBauteile) {
                // Without a type no reference can be formed, so the component is skipped.
                if (!p->Typ)
                    continue;
                const TTypNummer ref(p->Typ->Bauteilart, p->Nummer);
                if (!AufFassade(ref))
                    Unterbringen(p, ref, FassadenartFuer(p->Typ->Bauteilart), "Das Bauteil",
                                 abwarten);
            }
            for (TPFenster* p : *v_.PFenster) {
                // Windows always take facade kind 0, the kind of outside air.
                const TTypNummer ref(TTypNummer::Fenster, p->Nummer);
                if (!AufFassade(ref))
                    Unterbringen(p, ref, 0, "Das Fenster", abwarten);
            }
        }
    }

    TProjekt& v_;
    std::vector<std::string>* meldungen_;
    bool repariert_ = false;
};

} // namespace

const char* BauteiltypSchichtwertFalsch(const TRBauteil& typ, TWertFund* fund) {
    // Kept static so that the returned pointer stays valid after the function returns.
    static const std::string zuViele = "ein Flächenbereich eines Bauteiltyps hat mehr als " +
                                       std::to_string(kMaxSchichten) + " Schichten";
    for (const TEinfachBauteil* e : typ.Flaechenanteile) {
        // Checked per area. A count above the limit returns at once, before the layers are looked
        // at.
        if (e->AnzahlSchichten() > kMaxSchichten)
            return zuViele.c_str();
        // Every layer is made from a material and has its name. A layer with neither name nor
        // thickness, conductivity or density is what a reader makes of bytes that belong to
        // other records: a count before it said more than the file holds there, and the records
        // behind it would be read from the wrong place.
        for (const TSchicht* s : *e->Schichten)
            if (s->Name[0] == 0 && s->Dicke == 0.0 && s->Lambda == 0.0 && s->Rohdichte == 0.0)
                return "eine Schicht ohne Baustoff; die Datensätze stehen nicht an ihrem Platz";
    }
    // The general ranges of the type are checked only after its layers have passed.
    return BauteiltypWertFalsch(typ, fund);
}

bool VarianteReparieren(TProjekt& v, std::vector<std::string>* meldungen) {
    // Returns true when any repair was made. The notice lines are appended to `meldungen` when one
    // is given.
    TReparatur r(v, meldungen);
    return r.Reparieren();
}

std::string ReparaturHinweisText(const std::vector<std::string>& reparaturen) {
    std::string text = Utf8NachAnsi(
        "Das Projekt war nicht in allen Teilen stimmig. Beim Öffnen wurde repariert:\n");
    // A long list is cut, so that the box fits on the screen.
    constexpr std::size_t hoechstens = 15;
    for (std::size_t i = 0; i < reparaturen.size() && i < hoechstens; ++i)
        text += "\n- " + reparaturen[i];
    if (reparaturen.size() > hoechstens)
        text += Zeile("\n- und %d weitere", int(reparaturen.size() - hoechstens));
    text += Utf8NachAnsi("\n\nDas Projekt gilt damit als geändert; die Reparatur kommt erst mit "
                         "dem Speichern in die Datei.");
    return text;
}

void ReparaturHinweisZeigen(HWND owner, const std::vector<std::string>& reparaturen) {
    // No box appears when nothing was repaired.
    if (reparaturen.empty())
        return;
    MessageBox(owner, ReparaturHinweisText(reparaturen).c_str(),
               Utf8NachAnsi("Projekt repariert").c_str(), MB_OK | MB_ICONINFORMATION);
}

bool VarianteWertePruefen(const TProjekt& v, TDateiFehler* fehler) {
    // Runs only the value step. The structure maps stay empty because it does not need them.
    TPruefung p(v);
    if (p.WertePruefen())
        return true;
    FehlerMelden(fehler, p.fehler);
    return false;
}

bool VarianteStrukturPruefen(const TProjekt& v, TDateiFehler* fehler) {
    // Runs every step in order. The reported error is the one from the first step that failed.
    TPruefung p(v);
    if (p.Pruefen())
        return true;
    FehlerMelden(fehler, p.fehler);
    return false;
}
