// Editing operations of a variant: types, placed elements, facades and the rooms and windows
// of the summer heat protection. They keep every cross reference of the variant in step:
// the registry of types, the usage lists, the element lists of the facades, hosts and inner
// elements, and the window lists of the rooms.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/huelle.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

// The window's defaults taken from its facade: from the second sun-protection factor on,
// both records hold the same 56 bytes in the same order.
static_assert(offsetof(TFassadeAbbild, Winkel_hof) + sizeof(double[3]) -
                  offsetof(TFassadeAbbild, F_C2) ==
              56);
static_assert(offsetof(TPFensterAbbild, Winkel_hof) + sizeof(double[3]) -
                  offsetof(TPFensterAbbild, F_C2) ==
              56);

namespace {

constexpr int NameLaenge = 29;

// The name of a new placed element: the type's name, and for names shorter than 25
// characters ": " and the count of the type's placed elements with the new one. After a
// delete that count can name an element still there ("…: 3" of three, one of them deleted
// before the third was added), so the number goes on to the next one no placed element of
// the variant bears: the documents tell placed elements apart by these numbers.
void ElementBenennen(const TProjekt& v, char (&ziel)[30], const char* typName, int anzahl) {
    const std::size_t laenge = strnlen(typName, 30);
    const std::string basis(typName, laenge);
    std::set<std::string> vergeben;
    if (laenge < 25) {
        for (const TPBauteil* b : *v.PBauteile)
            vergeben.insert(std::string(b->Name, strnlen(b->Name, sizeof b->Name)));
        for (const TPFenster* f : *v.PFenster)
            vergeben.insert(std::string(f->Name, strnlen(f->Name, sizeof f->Name)));
    }
    std::string name = basis;
    for (int n = anzahl; laenge < 25; ++n) {
        char puffer[80];
        std::snprintf(puffer, sizeof puffer, "%s%d", ": ", n);
        name = basis + puffer;
        if (name.size() > NameLaenge)
            name.resize(NameLaenge);
        if (!vergeben.count(name) || n - anzahl > int(vergeben.size()))
            break;
    }
    std::memset(ziel, 0, sizeof ziel);
    std::memcpy(ziel, name.data(), name.size());
}

TTypNummer KeineReferenz() {
    return TTypNummer(-1, -1);
}

} // namespace

// ---- Lookups ----

TPBauteil* TProjekt::PBauteilSuchen(int nummer) const {
    return PBauteile->FirstThat([nummer](const TPBauteil& b) { return b.Nummer == nummer; });
}

TPFenster* TProjekt::PFensterSuchen(int nummer) const {
    return PFenster->FirstThat([nummer](const TPFenster& f) { return f.Nummer == nummer; });
}

TRBauteil* TProjekt::RBauteilSuchen(int nummer) const {
    return Bauteile->FirstThat([nummer](const TRBauteil& b) { return b.TypNummer == nummer; });
}

TRFenster* TProjekt::RFensterSuchen(int nummer) const {
    return Fenster->FirstThat([nummer](const TRFenster& f) { return f.TypNummer == nummer; });
}

TFassade* TProjekt::FassadeSuchen(int nummer) const {
    return Fassaden->FirstThat([nummer](const TFassade& f) { return f.Nummer == nummer; });
}

// ---- Recalculation helpers ----

static void FassadeGroessen(TProjekt& p, TFassade* f) {
    if (!f)
        return;
    f->GroessenBerechnenEnEV(p.PBauteile, p.PFenster, p.MeteorologischeDaten,
                             p.WelcherNachweisEnEV(), p.WelchesVerfahren(),
                             p.NormaleInnentemperatur, p.Fertighaus, p.MinFugenklasse,
                             p.SolareGewinneOpak != 0, p.SolareGewinneTWD != 0);
}

static void FensterGroessen(TProjekt& p, TPFenster* f) {
    PFensterEnEV(*f, p.MeteorologischeDaten, p.WelcherNachweisEnEV(), p.WelchesVerfahren(),
                 p.NormaleInnentemperatur != 0, p.Fertighaus != 0, p.MinFugenklasse);
}

// ---- Types ----

int TProjekt::BauteilNeu(TRBauteil* b) {
    b->TypNummer = NaechsteBauteilNummer++;
    Bauteile->Add(b);
    TypNummern->Add(TTypNummer(b->Bauteilart, b->TypNummer));
    return 1;
}

int TProjekt::FensterNeu(TRFenster* f) {
    f->TypNummer = NaechsteFensterNummer++;
    Fenster->Add(f);
    TypNummern->Add(TTypNummer(TTypNummer::Fenster, f->TypNummer));
    return 1;
}

