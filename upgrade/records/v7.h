// Records of the project format "7.00": material, layer and section (12 bytes of new material
// fields), window type, placed window (the image of 4.00 to 6.00), component type with the
// 7.00 component-type codes, placed component, facade, variant and collection. Windows are
// named with the kind 11 in the usage lists and the registry of this format.
#pragma once

#include "model/physics/klima.h"
#include "upgrade/records/alt_elemente.h"
#include "upgrade/records/alt_variante.h"
#include "upgrade/records/heizung.h"
#include "upgrade/records/v6_elemente.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 362-byte material image of 7.00. Up to Wert336 it matches the 5.00/6.00 image offset for
// offset; from 344 on, five int16s and two int32s take the place of 6.00's three int16s, which
// adds 12 bytes.
struct TBaustoffVersion7Bild {
    TBaustoffSchluessel Schluessel;
    char Name[35];
    double Rohdichte;
    double Lambda;
    double muMin;
    double muMax;
    double Dicke; // mm
    double c;
    double s_dWert;
    std::int16_t s_dDirekt;
    char Hersteller[5][45];
    std::uint32_t TexteZeiger;
    std::int16_t Wert334;
    double Wert336;
    // Index 2 sits at 344 + 4 = 348, the offset of Grafiknummer in 6.00, so the hatch pattern
    // keeps its position.
    std::int16_t Werte344[5]; // the third: hatch pattern of the layer drawing
    std::int32_t Wert354;
    std::int32_t Wert358;

    TBaustoffVersion7Bild();
};

// The 612-byte layer image: the 362-byte material followed by the 250 layer values shared with
// 5.00 and 6.00, which therefore start 12 bytes later; SchichtNr moves from 540 to 552.
struct TSchichtVersion7Bild {
    TBaustoffVersion7Bild Baustoff;
    TSchichtWerteAlt Werte;
};

// The 1174-byte section image of 7.00. The first 98 bytes match 6.00. From Arbeitsschicht on, the
// larger layer shifts every field by 12 (Flaechenanteil 698 to 710), and from Art on the two
// doubles at 1016, where 6.00 has one, widen the shift to 20 (1012 to 1032).
struct TEinfachBauteilVersion7Bild {
    char Name[30];
    std::int16_t BereichNr;
    std::uint32_t GrafikZeiger;
    std::int16_t Wert36;
    std::int16_t Wert38;
    char Text[50];
    std::int16_t StatusA;
    std::int16_t StatusB;
    std::uint32_t SchichtenZeiger;
    TSchichtVersion7Bild Arbeitsschicht;
    double Flaechenanteil;
    // OhneProfil sits at 718, 12 bytes after its 6.00 position 706.
    std::int16_t OhneProfil;
    std::int16_t Wert720;
    double U;
    double Werte730[3];
    TDiffusion Diffusion;
    TTaupunkt Taupunkt;
    // Two doubles from 1016 to 1032; 6.00 has a single one at 1004, and the extra 8 bytes come
    // from here.
    double Werte1016[2];
    std::int16_t Art;
    double Flaechenmasse;
    std::int16_t Wert1042;
    double Werte1044[2];
    std::int16_t TeilgrenzeErfuellt;
    std::int16_t Wert1062;
    double DeltaU_Umkehrdach;
    // Set to -1 at 1072, the shifted place of 6.00's Wert1052, which the 6.00 constructor leaves
    // at 0.
    std::int16_t Wert1072;
    double Werte1074[2];
    std::int16_t Wert1090;
    // 72 bytes, ending at 1164, where Wert1164 and the final double at 1166 close the image at
    // 1174.
    double Werte1092[9];
    std::int16_t Wert1164;
    double Wert1166;

    // "Bereich 1", number -1, share 100.0, the default working layer, -1 at 1042 and 1072, 1
    // at 1060, the last four of the nine doubles at 1092 -1.0, the Glaser result of
    // TDiffusion::Neu and the dew-point block of TTaupunkt::Init.
    TEinfachBauteilVersion7Bild();
};

// The 397-byte window type of 7.00: 6.00's 381 bytes with 16 inserted after Werte363 (two int16s,
// an int32 and a double), so TexteZeiger moves from 369 to 385 and U_w from 373 to 389.
struct TRFensterVersion7Bild {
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
    std::int16_t Werte369[2];
    std::int32_t Wert373;
    double Wert377;
    std::uint32_t TexteZeiger;
    double U_w;

    // As the 6.00 window type; the new fields 0.
    TRFensterVersion7Bild();
};

