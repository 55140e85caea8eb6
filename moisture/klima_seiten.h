// The climate of a component type, edited in the frame "Klima" of three property pages:
// whether and how the condensation proof is made, the climate of the condensation and
// evaporation periods, and the design temperatures of the temperature profile. Each page
// exchanges its values through a transfer record of texts and check states; the host fills
// the records from the component type and, after OK, writes them back
// (KlimaDatenFuellen, KlimaDatenUebernehmen).
#pragma once

#include "moisture/eigenschaft_dialog.h"
#include "moisture/klima_ressourcen.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TRBauteil;

// Help topics of the pages.
inline constexpr DWORD HILFE_KLIMA = 1105;
inline constexpr DWORD HILFE_TEMPERATURVERLAUF = 1165;

#pragma pack(push, 1)
struct TKlimaNachweisStruct {
    std::uint16_t NachweisFuehren;      // radio 117
    std::uint16_t NachweisErfuellt;     // radio 119
    std::uint16_t NachweisNichtFuehren; // radio 120
    char Kommentar[50];                 // edit 118
    std::uint16_t Grenze05;             // radio 123
    std::uint16_t Grenze10;             // radio 122
};

struct TBauteilKlimaDatenStruct {
    char InnenTempTau[32];              // edit 105
    char AussenTempTau[32];             // edit 106
    char InnenFeuchteTau[32];           // edit 107, %
    char AussenFeuchteTau[32];          // edit 108, %
    char DauerTau[32];                  // edit 113, h
    char InnenTempVerd[32];             // edit 114
    char AussenTempVerd[32];            // edit 115
    char InnenFeuchteVerd[32];          // edit 116, %
    char AussenFeuchteVerd[32];         // edit 109, %
    char DauerVerd[32];                 // edit 110, h
    std::uint16_t Weber;                // radio 102
    std::uint16_t Schild;               // radio 103
    std::uint16_t OberflaecheEingeben;  // radio 118
    std::uint16_t OberflaecheBerechnen; // radio 117
    char OberflaechenTemp[32];          // edit 123
    std::uint16_t TauwasserVerdunstung; // check 112
    char Kommentar[50];                 // edit 130
};

struct TTemperaturStruct {
    char WinterInnen[32];       // edit 105
    char WinterAussen[32];      // edit 106
    char SommerInnen[32];       // edit 114
    char SommerAussen[32];      // edit 115
    char OberflaecheHell[32];   // edit 109
    char OberflaecheDunkel[32]; // edit 110
};
#pragma pack(pop)

static_assert(sizeof(TKlimaNachweisStruct) == 60);
static_assert(offsetof(TKlimaNachweisStruct, Kommentar) == 6);
static_assert(offsetof(TKlimaNachweisStruct, Grenze05) == 56);
static_assert(sizeof(TBauteilKlimaDatenStruct) == 412);
static_assert(offsetof(TBauteilKlimaDatenStruct, Weber) == 320);
static_assert(offsetof(TBauteilKlimaDatenStruct, OberflaechenTemp) == 328);
static_assert(offsetof(TBauteilKlimaDatenStruct, TauwasserVerdunstung) == 360);
static_assert(offsetof(TBauteilKlimaDatenStruct, Kommentar) == 362);
static_assert(sizeof(TTemperaturStruct) == 192);

// "Diffusionsnachweis führen": proof mode, comment and warning threshold.
class TKlimaNachweisDialog : public TPropertyPage {
public:
    TKlimaNachweisDialog(int resId, HINSTANCE module, const char* helpFile,
                         TKlimaNachweisStruct& data);
    ~TKlimaNachweisDialog() override;
    void CallHelp() override;

    const char* HelpFile;
};

// "Klimabedingungen": the Glaser climate of both periods.
class TBauteilKlimaDatenDialog : public TPropertyPage {
public:
    // kind and subKind: the component type's kind and, for a ceiling, its position.
    TBauteilKlimaDatenDialog(int resId, HINSTANCE module, const char* helpFile,
                             TBauteilKlimaDatenStruct& data, int kind, int subKind);
    ~TBauteilKlimaDatenDialog() override;
    void CallHelp() override;
    // Asks before a temperature outside -20 to 30 °C is accepted, then the validators.
    bool CanClose() override;

    // "DIN - Standardwerte": the standard climate of DIN 4108-3 for the component's kind.
    void HandleBauteilKlimaStandardButton();
    // The surface temperature can be typed only while "Eingeben" is selected.
    void HandleRadioButton();

    const char* HelpFile;
    int Bauteilart;
    int Unterart;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
};

// "Temperaturverlauf": design temperatures of the temperature profile.
class TTemperaturDialog : public TPropertyPage {
public:
    // allowTakeOver: shows the button that gives every component type of `components` these
    // temperatures.
    TTemperaturDialog(int resId, HINSTANCE module, const char* helpFile, TTemperaturStruct& data,
                      bool allowTakeOver, TISListImp<TRBauteil>* components);
    ~TTemperaturDialog() override;
    void CallHelp() override;

    void HandleStandardButton();
    // "Für alle Bauteile übernehmen": after the question, every component type of the list
    // gets the temperatures of the edits and its sections' profiles are recomputed at once;
    // then BauteileGeaendert is called, so that the host marks the project modified and
    // tells its windows.
    void HandleUebernehmenButton();

    const char* HelpFile;
    bool AlleUebernehmen;
    TISListImp<TRBauteil>* BauteilListe;
    std::function<void()> BauteileGeaendert;

protected:
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
};

// The host's side: the records from the component type (numbers without decimals, humidities
// in per cent) ...
void KlimaDatenFuellen(const TRBauteil& b, TKlimaNachweisStruct& nachweis,
                       TBauteilKlimaDatenStruct& daten, TTemperaturStruct& temperaturen);
// ... and back after OK (a pair or triple of radio buttons without a selection leaves its
// switch as it was).
void KlimaDatenUebernehmen(const TKlimaNachweisStruct& nachweis,
                           const TBauteilKlimaDatenStruct& daten,
                           const TTemperaturStruct& temperaturen, TRBauteil& b);

// The frame "Klima" with its three pages as the component editor runs it: glyph buttons,
// the pages 1221 to 1223 with the records, the take-over button hidden.
TPropertyDialog* KlimaRahmenErzeugen(TWindow* parent, const char* helpFile,
                                     TKlimaNachweisStruct& nachweis,
                                     TBauteilKlimaDatenStruct& daten,
                                     TTemperaturStruct& temperaturen, int kind, int subKind);