int TProjekt::BauteilEinfuegen(const TBauteilSchluessel* s, TBauteilDatei* datei,
                               TFassade* fassade) {
    if (!s || !datei || s->Datenbank <= 0)
        return 0;
    const TRBauteil* quelle =
        datei->Liste.FirstThat([s](const TRBauteil& b) { return b.Schluessel == *s; });
    if (!quelle)
        return 0;
    auto* b = new TRBauteil(*quelle);
    // A catalogue entry is used by no placed element of this variant.
    b->Verwendungen.Flush();
    b->Schluessel.Datenbank = -1;
    b->Schluessel.Gruppe = -1;
    b->Schluessel.Untergruppe = -1;
    b->Schluessel.Nummer = -1;
    b->Schluessel.LaufendeNummer = -1;
    b->Klima = Klima;
    b->Temperaturen = Temperaturen;
    b->TauwasserVerdunstungBeruecksichtigen = 0;
    BauteilNeu(b);
    b->Neuberechnen(WelcherNachweisEnEV(), WelchesVerfahren(), NormaleInnentemperatur != 0);
    if (fassade)
        PBauteilNeu(b, fassade, 0);
    return 1;
}

int TProjekt::FensterEinfuegen(const TFensterSchluessel* s, TFensterDatei* datei,
                               TFassade* fassade) {
    if (!s || !datei || s->Datenbank < 0)
        return 0;
    const TRFenster* quelle =
        datei->Liste.FirstThat([s](const TRFenster& f) { return f.Schluessel == *s; });
    if (!quelle)
        return 0;
    auto* f = new TRFenster(*quelle);
    f->Verwendungen.Flush();
    FensterNeu(f);
    if (fassade)
        PFensterNeu(f, fassade, 0);
    return 1;
}

int TProjekt::BauteilUebernehmen(TRBauteil* neu) {
    if (!neu)
        return 0;
    TRBauteil* t = RBauteilSuchen(neu->TypNummer);
    if (!t)
        return 0;
    const int16_t alteArt = t->Bauteilart;
    const int16_t nummer = t->TypNummer;
    Bauteile->Detach(t);
    TypNummern->Detach(TTypNummer(alteArt, nummer));

    // The usage list belongs to the variant, not to the edited copy.
    std::vector<TTypNummer> verwendungen(t->Verwendungen.begin(), t->Verwendungen.end());
    *t = *neu;
    t->TypNummer = nummer;
    const int16_t neueArt = t->Bauteilart;
    Bauteile->Add(t);
    TypNummern->Add(TTypNummer(neueArt, nummer));

    t->Verwendungen.Flush();
    for (const TTypNummer& v : verwendungen) {
        const TTypNummer neueRef(v.Typ == alteArt ? neueArt : v.Typ, v.Nummer);
        t->Verwendungen.Add(neueRef);
        FassadenAktualisieren(v, neueRef);
    }

    PBauteile->Sortieren();

    for (TPBauteil* b : *PBauteile) {
        const TTypNummer traeger(int16_t(b->Bauteilart()), b->Nummer);
        for (const TTypNummer& e : b->Einbauten) {
            if (e.Typ == TTypNummer::Fenster) {
                if (TPFenster* f = PFensterSuchen(e.Nummer))
                    f->Traeger = traeger;
            } else if (TPBauteil* i = PBauteilSuchen(e.Nummer)) {
                i->Traeger = traeger;
            }
        }
    }
    for (TPBauteil* b : *PBauteile) {
        if (b->Typ != t || b->Traeger.Nummer == -1)
            continue;
        TSListImp<TTypNummer>* einbauten = nullptr;
        if (b->Traeger.Typ == TTypNummer::Fenster) {
            if (TPFenster* f = PFensterSuchen(b->Traeger.Nummer))
                einbauten = &f->Einbauten;
        } else if (TPBauteil* h = PBauteilSuchen(b->Traeger.Nummer)) {
            einbauten = &h->Einbauten;
        }
        if (einbauten && einbauten->Detach(TTypNummer(alteArt, b->Nummer)))
            einbauten->Add(TTypNummer(neueArt, b->Nummer));
    }
    return 1;
}

int TProjekt::BauteilUmbenennen(char* name, int nummer) {
    TRBauteil* t = RBauteilSuchen(nummer);
    if (!t || !name)
        return 0;
    TextKopieren(t->Name, sizeof t->Name, std::string_view(name, strnlen(name, sizeof t->Name)));
    return 1;
}

