// Records of the project format "EN_2.00": the variant TProjektVersion9 and its collection
// TGesamtProjektVersion9. Every element record of the format, the windows included, is the
// current model's.
#pragma once

#include "model/fenster.h"
#include "model/pfenster.h"
#include "upgrade/records/en_sammlung.h"
#include "upgrade/records/en_variante.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)
// The 8133-byte variant image. The blocks carry the bytes of the EN_3.00 variant at the places
// that EN3Abbildung names.
struct TProjektVersion9Daten {
    char Name[30];
    std::int16_t Variantennummer; // sort key
    std::uint8_t Bereich32[84];
    std::int16_t SommerschutzNachweis; // as in EN_1.00
    char SommerschutzText[50];
    std::uint8_t Bereich168[39];
    char Einstellungstext[50];
    std::uint8_t Bereich257[109];
    // Certificate data.
    std::int16_t AusweisHeizungsart;
    char AusweisEnergietraeger[60];
    std::int16_t AusweisWarmwasserart;
    char AusweisWarmwasser[50];
    std::uint8_t AusweisErneuerbar;
    char AusweisErneuerbarText[50];
    double AusweisErneuerbarAnteil;
    std::uint8_t Bereich539[32];
    std::int16_t EPVerfahren; // 0 example plants, 1 table method, 2 direct input, 3 adapted
    std::uint8_t Bereich573[70];
    char Anlagentext[1000];
    std::int16_t Mindestluftwechsel; // 0 windows, 1 mechanical, 2 another kind
    char MindestluftwechselText[50];
    std::uint8_t Bereich1695[251];
    char AnlagenTexte[17][120]; // the plant's system description
    std::uint8_t Bereich3986[276];
    // Slots of the owned objects: ignored when read.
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
    std::uint8_t Bereich4306[3827];

    // The defaults of a new EN_2.00 variant: every byte that the step to EN_3.00 carries holds
    // what a new EN_3.00 variant holds at its new place; the way of e_P is 0; reserved bytes,
    // the two fields that the step drops and the slots are 0.
    TProjektVersion9Daten();

    // After reading: the slots are 0 and the texts terminated.
    void BildNachDemLesen();
};
#pragma pack(pop)

static_assert(sizeof(TProjektVersion9Daten) == 8133);
static_assert(std::is_trivially_copyable_v<TProjektVersion9Daten>);
static_assert(offsetof(TProjektVersion9Daten, Variantennummer) == 30);
static_assert(offsetof(TProjektVersion9Daten, SommerschutzNachweis) == 116);
static_assert(offsetof(TProjektVersion9Daten, SommerschutzText) == 118);
static_assert(offsetof(TProjektVersion9Daten, Einstellungstext) == 207);
static_assert(offsetof(TProjektVersion9Daten, AusweisHeizungsart) == 366);
static_assert(offsetof(TProjektVersion9Daten, AusweisEnergietraeger) == 368);
static_assert(offsetof(TProjektVersion9Daten, AusweisWarmwasserart) == 428);
static_assert(offsetof(TProjektVersion9Daten, AusweisWarmwasser) == 430);
static_assert(offsetof(TProjektVersion9Daten, AusweisErneuerbar) == 480);
static_assert(offsetof(TProjektVersion9Daten, AusweisErneuerbarText) == 481);
static_assert(offsetof(TProjektVersion9Daten, AusweisErneuerbarAnteil) == 531);
static_assert(offsetof(TProjektVersion9Daten, EPVerfahren) == 571);
static_assert(offsetof(TProjektVersion9Daten, Anlagentext) == 643);
static_assert(offsetof(TProjektVersion9Daten, Mindestluftwechsel) == 1643);
static_assert(offsetof(TProjektVersion9Daten, MindestluftwechselText) == 1645);
static_assert(offsetof(TProjektVersion9Daten, AnlagenTexte) == 1946);
static_assert(offsetof(TProjektVersion9Daten, Bereich3986) == 3986);
static_assert(offsetof(TProjektVersion9Daten, MeteorologischeDatenZeiger) == 4262);
static_assert(offsetof(TProjektVersion9Daten, MassensummenZeiger) == 4302);
static_assert(offsetof(TProjektVersion9Daten, Bereich4306) == 4306);

// The variant of format "EN_2.00".
using TProjektVersion9 = TENVariante<TProjektVersion9Daten, TRFenster, TPFenster>;
using TGesamtProjektVersion9 = TGesamtProjektEN<TProjektVersion9, 9>;
