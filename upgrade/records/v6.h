// Records of the project format "6.00": the component type TRBauteilVersion6, the variant
// TProjektVersion6 and its collection TGesamtProjektVersion6. The other element records are
// shared with neighbouring formats (v6_elemente.h), the heating records with 5.00 and 7.00.
#pragma once

#include "model/physics/klima.h"
#include "upgrade/records/alt_variante.h"
#include "upgrade/records/heizung.h"
#include "upgrade/records/v6_elemente.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 457-byte component-type image of 6.00.
struct TRBauteilVersion6Bild {
    TBauteilSchluessel Schluessel;
    char Name[30];
    std::int16_t TypNummer;
    std::uint32_t VerwendungenZeiger;
    std::int16_t Status48[9]; // result states and checks, 48 to 64
    std::int16_t Bauteilart;  // 0 to 9
    std::int16_t Unterart;
    double R_si;
    double R_se;
    TKlima Klima;
    TTemperatur Temperaturen;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    double U;
    double Grenzwerte[4]; // -1.0: no limit
    double Werte402[3];
    std::int16_t MindestschutzPruefen;
    std::int16_t Umkehrdach;
    std::uint8_t Merker430;
    std::int16_t Kategorie; // 0, 1 or 2
    std::int16_t Wert433;
    double Wert435;
    std::int16_t Werte443[3];
    double Wert449;

    // Key -1, "unbenannt", number -1, the flags at 52 to 58 and 62 at 1, R_si 0.13, R_se 0.04,
    // the standard climate, the default temperatures, limits -1.0, 1 at 426 and 433,
    // category 2, -1.0 at 449.
    TRBauteilVersion6Bild();
};

// The 1398-byte variant image of 6.00.
struct TProjektVersion6Daten {
    char Name[30];
    std::int16_t Variantennummer;
    std::int16_t NaechstesFenster;
    std::int16_t NaechstesBauteil;
    std::int16_t Werte36[8];
    double Fugenkoeffizient; // limit of the joint coefficient
    std::int16_t Werte60[22];
    TKlima Klima;
    TTemperatur Temperaturen;
    double Wert372;
    char Texte[9][30];
    std::uint32_t ListenZeiger[10];
    std::int16_t Werte690[3];
    double Werte696[30];
    std::int16_t Werte936[5];
    double Werte946[2];
    std::uint8_t Merker962;
    double Wert963;
    std::int16_t Wert971;
    double Wert973;
    TOrt Ort;
    THeizsystem Heizsystem;
    TWarmwasserbedarf Warmwasser;
    TJahresverbrauch Verbrauch;
    char Text1334[64];

    // Name "Standardprojekt", joint limit 2.0, the flags of 76 to 84, 100 and 102 at 1, the
    // standard climate, the default temperatures, 20.0 at 372, 1 at 936, 15.0 at 963 and the
    // defaults of the embedded heating records; everything else 0.
    TProjektVersion6Daten();
};
#pragma pack(pop)

static_assert(sizeof(TRBauteilVersion6Bild) == 457);
static_assert(offsetof(TRBauteilVersion6Bild, TypNummer) == 42);
static_assert(offsetof(TRBauteilVersion6Bild, VerwendungenZeiger) == 44);
static_assert(offsetof(TRBauteilVersion6Bild, Bauteilart) == 66);
static_assert(offsetof(TRBauteilVersion6Bild, Unterart) == 68);
static_assert(offsetof(TRBauteilVersion6Bild, R_si) == 70);
static_assert(offsetof(TRBauteilVersion6Bild, Klima) == 86);
static_assert(offsetof(TRBauteilVersion6Bild, Temperaturen) == 298);
static_assert(offsetof(TRBauteilVersion6Bild, TexteZeiger) == 354);
static_assert(offsetof(TRBauteilVersion6Bild, AbschnitteZeiger) == 358);
static_assert(offsetof(TRBauteilVersion6Bild, U) == 362);
static_assert(offsetof(TRBauteilVersion6Bild, MindestschutzPruefen) == 426);
static_assert(offsetof(TRBauteilVersion6Bild, Umkehrdach) == 428);
static_assert(offsetof(TRBauteilVersion6Bild, Merker430) == 430);
static_assert(offsetof(TRBauteilVersion6Bild, Kategorie) == 431);
static_assert(offsetof(TRBauteilVersion6Bild, Wert449) == 449);

static_assert(sizeof(TProjektVersion6Daten) == 1398);
static_assert(offsetof(TProjektVersion6Daten, Fugenkoeffizient) == 52);
static_assert(offsetof(TProjektVersion6Daten, Klima) == 104);
static_assert(offsetof(TProjektVersion6Daten, Temperaturen) == 316);
static_assert(offsetof(TProjektVersion6Daten, Wert372) == 372);
static_assert(offsetof(TProjektVersion6Daten, Texte) == 380);
static_assert(offsetof(TProjektVersion6Daten, ListenZeiger) == 650);
static_assert(offsetof(TProjektVersion6Daten, Werte690) == 690);
static_assert(offsetof(TProjektVersion6Daten, Werte696) == 696);
static_assert(offsetof(TProjektVersion6Daten, Werte936) == 936);
static_assert(offsetof(TProjektVersion6Daten, Merker962) == 962);
static_assert(offsetof(TProjektVersion6Daten, Wert963) == 963);
static_assert(offsetof(TProjektVersion6Daten, Ort) == 981);
static_assert(offsetof(TProjektVersion6Daten, Heizsystem) == 1031);
static_assert(offsetof(TProjektVersion6Daten, Warmwasser) == 1188);
static_assert(offsetof(TProjektVersion6Daten, Verbrauch) == 1214);
static_assert(offsetof(TProjektVersion6Daten, Text1334) == 1334);

using TRBauteilVersion6 = TRBauteilAlt<TRBauteilVersion6Bild, TEinfachBauteilVersion6>;
using TPBauteilVersion6 = TPBauteilAlt<TPBauteilVersion6Bild, TRBauteilVersion6>;

bool RBTListCondFunc1Version6(const TRBauteilVersion6& b, void* arg);
bool PBTListCondFunc1Version6(const TPBauteilVersion6& b, void* arg);

using TProjektVersion6 = TAltVariante<TProjektVersion6Daten, TRBauteilVersion6, TPBauteilVersion6,
                                      TRFensterVersion6, TPFensterVersion6, TFassadeVersion6, 10>;
using TGesamtProjektVersion6 = TGesamtProjektAlt<TProjektVersion6, 6, 260>;
static_assert(sizeof(TGesamtProjektVersion6::Bild) == 270);
