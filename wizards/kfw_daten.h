// The KfW CO2 statements that viruzo's KfW command exchanges with the KfW CO2 wizard byte for
// byte, and the wizard's start function. s is the state (0 before, 1 after the modernisation),
// k the row (0 the main carrier, 1 and 2 the additional ones).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)
struct TKfWCO2Daten {
    TKfWCO2Daten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    std::int16_t VarianteVor; // index in VariantenNamen, -1 none
    std::int16_t VarianteNach;
    std::int16_t System[2][3]; // entry of the carrier table; -1 an additional row not used
    char SystemText[2][3][50]; // "--" for an additional row not used
    double Faktor[2][3];       // emission factor f, kg CO2 per kWh
    double Anteil[2][3];       // coverage share, %
    std::uint8_t Solarkollektor[2];
    std::uint8_t Photovoltaik[2];
    double PhotovoltaikLeistung[2]; // kW peak
    char Kommentar[2][2047];        // at most 2046 characters
    char VariantenNamen[10][30];    // the first empty name ends the list
};
#pragma pack(pop)

static_assert(sizeof(TKfWCO2Daten) == 4826);
static_assert(std::is_trivially_copyable_v<TKfWCO2Daten>);
static_assert(offsetof(TKfWCO2Daten, VarianteNach) == 2);
static_assert(offsetof(TKfWCO2Daten, System) == 4);
static_assert(offsetof(TKfWCO2Daten, SystemText) == 16);
static_assert(offsetof(TKfWCO2Daten, Faktor) == 316);
static_assert(offsetof(TKfWCO2Daten, Anteil) == 364);
static_assert(offsetof(TKfWCO2Daten, Solarkollektor) == 412);
static_assert(offsetof(TKfWCO2Daten, Photovoltaik) == 414);
static_assert(offsetof(TKfWCO2Daten, PhotovoltaikLeistung) == 416);
static_assert(offsetof(TKfWCO2Daten, Kommentar) == 432);
static_assert(offsetof(TKfWCO2Daten, VariantenNamen) == 4526);

// The KfW CO2 wizard: shows the record; on "Anzeigen" the main form's controls are read back
// into it and the result is true. The additional carriers of a state are written by their
// sub-dialog when it closes with OK, also when the main form is cancelled afterwards (the
// caller then ignores the record).
bool StartKfWCO2(TKfWCO2Daten* daten, const char* hilfePfad, void* parent);
