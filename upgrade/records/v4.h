// Records of the project format "4.00", the first that keeps a component as a type and its
// placed occurrences: climate, material, layer, section, component type, placed component,
// variant and collection. Window types, placed windows and facades are those of 6.00.
#pragma once

#include "upgrade/records/alt_variante.h"
#include "upgrade/records/v6_elemente.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 200-byte Glaser climate of 4.00.
struct TKlimaVersion4 {
    std::int16_t Wert0;
    double Theta_i_T;
    double Theta_i_V;
    double Theta_e_T;
    double Theta_e_V;
    double Wert34; // new in 4.00: 5.0
    double Theta_x_V;
    double Phi_i_T;
    double Phi_i_V;
    double Phi_e_T;
    double Phi_e_V;
    double t_T;
    double t_V;
    std::int16_t Wert98;
    char KlimaKommentar[50];
    char NachweisKommentar[50];

    TKlimaVersion4();
};

// The 342-byte material image of 4.00.
struct TBaustoffVersion4Bild {
    TBaustoffSchluessel Schluessel;
    char Name[35];
    double Rohdichte;
    double Lambda;
    double muMin;
    double muMax;
    double Dicke; // mm
    double Wert87;
    std::int16_t Merker95;
    char Hersteller[5][45];
    std::uint32_t TexteZeiger;
    std::int16_t Wert326;
    double Wert328;
    std::int16_t Wert336;
    std::int16_t Wert338;
    std::int16_t Grafiknummer;

    TBaustoffVersion4Bild();
};

// The 168 bytes of layer values behind the material of a 4.00 layer.
struct TSchichtWerteVersion4 {
    double Paare342[6]; // pairs A, B, C
    double Wert390;
    std::int16_t Merker398;
    double Werte400[3];
    double Paare424[6]; // pairs D, E, F
    double Werte472[3];
    std::int16_t Paar496[2];
    double Flaechenmasse;   // -1.0
    std::int16_t SchichtNr; // sort key

    TSchichtWerteVersion4();
};

// The 510-byte layer image of 4.00.
struct TSchichtVersion4Bild {
    TBaustoffVersion4Bild Baustoff;
    TSchichtWerteVersion4 Werte;
};

// The 956-byte section image of 4.00.
struct TEinfachBauteilVersion4Bild {
    char Name[30];
    std::int16_t BereichNr;
    std::uint32_t GrafikZeiger;
    std::int16_t Wert36;
    std::int16_t Wert38;
    char Text[50];
    std::int16_t StatusA;
    std::int16_t StatusB;
    std::uint32_t SchichtenZeiger;
    TSchichtVersion4Bild Arbeitsschicht;
    double Flaechenanteil;
    std::int16_t Werte616[2];
    double U;
    double Werte628[3];
    TDiffusion Diffusion;
    TTaupunkt Taupunkt;
    double Wert914;
    std::int16_t Art;
    double Flaechenmasse;
    std::int16_t Wert932;
    double Wert934;
    std::int16_t TeilgrenzeErfuellt;
    std::int16_t Wert944;
    std::int16_t Wert946;
    double Wert948;

    TEinfachBauteilVersion4Bild();
};

// The 382-byte component-type image of 4.00.
struct TRBauteilVersion4Bild {
    TBauteilSchluessel Schluessel;
    char Name[30];
    std::int16_t TypNummer;
    std::uint32_t VerwendungenZeiger;
    std::int16_t Status48[9];
    std::int16_t Bauteilart; // 0 to 9
    std::int16_t Unterart;
    double R_si;
    double R_se;
    TKlimaVersion4 Klima;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    double U;
    double Grenzwerte[4];
    double Faktor; // reduction factor of the transmission balance
    double Wert342;
    double Flaechenmasse;
    std::int16_t MindestschutzPruefen;
    double Wert360;
    std::int16_t Werte368[3];
    double Wert374;

    TRBauteilVersion4Bild();
};

// The 954-byte variant image of 4.00.
struct TProjektVersion4Daten {
    char Name[30];
    std::int16_t Variantennummer;
    std::int16_t NaechstesFenster;
    std::int16_t NaechstesBauteil;
    std::int16_t Werte36[8];
    double Fugenkoeffizient;
    std::int16_t Werte60[13]; // 60 to 84: states and flags
    std::int16_t Baufall;
    std::int16_t Nutzung;
    std::int16_t Vereinfacht;
    std::int16_t FassadenKPruefen;
    std::int16_t Orientierung2;
    std::int16_t FugenBedingung;
    std::int16_t NormaleTemperaturen;
    std::int16_t NurVolumen;
    TKlimaVersion4 Klima;
    double Wert302;
    char Texte[9][30];
    std::uint32_t ListenZeiger[9];
    std::int16_t Lueftungsanlage;
    std::int16_t LueftungAngerechnet;
    std::int16_t Sonderfall;
    double Werte622[29]; // the balance: 622 to 853
    std::int16_t Werte854[5];
    double Werte864[2];
    std::int16_t Wert880;
    double Wert882;
    char Text890[64];

    TProjektVersion4Daten();
};
#pragma pack(pop)

