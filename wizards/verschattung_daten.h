// The shading record that the window editor of viruzo and the envelope-area wizard exchange
// with the shading wizard byte for byte, and the wizard's start function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)
struct TVerschattungDaten {
    TVerschattungDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    char BeweglichText[81];    // movable sun-protection device
    double FcBeweglich;        // its F_c
    char SonnenschutzText[81]; // the sun-protection device
    double Fc;                 // its reduction factor F_c
    double FVerbauung;         // partial irradiation factor F_h (obstruction)
    double FUeberhang;         // F_o (horizontal overhang)
    double FSeitenwinkel;      // F_f (side fins)
    double Verbauungswinkel;   // degrees
    double Ueberhangswinkel;   // degrees
    double Seitenwinkel;       // degrees
};
#pragma pack(pop)

static_assert(sizeof(TVerschattungDaten) == 226);
static_assert(std::is_trivially_copyable_v<TVerschattungDaten>);
static_assert(offsetof(TVerschattungDaten, FcBeweglich) == 81);
static_assert(offsetof(TVerschattungDaten, SonnenschutzText) == 89);
static_assert(offsetof(TVerschattungDaten, Fc) == 170);
static_assert(offsetof(TVerschattungDaten, FVerbauung) == 178);
static_assert(offsetof(TVerschattungDaten, FUeberhang) == 186);
static_assert(offsetof(TVerschattungDaten, FSeitenwinkel) == 194);
static_assert(offsetof(TVerschattungDaten, Verbauungswinkel) == 202);
static_assert(offsetof(TVerschattungDaten, Ueberhangswinkel) == 210);
static_assert(offsetof(TVerschattungDaten, Seitenwinkel) == 218);

// The shading wizard: shows the record; on "Fertig" the controls are read back into it and
// the result is true; on cancel the record is untouched. `parent` is the caller's window
// handle (null leaves the owner window as it was).
bool StartVerschattungWizard(TVerschattungDaten* daten, const char* hilfePfad, void* parent);
