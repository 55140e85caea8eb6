// Window type: name, maker, solar and thermal values of a window construction and the
// placed windows that use it. Held in the window catalogues and in the project variants.
#pragma once

#include "model/beschreibung.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 461-byte image that catalogue and project files hold unchanged.
struct TRFensterAbbild {
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    std::int16_t TypNummer;           // number inside a variant; -1 for catalogue entries
    std::uint32_t VerwendungenZeiger; // list slot: written as 0, ignored when read
    double g;
    std::int32_t Fugenklasse;
    std::int16_t TabelleDIN4108_Ug;
    std::int16_t TabelleDIN4108_Rahmen;
    double Rahmenanteil; // per cent
    std::uint8_t Sonderverglasung;
    double U_f;
    double U_g;
    double U_gTabelleEN10077;
    double U_gTabelleDIN4108;
    std::int16_t Reserviert135;
    double Glasanteil;
    std::int16_t Reserviert145;
    std::int16_t U_wVerfahren;
    std::int16_t Verglasungsart;
    std::int16_t Rahmenart;
    std::int16_t Verglasungsart2;
    double Psi;
    std::int16_t RahmenanteilWahl;
    std::int16_t TabelleEN10077_Uf;
    std::int16_t TabelleEN10077_UgZweischeiben;
    std::int16_t TabelleEN10077_UgDreischeiben;
    std::uint8_t Massnahmen[3];
    double U_gMassnahme;
    char Hersteller[5][45];
    std::int16_t Reserviert407[5];
    std::int32_t Reserviert417[3];
    std::uint32_t TexteZeiger; // list slot: written as 0, ignored when read
    double U_w;
    std::int16_t StatusU_w;
    std::int16_t StatusU_g;
    double U_wMax;
    double U_gMax;
};
#pragma pack(pop)

static_assert(sizeof(TRFensterAbbild) == 461);
static_assert(offsetof(TRFensterAbbild, Schluessel) == 0);
static_assert(offsetof(TRFensterAbbild, Name) == 12);
static_assert(offsetof(TRFensterAbbild, Bezeichnung) == 42);
static_assert(offsetof(TRFensterAbbild, TypNummer) == 72);
static_assert(offsetof(TRFensterAbbild, VerwendungenZeiger) == 74);
static_assert(offsetof(TRFensterAbbild, g) == 78);
static_assert(offsetof(TRFensterAbbild, Fugenklasse) == 86);
static_assert(offsetof(TRFensterAbbild, TabelleDIN4108_Ug) == 90);
static_assert(offsetof(TRFensterAbbild, TabelleDIN4108_Rahmen) == 92);
static_assert(offsetof(TRFensterAbbild, Rahmenanteil) == 94);
static_assert(offsetof(TRFensterAbbild, Sonderverglasung) == 102);
static_assert(offsetof(TRFensterAbbild, U_f) == 103);
static_assert(offsetof(TRFensterAbbild, U_g) == 111);
static_assert(offsetof(TRFensterAbbild, U_gTabelleEN10077) == 119);
static_assert(offsetof(TRFensterAbbild, U_gTabelleDIN4108) == 127);
static_assert(offsetof(TRFensterAbbild, Reserviert135) == 135);
static_assert(offsetof(TRFensterAbbild, Glasanteil) == 137);
static_assert(offsetof(TRFensterAbbild, Reserviert145) == 145);
static_assert(offsetof(TRFensterAbbild, U_wVerfahren) == 147);
static_assert(offsetof(TRFensterAbbild, Verglasungsart) == 149);
static_assert(offsetof(TRFensterAbbild, Rahmenart) == 151);
static_assert(offsetof(TRFensterAbbild, Verglasungsart2) == 153);
static_assert(offsetof(TRFensterAbbild, Psi) == 155);
static_assert(offsetof(TRFensterAbbild, RahmenanteilWahl) == 163);
static_assert(offsetof(TRFensterAbbild, TabelleEN10077_Uf) == 165);
static_assert(offsetof(TRFensterAbbild, TabelleEN10077_UgZweischeiben) == 167);
static_assert(offsetof(TRFensterAbbild, TabelleEN10077_UgDreischeiben) == 169);
static_assert(offsetof(TRFensterAbbild, Massnahmen) == 171);
static_assert(offsetof(TRFensterAbbild, U_gMassnahme) == 174);
static_assert(offsetof(TRFensterAbbild, Hersteller) == 182);
static_assert(offsetof(TRFensterAbbild, Reserviert407) == 407);
static_assert(offsetof(TRFensterAbbild, Reserviert417) == 417);
// The reserved words hold, for the window editor, the sound-protection, building-material
// and fire-resistance classes and the year and month of entry (407 to 415), then an int32
// and a double (417, 421); they are carried unchanged.
static_assert(offsetof(TRFensterAbbild, Reserviert407) + 4 * sizeof(std::int16_t) == 415);
static_assert(offsetof(TRFensterAbbild, Reserviert417) + sizeof(std::int32_t) == 421);
static_assert(offsetof(TRFensterAbbild, TexteZeiger) == 429);
static_assert(offsetof(TRFensterAbbild, U_w) == 433);
static_assert(offsetof(TRFensterAbbild, StatusU_w) == 441);
static_assert(offsetof(TRFensterAbbild, StatusU_g) == 443);
static_assert(offsetof(TRFensterAbbild, U_wMax) == 445);
static_assert(offsetof(TRFensterAbbild, U_gMax) == 453);

class TRFenster : public TRFensterAbbild {
public:
    TRFenster();
    TRFenster(const TRFenster& o);
    TRFenster& operator=(const TRFenster& o);
    ~TRFenster() = default;

    // Within a variant (TypNummer set) by number, in a catalogue (TypNummer -1) by key.
    bool operator==(const TRFenster& o) const;
    bool operator<(const TRFenster& o) const;

    // Record form: int16 count of description lines, int16 count of usage entries, the
    // image, the lines, the usage entries (4 bytes each). Result 0 read, 1 no data left at
    // the start, -1 incomplete or inconsistent (lists read so far are discarded).
    int Oeffnen(TBinaerLeser& leser);
    // False when a list holds more entries than a count can say.
    bool Speichern(TBinaerSchreiber& schreiber) const;

    // Position of the first usage entry with this number (its kind is not looked at); -1.
    int GetIndexPFenster(int nummer) const;
    // Estimated bytes for saving.
    int Speicherbedarf() const;

    // ---- Requirement checks (model/physics/anforderungen_bauteil.cpp) ----
    // Glasanteil and the U_w and U_g limits of the proof case fall and method verfahren.
    void Berechnen(int fall, int verfahren, bool normal);
    void FilterAenderungBauteile(bool (&f)[27]) const;
    // ---- end ----

    const TRFensterAbbild& Abbild() const { return *this; }

    // The placed windows that use the type: (10, window number).
    TSListImp<TTypNummer> Verwendungen;
    TISListImp<TTextString> Texte;
};

// Finds a window type by number: arg points to an int16.
bool RFensterListCondFunc1(const TRFenster& f, void* arg);
