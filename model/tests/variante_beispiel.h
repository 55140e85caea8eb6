// Variants and projects with something in every stored list, for the tests of the variant
// block and the project file.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace beispiel {

using ::Zeile;

struct TLage {
    const char* name;
    double d;      // mm
    double lambda; // W/(m K)
    double rho;    // kg/m³
};

// A section with the given layers, its U-value and the profiles that a reader recomputes.
inline TEinfachBauteil* Abschnitt(int nummer, double anteil, const std::vector<TLage>& lagen) {
    auto* e = new TEinfachBauteil;
    e->BereichNr = int16_t(nummer);
    e->Flaechenanteil = anteil;
    while (e->AnzahlSchichten() > 0) {
        e->SchichtLoeschen(0);
    }
    for (const TLage& l : lagen) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = 1;
        std::strncpy(m.Name, l.name, sizeof m.Name - 1);
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = l.rho;
        m.muMin = m.muMax = 5;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    e->k_wertBerechnen(0.13, 0.04, 0, 0, 1, false);
    e->TemperaturVerlauf(TTemperatur(), 0.13, 0.04, 0);
    return e;
}

inline TRBauteil* Bauteiltyp(int nummer, int art, const char* name) {
    auto* b = new TRBauteil;
    b->TypNummer = int16_t(nummer);
    b->Bauteilart = int16_t(art);
    b->Schluessel.Gruppe = int16_t(art + 1);
    std::strncpy(b->Name, name, sizeof b->Name - 1);
    return b;
}

// Adds a placed component of the type with the given number and area.
inline TPBauteil* Platzieren(TProjekt& v, int nummer, int typNummer, double a) {
    TRBauteil* typ =
        v.Bauteile->FirstThat([typNummer](const TRBauteil& t) { return t.TypNummer == typNummer; });
    auto* p = new TPBauteil;
    p->Nummer = int16_t(nummer);
    p->TypNummer = int16_t(typNummer);
    p->Typ = typ;
    p->A = a;
    p->A_Brutto = a;
    std::snprintf(p->Name, sizeof p->Name, "Bauteil %d", nummer);
    if (typ) {
        typ->Verwendungen.Add(TTypNummer(typ->Bauteilart, int16_t(nummer)));
    }
    v.PBauteile->Add(p);
    return p;
}

inline TDimVolumen* Masslinie(int nummer, double wert) {
    auto* d = new TDimVolumen;
    d->Nummer = int16_t(nummer);
    d->Wert = wert;
    std::snprintf(d->Name, sizeof d->Name, "Linie %d", nummer);
    d->Variablen.Add(Zeile(0, "a=2.5"));
    d->Formel.Add(Zeile(0, "a*4"));
    return d;
}

