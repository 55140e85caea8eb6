// Records of the project format "EN_3.00": the variant TProjektVersion10 and its collection
// TGesamtProjektVersion10. The element records of this format are those of the current model;
// the variant image is laid out as the current variant's with a few ranges moved.
#pragma once

#include "model/bauteil.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/massen.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/schluessel.h"
#include "plant_tables/klima.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "upgrade/altformat.h"
#include "upgrade/records/en_sammlung.h"
#include "upgrade/records/en_variante.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#pragma pack(push, 1)
// The 9022-byte variant image. The blocks carry the bytes of the current variant record at the
// places that EN3Bereiche names.
struct TProjektVersion10Daten {
    char Name[30];
    std::int16_t Variantennummer; // sort key
    std::uint8_t Bereich32[4];
    std::uint8_t Bereich36[80];
    std::int16_t SommerschutzNachweis; // 0 not examined, 1 fulfilled, 2 after annex 1 no. 2.9.2,
                                       // 3 not fulfilled
    char SommerschutzText[50];
    std::uint8_t Bereich168[16];
    std::uint8_t Bereich184[4157];
    // Slots of the owned objects: ignored when read, written as 0.
    std::uint32_t MeteorologischeDatenZeiger;
    std::uint32_t BauteileZeiger;
    std::uint32_t PBauteileZeiger;
    std::uint32_t FensterZeiger;
    std::uint32_t PFensterZeiger;
    std::uint32_t TypNummernZeiger;
    std::uint32_t ZusatztexteZeiger;
    std::uint32_t KommentarZeiger;
    std::uint32_t FassadenZeiger;
    std::uint32_t VolumenZeiger;
    std::uint32_t MassensummenZeiger;
    std::uint8_t Bereich4385[4637];

    // Every byte that has a counterpart in the current variant gets the value that a new
    // current variant holds there; the verdict is 0 and the remark empty.
    TProjektVersion10Daten();

    // After reading: the slots are 0 and the texts terminated.
    void BildNachDemLesen();
};
#pragma pack(pop)

static_assert(sizeof(TProjektVersion10Daten) == 9022);
static_assert(std::is_trivially_copyable_v<TProjektVersion10Daten>);
static_assert(offsetof(TProjektVersion10Daten, Variantennummer) == 30);
static_assert(offsetof(TProjektVersion10Daten, Bereich36) == 36);
static_assert(offsetof(TProjektVersion10Daten, SommerschutzNachweis) == 116);
static_assert(offsetof(TProjektVersion10Daten, SommerschutzText) == 118);
static_assert(offsetof(TProjektVersion10Daten, Bereich168) == 168);
static_assert(offsetof(TProjektVersion10Daten, Bereich184) == 184);
static_assert(offsetof(TProjektVersion10Daten, MeteorologischeDatenZeiger) == 4341);
static_assert(offsetof(TProjektVersion10Daten, MassensummenZeiger) == 4381);
static_assert(offsetof(TProjektVersion10Daten, Bereich4385) == 4385);

// A range of the EN_3.00 variant image laid out byte for byte as a range of the current one.
struct TEN3Bereich {
    std::size_t en3;
    std::size_t aktuell;
    std::size_t laenge;
};
inline constexpr TEN3Bereich EN3Bereiche[] = {
    {0, 0, 36}, {36, 40, 80}, {168, 120, 16}, {184, 140, 4157}, {4385, 4411, 4637},
};

// The variant of format "EN_3.00"; its window records are the current ones.
using TProjektVersion10 = TENVariante<TProjektVersion10Daten, TRFenster, TPFenster>;

using TGesamtProjektVersion10 = TGesamtProjektEN<TProjektVersion10, 10>;
