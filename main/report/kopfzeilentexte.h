// Header and footer texts of the report pages: six texts in which keywords stand for the page
// number, today's date, the project file's name, the project number, the file's date and the
// variant; they are expanded before a page is drawn.
#pragma once

#include "platform/system/dienste.h"

#include <string>

inline constexpr int kPlatzhalterAnzahl = 6;

struct TKopfzeileData {
    int Seitenformat = 0;      // 0..4
    int Datumsformat = 0;      // 0..4, else the default short date
    int DateiDatumsformat = 0; // 0..4, else the default short date
    // Header left, middle, right, footer left, middle, right.
    std::string Texte[6];
    char Platzhalter[kPlatzhalterAnzahl][15];
    TKopfzeileData();
};

// What the keywords are replaced by, refreshed before every expansion.
struct TSeitenangaben {
    int AktuelleSeite = 1; // shown page index + 1
    int Seitenanzahl = 1;
    int ErsteSeitennummer = 1;
    std::string Projektdateipfad; // " " in a window of catalogue data
    std::string Dateiname;
    std::string Projektnummer; // first line of the description, whole (up to 49 characters)
    std::string Variante;
    SYSTEMTIME Heute{};
};

// The five date pictures, the same for today's date and the file's date.
extern const char* const kDatumsbilder[5];
// Today's or another date by a format index; an index outside 0..4 gives the default short
// date.
std::string DatumNachFormat(const SYSTEMTIME& datum, int format);
// The page number by its format 0..4; empty for any other.
std::string SeitennummerText(int format, long long n, long long letzte);

void PlatzhalterWerteBilden(std::string werte[kPlatzhalterAnzahl], const TSeitenangaben& s,
                            const TKopfzeileData& k, bool katalog);
// Replaces every occurrence of each keyword by its value, in one pass over the text (a value
// is not searched for keywords); with catalogue data the last four keywords are removed.
void PlatzhalterErsetzen(std::string& text, const TSeitenangaben& s, const TKopfzeileData& k,
                         bool katalog);
