#pragma once

// Component types and layout records for the tests of the diagram windows: a section computed
// as the component editor does (U-value, temperatures of the moisture periods, moisture proof)
// plus the winter temperature profile for the given design temperatures.

#include "model/bauteil.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/drawings/layout_grafik.h"
#include "model/physics/einfachbauteil.h"
#include "moisture/tests/glaser_fixturen.h"
#include "platform/kern/dc.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A project component type "Testwand" (number 0) with the winter design temperatures θi, θe.
inline std::unique_ptr<TRBauteil> TempBauteil(const std::vector<TGlaserLage>& lagen,
                                              double thetaI = 20, double thetaE = -10) {
    auto typ = GlaserBauteil(lagen);
    typ->Temperaturen.Theta_i_Winter = thetaI;
    typ->Temperaturen.Theta_e_Winter = thetaE;
    for (int i = 0; i < typ->Flaechenanteile.GetItemsInContainer(); ++i) {
        typ->Flaechenanteile[i]->TemperaturVerlauf(typ->Temperaturen, typ->R_si, typ->R_se, 0);
    }
    return typ;
}

// 15 mm plaster, 240 mm masonry, 100 mm insulation, 10 mm render: 365 mm.
inline const std::vector<TGlaserLage> kWand365 = {
    {15, 0.7, 10}, {240, 0.99, 10}, {100, 0.04, 1}, {10, 0.7, 5}};

// Layout records with their defaults, as the program keeps them.
struct TFensterLayout {
    TBtGrafikGroessen grafik;
    TBtTextGroessen texte;
    TUnterlegungsGroessen unterlegung;
    TFensterLayout() {
        texte.AbgeleiteteBilden();
        for (TColor& c : unterlegung.Farben) {
            c = TColor(225, 225, 225);
        }
    }
};

// A line from a to b as recorded, in either direction.
inline bool LinieDa(const TAufzeichnungsDC& dc, TPoint a, TPoint b) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        if (p.punkte.size() == 2 &&
            ((p.punkte[0] == a && p.punkte[1] == b) || (p.punkte[0] == b && p.punkte[1] == a))) {
            return true;
        }
    }
    return false;
}

// The recorded text primitive with this text (Windows-1252), or null.
inline const TDCPrimitiv* TextPrimitiv(const TAufzeichnungsDC& dc, const std::string& ansi) {
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Primitive()) {
        if (p.art == TPrimitivArt::Text && p.text == ansi) {
            return &p;
        }
    }
    return nullptr;
}