// The 490-byte component type of 7.00. Through Bauteilart at 66 it matches 6.00. The one-byte
// Hinterlueftet and five int16s then replace Unterart, which moves R_si from 70 to 79, and the
// four doubles at 371, where 6.00 has a single U at 362, add 24 more bytes, so Grenzwerte moves
// from 370 to 403.
struct TRBauteilVersion7Bild {
    TBauteilSchluessel Schluessel;
    char Name[30];
    std::int16_t TypNummer;
    std::uint32_t VerwendungenZeiger;
    std::int16_t Status48[9];
    std::int16_t Bauteilart; // the 7.00 code 0 to 10
    // A single byte, so the packed int16s after it sit at the odd offsets 69 to 77.
    std::uint8_t Hinterlueftet;
    std::int16_t Lage;     // ceiling subtype (code 5)
    std::int16_t Untertyp; // subtype of code 2
    std::int16_t Erdreich; // ground-contact subtype (code 6)
    std::int16_t Wert75;
    std::int16_t Wert77;
    double R_si;
    double R_se;
    TKlima Klima;
    TTemperatur Temperaturen;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    // Four doubles where 6.00 has only U; every field from Grenzwerte on lies 33 bytes beyond its
    // 6.00 offset.
    double Werte371[4];
    double Grenzwerte[4];
    double Wert435;
    double Wert443;
    double Wert451;
    // With the shift of 33, Wert459 pairs with 6.00's MindestschutzPruefen at 426, Umkehrdach
    // moves from 428 to 461 and Kategorie from 431 to 464.
    std::int16_t Wert459;
    std::int16_t Umkehrdach;
    std::uint8_t Merker463;
    std::int16_t Kategorie;
    std::int16_t Wert466;
    double Wert468;
    // These three int16s and the final double mirror 6.00's Werte443 and Wert449, also 33 bytes
    // further on.
    std::int16_t Wert476;
    std::int16_t Wert478;
    std::int16_t Wert480;
    double Wert482;

    // Key -1, "unbenannt", number -1, the flags at 52 to 58 and 62 at 1, subtype 2, R_si
    // 0.13, R_se 0.04, the standard climate, the default temperatures, limits -1.0, 1 at 459
    // and 466, 2 at 464, -1.0 at 482.
    TRBauteilVersion7Bild();
};

// The 113-byte placed component of 7.00: the 6.00 layout up to Faktor, then a new double at 97
// that pushes Transmission from 97 to 105.
struct TPBauteilVersion7Bild {
    std::int16_t Nummer;
    std::int32_t Wert2;
    char Name[30];
    char Kurzname[11];
    std::uint32_t TypZeiger;
    std::int16_t TypNummer;
    std::int16_t FassadenNummer;
    TTypNummer Traeger;
    std::int32_t Wert59;
    std::int16_t Wert63;
    std::uint32_t EinbautenZeiger;
    double A;
    double A_Bilanz;
    std::uint32_t MasseZeiger;
    double Faktor;
    double Wert97;
    double Transmission;

    TPBauteilVersion7Bild();
};

// The 479-byte facade of 7.00: the first 220 bytes repeat the 6.00 facade member for member, and
// 259 bytes of new fields follow from offset 220.
struct TFassadeVersion7Bild {
    std::int16_t Nummer;
    char Name[30];
    std::uint32_t ElementeZeiger;
    std::uint32_t TexteZeiger;
    std::int16_t Art; // 0, 1, 2
    std::int16_t Wert42;
    double Werte44[6];
    double Wert92;
    double Wert100;
    double Wert108;
    std::int16_t Orientierung;
    double Werte118[2];
    double Werte134[5];
    double Sonnenschutz2;
    double Sonnenschutz1;
    double Wert190;
    double Neigung;
    std::int16_t Schalter[3];
    std::int16_t Werte212[4];
    std::int16_t Wert220;
    std::uint8_t Merker222;
    std::int16_t Wert223;
    double Wert225;
    double Werte233[6];
    std::int16_t Wert281;
    double Werte283[6];
    double Wert331;
    double Werte339[16];
    double Wert467;
    // An int32 at 475 closes the image at 479.
    std::int32_t Wert475;

    // As the 6.00 facade; 4 at 223, 2.0 at 225, 0.02 as the fourth double at 283.
    TFassadeVersion7Bild();
};

