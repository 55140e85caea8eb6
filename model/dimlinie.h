// Dimension line: one named value of an area or volume take-off, typed in or computed from
// variable definitions and a formula.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 56-byte image as it stands in the project file behind its owner.
struct TDimVolumenAbbild {
    char Name[30];
    std::int32_t Positionsnummer;
    std::int16_t Nummer; // position in its list; lists are ordered by it
    double Wert;         // m² or m³
    std::int16_t MitFormel;
    std::int16_t Grad;             // angle functions of the formula take degrees
    std::uint32_t VariablenZeiger; // list slots: written as 0, ignored when read
    std::uint32_t FormelZeiger;
};
#pragma pack(pop)

static_assert(sizeof(TDimVolumenAbbild) == 56);
static_assert(offsetof(TDimVolumenAbbild, Name) == 0);
static_assert(offsetof(TDimVolumenAbbild, Positionsnummer) == 30);
static_assert(offsetof(TDimVolumenAbbild, Nummer) == 34);
static_assert(offsetof(TDimVolumenAbbild, Wert) == 36);
static_assert(offsetof(TDimVolumenAbbild, MitFormel) == 44);
static_assert(offsetof(TDimVolumenAbbild, Grad) == 46);
static_assert(offsetof(TDimVolumenAbbild, VariablenZeiger) == 48);
static_assert(offsetof(TDimVolumenAbbild, FormelZeiger) == 52);

class TDimVolumen : public TDimVolumenAbbild {
public:
    TDimVolumen();
    TDimVolumen(const TDimVolumen& o);
    TDimVolumen& operator=(const TDimVolumen& o);
    ~TDimVolumen() = default;

    bool operator==(const TDimVolumen& o) const { return Nummer == o.Nummer; }
    bool operator<(const TDimVolumen& o) const { return Nummer < o.Nummer; }

    // Record form: int16 count of Variablen lines, int16 count of Formel lines, the image,
    // the Variablen lines, the Formel lines. Result 0 read, 1 no data left at the start,
    // -1 incomplete or inconsistent (the lines read so far are discarded).
    int Oeffnen(TBinaerLeser& leser);
    // False when a list holds more lines than a count can say.
    bool Speichern(TBinaerSchreiber& schreiber) const;

    const TDimVolumenAbbild& Abbild() const { return *this; }

    TISListImp<TTextString> Variablen;
    TISListImp<TTextString> Formel;
};
