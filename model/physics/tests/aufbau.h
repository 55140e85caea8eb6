#pragma once

// Builds sections from a table of layers for the calculation tests.

#include "model/physics/einfachbauteil.h"

#include <vector>

struct TSchichtAngabe {
    double d;           // mm
    double lambda;      // W/(m·K)
    double rho = 0;     // kg/m³
    double mu = 0;      // muMin and muMax
    int16_t gruppe = 4; // material group
    int16_t nummer = 1; // number in the DIN catalogue
    double muMax = -1;  // a different upper µ when >= 0
};

inline void AufbauSetzen(TEinfachBauteil& e, const std::vector<TSchichtAngabe>& schichten) {
    while (e.AnzahlSchichten() > 0) {
        e.SchichtLoeschen(0);
    }
    for (const TSchichtAngabe& a : schichten) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = a.gruppe;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = a.nummer;
        m.Dicke = a.d;
        m.Lambda = a.lambda;
        m.Rohdichte = a.rho;
        m.muMin = a.mu;
        m.muMax = a.muMax >= 0 ? a.muMax : a.mu;
        e.SchichtHinzufuegen(short(e.AnzahlSchichten() - 1), &m);
    }
}
