// Element records that the formats "4.00" to "6.00" share: the material, layer and section of
// 5.00 and 6.00 (TBaustoffVersion6, TSchichtVersion6, TEinfachBauteilVersion6 with its
// temperature profile), the image of the placed component of 4.00 to 6.00 (each format pairs
// it with its own component type in TPBauteilAlt), the window type and placed window
// (TRFensterVersion6, TPFensterVersion6; 7.00 keeps the placed window's image) and the facade
// TFassadeVersion6. The component types and variants are each format's own.
#pragma once

#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/physics/bauteilgrafik_basis.h"
#include "model/physics/klima.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "platform/kern/text.h"
#include "upgrade/altformat.h"
#include "upgrade/records/alt_elemente.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#pragma pack(push, 1)
// The 350-byte material image of 5.00 and 6.00.
struct TBaustoffVersion6Bild {
    TBaustoffSchluessel Schluessel;
    char Name[35];
    double Rohdichte; // kg/m³
    double Lambda;    // W/(m·K)
    double muMin;
    double muMax;
    double Dicke; // mm
    double c;     // J/(kg·K)
    double s_dWert;
    std::int16_t s_dDirekt;
    char Hersteller[5][45];
    std::uint32_t TexteZeiger; // list slot: ignored when read
    std::int16_t Wert334;
    double Wert336;
    std::int16_t Wert344;
    std::int16_t Wert346;
    std::int16_t Grafiknummer; // hatch pattern of the layer drawing

    TBaustoffVersion6Bild();
};

// The 250 bytes of layer values that follow the material in the layers of 5.00 to 7.00.
struct TSchichtWerteAlt {
    double Werte0[2];
    double Theta[3]; // warm-side face: winter, then the two given outer surface cases
    std::uint8_t Bereich40[138];
    std::int16_t Werte178[2];
    double Flaechenmasse;   // -1.0 when the layer does not count
    std::int16_t SchichtNr; // 0 innermost; sort key
    std::int16_t HeindlArt; // 0 computed, 1 or 2 not
    double R;
    double Heindl[6];

    // Mass -1.0, number -1, heat-storage kind 2, everything else 0.
    TSchichtWerteAlt();
};

// The 600-byte layer image of 5.00 and 6.00.
struct TSchichtVersion6Bild {
    TBaustoffVersion6Bild Baustoff;
    TSchichtWerteAlt Werte;
};

// The 1136-byte section image of 5.00 and 6.00.
struct TEinfachBauteilVersion6Bild {
    char Name[30];
    std::int16_t BereichNr; // sort key
    std::uint32_t GrafikZeiger;
    std::int16_t Wert36;
    std::int16_t Wert38;
    char Text[50];
    std::int16_t StatusA;
    std::int16_t StatusB;
    std::uint32_t SchichtenZeiger;
    TSchichtVersion6Bild Arbeitsschicht; // its temperatures: the outer surface of the profile
    double Flaechenanteil;               // per cent
    std::int16_t OhneProfil;             // non-zero: the profile is not computed
    std::int16_t Wert708;
    double U;
    double Werte718[3];
    TDiffusion Diffusion;
    TTaupunkt Taupunkt;
    double Wert1004;
    std::int16_t Art;
    double Flaechenmasse;
    std::int16_t Wert1022;
    double Werte1024[2];
    std::int16_t TeilgrenzeErfuellt;
    std::int16_t Wert1042;
    double DeltaU_Umkehrdach;
    std::int16_t Wert1052;
    double Werte1054[5];
    double Werte1094[4];
    std::int16_t Wert1126;
    double Wert1128;

    TEinfachBauteilVersion6Bild();
};