// The 1400-byte variant image of 7.00, two bytes longer than 6.00.
struct TProjektVersion7Daten {
    char Name[30];
    std::int16_t Variantennummer;
    std::int16_t NaechstesFenster;
    std::int16_t NaechstesBauteil;
    // Nine entries where 6.00 has eight; the extra int16 at 52 moves every later field two bytes,
    // for example Ort from 981 to 983.
    std::int16_t Werte36[9];
    double Fugenkoeffizient;
    std::int16_t Werte62[22];
    TKlima Klima;
    TTemperatur Temperaturen;
    double Wert374;
    char Texte[9][30];
    // Ten four-byte list slots from 652 to 692; 6.00 has them at 650.
    std::uint32_t ListenZeiger[10];
    std::int16_t Werte692[3];
    double Werte698[30];
    std::int16_t Werte938[5];
    double Werte948[2];
    std::uint8_t Merker964;
    double Wert965;
    std::int16_t Wert973;
    double Wert975;
    TOrt Ort;
    THeizsystem Heizsystem;
    TWarmwasserbedarf Warmwasser;
    TJahresverbrauch Verbrauch;
    char Text1336[64];

    // The 6.00 defaults two bytes further on from 52: name "Standardprojekt", joint limit
    // 2.0, the flags at 78 to 86, 102 and 104 at 1, the standard climate, the default
    // temperatures, 20.0 at 374, 1 at 938, 15.0 at 965, the heating records' defaults.
    TProjektVersion7Daten();
};
#pragma pack(pop)

// The asserts pin each size and offset to the 7.00 file layout, so a changed member type or order
// stops the build instead of shifting the fields that follow.
static_assert(sizeof(TBaustoffVersion7Bild) == 362);
static_assert(offsetof(TBaustoffVersion7Bild, TexteZeiger) == 330);
static_assert(offsetof(TBaustoffVersion7Bild, Werte344) == 344);
static_assert(offsetof(TBaustoffVersion7Bild, Wert354) == 354);
static_assert(offsetof(TBaustoffVersion7Bild, Wert358) == 358);
static_assert(sizeof(TSchichtVersion7Bild) == 612);
static_assert(offsetof(TSchichtVersion7Bild, Werte) + offsetof(TSchichtWerteAlt, SchichtNr) == 552);
static_assert(sizeof(TEinfachBauteilVersion7Bild) == 1174);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Arbeitsschicht) == 98);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Flaechenanteil) == 710);
static_assert(offsetof(TEinfachBauteilVersion7Bild, U) == 722);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Diffusion) == 754);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Taupunkt) == 800);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Werte1016) == 1016);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Art) == 1032);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Flaechenmasse) == 1034);
static_assert(offsetof(TEinfachBauteilVersion7Bild, TeilgrenzeErfuellt) == 1060);
static_assert(offsetof(TEinfachBauteilVersion7Bild, DeltaU_Umkehrdach) == 1064);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Wert1072) == 1072);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Wert1090) == 1090);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Werte1092) == 1092);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Wert1164) == 1164);
static_assert(offsetof(TEinfachBauteilVersion7Bild, Wert1166) == 1166);
static_assert(sizeof(TRFensterVersion7Bild) == 397);
static_assert(offsetof(TRFensterVersion7Bild, Werte369) == 369);
static_assert(offsetof(TRFensterVersion7Bild, Wert373) == 373);
static_assert(offsetof(TRFensterVersion7Bild, Wert377) == 377);
static_assert(offsetof(TRFensterVersion7Bild, TexteZeiger) == 385);
static_assert(offsetof(TRFensterVersion7Bild, U_w) == 389);
static_assert(sizeof(TRBauteilVersion7Bild) == 490);
static_assert(offsetof(TRBauteilVersion7Bild, Bauteilart) == 66);
static_assert(offsetof(TRBauteilVersion7Bild, Hinterlueftet) == 68);
static_assert(offsetof(TRBauteilVersion7Bild, Lage) == 69);
static_assert(offsetof(TRBauteilVersion7Bild, Untertyp) == 71);
static_assert(offsetof(TRBauteilVersion7Bild, Erdreich) == 73);
static_assert(offsetof(TRBauteilVersion7Bild, R_si) == 79);
static_assert(offsetof(TRBauteilVersion7Bild, Klima) == 95);
static_assert(offsetof(TRBauteilVersion7Bild, Temperaturen) == 307);
static_assert(offsetof(TRBauteilVersion7Bild, TexteZeiger) == 363);
static_assert(offsetof(TRBauteilVersion7Bild, AbschnitteZeiger) == 367);
static_assert(offsetof(TRBauteilVersion7Bild, Werte371) == 371);
static_assert(offsetof(TRBauteilVersion7Bild, Grenzwerte) == 403);
static_assert(offsetof(TRBauteilVersion7Bild, Wert435) == 435);
static_assert(offsetof(TRBauteilVersion7Bild, Wert459) == 459);
static_assert(offsetof(TRBauteilVersion7Bild, Umkehrdach) == 461);
static_assert(offsetof(TRBauteilVersion7Bild, Merker463) == 463);
static_assert(offsetof(TRBauteilVersion7Bild, Kategorie) == 464);
static_assert(offsetof(TRBauteilVersion7Bild, Wert468) == 468);
static_assert(offsetof(TRBauteilVersion7Bild, Wert482) == 482);
static_assert(sizeof(TPBauteilVersion7Bild) == 113);
static_assert(offsetof(TPBauteilVersion7Bild, TypZeiger) == 47);
static_assert(offsetof(TPBauteilVersion7Bild, Traeger) == 55);
static_assert(offsetof(TPBauteilVersion7Bild, MasseZeiger) == 85);
static_assert(offsetof(TPBauteilVersion7Bild, Wert97) == 97);
static_assert(offsetof(TPBauteilVersion7Bild, Transmission) == 105);
static_assert(sizeof(TFassadeVersion7Bild) == 479);
static_assert(offsetof(TFassadeVersion7Bild, Wert220) == 220);
static_assert(offsetof(TFassadeVersion7Bild, Merker222) == 222);
static_assert(offsetof(TFassadeVersion7Bild, Wert225) == 225);
static_assert(offsetof(TFassadeVersion7Bild, Wert281) == 281);
static_assert(offsetof(TFassadeVersion7Bild, Wert331) == 331);
static_assert(offsetof(TFassadeVersion7Bild, Werte339) == 339);
static_assert(offsetof(TFassadeVersion7Bild, Wert475) == 475);
// 1400 = 1398 + 2, the single int16 added to Werte36.
static_assert(sizeof(TProjektVersion7Daten) == 1400);
static_assert(offsetof(TProjektVersion7Daten, Fugenkoeffizient) == 54);
static_assert(offsetof(TProjektVersion7Daten, Klima) == 106);
static_assert(offsetof(TProjektVersion7Daten, Temperaturen) == 318);
static_assert(offsetof(TProjektVersion7Daten, Texte) == 382);
static_assert(offsetof(TProjektVersion7Daten, ListenZeiger) == 652);
static_assert(offsetof(TProjektVersion7Daten, Werte698) == 698);
static_assert(offsetof(TProjektVersion7Daten, Merker964) == 964);
static_assert(offsetof(TProjektVersion7Daten, Ort) == 983);
static_assert(offsetof(TProjektVersion7Daten, Heizsystem) == 1033);
static_assert(offsetof(TProjektVersion7Daten, Warmwasser) == 1190);
static_assert(offsetof(TProjektVersion7Daten, Verbrauch) == 1216);
static_assert(offsetof(TProjektVersion7Daten, Text1336) == 1336);

