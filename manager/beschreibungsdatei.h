// The description file of a project (".pbe") as the project manager reads and writes it: the
// suite's 512-byte data-file header followed by the 3304-byte description record. The manager
// links no library of the suite, so it carries this small copy of the two layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TBinaerLeser;
class TBinaerSchreiber;

namespace verwaltung {

// File types of the header that the manager tells apart.
inline constexpr int16_t DateitypProjekt = 0;
inline constexpr int16_t DateitypBeschreibung = 20;

inline constexpr const char* KopfHersteller = "VED Azidurav UzuV Saernholt";
inline constexpr const char* KopfProdukt = "Varevazezoza 95";
inline constexpr const char* KopfVersion = "1.00";

// Number of lines and their width in the record.
inline constexpr int BeschreibungsZeilen = 25;
inline constexpr int ZeilenBreite = 50;
inline constexpr int KommentarBreite = 2048;

#pragma pack(push, 1)

struct TDateiKopf {
    char Hersteller[50] = {};
    char Produkt[30] = {};
    char Version[10] = {};
    int16_t Dateityp = 0;
    char Freitext[420] = {};
};

struct TBeschreibung {
    char Zeile[BeschreibungsZeilen][ZeilenBreite] = {};
    char Kommentar[KommentarBreite] = {};
    int16_t Jahr = 2000;
    int16_t Monat = 1;
    int16_t Tag = 1;
};

#pragma pack(pop)

static_assert(sizeof(TDateiKopf) == 512);
static_assert(offsetof(TDateiKopf, Produkt) == 50);
static_assert(offsetof(TDateiKopf, Version) == 80);
static_assert(offsetof(TDateiKopf, Dateityp) == 90);
static_assert(offsetof(TDateiKopf, Freitext) == 92);
static_assert(sizeof(TBeschreibung) == 3304);
static_assert(offsetof(TBeschreibung, Kommentar) == 1250);
static_assert(offsetof(TBeschreibung, Jahr) == 3298);
static_assert(offsetof(TBeschreibung, Monat) == 3300);
static_assert(offsetof(TBeschreibung, Tag) == 3302);

// Zeroes the header and sets maker, product, version "1.00" and type 20.
void DateiKopfInit(TDateiKopf& kopf);

// Reads 512 bytes into the header and judges them:
//  0  no data file of the suite (also a file shorter than 512 bytes), or of a type other
//     than `typ` and other than a project data file;
//  1  a data file of type `typ` (selector 1 also demands version "1.00", else -1);
// -2  a project data file (type 0) where another type was asked for.
int DateiKopfLesen(TDateiKopf& kopf, TBinaerLeser& datei, int typ, int selektor);
void DateiKopfSchreiben(const TDateiKopf& kopf, TBinaerSchreiber& datei);

// Clears every line and the comment to their last byte and sets the date to 1.1.2000: a new
// description holds nothing of the one the record held before.
void BeschreibungInit(TBeschreibung& satz);

// Forces every line and the comment to end in a zero and clears every byte behind that zero.
// The texts stay as they read.
void TexteBereinigen(TBeschreibung& satz);

// Copies a text into a line or the comment (n bytes), cut to n - 1 bytes; every byte behind it
// is zero.
void FeldSetzen(char* feld, std::size_t n, const std::string& text);

// Reads the description file at pfad into satz, its texts cleared behind their ends:
//  0  read (and the header's version text in *version when given);
//  1  the file cannot be read, is no description file of the suite, or its record is short;
//  3  the file is a project data file (for instance of the earlier WSVO program).
// On any result but 0 the record stays exactly as it was.
int BeschreibungOeffnen(TBeschreibung& satz, const std::string& pfad,
                        std::string* version = nullptr);

// The version text to write into a description file that was read with version `gelesen`
// (empty for a new one): the manager's own, unless the file's is a later one, which stays.
std::string SchreibVersion(const std::string& gelesen);

// Writes header (version SchreibVersion(version)) and record, every text cleared behind its
// end. The file is replaced only when everything was written; false (the previous file
// untouched) otherwise, with the errno in *fehlernummer when given.
bool BeschreibungSpeichern(const TBeschreibung& satz, const std::string& pfad,
                           int* fehlernummer = nullptr, const std::string& version = "");

} // namespace verwaltung
