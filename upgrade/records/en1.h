// Records of the project format "EN_1.00": the window type TRFensterVersion8, the placed
// window TPFensterVersion8, the variant TProjektVersion8 and its collection
// TGesamtProjektVersion8. Every other element record of the format is the current model's.
#pragma once

#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "upgrade/records/en_sammlung.h"
#include "upgrade/records/en_variante.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)
// The 421-byte window type image.
struct TRFensterVersion8Abbild {
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    std::int16_t TypNummer;           // number inside the variant; -1 in a catalogue
    std::uint32_t VerwendungenZeiger; // list slot: ignored when read
    double g;
    std::int32_t Fugenklasse;
    std::int16_t TabelleDIN4108_Ug;
    std::int16_t TabelleDIN4108_Rahmen;
    double Rahmenanteil; // per cent
    std::uint8_t Sonderverglasung;
    double U_f;
    double U_g;
    std::int16_t U_wAusTabelle; // U_W from the table of DIN V 4108-4
    double Glasanteil;
    std::int16_t U_wAusAnteilen; // U_W computed from the frame and glazing shares
    std::uint8_t Massnahmen[3];
    double U_gMassnahme;
    char Hersteller[5][45];
    std::int16_t Klassen[5]; // sound, material and fire classes and two carried codes
    std::int32_t Reserviert377;
    double Reserviert381;
    std::uint32_t TexteZeiger; // list slot: ignored when read
    double U_w;
    std::int16_t StatusU_w;
    std::int16_t StatusU_g;
    double U_wMax;
    double U_gMax;
};

// The 460-byte placed window image: the current one without the glazing edge and the U_W
// surcharge at 364 and 372.
struct TPFensterVersion8Abbild {
    std::uint32_t TypZeiger; // slot of the type pointer: ignored when read
    std::int16_t TypNummer;
    std::int16_t Nummer;
    std::int32_t Reserviert8;
    char Name[30];
    char Kurzname[11];
    std::int32_t Positionsnummer;
    std::int16_t FugenStatus;
    std::int16_t FugenklasseErfuellt;
    std::uint32_t MasseZeiger;     // list slot
    std::uint32_t EinbautenZeiger; // list slot
    double A_Brutto;
    double A;
    std::int16_t Orientierung;
    double Neigung;
    std::int16_t FassadenNummer;
    std::int16_t BaumZustand;
    TTypNummer Traeger;
    std::uint8_t InHuellflaeche;
    std::int16_t Heizkoerper;
    char Sonnenschutz1[81];
    double F_C1;
    char Sonnenschutz2[81];
    double F_C2;
    double F_h;
    double F_o;
    double F_f;
    double Winkel_hof[3];
    double F_S;
    double F_C;
    double F_W;
    double g_eff;
    double A_S;
    double Reserviert372[2];
    double F_x[2];
    double H_T[2];
    double H_WB[2];
    double Q_S;
    double Q_SHP;
    double I_SHP;
};

// The 4440-byte variant image. The blocks carry the bytes of the EN_2.00 variant at the places
// that EN2Abbildung names.
struct TProjektVersion8Daten {
    char Name[30];
    std::int16_t Variantennummer; // sort key
    std::uint8_t Bereich32[84];
    std::int16_t SommerschutzNachweis; // 0 not examined, 1 met, 2 after annex 1 no. 2.9.2, 3 not
    char SommerschutzText[50];
    std::uint8_t Bereich168[39];
    char Einstellungstext[50];
    std::uint8_t Bereich257[141];
    std::int16_t EPVerfahren; // 0 example plants, 1 direct input, 2 table method
    std::uint8_t Bereich400[60];
    char Anlagentext[1000];
    std::uint8_t Bereich1460[363];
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
    std::uint8_t Bereich1867[2573];

    // The defaults of a new EN_1.00 variant: every byte that the step to EN_2.00 carries holds
    // what a new EN_2.00 variant holds at its new place; reserved bytes and slots are 0.
    TProjektVersion8Daten();

    // After reading: the slots are 0 and the texts terminated.
    void BildNachDemLesen();
};
#pragma pack(pop)