static_assert(sizeof(TKlimaVersion4) == 200);
static_assert(offsetof(TKlimaVersion4, Wert34) == 34);
static_assert(offsetof(TKlimaVersion4, Theta_x_V) == 42);
static_assert(offsetof(TKlimaVersion4, Wert98) == 98);
static_assert(offsetof(TKlimaVersion4, KlimaKommentar) == 100);
static_assert(offsetof(TKlimaVersion4, NachweisKommentar) == 150);
static_assert(sizeof(TBaustoffVersion4Bild) == 342);
static_assert(offsetof(TBaustoffVersion4Bild, Wert87) == 87);
static_assert(offsetof(TBaustoffVersion4Bild, Hersteller) == 97);
static_assert(offsetof(TBaustoffVersion4Bild, TexteZeiger) == 322);
static_assert(offsetof(TBaustoffVersion4Bild, Grafiknummer) == 340);
static_assert(sizeof(TSchichtVersion4Bild) == 510);
static_assert(offsetof(TSchichtVersion4Bild, Werte) + offsetof(TSchichtWerteVersion4, Merker398) ==
              398);
static_assert(offsetof(TSchichtVersion4Bild, Werte) + offsetof(TSchichtWerteVersion4, Paar496) ==
              496);
static_assert(offsetof(TSchichtVersion4Bild, Werte) + offsetof(TSchichtWerteVersion4, SchichtNr) ==
              508);
static_assert(sizeof(TEinfachBauteilVersion4Bild) == 956);
static_assert(offsetof(TEinfachBauteilVersion4Bild, StatusA) == 90);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Arbeitsschicht) == 98);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Flaechenanteil) == 608);
static_assert(offsetof(TEinfachBauteilVersion4Bild, U) == 620);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Diffusion) == 652);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Taupunkt) == 698);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Wert914) == 914);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Art) == 922);
static_assert(offsetof(TEinfachBauteilVersion4Bild, TeilgrenzeErfuellt) == 942);
static_assert(offsetof(TEinfachBauteilVersion4Bild, Wert948) == 948);
static_assert(sizeof(TRBauteilVersion4Bild) == 382);
static_assert(offsetof(TRBauteilVersion4Bild, Bauteilart) == 66);
static_assert(offsetof(TRBauteilVersion4Bild, Klima) == 86);
static_assert(offsetof(TRBauteilVersion4Bild, TexteZeiger) == 286);
static_assert(offsetof(TRBauteilVersion4Bild, U) == 294);
static_assert(offsetof(TRBauteilVersion4Bild, Faktor) == 334);
static_assert(offsetof(TRBauteilVersion4Bild, MindestschutzPruefen) == 358);
static_assert(offsetof(TRBauteilVersion4Bild, Wert374) == 374);
static_assert(sizeof(TProjektVersion4Daten) == 954);
static_assert(offsetof(TProjektVersion4Daten, Fugenkoeffizient) == 52);
static_assert(offsetof(TProjektVersion4Daten, Baufall) == 86);
static_assert(offsetof(TProjektVersion4Daten, Orientierung2) == 94);
static_assert(offsetof(TProjektVersion4Daten, NormaleTemperaturen) == 98);
static_assert(offsetof(TProjektVersion4Daten, Klima) == 102);
static_assert(offsetof(TProjektVersion4Daten, Wert302) == 302);
static_assert(offsetof(TProjektVersion4Daten, Texte) == 310);
static_assert(offsetof(TProjektVersion4Daten, ListenZeiger) == 580);
static_assert(offsetof(TProjektVersion4Daten, Lueftungsanlage) == 616);
static_assert(offsetof(TProjektVersion4Daten, Sonderfall) == 620);
static_assert(offsetof(TProjektVersion4Daten, Werte622) == 622);
static_assert(offsetof(TProjektVersion4Daten, Werte854) == 854);
static_assert(offsetof(TProjektVersion4Daten, Werte864) == 864);
static_assert(offsetof(TProjektVersion4Daten, Wert880) == 880);
static_assert(offsetof(TProjektVersion4Daten, Text890) == 890);

using TBaustoffVersion4 = TBaustoffAlt<TBaustoffVersion4Bild>;
using TSchichtVersion4 = TSchichtAlt<TSchichtVersion4Bild>;
using TEinfachBauteilVersion4 = TEinfachBauteilAlt<TEinfachBauteilVersion4Bild, TSchichtVersion4>;
using TRBauteilVersion4 = TRBauteilAlt<TRBauteilVersion4Bild, TEinfachBauteilVersion4>;
using TPBauteilVersion4 = TPBauteilAlt<TPBauteilVersion6Bild, TRBauteilVersion4>;

bool SchichtVersion4ListCondFunc1(const TSchichtVersion4& s, void* arg);
bool RBTListCondFunc1Version4(const TRBauteilVersion4& b, void* arg);
bool PBTListCondFunc1Version4(const TPBauteilVersion4& b, void* arg);
bool Fassade6ListCondFunc1(const TFassadeVersion6& f, void* arg);

// The transmission values of a placed component through its type: the reduction factor
// (for a floor at low inside temperatures by the area, unless a layer is of material group 5)
// and F · A · U · 84, or · 30 at low inside temperatures. Nothing without a type.
void WSVO(TPBauteilVersion4* p, int normaleTemperaturen);

using TProjektVersion4Basis =
    TAltVariante<TProjektVersion4Daten, TRBauteilVersion4, TPBauteilVersion4, TRFensterVersion6,
                 TPFensterVersion6, TFassadeVersion6, 10>;

class TProjektVersion4 : public TProjektVersion4Basis {
public:
    // As every variant of its family; then each placed component with a type is entered once
    // on the facade of its facade number. Placed windows keep the entries the file holds.
    int Oeffnen(TBinaerLeser& leser);

    // The first facade entry equal to `alt` is replaced by `neu`; nothing when none is.
    void TypNummerErsetzen(TTypNummer alt, TTypNummer neu);
};

using TGesamtProjektVersion4 = TGesamtProjektAlt<TProjektVersion4, 4, 80, false>;
static_assert(sizeof(TGesamtProjektVersion4::Bild) == 90);
