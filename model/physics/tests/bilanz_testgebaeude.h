// Builds small variants for the balance, envelope and requirement tests: component and window
// types with given values, facades, and placed elements linked to their types and facades.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/sommer.h"

#include <memory>

// A component type of the kind with one section of the U-value and area mass given; the
// type's U is set directly (no layers).
inline TRBauteil* TestTyp(TProjekt& p, int16_t nummer, int16_t art, double u,
                          double flaechenmasse = 300.0, int16_t lage = 0) {
    auto* t = new TRBauteil;
    t->TypNummer = nummer;
    t->Bauteilart = art;
    t->Lage = lage;
    t->U = u;
    t->AbschnittMerker = 0;
    auto* s = new TEinfachBauteil;
    s->BereichNr = 0;
    s->Flaechenanteil = 100.0;
    s->U = u;
    s->Flaechenmasse = flaechenmasse;
    t->Flaechenanteile.Add(s);
    p.Bauteile->Add(t);
    return t;
}

inline TRFenster* TestFensterTyp(TProjekt& p, int16_t nummer, double u_w, double g,
                                 double rahmenanteil, int32_t fugenklasse = 3) {
    auto* t = new TRFenster;
    t->TypNummer = nummer;
    t->U_w = u_w;
    t->g = g;
    t->Rahmenanteil = rahmenanteil;
    t->Fugenklasse = fugenklasse;
    p.Fenster->Add(t);
    return t;
}

inline TFassade* TestFassade(TProjekt& p, int16_t nummer, int16_t art, int16_t orientierung,
                             double neigung) {
    auto* f = new TFassade;
    f->Nummer = nummer;
    f->Art = art;
    f->Orientierung = orientierung;
    f->Neigung = neigung;
    f->F_S[0] = f->F_S[1] = f->F_S[2] = 1.0;
    p.Fassaden->Add(f);
    return f;
}

inline TPBauteil* TestPBauteil(TProjekt& p, int16_t nummer, TRBauteil* typ, double a, TFassade* f) {
    auto* b = new TPBauteil;
    b->Nummer = nummer;
    b->Typ = typ;
    b->TypNummer = typ != nullptr ? typ->TypNummer : -1;
    b->A = a;
    b->A_Brutto = a;
    b->FassadenNummer = f->Nummer;
    p.PBauteile->Add(b);
    f->Elemente.Add(TTypNummer(typ != nullptr ? typ->Bauteilart : 0, nummer));
    return b;
}

// A window with F_h 0.9, F_o = F_f = F_C = F_W = 1, oriented and inclined as its facade.
inline TPFenster* TestPFenster(TProjekt& p, int16_t nummer, TRFenster* typ, double a, TFassade* f) {
    auto* w = new TPFenster;
    w->Nummer = nummer;
    w->Typ = typ;
    w->TypNummer = typ->TypNummer;
    w->A = a;
    w->A_Brutto = a;
    w->Orientierung = f->Orientierung;
    w->Neigung = f->Neigung;
    w->FassadenNummer = f->Nummer;
    w->F_h = 0.9;
    w->F_o = 1.0;
    w->F_f = 1.0;
    w->F_C = 1.0;
    w->F_W = 1.0;
    p.PFenster->Add(w);
    f->Elemente.Add(TTypNummer(TTypNummer::Fenster, nummer));
    return w;
}

// A new residential building with normal inside temperatures, proved by the monthly method,
// without solar gains of opaque components and transparent insulation.
inline std::unique_ptr<TProjekt> TestVariante(double v_e) {
    auto p = std::make_unique<TProjekt>();
    p->Baumassnahme = 0;
    p->Innentemperatur = 0;
    p->NormaleInnentemperatur = 1;
    p->Nutzung = 0;
    p->V_e = v_e;
    p->KleinesGebaeude = 0;
    p->Heizungsart = 0;
    p->Waermebrueckenart = 0;
    p->MinFugenklasse = 2;
    p->c_wirk = 50.0;
    p->c_wirkNA = 50.0;
    p->theta_i = 0.0; // the balance uses its own 19 °C
    p->SolareGewinneOpak = 0;
    p->SolareGewinneTWD = 0;
    return p;
}

// The steps that the driver runs for one pass of the balance, after the facade quantities.
inline void TestBilanz(TProjekt& p, bool mitAnlage = false) {
    for (TFassade* f : *p.Fassaden) {
        f->GroessenBerechnenEnEV(p.PBauteile, p.PFenster, p.MeteorologischeDaten,
                                 p.WelcherNachweisEnEV(), p.WelchesVerfahren(),
                                 p.NormaleInnentemperatur, p.Fertighaus, p.MinFugenklasse,
                                 p.SolareGewinneOpak != 0, p.SolareGewinneTWD != 0);
    }
    p.UmfassungsflaecheBerechnen();
    p.H_T_Phi_S_Berechnen();
    p.H_V_Berechnen(mitAnlage);
    p.H_Berechnen();
    p.Q_i_Berechnen();
    p.Q_S_Berechnen();
    p.NachtabschaltungBerechnen();
    p.Q_h_Berechnen();
    p.Q_W_Berechnen();
    p.Q_Berechnen();
    p.Q_P_Berechnen();
    p.Q_S_PFensterBerechnen();
    p.Q_S_TWDBerechnen();
    p.Q_S_FassadenBerechnen();
}

// Grows every window by half, at most eight times, until the window share requires the summer
// proof; the variant is computed again after each step.
inline void SommerschutzPflichtMachen(TProjekt& v) {
    for (int runde = 0; runde < 8 && !v.SommerschutzPflicht; ++runde) {
        for (TPFenster* f : *v.PFenster) {
            f->A *= 1.5;
            f->A_Brutto *= 1.5;
        }
        v.Neuberechnen();
    }
}

// Summer window 1 (4 m², g 0.6, F_C 1, 70 % glass, vertical) in summer room 1 of the
// construction type bauart with the main facade's wall area a_HF.
inline TSWRaum* TestSommerRaum(TProjekt& v, int16_t bauart, double a_HF) {
    auto* w = new TSWFenster;
    w->Nummer = 1;
    w->A = 4.0;
    w->g = 0.6;
    w->F_C = 1.0;
    w->Glasanteil = 0.7;
    w->Neigung = 90.0;
    v.SWFenster->Add(w);
    auto* r = new TSWRaum;
    r->Nummer = 1;
    r->Bauart = bauart;
    r->A_HF = a_HF;
    r->Fenster.Add(TTypNummer(TTypNummer::Fenster, 1));
    v.SWRaeume->Add(r);
    return r;
}
