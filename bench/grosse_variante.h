// The large variant of the benchmarks: the sample house grown to 100 component types, 60 window
// types and 300 placed elements.
#pragma once

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"

#include <filesystem>
#include <string>
#include <vector>

inline std::string Beispielpfad() {
    return std::filesystem::path(KV_BEISPIELPROJEKT).lexically_normal().string();
}

// Grows the sample variant. Ground-contact types go only onto the ground facade, the others
// only onto facades to outside air, as an editor would place them.
inline void Vergroessern(TProjekt& v) {
    const std::vector<TRBauteil*> vorlagen(v.Bauteile->begin(), v.Bauteile->end());
    for (int i = v.Bauteile->GetItemsInContainer(); i < 100; i++) {
        auto* b = new TRBauteil(*vorlagen[std::size_t(i) % vorlagen.size()]);
        b->Verwendungen.Flush();
        v.BauteilNeu(b);
    }
    const std::vector<TRFenster*> fenster(v.Fenster->begin(), v.Fenster->end());
    for (int i = v.Fenster->GetItemsInContainer(); i < 60; i++) {
        auto* f = new TRFenster(*fenster[std::size_t(i) % fenster.size()]);
        f->Verwendungen.Flush();
        f->U_w = 0.9 + 0.01 * i;
        v.FensterNeu(f);
    }
    std::vector<TFassade*> luft, erdreich;
    for (TFassade* f : *v.Fassaden)
        (f->Art == 1 ? erdreich : luft).push_back(f);
    const std::vector<TRBauteil*> typen(v.Bauteile->begin(), v.Bauteile->end());
    const std::vector<TRFenster*> ftypen(v.Fenster->begin(), v.Fenster->end());
    int i = 0;
    while (v.PBauteile->GetItemsInContainer() + v.PFenster->GetItemsInContainer() < 300) {
        if (i % 2 == 0) {
            TRBauteil* t = typen[std::size_t(i / 2) % typen.size()];
            TFassade* f = t->Bauteilart == 5 ? erdreich[0] : luft[std::size_t(i) % luft.size()];
            TPBauteil* b = v.PBauteilNeu(t, f, 0);
            b->A_Brutto = b->A = 2.0;
        } else {
            TPFenster* w = v.PFensterNeu(ftypen[std::size_t(i / 2) % ftypen.size()],
                                         luft[std::size_t(i) % 4], 0);
            w->A_Brutto = w->A = 1.5;
        }
        i++;
    }
}
