#include "main/report/kopfzeilentexte.h"

#include "platform/system/dateien.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
const char* const kSchluessel[kPlatzhalterAnzahl] = {"&[Seite]",   "&[Datum]",   "&[Datei]",
                                                     "&[Projekt]", "&[P-Datum]", "&[Variante]"};
} // namespace

const char* const kDatumsbilder[5] = {"dd'.' MM'.' yy", "dd'.' MMM'.' yyyy", "dd'.' MMMM yyyy",
                                      "ddd',' dd'.' MMMM yyyy", "dd'.' MM'.' yyyy"};

TKopfzeileData::TKopfzeileData() {
    for (int i = 0; i < kPlatzhalterAnzahl; ++i) {
        std::memset(Platzhalter[i], 0, sizeof Platzhalter[i]);
        std::strncpy(Platzhalter[i], kSchluessel[i], sizeof Platzhalter[i] - 1);
    }
}

std::string DatumNachFormat(const SYSTEMTIME& datum, int format) {
    char puffer[80] = "";
    const char* bild = (format >= 0 && format <= 4) ? kDatumsbilder[format] : nullptr;
    if (GetDateFormat(DATE_SHORTDATE, &datum, bild, puffer, sizeof puffer) <= 0) {
        return {};
    }
    return puffer;
}

std::string SeitennummerText(int format, long long n, long long letzte) {
    char puffer[64] = "";
    switch (format) {
    case 0:
        std::snprintf(puffer, sizeof puffer, "Seite %lld", n);
        break;
    case 1:
        std::snprintf(puffer, sizeof puffer, "S. %lld", n);
        break;
    case 2:
        std::snprintf(puffer, sizeof puffer, "%lld", n);
        break;
    case 3:
        std::snprintf(puffer, sizeof puffer, "Seite %lld von %lld", n, letzte);
        break;
    case 4:
        std::snprintf(puffer, sizeof puffer, "Seite %lld/%lld", n, letzte);
        break;
    default:
        break;
    }
    return puffer;
}

void PlatzhalterWerteBilden(std::string werte[kPlatzhalterAnzahl], const TSeitenangaben& s,
                            const TKopfzeileData& k, bool katalog) {
    // Computed wide: numbers from a file or a long document cannot overflow on the way.
    const long long n = (long long)s.ErsteSeitennummer + s.AktuelleSeite - 1;
    const long long letzte = (long long)s.ErsteSeitennummer + s.Seitenanzahl - 1;
    werte[0] = SeitennummerText(k.Seitenformat, n, letzte);
    werte[1] = DatumNachFormat(s.Heute, k.Datumsformat);
    for (int i = 2; i < kPlatzhalterAnzahl; ++i) {
        werte[i].clear();
    }
    if (katalog) {
        return;
    }
    werte[2] = s.Dateiname;
    werte[3] = s.Projektnummer;
    // The file's date of last change, read without opening the file (an open file of another
    // program must not matter) and shown as the local calendar date.
    std::time_t geaendert = 0;
    if (!s.Projektdateipfad.empty() && DateiDatum(s.Projektdateipfad.c_str(), &geaendert)) {
        werte[4] = DatumNachFormat(ZeitAus(geaendert), k.DateiDatumsformat);
    }
    werte[5] = s.Variante;
}

void PlatzhalterErsetzen(std::string& text, const TSeitenangaben& s, const TKopfzeileData& k,
                         bool katalog) {
    std::string werte[kPlatzhalterAnzahl];
    PlatzhalterWerteBilden(werte, s, k, katalog);
    // One pass over the text as typed: every occurrence of a keyword is replaced, and a value
    // is never searched again, so that a file or variant name that holds a keyword shows as
    // it is.
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t p = 0;
    while (p < text.size()) {
        bool ersetzt = false;
        for (int i = 0; i < kPlatzhalterAnzahl && !ersetzt; ++i) {
            const std::size_t laenge = std::strlen(k.Platzhalter[i]);
            if (laenge > 0 && text.compare(p, laenge, k.Platzhalter[i]) == 0) {
                // With catalogue data only the page and today's date have values; the others
                // vanish.
                ergebnis += werte[i];
                p += laenge;
                ersetzt = true;
            }
        }
        if (!ersetzt) {
            ergebnis += text[p++];
        }
    }
    text = std::move(ergebnis);
}
