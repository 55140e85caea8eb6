// Placed component: one opaque component in the envelope of a variant. It refers to its
// component type by number; the pointer to the type is set by the variant after reading and
// may be missing in a damaged project.
#pragma once

#include "model/dimlinie.h"
#include "model/pfenster.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

class TRBauteil;

#pragma pack(push, 1)
// The 302-byte image that the project file holds unchanged.
struct TPBauteilAbbild {
    std::int16_t Nummer;
    char Name[30];
    char Kurzname[11];
    std::uint32_t TypZeiger; // slot of the type pointer: written as 0, ignored when read
    std::int16_t TypNummer;
    std::int16_t FassadenNummer;
    TTypNummer Traeger; // host element; -1, -1 none
    std::int32_t Positionsnummer;
    std::int16_t BaumZustand;
    std::uint32_t EinbautenZeiger; // list slot
    double A_Brutto;
    double A;
    std::uint32_t MasseZeiger; // list slot
    double Reserviert85;
    double U_Typ;
    std::uint8_t InHuellflaeche;
    double F_x[2];       // [0] monthly method, [1] heating-period method
    double H_T[2];       // the same
    double H_TZusatz[2]; // the same
    double H_WB[2];      // the same
    double A_TWD;
    double Q_S_TWD[14];
    double Q_S_Opak;
    double Reserviert294;
};
#pragma pack(pop)

static_assert(sizeof(TPBauteilAbbild) == 302);
static_assert(offsetof(TPBauteilAbbild, Nummer) == 0);
static_assert(offsetof(TPBauteilAbbild, Name) == 2);
static_assert(offsetof(TPBauteilAbbild, Kurzname) == 32);
static_assert(offsetof(TPBauteilAbbild, TypZeiger) == 43);
static_assert(offsetof(TPBauteilAbbild, TypNummer) == 47);
static_assert(offsetof(TPBauteilAbbild, FassadenNummer) == 49);
static_assert(offsetof(TPBauteilAbbild, Traeger) == 51);
static_assert(offsetof(TPBauteilAbbild, Positionsnummer) == 55);
static_assert(offsetof(TPBauteilAbbild, BaumZustand) == 59);
static_assert(offsetof(TPBauteilAbbild, EinbautenZeiger) == 61);
static_assert(offsetof(TPBauteilAbbild, A_Brutto) == 65);
static_assert(offsetof(TPBauteilAbbild, A) == 73);
static_assert(offsetof(TPBauteilAbbild, MasseZeiger) == 81);
static_assert(offsetof(TPBauteilAbbild, Reserviert85) == 85);
static_assert(offsetof(TPBauteilAbbild, U_Typ) == 93);
static_assert(offsetof(TPBauteilAbbild, InHuellflaeche) == 101);
static_assert(offsetof(TPBauteilAbbild, F_x) == 102);
static_assert(offsetof(TPBauteilAbbild, H_T) == 118);
static_assert(offsetof(TPBauteilAbbild, H_TZusatz) == 134);
static_assert(offsetof(TPBauteilAbbild, H_WB) == 150);
static_assert(offsetof(TPBauteilAbbild, A_TWD) == 166);
static_assert(offsetof(TPBauteilAbbild, Q_S_TWD) == 174);
static_assert(offsetof(TPBauteilAbbild, Q_S_Opak) == 286);
static_assert(offsetof(TPBauteilAbbild, Reserviert294) == 294);

// Shares in per cent of a placed component that the component data sheet shows: [0] of the
// envelope area, [1 + i] of the variant's H_T without thermal bridges.
struct BTStruct {
    double Wert[3] = {};
    double& operator[](int i) { return Wert[i]; }
    double operator[](int i) const { return Wert[i]; }
};

class TPBauteil : public TPBauteilAbbild {
public:
    TPBauteil();
    TPBauteil(const TPBauteil& o);
    TPBauteil& operator=(const TPBauteil& o);
    ~TPBauteil() = default;

    // A numbered component compares equal by number and is ordered by the kind of its type,
    // then by number. A component without number compares by the key of its type. A missing
    // type counts as kind -1 and as the smallest key, so that a damaged variant still sorts
    // and no missing type is ever followed.
    bool operator==(const TPBauteil& o) const;
    bool operator<(const TPBauteil& o) const;

    // Record form: int16 count of dimension lines, int16 count of Einbauten, the image, the
    // dimension lines, the Einbauten entries (4 bytes each). Result 0 read, -1 at the end of
    // the data, incomplete or inconsistent (lists read so far are discarded). Typ is null
    // after reading.
    int Oeffnen(TBinaerLeser& leser);
    // False when a list holds more entries than a count can say, or a line fails.
    bool Speichern(TBinaerSchreiber& schreiber) const;
    int Speicherbedarf() const;

    // Fills the shares; a share whose reference is not greater than 0 is 0.
    void SetBTGroessen(BTStruct& s, const FensterBezugsgroessen& bezug) const;

    // The kind of the type, -1 when the type is missing.
    int Bauteilart() const;

    const TPBauteilAbbild& Abbild() const { return *this; }

    // The component type, not owned; null until the variant links it by TypNummer.
    TRBauteil* Typ = nullptr;
    // Dimension lines whose values sum to A_Brutto.
    TISListImp<TDimVolumen> Masse;
    // The elements placed inside this component (kind 10 a window, else a component kind).
    TSListImp<TTypNummer> Einbauten;

private:
    void ListenKopieren(const TPBauteil& o);
};

// Finds a placed component by number: arg points to an int16.
bool PBTListCondFunc1(const TPBauteil& b, void* arg);