static_assert(sizeof(TRFensterVersion8Abbild) == 421);
static_assert(std::is_trivially_copyable_v<TRFensterVersion8Abbild>);
static_assert(offsetof(TRFensterVersion8Abbild, Name) == 12);
static_assert(offsetof(TRFensterVersion8Abbild, Bezeichnung) == 42);
static_assert(offsetof(TRFensterVersion8Abbild, TypNummer) == 72);
static_assert(offsetof(TRFensterVersion8Abbild, VerwendungenZeiger) == 74);
static_assert(offsetof(TRFensterVersion8Abbild, g) == 78);
static_assert(offsetof(TRFensterVersion8Abbild, Fugenklasse) == 86);
static_assert(offsetof(TRFensterVersion8Abbild, Rahmenanteil) == 94);
static_assert(offsetof(TRFensterVersion8Abbild, Sonderverglasung) == 102);
static_assert(offsetof(TRFensterVersion8Abbild, U_f) == 103);
static_assert(offsetof(TRFensterVersion8Abbild, U_g) == 111);
static_assert(offsetof(TRFensterVersion8Abbild, U_wAusTabelle) == 119);
static_assert(offsetof(TRFensterVersion8Abbild, Glasanteil) == 121);
static_assert(offsetof(TRFensterVersion8Abbild, U_wAusAnteilen) == 129);
static_assert(offsetof(TRFensterVersion8Abbild, Massnahmen) == 131);
static_assert(offsetof(TRFensterVersion8Abbild, U_gMassnahme) == 134);
static_assert(offsetof(TRFensterVersion8Abbild, Hersteller) == 142);
static_assert(offsetof(TRFensterVersion8Abbild, Klassen) == 367);
static_assert(offsetof(TRFensterVersion8Abbild, Reserviert377) == 377);
static_assert(offsetof(TRFensterVersion8Abbild, Reserviert381) == 381);
static_assert(offsetof(TRFensterVersion8Abbild, TexteZeiger) == 389);
static_assert(offsetof(TRFensterVersion8Abbild, U_w) == 393);
static_assert(offsetof(TRFensterVersion8Abbild, StatusU_w) == 401);
static_assert(offsetof(TRFensterVersion8Abbild, StatusU_g) == 403);
static_assert(offsetof(TRFensterVersion8Abbild, U_wMax) == 405);
static_assert(offsetof(TRFensterVersion8Abbild, U_gMax) == 413);

static_assert(sizeof(TPFensterVersion8Abbild) == 460);
static_assert(std::is_trivially_copyable_v<TPFensterVersion8Abbild>);
static_assert(offsetof(TPFensterVersion8Abbild, TypNummer) == 4);
static_assert(offsetof(TPFensterVersion8Abbild, Nummer) == 6);
static_assert(offsetof(TPFensterVersion8Abbild, Name) == 12);
static_assert(offsetof(TPFensterVersion8Abbild, Kurzname) == 42);
static_assert(offsetof(TPFensterVersion8Abbild, Positionsnummer) == 53);
static_assert(offsetof(TPFensterVersion8Abbild, MasseZeiger) == 61);
static_assert(offsetof(TPFensterVersion8Abbild, EinbautenZeiger) == 65);
static_assert(offsetof(TPFensterVersion8Abbild, A_Brutto) == 69);
static_assert(offsetof(TPFensterVersion8Abbild, A) == 77);
static_assert(offsetof(TPFensterVersion8Abbild, Orientierung) == 85);
static_assert(offsetof(TPFensterVersion8Abbild, FassadenNummer) == 95);
static_assert(offsetof(TPFensterVersion8Abbild, Traeger) == 99);
static_assert(offsetof(TPFensterVersion8Abbild, InHuellflaeche) == 103);
static_assert(offsetof(TPFensterVersion8Abbild, Heizkoerper) == 104);
static_assert(offsetof(TPFensterVersion8Abbild, Sonnenschutz1) == 106);
static_assert(offsetof(TPFensterVersion8Abbild, F_C1) == 187);
static_assert(offsetof(TPFensterVersion8Abbild, Sonnenschutz2) == 195);
static_assert(offsetof(TPFensterVersion8Abbild, F_C2) == 276);
static_assert(offsetof(TPFensterVersion8Abbild, F_S) == 332);
static_assert(offsetof(TPFensterVersion8Abbild, g_eff) == 356);
static_assert(offsetof(TPFensterVersion8Abbild, A_S) == 364);
static_assert(offsetof(TPFensterVersion8Abbild, Reserviert372) == 372);
static_assert(offsetof(TPFensterVersion8Abbild, F_x) == 388);
static_assert(offsetof(TPFensterVersion8Abbild, H_T) == 404);
static_assert(offsetof(TPFensterVersion8Abbild, H_WB) == 420);
static_assert(offsetof(TPFensterVersion8Abbild, Q_S) == 436);
static_assert(offsetof(TPFensterVersion8Abbild, Q_SHP) == 444);
static_assert(offsetof(TPFensterVersion8Abbild, I_SHP) == 452);