// Deletes every placed element of the type: those its usage list names, then any other that
// points at the type (an inconsistent variant), so that none keeps pointing at a deleted
// type. False when one of them cannot be deleted; the type must then stay.
template <class Typ, class Platziert, class Loeschen>
static bool VerwendungenLoeschen(Typ* t, TISListImp<Platziert>* liste, bool fensterTyp,
                                 Loeschen loeschen) {
    while (!t->Verwendungen.IsEmpty()) {
        const TTypNummer v = t->Verwendungen[0];
        if ((v.Typ == TTypNummer::Fenster) != fensterTyp)
            return false;
        if (loeschen(v.Nummer) == 0)
            return false;
        // An entry that the deletion did not take away names no element of this type.
        if (t->Verwendungen.HasMember(v))
            return false;
    }
    // Each successful deletion takes at least one element out of the list, so this ends.
    while (const Platziert* p = liste->FirstThat([t](const Platziert& e) { return e.Typ == t; })) {
        if (loeschen(p->Nummer) == 0)
            return false;
    }
    return true;
}

int TProjekt::RBauteilLoeschen(int nummer) {
    TRBauteil* t = RBauteilSuchen(nummer);
    if (!t)
        return 0;
    if (!VerwendungenLoeschen(t, PBauteile, false,
                              [this](int16_t n) { return PBauteilLoeschen(n, 1); }))
        return 0;
    TypNummern->Detach(TTypNummer(t->Bauteilart, t->TypNummer));
    Bauteile->Destroy(t);
    return 1;
}

int TProjekt::RFensterLoeschen(int nummer) {
    TRFenster* t = RFensterSuchen(nummer);
    if (!t)
        return 0;
    if (!VerwendungenLoeschen(t, PFenster, true,
                              [this](int16_t n) { return PFensterLoeschen(n, 1); }))
        return 0;
    TypNummern->Detach(TTypNummer(TTypNummer::Fenster, t->TypNummer));
    Fenster->Destroy(t);
    return 1;
}

TPBauteil* TProjekt::FirstPBauteil(TRBauteil* b) {
    if (!b)
        return nullptr;
    const TTypNummer* v =
        b->Verwendungen.FirstThat([](const TTypNummer& e) { return e.Typ != TTypNummer::Fenster; });
    return v ? PBauteilSuchen(v->Nummer) : nullptr;
}

TPFenster* TProjekt::FirstPFenster(TRFenster* f) {
    if (!f)
        return nullptr;
    const TTypNummer* v =
        f->Verwendungen.FirstThat([](const TTypNummer& e) { return e.Typ == TTypNummer::Fenster; });
    return v ? PFensterSuchen(v->Nummer) : nullptr;
}

void TProjekt::PBauteileNeuBerechnen(TRBauteil* b) {
    if (!b)
        return;
    for (const TTypNummer& v : b->Verwendungen) {
        if (v.Typ == TTypNummer::Fenster)
            continue;
        if (TPBauteil* p = PBauteilSuchen(v.Nummer))
            FassadeGroessen(*this, FassadeSuchen(p->FassadenNummer));
    }
}

void TProjekt::PFensterNeuBerechnen(TRFenster* f, int enev, int fassade) {
    if (!f)
        return;
    for (const TTypNummer& v : f->Verwendungen) {
        if (v.Typ != TTypNummer::Fenster)
            continue;
        TPFenster* p = PFensterSuchen(v.Nummer);
        if (!p)
            continue;
        if (enev)
            FensterGroessen(*this, p);
        if (fassade)
            FassadeGroessen(*this, FassadeSuchen(p->FassadenNummer));
    }
}

// ---- Placed elements ----

TPBauteil* TProjekt::PBauteilNeu(TRBauteil* b, TFassade* fassade, int recalc) {
    if (!b || !fassade)
        return nullptr;
    auto* p = new TPBauteil;
    p->TypNummer = b->TypNummer;
    p->Typ = b;
    PBauteilEinfuegen(p, fassade, recalc);
    return p;
}

TPFenster* TProjekt::PFensterNeu(TRFenster* f, TFassade* fassade, int recalc) {
    if (!f || !fassade)
        return nullptr;
    auto* p = new TPFenster;
    p->TypNummer = f->TypNummer;
    p->Typ = f;
    PFensterEinfuegen(p, fassade, recalc);
    return p;
}

void TProjekt::PBauteilEinfuegen(TPBauteil* b, TFassade* fassade, int recalc) {
    // Without a facade or a type the element would stand nowhere: the caller keeps it.
    if (!b || !fassade || !b->Typ)
        return;
    ElementBenennen(*this, b->Name, b->Typ->Name, b->Typ->Verwendungen.GetItemsInContainer() + 1);
    b->Nummer = NaechsteBauteilNummer++;
    b->FassadenNummer = fassade->Nummer;
    PBauteile->Add(b);
    const TTypNummer ref(b->Typ->Bauteilart, b->Nummer);
    b->Typ->Verwendungen.Add(ref);
    fassade->Elemente.Add(ref);
    if (recalc) {
        FassadeGroessen(*this, fassade);
        if (!b->Masse.IsEmpty())
            UmfassungsflaecheBerechnen();
        EnEV();
    }
}