// The 105-byte placed-component image of 4.00 to 6.00.
struct TPBauteilVersion6Bild {
    std::int16_t Nummer;
    std::int32_t Wert2;
    char Name[30];
    char Kurzname[11];
    std::uint32_t TypZeiger; // slot: ignored when read
    std::int16_t TypNummer;
    std::int16_t FassadenNummer;
    TTypNummer Traeger; // host: kind, number
    std::int32_t Wert59;
    std::int16_t Wert63;
    std::uint32_t EinbautenZeiger;
    double A;
    double A_Bilanz;
    std::uint32_t MasseZeiger;
    double Faktor;
    double Transmission; // kWh/a

    // Numbers, facade and host -1, 0 elsewhere.
    TPBauteilVersion6Bild();
};

// The 381-byte window-type image of 4.00 to 6.00.
struct TRFensterVersion6Bild {
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    std::int16_t TypNummer;
    std::uint32_t VerwendungenZeiger;
    double g;
    double Fugenkoeffizient;
    std::int16_t Bedingung1;
    std::int16_t Bedingung2;
    std::int16_t Verglasungsart;
    std::int16_t Wert100;
    double Rahmenanteil; // per cent
    double Wert110;
    double U_g;
    std::int16_t Wert126;
    double Wert128;
    std::int16_t U_gAusTabelle;
    char Texte[5][45];
    std::int16_t Werte363[3];
    std::uint32_t TexteZeiger;
    double U_w;

    // Key -1, number -1, g 0.8, joint coefficient 1.0, frame share 40.0, 1.0 at 128, U 1.7.
    TRFensterVersion6Bild();
};

// The 181-byte placed-window image of 4.00 to 7.00.
struct TPFensterAltBild {
    std::uint32_t TypZeiger;
    std::int16_t TypNummer;
    std::int16_t Nummer;
    std::int32_t Wert8;
    char Name[30];
    char Kurzname[11];
    std::int32_t Wert53;
    std::int16_t GrenzStatus;
    std::int16_t FugenErfuellt;
    std::int16_t BedingungErfuellt;
    std::uint32_t MasseZeiger;
    std::uint32_t EinbautenZeiger;
    double A_Brutto;
    double A;
    double A_Bilanz;
    double Faktor1;
    double Faktor2;
    std::int16_t Orientierung; // 0 north, 1 south, 2 west, 3 east, 4 horizontal
    double Neigung;
    double Verschattung;
    std::int16_t FassadenNummer;
    std::int16_t Wert131;
    TTypNummer Traeger;
    std::int16_t Fensterart;
    std::int16_t Minderungsklasse;
    double Werte141[4];
    double Minderung;

    // Numbers -1, 1 at 59 and 61, factors 1.0, orientation 2 (west), 90 degrees, facade and
    // host -1, reduction class -1, reduction factor 1.0.
    TPFensterAltBild();
};

// The 220-byte facade image of 4.00 to 6.00.
struct TFassadeVersion6Bild {
    std::int16_t Nummer;
    char Name[30];
    std::uint32_t ElementeZeiger;
    std::uint32_t TexteZeiger;
    std::int16_t Art;
    std::int16_t Wert42;
    double Werte44[6];
    double Wert92;
    double Wert100;
    double Wert108;
    std::int16_t Orientierung; // 0 north, 1 south, 2 west, 3 east, 4 horizontal
    double Werte118[2];
    double Werte134[5];
    double Sonnenschutz2;
    double Sonnenschutz1;
    double Wert190;
    double Neigung;
    std::int16_t Schalter[3];
    std::int16_t Werte212[4];

    // Number -1, "unbenannt", 1.0 at 92, 100, 118, 126, 174 and 182, orientation 2, 90 degrees,
    // the three switches 1.
    TFassadeVersion6Bild();
};
#pragma pack(pop)

