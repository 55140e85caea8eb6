// The location, heating-system, fuel, hot-water and annual-consumption records that the
// variants of the formats "5.00" to "7.00" embed. They travel with the variant image and are
// dropped when a project becomes an EN format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 1)
struct TOrt {
    char Name[40];
    double Wert;
    std::int16_t Merker;

    // "Nach Wärmeschutzverordnung", 3500.0, 1.
    TOrt();
    TOrt(const TOrt& o) = default;
    TOrt& operator=(const TOrt& o);

    // The names over at most 40 characters.
    bool operator==(const TOrt& o) const;
    bool operator<(const TOrt& o) const;
};

struct TBrennstoff {
    char Name[40];
    double Energieinhalt1; // per unit of fuel
    double Energieinhalt2;
    char Einheit[15];
    double Preis; // per unit of fuel
    double Wert;
    std::int16_t Merker;

    // "Heizöl EL", 9.0, 11.0, "Liter", price 0, 0.27, 1.
    TBrennstoff();
    TBrennstoff(const TBrennstoff& o) = default;
    TBrennstoff& operator=(const TBrennstoff& o);

    bool operator==(const TBrennstoff& o) const;
    bool operator<(const TBrennstoff& o) const;
};

struct THeizsystem {
    char Name[50];
    std::int16_t ErsterEnergieinhalt; // non-zero: the fuel's first energy content counts
    double Wirkungsgrad;              // per cent
    TBrennstoff Brennstoff;
    double Waermepreis; // price of the useful heat; 0 until PreisBerechnen runs

    // "Standardheizung", 1, 90.0, the fuel's defaults, price 0.
    THeizsystem();

    // Fuel price / energy content / efficiency × 100; 100000.0 when the energy content or
    // the efficiency is not positive.
    void PreisBerechnen();
};

struct TWarmwasserbedarf {
    std::int16_t Art = 0;
    double Wert2 = 60.0;
    double Wert10 = 15.0;
    double Wert18 = 0.0;
};

struct TJahresverbrauch {
    double Werte[15]; // -1.0: no value entered
    TJahresverbrauch();
};
#pragma pack(pop)

static_assert(sizeof(TOrt) == 50);
static_assert(offsetof(TOrt, Wert) == 40);
static_assert(offsetof(TOrt, Merker) == 48);
static_assert(sizeof(TBrennstoff) == 89);
static_assert(offsetof(TBrennstoff, Energieinhalt1) == 40);
static_assert(offsetof(TBrennstoff, Energieinhalt2) == 48);
static_assert(offsetof(TBrennstoff, Einheit) == 56);
static_assert(offsetof(TBrennstoff, Preis) == 71);
static_assert(offsetof(TBrennstoff, Wert) == 79);
static_assert(offsetof(TBrennstoff, Merker) == 87);
static_assert(sizeof(THeizsystem) == 157);
static_assert(offsetof(THeizsystem, ErsterEnergieinhalt) == 50);
static_assert(offsetof(THeizsystem, Wirkungsgrad) == 52);
static_assert(offsetof(THeizsystem, Brennstoff) == 60);
static_assert(offsetof(THeizsystem, Waermepreis) == 149);
static_assert(sizeof(TWarmwasserbedarf) == 26);
static_assert(sizeof(TJahresverbrauch) == 120);