void TProjekt::PFensterEinfuegen(TPFenster* f, TFassade* fassade, int recalc) {
    if (!f || !fassade || !f->Typ)
        return;
    ElementBenennen(*this, f->Name, f->Typ->Name, f->Typ->Verwendungen.GetItemsInContainer() + 1);
    f->Orientierung = fassade->Orientierung;
    f->Neigung = fassade->Neigung;
    std::memcpy(f->Sonnenschutz1, fassade->Sonnenschutz1, sizeof f->Sonnenschutz1);
    f->F_C1 = fassade->F_C1;
    std::memcpy(f->Sonnenschutz2, fassade->Sonnenschutz2, sizeof f->Sonnenschutz2);
    std::memcpy(reinterpret_cast<char*>(&f->F_C2), reinterpret_cast<const char*>(&fassade->F_C2),
                56);
    f->Nummer = NaechsteFensterNummer++;
    f->FassadenNummer = fassade->Nummer;
    PFenster->Add(f);
    const TTypNummer ref(TTypNummer::Fenster, f->Nummer);
    f->Typ->Verwendungen.Add(ref);
    FensterGroessen(*this, f);
    fassade->Elemente.Add(ref);
    if (recalc) {
        FassadeGroessen(*this, fassade);
        if (!f->Masse.IsEmpty())
            UmfassungsflaecheBerechnen();
        EnEV();
    }
}

// Copies the element with the reference ref onto the facade with every element placed
// inside it, at any depth, and returns the reference of the copy; (-1, -1) when the source
// does not exist or was copied already in this tree (so that an element listed twice, or
// lists that lead in a circle, give every element one copy). The copy's host is traeger.
static TTypNummer ElementbaumKopieren(TProjekt& p, TTypNummer ref, TFassade* fassade,
                                      TTypNummer traeger, int tiefe,
                                      std::set<TTypNummer>& kopiert) {
    std::vector<TTypNummer> innen;
    TTypNummer kopieRef = KeineReferenz();
    if (!kopiert.insert(ref).second)
        return kopieRef;
    if (ref.Typ == TTypNummer::Fenster) {
        TPFenster* q = p.PFensterSuchen(ref.Nummer);
        if (!q || !q->Typ)
            return kopieRef;
        innen.assign(q->Einbauten.begin(), q->Einbauten.end());
        auto* k = new TPFenster(*q);
        k->Einbauten.Flush();
        k->Traeger = traeger;
        p.PFensterEinfuegen(k, fassade, 0);
        kopieRef = TTypNummer(TTypNummer::Fenster, k->Nummer);
    } else {
        TPBauteil* q = p.PBauteilSuchen(ref.Nummer);
        if (!q || !q->Typ)
            return kopieRef;
        innen.assign(q->Einbauten.begin(), q->Einbauten.end());
        auto* k = new TPBauteil(*q);
        k->Einbauten.Flush();
        k->Traeger = traeger;
        p.PBauteilEinfuegen(k, fassade, 0);
        kopieRef = TTypNummer(k->Typ->Bauteilart, k->Nummer);
    }
    // The chain of hosts is as deep as the variant made it; the cap only guards damage.
    if (tiefe > 64)
        return kopieRef;
    std::vector<TTypNummer> kopien;
    for (const TTypNummer& e : innen) {
        const TTypNummer k = ElementbaumKopieren(p, e, fassade, kopieRef, tiefe + 1, kopiert);
        if (k.Nummer != -1)
            kopien.push_back(k);
    }
    TSListImp<TTypNummer>* einbauten = kopieRef.Typ == TTypNummer::Fenster
                                           ? &p.PFensterSuchen(kopieRef.Nummer)->Einbauten
                                           : &p.PBauteilSuchen(kopieRef.Nummer)->Einbauten;
    for (const TTypNummer& k : kopien)
        einbauten->Add(k);
    return kopieRef;
}

TPBauteil* TProjekt::PBauteilKopieren(TPBauteil* quelle, TFassade* fassade, int recalc) {
    if (!quelle || !fassade || !quelle->Typ)
        return nullptr;
    std::set<TTypNummer> kopiert;
    const TTypNummer k =
        ElementbaumKopieren(*this, TTypNummer(quelle->Typ->Bauteilart, quelle->Nummer), fassade,
                            KeineReferenz(), 0, kopiert);
    if (recalc) {
        FassadeGroessen(*this, fassade);
        UmfassungsflaecheBerechnen();
        EnEV();
    }
    return PBauteilSuchen(k.Nummer);
}

