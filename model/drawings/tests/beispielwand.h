#pragma once

// A sample wall for the drawing tests: inside lining, insulation without a vapour retarder,
// masonry and render, computed under the standard climate so that its vapour curve touches
// saturation in one plane; and the cross-section drawing built from it.

#include "model/bauteil.h"
#include "model/drawings/bauteilgrafik.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"

#include <string>
#include <vector>

struct TWandlage {
    const char* name; // UTF-8
    double d;         // mm
    double lambda;
    double mu;
    int16_t grafik; // graphics number of the material
};

inline const std::vector<TWandlage>& Beispielwand() {
    static const std::vector<TWandlage> lagen = {
        {"Gipskartonplatte", 12.5, 0.25, 8, 2},
        {"Mineralwolle", 40, 0.04, 1, 5},
        {"Kalksandstein", 175, 0.99, 10, 10},
        {"Kalkzementputz", 15, 0.87, 15, 1},
    };
    return lagen;
}

// A wall of `anzahl` layers, plaster, masonry and insulation in turn, 10 to 30 mm each.
inline std::vector<TWandlage> VieleLagen(int anzahl) {
    std::vector<TWandlage> lagen;
    for (int i = 0; i < anzahl; ++i) {
        const int art = i % 3;
        lagen.push_back({art == 0   ? "Putz"
                         : art == 1 ? "Mauerwerk"
                                    : "D\xC3\xA4mmung",
                         10.0 + 10 * art,
                         art == 0   ? 0.7
                         : art == 1 ? 0.5
                                    : 0.04,
                         art == 2 ? 1.0 : 10.0, int16_t(art == 2 ? 5 : 10)});
    }
    return lagen;
}

// Builds the section (innermost layer first), runs U-value, temperatures and the moisture
// proof, and rebuilds its drawing.
inline void WandRechnen(TEinfachBauteil& e, TRBauteil& typ, const std::vector<TWandlage>& lagen) {
    for (const TWandlage& l : lagen) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = 1;
        TextKopieren(m.Name, sizeof m.Name, Utf8NachAnsi(l.name));
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = 1000;
        m.muMin = l.mu;
        m.muMax = l.mu;
        m.Grafiknummer = l.grafik;
        e.SchichtHinzufuegen(short(e.AnzahlSchichten() - 1), &m);
    }
    const double R_si = 0.13, R_se = 0.04;
    e.k_wertBerechnen(R_si, R_se, 0, 0, 0, false);
    e.TemperaturSchichten(typ.Klima, R_si, R_se, 0);
    e.FeuchteBerechnen(typ.Klima, R_si, 0);
    e.SetBauteilGrafikNeu(&typ);
}

inline TBauteilGrafik& Zeichnung(TEinfachBauteil& e) {
    return dynamic_cast<TBauteilGrafik&>(*e.Grafik);
}