static_assert(sizeof(TProjektVersion8Daten) == 4440);
static_assert(std::is_trivially_copyable_v<TProjektVersion8Daten>);
static_assert(offsetof(TProjektVersion8Daten, Variantennummer) == 30);
static_assert(offsetof(TProjektVersion8Daten, SommerschutzNachweis) == 116);
static_assert(offsetof(TProjektVersion8Daten, SommerschutzText) == 118);
static_assert(offsetof(TProjektVersion8Daten, Einstellungstext) == 207);
static_assert(offsetof(TProjektVersion8Daten, EPVerfahren) == 398);
static_assert(offsetof(TProjektVersion8Daten, Anlagentext) == 460);
static_assert(offsetof(TProjektVersion8Daten, MeteorologischeDatenZeiger) == 1823);
static_assert(offsetof(TProjektVersion8Daten, MassensummenZeiger) == 1863);
static_assert(offsetof(TProjektVersion8Daten, Bereich1867) == 1867);

class TRFensterVersion8 : public TRFensterVersion8Abbild {
public:
    // Key -1, number -1, g 0.6, joint class 3, frame share 30.0, glazing share 0.7, U_W 1.3,
    // both limits -1.0, everything else 0; empty lists.
    TRFensterVersion8();
    TRFensterVersion8(const TRFensterVersion8& o);
    TRFensterVersion8& operator=(const TRFensterVersion8& o);

    // A numbered type by number, one without number (-1) by key.
    bool operator==(const TRFensterVersion8& o) const;
    bool operator<(const TRFensterVersion8& o) const;

    // int16 count of text lines, int16 count of usage entries, the image, the lines, the
    // entries. Result 0 read, 1 no data left at the start, -1 short or negative (the lists
    // are then empty).
    int Oeffnen(TBinaerLeser& leser);

    const TRFensterVersion8Abbild& Abbild() const { return *this; }

    TSListImp<TTypNummer> Verwendungen; // (10, number) of each placed window of the type
    TISListImp<TTextString> Texte;
};

class TPFensterVersion8 : public TPFensterVersion8Abbild {
public:
    // Numbers -1, joint requirement met, orientation 4, inclination 90.0, facade and host -1,
    // counted in the envelope, "Ohne Sonnenschutzvorrichtungen" twice with the factor 1.0,
    // partial shading 0.9, 1.0, 1.0, shading 0.9, gains 1.0, radiation 0.9, F_x 1.0 twice.
    TPFensterVersion8();
    TPFensterVersion8(const TPFensterVersion8& o);
    TPFensterVersion8& operator=(const TPFensterVersion8& o);

    // A numbered window by number; one without number by the keys of the two types, where a
    // missing type sorts first and two missing ones are equal.
    bool operator==(const TPFensterVersion8& o) const;
    bool operator<(const TPFensterVersion8& o) const;

    // int16 count of dimension lines, int16 count of usage entries, the image, the dimension
    // lines, the entries. Result 0 read, 1 no data left at the start, -1 short or negative.
    // Typ is null afterwards.
    int Oeffnen(TBinaerLeser& leser);

    const TPFensterVersion8Abbild& Abbild() const { return *this; }

    TRFensterVersion8* Typ = nullptr; // not owned; set by the variant
    TISListImp<TDimVolumen> Masse;
    TSListImp<TTypNummer> Einbauten;
};

// Finds a window type or placed window by number: arg points to an int16.
bool RFensterListCondFunc1Version8(const TRFensterVersion8& f, void* arg);
bool PFensterListCondFunc1Version8(const TPFensterVersion8& f, void* arg);

// The variant of format "EN_1.00".
using TProjektVersion8 = TENVariante<TProjektVersion8Daten, TRFensterVersion8, TPFensterVersion8>;
using TGesamtProjektVersion8 = TGesamtProjektEN<TProjektVersion8, 8>;