TPFenster* TProjekt::PFensterKopieren(TPFenster* quelle, TFassade* fassade, int recalc) {
    if (!quelle || !fassade || !quelle->Typ)
        return nullptr;
    std::set<TTypNummer> kopiert;
    const TTypNummer k = ElementbaumKopieren(*this, TTypNummer(TTypNummer::Fenster, quelle->Nummer),
                                             fassade, KeineReferenz(), 0, kopiert);
    if (recalc) {
        FassadeGroessen(*this, fassade);
        UmfassungsflaecheBerechnen();
        EnEV();
    }
    return PFensterSuchen(k.Nummer);
}

// Copies the element into the host component, or else the host window.
static void InTraegerKopieren(TProjekt& p, TTypNummer quelle, TPBauteil* traegerB,
                              TPFenster* traegerF) {
    TSListImp<TTypNummer>* einbauten = nullptr;
    TTypNummer traeger;
    int fassadenNummer;
    if (traegerB) {
        if (!traegerB->Typ)
            return;
        einbauten = &traegerB->Einbauten;
        traeger = TTypNummer(traegerB->Typ->Bauteilart, traegerB->Nummer);
        fassadenNummer = traegerB->FassadenNummer;
    } else if (traegerF) {
        einbauten = &traegerF->Einbauten;
        traeger = TTypNummer(TTypNummer::Fenster, traegerF->Nummer);
        fassadenNummer = traegerF->FassadenNummer;
    } else {
        return;
    }
    TFassade* fassade = p.FassadeSuchen(fassadenNummer);
    if (!fassade)
        return;
    std::set<TTypNummer> kopiert;
    const TTypNummer k = ElementbaumKopieren(p, quelle, fassade, traeger, 0, kopiert);
    if (k.Nummer == -1)
        return;
    einbauten->Add(k);
    if (traegerB) {
        p.FlaecheBerechnen(traegerB);
        traegerB->BaumZustand = 1;
    } else {
        p.FlaecheBerechnen(traegerF);
        traegerF->BaumZustand = 1;
    }
}

void TProjekt::PBauteilKopieren(TPBauteil* quelle, TPBauteil* traegerB, TPFenster* traegerF) {
    if (quelle && quelle->Typ)
        InTraegerKopieren(*this, TTypNummer(quelle->Typ->Bauteilart, quelle->Nummer), traegerB,
                          traegerF);
}

void TProjekt::PFensterKopieren(TPFenster* quelle, TPBauteil* traegerB, TPFenster* traegerF) {
    if (quelle)
        InTraegerKopieren(*this, TTypNummer(TTypNummer::Fenster, quelle->Nummer), traegerB,
                          traegerF);
}

// Removes the element with every element placed inside it (at any depth) from its facade,
// its type's usage list and its list. The host's list is the caller's.
static void ElementbaumEntfernen(TProjekt& p, TTypNummer ref, int tiefe) {
    std::vector<TTypNummer> innen;
    if (ref.Typ == TTypNummer::Fenster) {
        TPFenster* f = p.PFensterSuchen(ref.Nummer);
        if (!f)
            return;
        innen.assign(f->Einbauten.begin(), f->Einbauten.end());
        p.BauteilAusFassadeLoeschen(ref);
        if (f->Typ)
            f->Typ->Verwendungen.Detach(ref);
        p.PFenster->Destroy(f);
    } else {
        TPBauteil* b = p.PBauteilSuchen(ref.Nummer);
        if (!b)
            return;
        innen.assign(b->Einbauten.begin(), b->Einbauten.end());
        p.BauteilAusFassadeLoeschen(ref);
        if (b->Typ)
            b->Typ->Verwendungen.Detach(ref);
        p.PBauteile->Destroy(b);
    }
    if (tiefe > 64)
        return;
    for (const TTypNummer& e : innen)
        ElementbaumEntfernen(p, e, tiefe + 1);
}

// The host's list of inner elements; null when the element sits directly on its facade or
// the host does not exist.
static TSListImp<TTypNummer>* TraegerEinbauten(TProjekt& p, TTypNummer traeger) {
    if (traeger.Nummer == -1)
        return nullptr;
    if (traeger.Typ == TTypNummer::Fenster) {
        TPFenster* f = p.PFensterSuchen(traeger.Nummer);
        return f ? &f->Einbauten : nullptr;
    }
    TPBauteil* b = p.PBauteilSuchen(traeger.Nummer);
    return b ? &b->Einbauten : nullptr;
}