static_assert(sizeof(TBaustoffVersion6Bild) == 350);
static_assert(offsetof(TBaustoffVersion6Bild, Name) == 12);
static_assert(offsetof(TBaustoffVersion6Bild, Rohdichte) == 47);
static_assert(offsetof(TBaustoffVersion6Bild, Lambda) == 55);
static_assert(offsetof(TBaustoffVersion6Bild, Dicke) == 79);
static_assert(offsetof(TBaustoffVersion6Bild, c) == 87);
static_assert(offsetof(TBaustoffVersion6Bild, s_dDirekt) == 103);
static_assert(offsetof(TBaustoffVersion6Bild, Hersteller) == 105);
static_assert(offsetof(TBaustoffVersion6Bild, TexteZeiger) == 330);
static_assert(offsetof(TBaustoffVersion6Bild, Wert334) == 334);
static_assert(offsetof(TBaustoffVersion6Bild, Wert336) == 336);
static_assert(offsetof(TBaustoffVersion6Bild, Grafiknummer) == 348);
static_assert(sizeof(TSchichtWerteAlt) == 250);
static_assert(sizeof(TSchichtVersion6Bild) == 600);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, Theta) == 366);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, Werte178) == 528);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, Flaechenmasse) ==
              532);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, SchichtNr) == 540);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, HeindlArt) == 542);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, R) == 544);
static_assert(offsetof(TSchichtVersion6Bild, Werte) + offsetof(TSchichtWerteAlt, Heindl) == 552);
static_assert(sizeof(TEinfachBauteilVersion6Bild) == 1136);
static_assert(offsetof(TEinfachBauteilVersion6Bild, GrafikZeiger) == 32);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Text) == 40);
static_assert(offsetof(TEinfachBauteilVersion6Bild, StatusA) == 90);
static_assert(offsetof(TEinfachBauteilVersion6Bild, SchichtenZeiger) == 94);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Arbeitsschicht) == 98);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Flaechenanteil) == 698);
static_assert(offsetof(TEinfachBauteilVersion6Bild, OhneProfil) == 706);
static_assert(offsetof(TEinfachBauteilVersion6Bild, U) == 710);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Diffusion) == 742);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Taupunkt) == 788);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Wert1004) == 1004);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Art) == 1012);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Flaechenmasse) == 1014);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Wert1022) == 1022);
static_assert(offsetof(TEinfachBauteilVersion6Bild, TeilgrenzeErfuellt) == 1040);
static_assert(offsetof(TEinfachBauteilVersion6Bild, DeltaU_Umkehrdach) == 1044);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Wert1052) == 1052);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Werte1094) == 1094);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Wert1126) == 1126);
static_assert(offsetof(TEinfachBauteilVersion6Bild, Wert1128) == 1128);
static_assert(sizeof(TPBauteilVersion6Bild) == 105);
static_assert(offsetof(TPBauteilVersion6Bild, Name) == 6);
static_assert(offsetof(TPBauteilVersion6Bild, Kurzname) == 36);
static_assert(offsetof(TPBauteilVersion6Bild, TypZeiger) == 47);
static_assert(offsetof(TPBauteilVersion6Bild, TypNummer) == 51);
static_assert(offsetof(TPBauteilVersion6Bild, FassadenNummer) == 53);
static_assert(offsetof(TPBauteilVersion6Bild, Traeger) == 55);
static_assert(offsetof(TPBauteilVersion6Bild, Wert59) == 59);
static_assert(offsetof(TPBauteilVersion6Bild, EinbautenZeiger) == 65);
static_assert(offsetof(TPBauteilVersion6Bild, A) == 69);
static_assert(offsetof(TPBauteilVersion6Bild, MasseZeiger) == 85);
static_assert(offsetof(TPBauteilVersion6Bild, Faktor) == 89);
static_assert(offsetof(TPBauteilVersion6Bild, Transmission) == 97);
static_assert(sizeof(TRFensterVersion6Bild) == 381);
static_assert(offsetof(TRFensterVersion6Bild, TypNummer) == 72);
static_assert(offsetof(TRFensterVersion6Bild, VerwendungenZeiger) == 74);
static_assert(offsetof(TRFensterVersion6Bild, g) == 78);
static_assert(offsetof(TRFensterVersion6Bild, Fugenkoeffizient) == 86);
static_assert(offsetof(TRFensterVersion6Bild, Rahmenanteil) == 102);
static_assert(offsetof(TRFensterVersion6Bild, U_g) == 118);
static_assert(offsetof(TRFensterVersion6Bild, U_gAusTabelle) == 136);
static_assert(offsetof(TRFensterVersion6Bild, Texte) == 138);
static_assert(offsetof(TRFensterVersion6Bild, Werte363) == 363);
static_assert(offsetof(TRFensterVersion6Bild, TexteZeiger) == 369);
static_assert(offsetof(TRFensterVersion6Bild, U_w) == 373);
static_assert(sizeof(TPFensterAltBild) == 181);
static_assert(offsetof(TPFensterAltBild, Name) == 12);
static_assert(offsetof(TPFensterAltBild, Kurzname) == 42);
static_assert(offsetof(TPFensterAltBild, Wert53) == 53);
static_assert(offsetof(TPFensterAltBild, MasseZeiger) == 63);
static_assert(offsetof(TPFensterAltBild, EinbautenZeiger) == 67);
static_assert(offsetof(TPFensterAltBild, A_Brutto) == 71);
static_assert(offsetof(TPFensterAltBild, Orientierung) == 111);
static_assert(offsetof(TPFensterAltBild, Neigung) == 113);
static_assert(offsetof(TPFensterAltBild, FassadenNummer) == 129);
static_assert(offsetof(TPFensterAltBild, Traeger) == 133);
static_assert(offsetof(TPFensterAltBild, Minderungsklasse) == 139);
static_assert(offsetof(TPFensterAltBild, Minderung) == 173);
static_assert(sizeof(TFassadeVersion6Bild) == 220);
static_assert(offsetof(TFassadeVersion6Bild, Art) == 40);
static_assert(offsetof(TFassadeVersion6Bild, Wert92) == 92);
static_assert(offsetof(TFassadeVersion6Bild, Orientierung) == 116);
static_assert(offsetof(TFassadeVersion6Bild, Werte134) == 134);
static_assert(offsetof(TFassadeVersion6Bild, Sonnenschutz2) == 174);
static_assert(offsetof(TFassadeVersion6Bild, Neigung) == 198);
static_assert(offsetof(TFassadeVersion6Bild, Schalter) == 206);

