// A variant for the plant tests: residential, normal inside temperature, no plant described;
// each test switches on and sets what it needs.
#pragma once

#include "model/projekt.h"

#include <cstring>
#include <memory>
#include <string>

inline std::unique_ptr<TProjekt> PlantVariant() {
    auto p = std::make_unique<TProjekt>();
    p->Nutzung = 0;
    p->NormaleInnentemperatur = 1;
    p->Verfahrensindex = 0;
    p->Jahresspalte = 12;
    p->HeizungTabV = 0;
    p->TrinkwasserTabV = 0;
    p->LueftungTabV = 0;
    p->StromFaktorErmaessigt = 0;
    p->Heizungsart = 0;
    return p;
}

// Hot water: building-central, with circulation, inside the envelope, no storage, a gas
// condensing boiler; every table value it needs at 100 m² is known.
inline void CentralHotWaterWithoutStorage(TProjekt& p) {
    p.TrinkwasserTabV = 1;
    p.TW_VerteilungStraenge = 0;
    p.TW_OhneZirkulation = 0;
    p.TW_VerteilungInnerhalb = 1;
    p.TW_VerteilungHalb = 0;
    p.TW_VerteilungAbzug = 0;
    p.TW_Speicher = 0;
    p.TW_ErzeugerArt = 0;
    p.TW_KesselArt = 2;
    p.TW_Energietraeger = 1;
    p.TW_Solar = 0;
}

// A double field of the image, read bytewise (the image is packed).
inline double Feld(const TProjektDaten& p, std::size_t offset) {
    double w;
    std::memcpy(&w, reinterpret_cast<const char*>(&p) + offset, sizeof w);
    return w;
}
