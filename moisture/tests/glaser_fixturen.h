#pragma once

// Component types with one section for the Glaser diagram tests: the layers are given from the
// inside, the section is computed under the standard climate as the component editor does.

#include "model/bauteil.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/glaser_diagramm.h"
#include "platform/kern/text.h"

#include <memory>
#include <string>
#include <vector>

struct TGlaserLage {
    double d;      // mm
    double lambda; // W/(m·K)
    double mu;
    int16_t gruppe = 4;
    int16_t nummer = 1;
};

// A component type of the project (number 0) named "Testwand" with section 0 of these layers.
inline std::unique_ptr<TRBauteil> GlaserBauteil(const std::vector<TGlaserLage>& lagen,
                                                int tauwasserVerdunstung = 0) {
    auto typ = std::make_unique<TRBauteil>();
    typ->TypNummer = 0;
    TextKopieren(typ->Name, sizeof typ->Name, "Testwand");
    typ->TauwasserVerdunstungBeruecksichtigen = int16_t(tauwasserVerdunstung);
    auto* e = new TEinfachBauteil;
    e->BereichNr = 0;
    for (const TGlaserLage& l : lagen) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = l.gruppe;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = l.nummer;
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = 1000;
        m.muMin = l.mu;
        m.muMax = l.mu;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    e->k_wertBerechnen(typ->R_si, typ->R_se, 0, 0, 0, false);
    e->TemperaturSchichten(typ->Klima, typ->R_si, typ->R_se, 0);
    e->FeuchteBerechnen(typ->Klima, typ->R_si, tauwasserVerdunstung);
    typ->Flaechenanteile.Add(e);
    return typ;
}

// Build-ups under the standard climate, by their Glaser case.
namespace glaser_fixturen {

// Outer insulation with an open render: no condensate.
inline const std::vector<TGlaserLage> kFall2 = {
    {15, 0.7, 10}, {175, 0.99, 10}, {100, 0.04, 1}, {10, 0.7, 5}};
// Inside insulation without a vapour retarder: one plane.
inline const std::vector<TGlaserLage> kFall3 = {
    {12.5, 0.25, 80}, {40, 0.04, 1}, {175, 0.99, 10}, {15, 0.87, 15}};
// Insulation growing tighter outwards: one zone.
inline const std::vector<TGlaserLage> kFall5 = {{10, 0.7, 10}, {50, 0.04, 1}, {50, 0.04, 1},
                                                {50, 0.04, 3}, {50, 0.04, 6}, {20, 0.13, 100}};
// Two planes: the first dries out first, so the second also dries towards the inside
// (evaporation sub-case 1); the second dries out first, so the first also dries towards the
// outside (sub-case 2). Sub-case 0 is made from sub-case 1 by the test that needs it.
inline const std::vector<TGlaserLage> kFall4Vf1 = {
    {15, 0.7, 150}, {80, 0.04, 1}, {5, 0.2, 1000}, {80, 0.04, 1}, {5, 0.2, 5000}};
inline const std::vector<TGlaserLage> kFall4Vf2 = {
    {15, 0.7, 50}, {80, 0.04, 1}, {5, 0.2, 5000}, {80, 0.04, 1}, {5, 0.2, 1000}};
// Four insulation layers, each behind a tighter foil: more than two planes.
inline const std::vector<TGlaserLage> kFall6 = {{15, 0.7, 20},  {100, 0.04, 1}, {2, 0.2, 150},
                                                {40, 0.04, 1},  {2, 0.2, 500},  {30, 0.04, 1},
                                                {2, 0.2, 1500}, {20, 0.04, 1},  {2, 0.2, 3000}};

} // namespace glaser_fixturen

// The section of a fixture.
inline TEinfachBauteil& Bereich(TRBauteil& typ) {
    return *typ.Flaechenanteile[0];
}

// The rectangle the Glaser window paints into on the 1024 x 768 screen of the tests.
inline TRect FensterRechteck() {
    return TRect(20, 15, 972, 768);
}

// Layout records with their defaults, as a painter's owner keeps them.
struct TGlaserLayout {
    TBtGrafikGroessen grafik;
    TBtTextGroessen texte;
    TUnterlegungsGroessen unterlegung;
    TGlaserLayout() {
        texte.AbgeleiteteBilden();
        for (TColor& c : unterlegung.Farben) {
            c = TColor(225, 225, 225);
        }
    }
};

// Paints section 0 of typ onto dc.
inline void Malen(TBauteilGlaser& g, TGlaserLayout& l, TDC& dc, TRBauteil& typ, TRect r,
                  int umgekehrt = 0, int formeln = 0, int bereich = 0) {
    g.PaintGlaser(dc, r, &typ, bereich, "Titel", &l.grafik, &l.texte, &l.unterlegung, umgekehrt,
                  formeln);
}

// The texts drawn, as given (Windows-1252).
inline std::vector<TDCPrimitiv> TexteIn(const TAufzeichnungsDC& dc, const TRect& bereich) {
    std::vector<TDCPrimitiv> r;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.x >= bereich.left && p.x < bereich.right && p.y >= bereich.top &&
            p.y < bereich.bottom) {
            r.push_back(p);
        }
    }
    return r;
}

inline bool TextDa(const TAufzeichnungsDC& dc, const std::string& ansi) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        if (p.text == ansi) {
            return true;
        }
    }
    return false;
}

// Lines drawn with a pen of this colour and width.
inline std::vector<TDCPrimitiv> LinienMit(const TAufzeichnungsDC& dc, TColor farbe, int breite) {
    std::vector<TDCPrimitiv> r;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        if (p.pen.Farbe() == farbe && p.pen.Breite() == breite) {
            r.push_back(p);
        }
    }
    return r;
}