// A variant with records in every stored list, placed elements linked to their types, and
// values in the image. Elements are added out of order where the lists sort them. Its
// references fit together as the editing operations keep them: every placed element stands
// on one facade, the window in the floor names the floor as its host, numbers lie below
// their counters and each summer window belongs to its room.
inline std::unique_ptr<TProjekt> VolleVariante(int nummer) {
    auto v = std::make_unique<TProjekt>();
    v->Variantennummer = int16_t(nummer);
    v->NaechsteBauteilNummer = 8;
    v->NaechsteFensterNummer = 3;
    v->NaechsteSWFensterNummer = 2;
    v->NaechsteSWFensterNummerA1 = 2;
    std::snprintf(v->Name, sizeof v->Name, "Variante %d", nummer);
    v->V_e = 640.5 + nummer;
    v->Q_h[12] = 23456.5;

    for (auto [typNummer, art, name] : {std::tuple{2, 5, "Bodenplatte"}, std::tuple{1, 0,
                                                                                    "Au\xdf"
                                                                                    "enwand"}}) {
        TRBauteil* b = Bauteiltyp(typNummer, art, name);
        b->Flaechenanteile.Add(Abschnitt(0, 100,
                                         {{"Kalkputz", 15, 0.7, 1400},
                                          {"Mineralwolle", 120, 0.04, 30},
                                          {"Kalksandstein", 175, 0.99, 1800}}));
        b->Texte.Add(Zeile(0, "Aufbau nach Angabe"));
        v->Bauteile->Add(b);
        v->TypNummern->Add(TTypNummer(b->Bauteilart, b->TypNummer));
    }
    TPBauteil* wand = Platzieren(*v, 4, 1, 42.5);
    Platzieren(*v, 3, 1, 17.25)->FassadenNummer = 0;
    TPBauteil* boden = Platzieren(*v, 7, 2, 96);
    wand->Masse.Add(Masslinie(0, 42.5));
    wand->FassadenNummer = 1;
    boden->FassadenNummer = 1;
    boden->Einbauten.Add(TTypNummer(TTypNummer::Fenster, 2));

    for (int typNummer : {1, 0}) {
        auto* f = new TRFenster;
        f->TypNummer = int16_t(typNummer);
        std::snprintf(f->Name, sizeof f->Name, "Fenster %d", typNummer);
        f->U_w = 1.3 + 0.1 * typNummer;
        f->Texte.Add(Zeile(0, "Zweischeiben"));
        v->Fenster->Add(f);
        v->TypNummern->Add(TTypNummer(TTypNummer::Fenster, int16_t(typNummer)));
    }
    for (int nummerF : {2, 1}) {
        auto* w = new TPFenster;
        w->Nummer = int16_t(nummerF);
        w->TypNummer = int16_t(nummerF - 1);
        w->Typ = (*v->Fenster)[nummerF - 1];
        w->Typ->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, int16_t(nummerF)));
        w->A = 1.5 * nummerF;
        w->FassadenNummer = 1;
        if (nummerF == 2) {
            w->Traeger = TTypNummer(5, 7);
        }
        std::snprintf(w->Name, sizeof w->Name, "Fenster %d", nummerF);
        w->Masse.Add(Masslinie(0, w->A));
        v->PFenster->Add(w);
    }
    v->Zusatztexte->Add(Zeile(0, "alter Zusatz"));
    v->Kommentar->Add(Zeile(1, "zweite Zeile"));
    v->Kommentar->Add(Zeile(0, "erste Zeile"));
    for (int n : {1, 0}) {
        auto* f = new TFassade;
        f->Nummer = int16_t(n);
        std::snprintf(f->Name, sizeof f->Name, "Fassade %d", n);
        f->Elemente.Add(TTypNummer(0, int16_t(3 + n)));
        if (n == 1) {
            f->Elemente.Add(TTypNummer(5, 7));
            f->Elemente.Add(TTypNummer(TTypNummer::Fenster, 1));
            f->Elemente.Add(TTypNummer(TTypNummer::Fenster, 2));
        }
        f->Texte.Add(Zeile(0, "Fassadentext"));
        v->Fassaden->Add(f);
    }
    for (auto* liste : {v->SWFenster, v->SWFensterA1}) {
        auto* f = new TSWFenster;
        f->Nummer = 1;
        f->RaumNummer = 0;
        f->A = 2.25;
        std::strcpy(f->Name, "Sommerfenster");
        liste->Add(f);
    }
    for (auto* liste : {v->SWRaeume, v->SWRaeumeA1}) {
        auto* r = new TSWRaum;
        r->Nummer = 0;
        std::strcpy(r->Name, "Wohnen");
        r->Fenster.Add(TTypNummer(0, 1));
        liste->Add(r);
    }
    v->Volumen->Add(Masslinie(1, 320));
    v->Volumen->Add(Masslinie(0, 320.5));
    return v;
}

// A project in the folder with the given variants, the first current.
inline std::unique_ptr<TGesamtProjekt> Projekt(const std::string& ordner, int varianten) {
    auto g = std::make_unique<TGesamtProjekt>(ordner);
    for (int i = 0; i < varianten; ++i) {
        g->Projekte->Add(VolleVariante(i).release());
    }
    g->AktuellesProjekt = varianten > 0 ? (*g->Projekte)[0] : nullptr;
    std::strcpy(g->Beschreibung.Zeile[0], "Einfamilienhaus");
    g->KfWVariante[1] = int16_t(varianten > 1 ? 1 : 0);
    std::strcpy(g->KfWBeschreibung[0], "vor der Modernisierung");
    return g;
}

} // namespace beispiel
