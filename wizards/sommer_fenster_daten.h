// The windows of the summer heat protection check as the summer-protection editor of viruzo
// exchanges them with the window wizards byte for byte: after DIN 4108-2 and after
// E DIN 4108-2/A1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)
struct TFensterWizardDaten {
    char Bezeichnung[30];
    double g;                  // total solar energy transmittance of the glazing
    std::int16_t Orientierung; // 0 Süd ... 9 Unten Außenluft; -1 none
    double Neigung;            // degrees against the horizontal
    double Rahmenanteil;       // reduction factor of the frame
    double A_W;                // window area, m²
    char SonnenschutzText[81]; // the fixed shading device
    double F_C;                // its reduction factor
};

struct TFensterA1WizardDaten {
    char Bezeichnung[30];
    double g;
    std::int16_t Orientierung;
    double Neigung;
    std::uint8_t Dachfenster;
    double A_W;
    char SonnenschutzText[81];
    double F_C;
};
#pragma pack(pop)

static_assert(sizeof(TFensterWizardDaten) == 153);
static_assert(std::is_trivially_copyable_v<TFensterWizardDaten>);
static_assert(offsetof(TFensterWizardDaten, g) == 30);
static_assert(offsetof(TFensterWizardDaten, Orientierung) == 38);
static_assert(offsetof(TFensterWizardDaten, Neigung) == 40);
static_assert(offsetof(TFensterWizardDaten, Rahmenanteil) == 48);
static_assert(offsetof(TFensterWizardDaten, A_W) == 56);
static_assert(offsetof(TFensterWizardDaten, SonnenschutzText) == 64);
static_assert(offsetof(TFensterWizardDaten, F_C) == 145);
static_assert(sizeof(TFensterA1WizardDaten) == 146);
static_assert(std::is_trivially_copyable_v<TFensterA1WizardDaten>);
static_assert(offsetof(TFensterA1WizardDaten, Orientierung) == 38);
static_assert(offsetof(TFensterA1WizardDaten, Neigung) == 40);
static_assert(offsetof(TFensterA1WizardDaten, Dachfenster) == 48);
static_assert(offsetof(TFensterA1WizardDaten, A_W) == 49);
static_assert(offsetof(TFensterA1WizardDaten, SonnenschutzText) == 57);
static_assert(offsetof(TFensterA1WizardDaten, F_C) == 138);
