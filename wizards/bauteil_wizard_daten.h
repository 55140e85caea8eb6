// The records of the component-change wizard (how a component of an existing building is
// changed) and of the new-component wizard, and their start functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)
// One flag (0 or 1) per check box of the component-change form and the two U-values.
struct TBauteilAnforderungDaten {
    TBauteilAnforderungDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    // "Außenwände"
    std::uint8_t AWErsetzt;
    std::uint8_t AWBekleidung;
    std::uint8_t AWInnenbekleidung;
    std::uint8_t AWDaemmschicht;
    std::uint8_t AWAussenputz;
    std::uint8_t AWAusfachung;
    std::uint8_t AWKerndaemmung;
    // "Decken": pitched roof and the wall to the unheated roof space
    std::uint8_t SDDachhaut;
    std::uint8_t SDInnenbekleidung;
    std::uint8_t SDDaemmschicht;
    std::uint8_t AbseitenwandDaemmung;
    std::uint8_t SDErsetzt;
    std::uint8_t AbseitenwandErsetzt;
    std::uint8_t SDZwischensparren1;
    std::uint8_t SDZwischensparren2;
    // "Decken2": flat roof
    std::uint8_t FDDachhaut;
    std::uint8_t FDInnenbekleidung;
    std::uint8_t FDDaemmschicht;
    std::uint8_t FDErsetzt;
    // "Anf W+D": walls and floors against unheated rooms and the ground
    std::uint8_t WDAussenbekleidung;
    std::uint8_t WDInnenbekleidung;
    std::uint8_t WDFussboden;
    std::uint8_t WDDeckenbekleidung;
    std::uint8_t WDDaemmschicht;
    std::uint8_t WDErsetzt;
    std::uint8_t WDMaxDaemmung;
    // "Fenster"
    std::uint8_t FensterErsetzt;
    std::uint8_t FensterVorfenster;
    std::uint8_t FensterVerglasung;
    double UVerglasung; // W/(m²K)
    // "Außentüren"
    std::uint8_t TuerenErneuert;
    // "Vorhangfassaden"
    std::uint8_t VFErsetzt;
    std::uint8_t VFFuellung;
    std::uint8_t VFSonderverglasung;
    double UVorhangfassade; // W/(m²K)
};

// The choice of the new-component wizard: 0 build-up, 1 envelope area, 2 project component.
struct TBauteilNeuDaten {
    std::int32_t Auswahl = 0;
};
#pragma pack(pop)

static_assert(sizeof(TBauteilAnforderungDaten) == 49);
static_assert(std::is_trivially_copyable_v<TBauteilAnforderungDaten>);
static_assert(offsetof(TBauteilAnforderungDaten, SDDachhaut) == 7);
static_assert(offsetof(TBauteilAnforderungDaten, FDDachhaut) == 15);
static_assert(offsetof(TBauteilAnforderungDaten, WDAussenbekleidung) == 19);
static_assert(offsetof(TBauteilAnforderungDaten, WDMaxDaemmung) == 25);
static_assert(offsetof(TBauteilAnforderungDaten, FensterErsetzt) == 26);
static_assert(offsetof(TBauteilAnforderungDaten, UVerglasung) == 29);
static_assert(offsetof(TBauteilAnforderungDaten, TuerenErneuert) == 37);
static_assert(offsetof(TBauteilAnforderungDaten, VFErsetzt) == 38);
static_assert(offsetof(TBauteilAnforderungDaten, VFFuellung) == 39);
static_assert(offsetof(TBauteilAnforderungDaten, VFSonderverglasung) == 40);
static_assert(offsetof(TBauteilAnforderungDaten, UVorhangfassade) == 41);
static_assert(sizeof(TBauteilNeuDaten) == 4);

// The component-change wizard on one page: 0 "Außenwände", 1 "Decken", 2 "Decken2", 3 "Anf
// W+D", 4 "Fenster", 5 "Außentüren", 6 "Vorhangfassaden", any other "Außentüren". On OK every
// flag and both U-values are written back (of all pages) and the result is true.
bool StartBauteilAenderung(TBauteilAnforderungDaten* daten, int seite, const char* hilfePfad,
                           void* parent);
// The new-component wizard: which of build-up, envelope area and project component to create
// next. On OK the choice is written and the result is true.
bool StartBauteilNeu(TBauteilNeuDaten* daten, const char* hilfePfad, void* parent);
