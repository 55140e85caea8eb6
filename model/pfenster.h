// Placed window: one window in the envelope of a variant. It refers to its window type by
// number; the pointer to the type is set by the variant after reading and may be missing
// in a damaged project.
#pragma once

#include "model/dimlinie.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

class TRFenster;

#pragma pack(push, 1)
// The 476-byte image that the project file holds unchanged.
struct TPFensterAbbild {
    std::uint32_t TypZeiger; // slot of the type pointer: written as 0, ignored when read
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
    double l_g;
    double DeltaU;
    double A_S;
    double Reserviert388[2];
    double F_x[2];  // [0] monthly method, [1] heating-period method
    double H_T[2];  // the same
    double H_WB[2]; // the same
    double Q_S;
    double Q_SHP;
    double I_SHP;
};
#pragma pack(pop)

static_assert(sizeof(TPFensterAbbild) == 476);
static_assert(offsetof(TPFensterAbbild, TypZeiger) == 0);
static_assert(offsetof(TPFensterAbbild, TypNummer) == 4);
static_assert(offsetof(TPFensterAbbild, Nummer) == 6);
static_assert(offsetof(TPFensterAbbild, Reserviert8) == 8);
static_assert(offsetof(TPFensterAbbild, Name) == 12);
static_assert(offsetof(TPFensterAbbild, Kurzname) == 42);
static_assert(offsetof(TPFensterAbbild, Positionsnummer) == 53);
static_assert(offsetof(TPFensterAbbild, FugenStatus) == 57);
static_assert(offsetof(TPFensterAbbild, FugenklasseErfuellt) == 59);
static_assert(offsetof(TPFensterAbbild, MasseZeiger) == 61);
static_assert(offsetof(TPFensterAbbild, EinbautenZeiger) == 65);
static_assert(offsetof(TPFensterAbbild, A_Brutto) == 69);
static_assert(offsetof(TPFensterAbbild, A) == 77);
static_assert(offsetof(TPFensterAbbild, Orientierung) == 85);
static_assert(offsetof(TPFensterAbbild, Neigung) == 87);
static_assert(offsetof(TPFensterAbbild, FassadenNummer) == 95);
static_assert(offsetof(TPFensterAbbild, BaumZustand) == 97);
static_assert(offsetof(TPFensterAbbild, Traeger) == 99);
static_assert(offsetof(TPFensterAbbild, Traeger) + offsetof(TTypNummer, Nummer) == 101);
static_assert(offsetof(TPFensterAbbild, InHuellflaeche) == 103);
static_assert(offsetof(TPFensterAbbild, Heizkoerper) == 104);
static_assert(offsetof(TPFensterAbbild, Sonnenschutz1) == 106);
static_assert(offsetof(TPFensterAbbild, F_C1) == 187);
static_assert(offsetof(TPFensterAbbild, Sonnenschutz2) == 195);
static_assert(offsetof(TPFensterAbbild, F_C2) == 276);
static_assert(offsetof(TPFensterAbbild, F_h) == 284);
static_assert(offsetof(TPFensterAbbild, F_o) == 292);
static_assert(offsetof(TPFensterAbbild, F_f) == 300);
static_assert(offsetof(TPFensterAbbild, Winkel_hof) == 308);
static_assert(offsetof(TPFensterAbbild, Winkel_hof) + 2 * sizeof(double) == 324);
static_assert(offsetof(TPFensterAbbild, F_S) == 332);
static_assert(offsetof(TPFensterAbbild, F_C) == 340);
static_assert(offsetof(TPFensterAbbild, F_W) == 348);
static_assert(offsetof(TPFensterAbbild, g_eff) == 356);
static_assert(offsetof(TPFensterAbbild, l_g) == 364);
static_assert(offsetof(TPFensterAbbild, DeltaU) == 372);
static_assert(offsetof(TPFensterAbbild, A_S) == 380);
static_assert(offsetof(TPFensterAbbild, Reserviert388) == 388);
static_assert(offsetof(TPFensterAbbild, F_x) == 404);
static_assert(offsetof(TPFensterAbbild, H_T) == 420);
static_assert(offsetof(TPFensterAbbild, H_WB) == 436);
static_assert(offsetof(TPFensterAbbild, Q_S) == 452);
static_assert(offsetof(TPFensterAbbild, Q_SHP) == 460);
static_assert(offsetof(TPFensterAbbild, I_SHP) == 468);

// Shares in per cent of a placed window that the window data sheet and the table texts
// show: [0] of the envelope area, [1] of the window area, [2 + i] of the variant's H_T
// without thermal bridges, [4] and [5] of the used solar gains of the two methods.
struct FensterStruct {
    double Wert[6] = {};
    double& operator[](int i) { return Wert[i]; }
    double operator[](int i) const { return Wert[i]; }
};

// The variant's quantities that the shares refer to.
struct FensterBezugsgroessen {
    double A_Bauteile = 0;
    double A_Fenster = 0;
    double H_T_ohneWB[2] = {};
    double Q_S_genutzt_Jahr = 0;     // used solar gains of the monthly method, annual value
    double Q_S_genutzt_Heizzeit = 0; // the same of the heating-period method
};

class TPFenster : public TPFensterAbbild {
public:
    TPFenster();
    TPFenster(const TPFenster& o);
    TPFenster& operator=(const TPFenster& o);
    ~TPFenster() = default;

    // A numbered window compares by number. A window without number compares by the key of
    // its window type; a window whose type is missing sorts before every window with a
    // type and equals another one without type, so that lists stay ordered and no missing
    // type is ever followed.
    bool operator==(const TPFenster& o) const;
    bool operator<(const TPFenster& o) const;

    // Record form: int16 count of dimension lines, int16 count of Einbauten, the image,
    // the dimension lines, the Einbauten entries (4 bytes each). Result 0 read, 1 no data
    // left at the start, -1 incomplete or inconsistent (lists read so far are discarded).
    // Typ is null after reading.
    int Oeffnen(TBinaerLeser& leser);
    // False when a list holds more entries than a count can say, or a line fails.
    bool Speichern(TBinaerSchreiber& schreiber) const;
    int Speicherbedarf() const;

    // Fills the shares; a share whose reference is not greater than 0 is 0.
    void SetFensterGroessen(FensterStruct& s, const FensterBezugsgroessen& bezug) const;

    const TPFensterAbbild& Abbild() const { return *this; }

    // The window type, not owned; null until the variant links it by TypNummer.
    TRFenster* Typ = nullptr;
    // Dimension lines whose values sum to A_Brutto.
    TISListImp<TDimVolumen> Masse;
    // The elements placed inside this window (kind 10 a window, else a component kind).
    TSListImp<TTypNummer> Einbauten;
};

// Finds a placed window by number: arg points to an int16.
bool PFensterListCondFunc1(const TPFenster& f, void* arg);