using TBaustoffVersion6 = TBaustoffAlt<TBaustoffVersion6Bild>;
using TSchichtVersion6 = TSchichtAlt<TSchichtVersion6Bild>;
using TRFensterVersion6 = TRFensterAlt<TRFensterVersion6Bild>;
using TPFensterVersion6 = TPFensterAlt<TPFensterAltBild, TRFensterVersion6>;
using TFassadeVersion6 = TFassadeAlt<TFassadeVersion6Bild>;

// The section of 5.00 and 6.00, whose readers of component types may compute its temperature
// profile.
class TEinfachBauteilVersion6
    : public TEinfachBauteilAlt<TEinfachBauteilVersion6Bild, TSchichtVersion6> {
public:
    // The winter case (T5 inside, T3 outside, both surface resistances) and the two cases of
    // a given outer surface temperature (T6 inside, T1 and T2 outside) through the layers in
    // the order of their numbers. Nothing when the section's flag says so; `umkehrdach`
    // non-zero takes the inverted-roof share off U while the profile runs. A layer number
    // that the list lacks ends the profile there.
    void TemperaturVerlauf(TTemperatur t, double R_si, double R_se, short umkehrdach);
};

bool SchichtVersion6ListCondFunc1(const TSchichtVersion6& s, void* arg);
bool RFensterVersion6ListCondFunc1(const TRFensterVersion6& f, void* arg);
bool PFensterVersion6ListCondFunc1(const TPFensterVersion6& f, void* arg);
