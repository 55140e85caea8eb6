#pragma once

// The project description (stored in the ".pbe" file beside the project and embedded in the
// project record) and the numbered text lines that many records carry as lists.

#include "model/dateifehler.h"
#include "platform/kern/container.h"
#include "platform/kern/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TBinaerLeser;
class TBinaerSchreiber;

#pragma pack(push, 1)

struct TBeschreibung {
    char Zeile[25][50] = {}; // lines of the description form, at most 49 characters each
    char Text[2048] = {};    // free text
    int16_t Jahr = 2000;
    int16_t Monat = 1;
    int16_t Tag = 1;

    TBeschreibung() = default;

    // Reads a description file (header of type 20, any version) over the record.
    // 0 read; 1 the file cannot be read, is no description file or is shorter than its
    // record; on 1 the record stays as it was and *fehler (when given) says why.
    int Oeffnen(const std::string& pfad, TDateiFehler* fehler = nullptr);

    // Writes the header (type 20, current version) and the record, every text field zero
    // behind its end. The previous file stays when the save fails; result false then, and
    // *fehler (when given) says why.
    bool Speichern(const std::string& pfad, TDateiFehler* fehler = nullptr) const;

    // The record out of a reader positioned behind the header; false (record unchanged) when
    // fewer bytes remain. The texts come as TexteAbschliessen leaves them.
    bool Lesen(TBinaerLeser& leser);
    // Forces every text field to end in a zero byte and clears whatever stands behind that
    // zero: bytes left there by an earlier, longer text are no part of the description and
    // must not travel with it to another file.
    void TexteAbschliessen();

    // Sets line n (0 to 24) or the free text, cut to the field; the whole field behind the
    // text is cleared.
    void ZeileSetzen(int n, std::string_view text);
    void TextSetzen(std::string_view text);
};

struct TTextString {
    int16_t Nummer = -1; // lists of lines are sorted by it
    char Text[129] = {};

    TTextString() = default;

    bool operator==(const TTextString& o) const { return Nummer == o.Nummer; }
    bool operator<(const TTextString& o) const { return Nummer < o.Nummer; }
};

#pragma pack(pop)

static_assert(sizeof(TBeschreibung) == 3304);
static_assert(offsetof(TBeschreibung, Zeile) == 0);
static_assert(offsetof(TBeschreibung, Text) == 1250);
static_assert(offsetof(TBeschreibung, Jahr) == 3298);
static_assert(offsetof(TBeschreibung, Monat) == 3300);
static_assert(offsetof(TBeschreibung, Tag) == 3302);
static_assert(sizeof(TTextString) == 131);
static_assert(offsetof(TTextString, Nummer) == 0);
static_assert(offsetof(TTextString, Text) == 2);

// Reads n lines of 131 bytes and adds each to the list. False at the first line that cannot be
// read whole (it is not added; the lines before it stay), and for a negative count or no list;
// true when all n were read. Every text read ends in a zero byte.
bool AddTextStringToList(TBinaerLeser& leser, const int n, TISListImp<TTextString>* liste);

// Writes the first n lines of the list in list order, 131 bytes each. False when the list holds
// fewer than n lines (nothing is written then) or n is negative.
bool WriteTextStringListToFile(TBinaerSchreiber& schreiber, const int n,
                               const TISListImp<TTextString>* liste);

// Adds to the target a copy of every line of the source, behind what it already holds.
void InitTextListe(TISListImp<TTextString>* ziel, const TISListImp<TTextString>* quelle);
