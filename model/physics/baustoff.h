#pragma once

// The material record: catalogue key, name, the physical values of the U-value, temperature,
// moisture and heat-storage calculations, transparent-insulation values, fire and sound data,
// maker lines and the description lines. Its image is a file format (catalogue and project
// files) and the first 379 bytes of every layer record.

#include "model/beschreibung.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)

// The stored 379-byte image of a material.
struct TBaustoffBild {
    TBaustoffSchluessel Schluessel; // all -1 on creation
    char Name[35];
    double Rohdichte;               // kg/m³
    double Lambda;                  // W/(m·K)
    double muMin;                   // lower catalogue value of µ
    double muMax;                   // upper catalogue value of µ
    double Dicke;                   // mm; the layer thickness when the record is a layer
    double c;                       // J/(kg·K)
    double s_dWert;                 // s_d entered directly, m
    int16_t s_dDirekt;              // non-zero: s_d is s_dWert
    double g_TI;                    // transparent insulation: total solar energy transmittance
    uint8_t LangwelligeAbstrahlung; // 1: long-wave emission included in g_TI
    double Alpha;                   // solar absorptance of a transparent-insulation material
    char Hersteller[5][45];
    uint32_t TexteSlot; // place of the description-list pointer; always 0 in a file
    int16_t Reserve351;
    double R_w; // sound reduction index, dB
    int16_t Baustoffklasse;
    int16_t Feuerwiderstandsklasse;
    int16_t Grafiknummer; // hatch pattern of the layer drawing
    int16_t Jahr;         // date of the catalogue entry; 0 no date
    int16_t Monat;
    int32_t Reserve371;
    int32_t Reserve375;
};

#pragma pack(pop)

static_assert(sizeof(TBaustoffBild) == 379);
static_assert(offsetof(TBaustoffBild, Schluessel) == 0);
static_assert(offsetof(TBaustoffBild, Name) == 12);
static_assert(offsetof(TBaustoffBild, Rohdichte) == 47);
static_assert(offsetof(TBaustoffBild, Lambda) == 55);
static_assert(offsetof(TBaustoffBild, muMin) == 63);
static_assert(offsetof(TBaustoffBild, muMax) == 71);
static_assert(offsetof(TBaustoffBild, Dicke) == 79);
static_assert(offsetof(TBaustoffBild, c) == 87);
static_assert(offsetof(TBaustoffBild, s_dWert) == 95);
static_assert(offsetof(TBaustoffBild, s_dDirekt) == 103);
static_assert(offsetof(TBaustoffBild, g_TI) == 105);
static_assert(offsetof(TBaustoffBild, LangwelligeAbstrahlung) == 113);
static_assert(offsetof(TBaustoffBild, Alpha) == 114);
static_assert(offsetof(TBaustoffBild, Hersteller) == 122);
static_assert(offsetof(TBaustoffBild, TexteSlot) == 347);
static_assert(offsetof(TBaustoffBild, Reserve351) == 351);
static_assert(offsetof(TBaustoffBild, R_w) == 353);
static_assert(offsetof(TBaustoffBild, Baustoffklasse) == 361);
static_assert(offsetof(TBaustoffBild, Feuerwiderstandsklasse) == 363);
static_assert(offsetof(TBaustoffBild, Grafiknummer) == 365);
static_assert(offsetof(TBaustoffBild, Jahr) == 367);
static_assert(offsetof(TBaustoffBild, Monat) == 369);
static_assert(offsetof(TBaustoffBild, Reserve371) == 371);
static_assert(offsetof(TBaustoffBild, Reserve375) == 375);

// Material groups of the key's `Gruppe` that the calculations look at.
inline constexpr int16_t GruppeLuftschichten = 9;
inline constexpr int16_t GruppeRollladenkaesten = 11;
inline constexpr int16_t GruppeTransparenteDaemmung = 13;

// A material with its owned description lines.
class TBaustoff : public TBaustoffBild {
public:
    TISListImp<TTextString>* Texte; // owned; copies copy the lines

    TBaustoff();
    TBaustoff(const TBaustoff& b);
    TBaustoff& operator=(const TBaustoff& b);
    ~TBaustoff();

    // Key equality and key order.
    bool operator==(const TBaustoff& b) const { return Schluessel == b.Schluessel; }
    bool operator<(const TBaustoff& b) const { return Schluessel < b.Schluessel; }

    // Reads one material: line count, image, lines. 1 when nothing is left (the normal end of
    // a catalogue), -1 when the record is cut short anywhere (a stray byte instead of a count,
    // the image or a line) or its count is negative, 0 when it was read whole. The own list is
    // emptied first; the image is taken over only when it was read whole.
    int Oeffnen(TBinaerLeser& f);
    // Writes the record form; true only when the count, the image and every line were
    // written whole.
    bool Speichern(TBinaerSchreiber& f) const;
    // Bytes the material needs in a file.
    int Speicherbedarf() const;

    // Sets `c` from the material group.
    void VoreinstellungSpezifischeWaermekapazitaet();
    // Thickness d (mm) of an air layer of the DIN catalogue: sets `Dicke` and the equivalent
    // `Lambda` and returns the thermal resistance used; -1.0 and no change for any other
    // material or a thickness that is not >= 0.
    double LuftschichtdickeAendern(double d);

    // The date of the catalogue entry as the catalogue browsers show it: month "/" year, the
    // month with two digits; "-" without a date.
    std::string DatumText() const;
    // "k.A.", "A1" ... of the fire class and of the fire resistance class; "k.A." for a value
    // outside the lists.
    const char* BaustoffklasseText() const;
    const char* FeuerwiderstandsklasseText() const;

    // The image alone (for the layer and section writers).
    const TBaustoffBild& Bild() const { return *this; }
    TBaustoffBild& Bild() { return *this; }

protected:
    // Reads the line count; 1 nothing left, -1 cut short or negative, 0 read.
    static int AnzahlLesen(TBinaerLeser& f, int16_t& anzahl);
    // Forces the texts of an image read from a file to end in zero and clears the slot.
    static void BildBereinigen(TBaustoffBild& b);
};

// Thermal resistance of an unventilated air layer of thickness d (mm) by heat-flow column:
// 0 upwards, 1 horizontal, 2 downwards.
double LuftschichtWiderstand(double d, int spalte);
