// A small variant for the tests of the project dialog's trees and panel: three component
// types of kinds 0, 3 and 5 (so that kinds 1 and 2 stand empty between them), two window
// types, a facade to outside air with a wall, a window placed into the wall and a window of
// negative area, and a ground facade of negative area with a floor slab.
#pragma once

#include "main/resources/viruzo_texte.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <cstring>
#include <memory>

struct TBaumVariante {
    std::unique_ptr<TProjekt> v;
    TRBauteil* wand = nullptr;
    TRBauteil* dach = nullptr;
    TRBauteil* boden = nullptr;
    TRFenster* f1 = nullptr;
    TRFenster* f2 = nullptr;
    TFassade* nord = nullptr;
    TFassade* grund = nullptr;
    TPBauteil* aw = nullptr;
    TPBauteil* platte = nullptr;
    TPFenster* w1 = nullptr;
    TPFenster* w2 = nullptr;
};

inline TRBauteil* Typ(TProjekt& v, const char* name, int art, double u) {
    auto* b = new TRBauteil;
    std::strcpy(b->Name, name);
    b->Bauteilart = int16_t(art);
    b->U = u;
    v.BauteilNeu(b);
    return b;
}

inline TRFenster* FTyp(TProjekt& v, const char* name, double u, int deltaU) {
    auto* f = new TRFenster;
    std::strcpy(f->Name, name);
    f->U_w = u;
    f->U_wVerfahren = int16_t(deltaU);
    v.FensterNeu(f);
    return f;
}

inline TFassade* Fassade(TProjekt& v, int nummer, const char* name, int art, double a) {
    auto* f = new TFassade;
    f->Nummer = int16_t(nummer);
    TextKopieren(f->Name, sizeof f->Name, Utf8NachAnsi(name));
    f->Art = int16_t(art);
    f->IstFassade = 1;
    f->A = a;
    f->BaumZustand = 1;
    v.Fassaden->Add(f);
    return f;
}

inline TBaumVariante BaumVariante() {
    ViruzoTexteRegistrieren();
    TBaumVariante t;
    t.v = std::make_unique<TProjekt>();
    TProjekt& v = *t.v;
    v.Fassaden->Flush();
    v.Bauteile->Flush();
    v.Fenster->Flush();
    t.wand = Typ(v, "AW 1", 0, 0.25);
    t.dach = Typ(v, "Flachdach", 3, 0.2);
    t.boden = Typ(v, "Bodenplatte", 5, 0.3);
    t.boden->Erdreichart = 0;
    t.f1 = FTyp(v, "Fenster 1", 1.4, 1);
    t.f2 = FTyp(v, "Fenster 2", 1.1, 0);
    t.nord = Fassade(v, 0, "Nord", 0, 20);
    t.grund = Fassade(v, 1, "Boden", 1, -5);
    t.grund->Erdreich = 0;

    t.aw = v.PBauteilNeu(t.wand, t.nord, 0);
    std::strcpy(t.aw->Name, "Wand Nord");
    std::strcpy(t.aw->Kurzname, "W1");
    t.aw->A_Brutto = 20;
    t.aw->A = 17;
    t.aw->InHuellflaeche = 1;
    t.aw->BaumZustand = 1;
    t.aw->Traeger = TTypNummer(-1, -1);

    // A window placed into the wall: it stands on the facade and below its host.
    t.w1 = v.PFensterNeu(t.f1, t.nord, 0);
    std::strcpy(t.w1->Name, "Fenster Nord");
    t.w1->A_Brutto = 3;
    t.w1->A = 2.5;
    t.w1->InHuellflaeche = 0;
    t.w1->Traeger = TTypNummer(0, t.aw->Nummer);
    t.aw->Einbauten.Add(TTypNummer(TTypNummer::Fenster, t.w1->Nummer));

    t.w2 = v.PFensterNeu(t.f2, t.nord, 0);
    std::strcpy(t.w2->Name, "Fenster minus");
    t.w2->A_Brutto = -1;
    t.w2->InHuellflaeche = 1;
    t.w2->Traeger = TTypNummer(-1, -1);

    t.platte = v.PBauteilNeu(t.boden, t.grund, 0);
    std::strcpy(t.platte->Name, "Platte");
    t.platte->A_Brutto = 12;
    t.platte->InHuellflaeche = 1;
    t.platte->Traeger = TTypNummer(-1, -1);
    return t;
}