// Elements whose net area was computed in one walk up the chain of hosts: a chain that runs
// in a circle (an inconsistent variant) ends where it meets itself.
using TBesucht = std::vector<const void*>;

static void FlaecheKette(TProjekt& p, TPBauteil* b, TBesucht& besucht);
static void FlaecheKette(TProjekt& p, TPFenster* f, TBesucht& besucht);

static void TraegerFlaecheBerechnen(TProjekt& p, TTypNummer traeger, TBesucht& besucht) {
    if (traeger.Typ == TTypNummer::Fenster) {
        if (TPFenster* f = p.PFensterSuchen(traeger.Nummer))
            FlaecheKette(p, f, besucht);
    } else if (TPBauteil* b = p.PBauteilSuchen(traeger.Nummer)) {
        FlaecheKette(p, b, besucht);
    }
}

static void TraegerFlaecheBerechnen(TProjekt& p, TTypNummer traeger) {
    TBesucht besucht;
    TraegerFlaecheBerechnen(p, traeger, besucht);
}

// Deletes a placed element. The facade is looked up first: an element that stands on no
// facade is left as it is, with its host and inner elements untouched.
static int ElementLoeschen(TProjekt& p, TTypNummer ref, int recalc) {
    TFassade* fassade =
        p.Fassaden->FirstThat([&ref](const TFassade& f) { return f.Elemente.HasMember(ref); });
    if (!fassade)
        return 0;
    TTypNummer traeger;
    if (ref.Typ == TTypNummer::Fenster)
        traeger = p.PFensterSuchen(ref.Nummer)->Traeger;
    else
        traeger = p.PBauteilSuchen(ref.Nummer)->Traeger;
    if (TSListImp<TTypNummer>* einbauten = TraegerEinbauten(p, traeger))
        einbauten->Detach(ref);
    ElementbaumEntfernen(p, ref, 0);
    if (traeger.Nummer != -1)
        TraegerFlaecheBerechnen(p, traeger);
    if (recalc)
        FassadeGroessen(p, fassade);
    return 1;
}

int TProjekt::PBauteilLoeschen(short nummer, int recalc) {
    TPBauteil* b = PBauteilSuchen(nummer);
    if (!b)
        return 0;
    return ElementLoeschen(*this, TTypNummer(int16_t(b->Bauteilart()), nummer), recalc);
}

int TProjekt::PFensterLoeschen(short nummer, int recalc) {
    if (!PFensterSuchen(nummer))
        return 0;
    return ElementLoeschen(*this, TTypNummer(TTypNummer::Fenster, nummer), recalc);
}

// The net area: the gross area less the net areas of the elements placed inside.
template <class T> static void NettoFlaeche(TProjekt& p, T* e) {
    e->A = e->A_Brutto;
    for (const TTypNummer& i : e->Einbauten) {
        if (i.Typ == TTypNummer::Fenster) {
            if (const TPFenster* f = p.PFensterSuchen(i.Nummer))
                e->A -= f->A;
        } else if (const TPBauteil* b = p.PBauteilSuchen(i.Nummer)) {
            e->A -= b->A;
        }
    }
}

static void NachFlaeche(TProjekt& p, int fassadenNummer) {
    FassadeGroessen(p, p.FassadeSuchen(fassadenNummer));
    p.UmfassungsflaecheBerechnen();
    p.EnEV();
}

static bool Besuchen(TBesucht& besucht, const void* e) {
    if (std::find(besucht.begin(), besucht.end(), e) != besucht.end())
        return false;
    besucht.push_back(e);
    return true;
}

static void FlaecheKette(TProjekt& p, TPBauteil* b, TBesucht& besucht) {
    if (!Besuchen(besucht, b))
        return;
    NettoFlaeche(p, b);
    if (b->Traeger.Nummer != -1)
        TraegerFlaecheBerechnen(p, b->Traeger, besucht);
    NachFlaeche(p, b->FassadenNummer);
}

static void FlaecheKette(TProjekt& p, TPFenster* f, TBesucht& besucht) {
    if (!Besuchen(besucht, f))
        return;
    NettoFlaeche(p, f);
    if (f->Traeger.Nummer != -1)
        TraegerFlaecheBerechnen(p, f->Traeger, besucht);
    FensterGroessen(p, f);
    NachFlaeche(p, f->FassadenNummer);
}

void TProjekt::FlaecheBerechnen(TPBauteil* b) {
    if (!b)
        return;
    TBesucht besucht;
    FlaecheKette(*this, b, besucht);
}

void TProjekt::FlaecheBerechnen(TPFenster* f) {
    if (!f)
        return;
    TBesucht besucht;
    FlaecheKette(*this, f, besucht);
}

// ---- Facades ----