// Window kind of the usage lists and the registry of 7.00.
inline constexpr std::int16_t FensterartVersion7 = 11;

using TBaustoffVersion7 = TBaustoffAlt<TBaustoffVersion7Bild>;
using TSchichtVersion7 = TSchichtAlt<TSchichtVersion7Bild>;
using TEinfachBauteilVersion7 = TEinfachBauteilAlt<TEinfachBauteilVersion7Bild, TSchichtVersion7>;
using TRFensterVersion7 = TRFensterAlt<TRFensterVersion7Bild>;
using TPFensterVersion7 = TPFensterAlt<TPFensterAltBild, TRFensterVersion7>;
using TRBauteilVersion7 = TRBauteilAlt<TRBauteilVersion7Bild, TEinfachBauteilVersion7>;
using TPBauteilVersion7 = TPBauteilAlt<TPBauteilVersion7Bild, TRBauteilVersion7>;
using TFassadeVersion7 = TFassadeAlt<TFassadeVersion7Bild>;

// Window types and component types are matched through TypNummerGleich, placed windows and placed
// components through NummerGleich, each with the caller's arg passed on unchanged.
bool RFensterListCondFunc1Version7(const TRFensterVersion7& f, void* arg);
bool PFensterListCondFunc1Version7(const TPFensterVersion7& f, void* arg);
bool RBTListCondFunc1Version7(const TRBauteilVersion7& b, void* arg);
bool PBTListCondFunc1Version7(const TPBauteilVersion7& b, void* arg);

using TProjektVersion7 =
    TAltVariante<TProjektVersion7Daten, TRBauteilVersion7, TPBauteilVersion7, TRFensterVersion7,
                 TPFensterVersion7, TFassadeVersion7, FensterartVersion7>;
using TGesamtProjektVersion7 = TGesamtProjektAlt<TProjektVersion7, 7, 260>;
// The collection image is 270 bytes, as in 6.00; the two instances differ only in their second
// template argument, 7 instead of 6.
static_assert(sizeof(TGesamtProjektVersion7::Bild) == 270);
