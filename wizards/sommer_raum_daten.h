// The rooms of the summer heat protection check as the summer-protection editor of viruzo
// exchanges them with the room wizards byte for byte: a room after DIN 4108-2 and a room
// after E DIN 4108-2/A1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)
struct TRaumWizardDaten {
    char Bezeichnung[30];
    char Beschreibung[2047];
    std::uint8_t Anwendungsbereich; // the room can be proven after the standard
    double A_HF;                    // outer wall area of the main facade, windows included
    std::uint8_t NordOrientiert;
    std::int16_t Bauart; // 0 heavy, 1 light, 2 extremely light; -1 none
    std::uint8_t Nachtlueftung;
    std::uint8_t Sonnenschutzverglasung;
    std::uint8_t Sonnenschutzvorrichtung;
    std::int16_t GenauesVerfahren; // result of a more exact calculation: 0 met, 1 not met
    char Kommentar[2047];
};

struct TRaumA1WizardDaten {
    char Bezeichnung[30];
    char Beschreibung[2047];
    std::uint8_t Anwendungsbereich;
    double A_G;  // net floor area
    double A_AW; // outer wall area, windows included
    double A_D;  // roof area, roof windows included
    std::int16_t Bauart;
    std::uint8_t Nachtlueftung;
    std::uint8_t Sonnenschutzverglasung;
    std::uint8_t Sonnenschutzvorrichtung;
    std::int16_t GenauesVerfahren;
    char Kommentar[2047];
};
#pragma pack(pop)

static_assert(sizeof(TRaumWizardDaten) == 4141);
static_assert(std::is_trivially_copyable_v<TRaumWizardDaten>);
static_assert(offsetof(TRaumWizardDaten, Beschreibung) == 30);
static_assert(offsetof(TRaumWizardDaten, Anwendungsbereich) == 2077);
static_assert(offsetof(TRaumWizardDaten, A_HF) == 2078);
static_assert(offsetof(TRaumWizardDaten, NordOrientiert) == 2086);
static_assert(offsetof(TRaumWizardDaten, Bauart) == 2087);
static_assert(offsetof(TRaumWizardDaten, Nachtlueftung) == 2089);
static_assert(offsetof(TRaumWizardDaten, Sonnenschutzverglasung) == 2090);
static_assert(offsetof(TRaumWizardDaten, Sonnenschutzvorrichtung) == 2091);
static_assert(offsetof(TRaumWizardDaten, GenauesVerfahren) == 2092);
static_assert(offsetof(TRaumWizardDaten, Kommentar) == 2094);
static_assert(sizeof(TRaumA1WizardDaten) == 4156);
static_assert(std::is_trivially_copyable_v<TRaumA1WizardDaten>);
static_assert(offsetof(TRaumA1WizardDaten, Anwendungsbereich) == 2077);
static_assert(offsetof(TRaumA1WizardDaten, A_G) == 2078);
static_assert(offsetof(TRaumA1WizardDaten, A_AW) == 2086);
static_assert(offsetof(TRaumA1WizardDaten, A_D) == 2094);
static_assert(offsetof(TRaumA1WizardDaten, Bauart) == 2102);
static_assert(offsetof(TRaumA1WizardDaten, Nachtlueftung) == 2104);
static_assert(offsetof(TRaumA1WizardDaten, Sonnenschutzverglasung) == 2105);
static_assert(offsetof(TRaumA1WizardDaten, Sonnenschutzvorrichtung) == 2106);
static_assert(offsetof(TRaumA1WizardDaten, GenauesVerfahren) == 2107);
static_assert(offsetof(TRaumA1WizardDaten, Kommentar) == 2109);