void TProjekt::FassadenAktualisieren(TTypNummer alt, TTypNummer neu) {
    for (TFassade* f : *Fassaden) {
        if (f->Elemente.Detach(alt)) {
            f->Elemente.Add(neu);
            return;
        }
    }
}

TFassade* TProjekt::BauteilAusFassadeLoeschen(TTypNummer t) {
    for (TFassade* f : *Fassaden) {
        if (f->Elemente.Detach(t))
            return f;
    }
    return nullptr;
}

void TProjekt::FassadeNummerInBauteileSetzen(TFassade* f) {
    if (!f)
        return;
    for (const TTypNummer& e : f->Elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            if (TPFenster* p = PFensterSuchen(e.Nummer))
                p->FassadenNummer = f->Nummer;
        } else if (TPBauteil* b = PBauteilSuchen(e.Nummer)) {
            b->FassadenNummer = f->Nummer;
        }
    }
}

void TProjekt::FassadeLoeschen(TFassade* f) {
    if (!f || Fassaden->IndexOf(f) < 0)
        return;
    const std::vector<TTypNummer> elemente(f->Elemente.begin(), f->Elemente.end());
    for (const TTypNummer& e : elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            if (TPFenster* p = PFensterSuchen(e.Nummer)) {
                if (p->Typ)
                    p->Typ->Verwendungen.Detach(e);
                PFenster->Destroy(p);
            }
        } else if (TPBauteil* b = PBauteilSuchen(e.Nummer)) {
            if (b->Typ)
                b->Typ->Verwendungen.Detach(e);
            PBauteile->Destroy(b);
        }
    }
    const int16_t nummer = f->Nummer;
    Fassaden->Destroy(f);
    for (TFassade* g : *Fassaden) {
        if (g->Nummer > nummer) {
            g->Nummer--;
            FassadeNummerInBauteileSetzen(g);
        }
    }
    UmfassungsflaecheBerechnen();
    EnEV();
}

// Moves an element of a list numbered by position to the number neu and numbers the ones
// between anew; umnummeriert is called for each renumbered element and the moved one.
template <class T, class F>
static void Verschieben(TISListImp<T>* liste, T* e, short neu, F umnummeriert) {
    if (!e || liste->IndexOf(e) < 0)
        return;
    // A number past the ends would leave a gap in the numbering.
    const int letzte = liste->GetItemsInContainer() - 1;
    if (neu < 0)
        neu = 0;
    if (neu > letzte)
        neu = short(letzte);
    if (neu == e->Nummer)
        return;
    const short alt = e->Nummer;
    liste->Detach(e);
    for (T* x : *liste) {
        if (neu < alt && x->Nummer >= neu && x->Nummer <= alt - 1) {
            x->Nummer++;
            umnummeriert(x);
        } else if (neu > alt && x->Nummer >= alt + 1 && x->Nummer <= neu) {
            x->Nummer--;
            umnummeriert(x);
        }
    }
    e->Nummer = neu;
    umnummeriert(e);
    liste->Add(e);
}

void TProjekt::FassadeVerschieben(TFassade* f, short neu) {
    Verschieben(Fassaden, f, neu, [this](TFassade* x) { FassadeNummerInBauteileSetzen(x); });
}

TFassade* TProjekt::FassadeKopieren(TFassade* f) {
    if (!f)
        return nullptr;
    auto* k = new TFassade(*f);
    k->Nummer = int16_t(Fassaden->GetItemsInContainer());
    k->Elemente.Flush();
    Fassaden->Add(k);
    const std::vector<TTypNummer> elemente(f->Elemente.begin(), f->Elemente.end());
    for (const TTypNummer& e : elemente) {
        if (e.Typ == TTypNummer::Fenster) {
            TPFenster* p = PFensterSuchen(e.Nummer);
            if (p && p->Traeger.Nummer == -1)
                PFensterKopieren(p, k, 0);
        } else {
            TPBauteil* b = PBauteilSuchen(e.Nummer);
            if (b && b->Traeger.Nummer == -1)
                PBauteilKopieren(b, k, 0);
        }
    }
    FassadeGroessen(*this, k);
    UmfassungsflaecheBerechnen();
    EnEV();
    return k;
}

// ---- Summer heat protection ----

