// Rooms and windows of the summer heat protection check. A summer window is a copy of the
// data of a placed window, taken when it is assigned to a room, so that later edits of the
// placed window leave the check alone.
#pragma once

#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

class TPFenster;

#pragma pack(push, 1)
// The 160-byte image; the record form is the image alone.
struct TSWFensterAbbild {
    std::int16_t Nummer; // inside its set
    std::int16_t Art;    // kind word of its reference in the room's list
    char Name[30];
    std::int16_t RaumNummer; // -1 none
    double g;
    std::int16_t Orientierung;
    double Neigung;
    std::uint8_t Dachfenster; // 1 when Neigung is at most 60 degrees
    double Glasanteil;
    double A;
    char Sonnenschutz[81];
    double F_C;
};

// The 4301-byte image of a room.
struct TSWRaumAbbild {
    std::int16_t Nummer; // inside its set
    char Name[30];
    std::uint8_t BaumZustand;    // display state in the project tree; copied with the record
    std::uint32_t FensterZeiger; // list slot: written as 0, ignored when read
    char Kommentar[2047];
    std::uint8_t NachweisA1;
    double A_G_A1;
    double A_Wand_A1;
    double A_Dach_A1;
    double A_HF;
    std::uint8_t Option1;
    std::int16_t Bauart;
    std::uint8_t Nachtlueftung;
    std::uint8_t Option2[2];
    std::int16_t NachweisArt;
    char KommentarGenau[2047];
    std::uint8_t Erfuellt;
    double S_max;
    double S_vorh; // -1.0 not checked
    double S_x[7];
    double Zwischenwerte[7];
};
#pragma pack(pop)

static_assert(sizeof(TSWFensterAbbild) == 160);
static_assert(offsetof(TSWFensterAbbild, Nummer) == 0);
static_assert(offsetof(TSWFensterAbbild, Art) == 2);
static_assert(offsetof(TSWFensterAbbild, Name) == 4);
static_assert(offsetof(TSWFensterAbbild, RaumNummer) == 34);
static_assert(offsetof(TSWFensterAbbild, g) == 36);
static_assert(offsetof(TSWFensterAbbild, Orientierung) == 44);
static_assert(offsetof(TSWFensterAbbild, Neigung) == 46);
static_assert(offsetof(TSWFensterAbbild, Dachfenster) == 54);
static_assert(offsetof(TSWFensterAbbild, Glasanteil) == 55);
static_assert(offsetof(TSWFensterAbbild, A) == 63);
static_assert(offsetof(TSWFensterAbbild, Sonnenschutz) == 71);
static_assert(offsetof(TSWFensterAbbild, F_C) == 152);

static_assert(sizeof(TSWRaumAbbild) == 4301);
static_assert(offsetof(TSWRaumAbbild, Nummer) == 0);
static_assert(offsetof(TSWRaumAbbild, Name) == 2);
static_assert(offsetof(TSWRaumAbbild, BaumZustand) == 32);
static_assert(offsetof(TSWRaumAbbild, FensterZeiger) == 33);
static_assert(offsetof(TSWRaumAbbild, Kommentar) == 37);
static_assert(offsetof(TSWRaumAbbild, NachweisA1) == 2084);
static_assert(offsetof(TSWRaumAbbild, A_G_A1) == 2085);
static_assert(offsetof(TSWRaumAbbild, A_Wand_A1) == 2093);
static_assert(offsetof(TSWRaumAbbild, A_Dach_A1) == 2101);
static_assert(offsetof(TSWRaumAbbild, A_HF) == 2109);
static_assert(offsetof(TSWRaumAbbild, Option1) == 2117);
static_assert(offsetof(TSWRaumAbbild, Bauart) == 2118);
static_assert(offsetof(TSWRaumAbbild, Nachtlueftung) == 2120);
static_assert(offsetof(TSWRaumAbbild, Option2) == 2121);
static_assert(offsetof(TSWRaumAbbild, Option2) + 1 == 2122);
static_assert(offsetof(TSWRaumAbbild, NachweisArt) == 2123);
static_assert(offsetof(TSWRaumAbbild, KommentarGenau) == 2125);
static_assert(offsetof(TSWRaumAbbild, Erfuellt) == 4172);
static_assert(offsetof(TSWRaumAbbild, S_max) == 4173);
static_assert(offsetof(TSWRaumAbbild, S_vorh) == 4181);
static_assert(offsetof(TSWRaumAbbild, S_x) == 4189);
static_assert(offsetof(TSWRaumAbbild, Zwischenwerte) == 4245);

class TSWFenster : public TSWFensterAbbild {
public:
    TSWFenster();
    // Takes the data of a placed window. Without a window type (a damaged project) g and
    // Glasanteil keep the defaults of a new summer window.
    explicit TSWFenster(const TPFenster& p);
    TSWFenster(const TSWFenster&) = default;
    TSWFenster& operator=(const TSWFenster&) = default;

    bool operator==(const TSWFenster& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSWFenster& o) const { return Nummer < o.Nummer; }

    // Result 0 read, 1 no data left at the start, -1 incomplete.
    int Oeffnen(TBinaerLeser& leser);
    bool Speichern(TBinaerSchreiber& schreiber) const;
    int Speicherbedarf() const { return int(sizeof(TSWFensterAbbild)); }

    const TSWFensterAbbild& Abbild() const { return *this; }
};
static_assert(sizeof(TSWFenster) == 160);

class TSWRaum : public TSWRaumAbbild {
public:
    TSWRaum();
    TSWRaum(const TSWRaum& o);
    TSWRaum& operator=(const TSWRaum& o);
    ~TSWRaum() = default;

    bool operator==(const TSWRaum& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSWRaum& o) const { return Nummer < o.Nummer; }

    // Record form: int16 count of window entries, the image, the entries (4 bytes each).
    // Result 0 read, 1 no data left at the start, -1 incomplete or inconsistent (the
    // entries read so far are discarded).
    int Oeffnen(TBinaerLeser& leser);
    // False when the list holds more entries than a count can say.
    bool Speichern(TBinaerSchreiber& schreiber) const;
    int Speicherbedarf() const;

    const TSWRaumAbbild& Abbild() const { return *this; }

    // Computes the room's S-value, its permitted S-value and its verdict for the summer
    // climate region (0 A, 1 B, 2 C) with the windows of its set; A1 selects the rules of the
    // amendment (set 1) instead of those of set 0. Writes only the room's result fields
    // (model/physics/sommer_schutz.cpp).
    void SWBerechnen(short Klimaregion, TISListImp<TSWFenster>* Fensterliste, bool A1);

    // One entry (Art, Nummer) for each summer window of the set that belongs to the room.
    TSListImp<TTypNummer> Fenster;
};

bool SWFensterListCondFunc1(const TSWFenster& f, void* arg);
bool SWRaumListCondFunc1(const TSWRaum& r, void* arg);
