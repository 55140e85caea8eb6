// Records of the project format "5.00": its component type (whose reader computes the
// temperature profile of every section), placed component, variant and collection. Materials,
// layers and sections are those of 6.00, windows and facades those of 4.00 to 6.00.
#pragma once

#include "model/physics/klima.h"
#include "upgrade/records/alt_variante.h"
#include "upgrade/records/heizung.h"
#include "upgrade/records/v6_elemente.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 456-byte component-type image of 5.00: that of 6.00 up to 429, then its own tail.
struct TRBauteilVersion5Bild {
    TBauteilSchluessel Schluessel;
    char Name[30];
    std::int16_t TypNummer;
    std::uint32_t VerwendungenZeiger;
    std::int16_t Status48[9];
    std::int16_t Bauteilart;
    std::int16_t Unterart;
    double R_si;
    double R_se;
    TKlima Klima;
    TTemperatur Temperaturen;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    double U;
    double Grenzwerte[4];
    double Werte402[3];
    std::int16_t MindestschutzPruefen;
    std::int16_t Umkehrdach;
    std::int16_t Kategorie; // 0, 1 or 2
    std::int16_t Wert432;   // 0 for a former kind 0, 1 for a folded kind 1
    double Wert434;
    std::int16_t Werte442[3];
    double Wert448;

    TRBauteilVersion5Bild();
};

// The 1379-byte variant image of 5.00.
struct TProjektVersion5Daten {
    char Name[30];
    std::int16_t Variantennummer;
    std::int16_t NaechstesFenster;
    std::int16_t NaechstesBauteil;
    std::int16_t Werte36[8];
    double Fugenkoeffizient;
    std::int16_t Werte60[21];
    TKlima Klima;
    TTemperatur Temperaturen;
    double Wert370;
    char Texte[9][30];
    std::uint32_t ListenZeiger[10];
    std::int16_t Werte688[3];
    double Werte694[29];
    std::int16_t Werte926[5];
    double Werte936[2];
    std::int16_t Wert952;
    double Wert954;
    TOrt Ort;
    THeizsystem Heizsystem;
    TWarmwasserbedarf Warmwasser;
    TJahresverbrauch Verbrauch;
    char Text1315[64];

    TProjektVersion5Daten();
};
#pragma pack(pop)

static_assert(sizeof(TRBauteilVersion5Bild) == 456);
static_assert(offsetof(TRBauteilVersion5Bild, Klima) == 86);
static_assert(offsetof(TRBauteilVersion5Bild, Temperaturen) == 298);
static_assert(offsetof(TRBauteilVersion5Bild, U) == 362);
static_assert(offsetof(TRBauteilVersion5Bild, Umkehrdach) == 428);
static_assert(offsetof(TRBauteilVersion5Bild, Kategorie) == 430);
static_assert(offsetof(TRBauteilVersion5Bild, Wert432) == 432);
static_assert(offsetof(TRBauteilVersion5Bild, Wert434) == 434);
static_assert(offsetof(TRBauteilVersion5Bild, Werte442) == 442);
static_assert(offsetof(TRBauteilVersion5Bild, Wert448) == 448);
static_assert(sizeof(TProjektVersion5Daten) == 1379);
static_assert(offsetof(TProjektVersion5Daten, Klima) == 102);
static_assert(offsetof(TProjektVersion5Daten, Temperaturen) == 314);
static_assert(offsetof(TProjektVersion5Daten, Wert370) == 370);
static_assert(offsetof(TProjektVersion5Daten, Texte) == 378);
static_assert(offsetof(TProjektVersion5Daten, ListenZeiger) == 648);
static_assert(offsetof(TProjektVersion5Daten, Werte688) == 688);
static_assert(offsetof(TProjektVersion5Daten, Werte694) == 694);
static_assert(offsetof(TProjektVersion5Daten, Werte926) == 926);
static_assert(offsetof(TProjektVersion5Daten, Werte936) == 936);
static_assert(offsetof(TProjektVersion5Daten, Wert952) == 952);
static_assert(offsetof(TProjektVersion5Daten, Wert954) == 954);
static_assert(offsetof(TProjektVersion5Daten, Ort) == 962);
static_assert(offsetof(TProjektVersion5Daten, Heizsystem) == 1012);
static_assert(offsetof(TProjektVersion5Daten, Warmwasser) == 1169);
static_assert(offsetof(TProjektVersion5Daten, Verbrauch) == 1195);
static_assert(offsetof(TProjektVersion5Daten, Text1315) == 1315);

using TRBauteilVersion5Basis = TRBauteilAlt<TRBauteilVersion5Bild, TEinfachBauteilVersion6>;

// The component type of 5.00. Its reader computes the temperature profile of every section
// from the type's own design temperatures and surface resistances, whatever the file holds.
class TRBauteilVersion5 : public TRBauteilVersion5Basis {
public:
    int Oeffnen(TBinaerLeser& leser);
};

using TPBauteilVersion5 = TPBauteilAlt<TPBauteilVersion6Bild, TRBauteilVersion5>;

bool RBTListCondFunc1Version5(const TRBauteilVersion5& b, void* arg);
bool PBTListCondFunc1Version5(const TPBauteilVersion5& b, void* arg);

// The specific heat capacity of a material by its group: 1, 2, 3, 4, 8, 9 give 1000; 5 and 7
// 1500; 6 2100; any other group 0.
void VoreinstellungSpezifischeWaermekapazitaet(TBaustoffVersion6Bild* b);

using TProjektVersion5 = TAltVariante<TProjektVersion5Daten, TRBauteilVersion5, TPBauteilVersion5,
                                      TRFensterVersion6, TPFensterVersion6, TFassadeVersion6, 10>;
using TGesamtProjektVersion5 = TGesamtProjektAlt<TProjektVersion5, 5, 80, false>;
static_assert(sizeof(TGesamtProjektVersion5::Bild) == 90);