namespace {

struct TSWSatz {
    TISListImp<TSWFenster>* fenster;
    TISListImp<TSWRaum>* raeume;
    int16_t* zaehler;
};

TSWSatz Satz(TProjekt& p, bool a1) {
    if (a1)
        return {p.SWFensterA1, p.SWRaeumeA1, &p.NaechsteSWFensterNummerA1};
    return {p.SWFenster, p.SWRaeume, &p.NaechsteSWFensterNummer};
}

TSWFenster* SWFensterNr(const TSWSatz& s, int nummer) {
    return s.fenster->FirstThat([nummer](const TSWFenster& f) { return f.Nummer == nummer; });
}

TSWRaum* SWRaumNr(const TSWSatz& s, int nummer) {
    return s.raeume->FirstThat([nummer](const TSWRaum& r) { return r.Nummer == nummer; });
}

// Takes the entry of the window with this number out of the room's list.
void AusRaumNehmen(TSWRaum* r, int nummer) {
    const TTypNummer* e =
        r->Fenster.FirstThat([nummer](const TTypNummer& t) { return t.Nummer == nummer; });
    if (e) {
        const TTypNummer kopie = *e;
        r->Fenster.Detach(kopie);
    }
}

} // namespace

TSWFenster* TProjekt::SWFensterNeu(TSWRaum* raum, bool a1, TPFenster* quelle) {
    if (!raum)
        return nullptr;
    const TSWSatz s = Satz(*this, a1);
    auto* f = quelle ? new TSWFenster(*quelle) : new TSWFenster;
    f->Nummer = (*s.zaehler)++;
    f->RaumNummer = raum->Nummer;
    s.fenster->Add(f);
    raum->Fenster.Add(TTypNummer(f->Art, f->Nummer));
    return f;
}

bool TProjekt::SWFensterLoeschen(short nummer, bool a1) {
    const TSWSatz s = Satz(*this, a1);
    TSWFenster* f = SWFensterNr(s, nummer);
    if (!f)
        return false;
    TSWRaum* raum = SWRaumNr(s, f->RaumNummer);
    if (raum)
        AusRaumNehmen(raum, nummer);
    s.fenster->Destroy(f);
    if (raum)
        raum->SWBerechnen(SommerKlimaregion, s.fenster, a1);
    return true;
}

void TProjekt::SWFensterKopieren(TSWFenster* f, TSWRaum* raum, bool a1) {
    if (!f || !raum)
        return;
    const TSWSatz s = Satz(*this, a1);
    auto* k = new TSWFenster(*f);
    k->Nummer = (*s.zaehler)++;
    k->RaumNummer = raum->Nummer;
    s.fenster->Add(k);
    raum->Fenster.Add(TTypNummer(k->Art, k->Nummer));
    raum->SWBerechnen(SommerKlimaregion, s.fenster, a1);
}

bool TProjekt::SWFensterVerschieben(TSWFenster* f, TSWRaum* raum, bool a1) {
    if (!f || !raum)
        return false;
    const short nummer = f->Nummer;
    SWFensterKopieren(f, raum, a1);
    return SWFensterLoeschen(nummer, a1);
}

bool TProjekt::SWRaumLoeschen(short nummer, bool a1) {
    const TSWSatz s = Satz(*this, a1);
    TSWRaum* raum = SWRaumNr(s, nummer);
    if (!raum)
        return false;
    for (const TTypNummer& e : raum->Fenster) {
        if (TSWFenster* f = SWFensterNr(s, e.Nummer))
            s.fenster->Destroy(f);
    }
    s.raeume->Destroy(raum);
    for (TSWRaum* r : *s.raeume) {
        if (r->Nummer > nummer) {
            r->Nummer--;
            SWRRaumNummerInSWRFensterSetzen(r, a1);
        }
    }
    return true;
}

void TProjekt::SWRRaumNummerInSWRFensterSetzen(TSWRaum* raum, bool a1) {
    if (!raum)
        return;
    const TSWSatz s = Satz(*this, a1);
    for (const TTypNummer& e : raum->Fenster) {
        if (TSWFenster* f = SWFensterNr(s, e.Nummer))
            f->RaumNummer = raum->Nummer;
    }
}

void TProjekt::SWRaumVerschieben(TSWRaum* raum, short neu, bool a1) {
    const TSWSatz s = Satz(*this, a1);
    Verschieben(s.raeume, raum, neu,
                [this, a1](TSWRaum* x) { SWRRaumNummerInSWRFensterSetzen(x, a1); });
}

TSWRaum* TProjekt::SWRaumKopieren(TSWRaum* raum, bool a1) {
    if (!raum)
        return nullptr;
    const TSWSatz s = Satz(*this, a1);
    auto* k = new TSWRaum(*raum);
    k->Nummer = int16_t(s.raeume->GetItemsInContainer());
    k->Fenster.Flush();
    s.raeume->Add(k);
    const std::vector<TTypNummer> fenster(raum->Fenster.begin(), raum->Fenster.end());
    for (const TTypNummer& e : fenster) {
        if (TSWFenster* f = SWFensterNr(s, e.Nummer))
            SWFensterKopieren(f, k, a1);
    }
    return k;
}
