#pragma once

// The 512-byte header at the start of every data file of the suite: maker, product text,
// format version and file type.

#include <cstddef>
#include <cstdint>

class TBinaerLeser;
class TBinaerSchreiber;

// File types of the header.
enum : int16_t {
    DateitypProjekt = 0,
    DateitypBaustoffeDIN = 1,
    DateitypBaustoffeHersteller = 2,
    DateitypBaustoffeAnwender = 3,
    DateitypFensterDIN = 4,
    DateitypFensterHersteller = 5,
    DateitypFensterAnwender = 6,
    DateitypBauteileHersteller = 7,
    DateitypBauteileAnwender = 8,
    DateitypFormeln = 13,
    DateitypBaustoffeSicherung = 18,
    DateitypFensterSicherung = 19,
    DateitypBeschreibung = 20,
};

// The texts written into every header.
inline constexpr const char* DateiHersteller = "VED Azidurav UzuV Saernholt";
inline constexpr const char* DateiProdukt = "Varevazezoza 95";
inline constexpr const char* AktuelleDateiVersion = "EN_4.00";

#pragma pack(push, 1)

struct TDateiKopf {
    char Hersteller[50] = {};
    char Produkt[30] = {};
    char Version[10] = {};
    int16_t Dateityp = 0;
    char Freitext[420] = {};

    // The current values: maker, product, "EN_4.00", type 0, empty free text.
    TDateiKopf();

    // Reads the next 512 bytes over the record and judges them:
    //  1  a data file of the suite of this type, in a version that the selector accepts;
    //  0  no data file of the suite, of another type, or shorter than 512 bytes;
    // -1  a data file of this type in a version outside the selector's set.
    // Selector 0, 6, 32 and above and negative selectors accept every version. The reader
    // stands behind the header afterwards (at the end of a shorter file).
    int Lesen(TBinaerLeser& leser, int typ, int selektor);

    // Writes the 512 bytes as they stand. Result 1.
    int Schreiben(TBinaerSchreiber& schreiber) const;
};

#pragma pack(pop)

static_assert(sizeof(TDateiKopf) == 512);
static_assert(offsetof(TDateiKopf, Hersteller) == 0);
static_assert(offsetof(TDateiKopf, Produkt) == 50);
static_assert(offsetof(TDateiKopf, Version) == 80);
static_assert(offsetof(TDateiKopf, Dateityp) == 90);
static_assert(offsetof(TDateiKopf, Freitext) == 92);

// Whether the version text (compared over the known version's own length) belongs to the
// selector's set; selectors without a set accept every version.
bool VersionAkzeptiert(const char* version, int selektor);
