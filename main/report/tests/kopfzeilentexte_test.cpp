// Header and footer keywords: page-number formats with the first page number, date pictures,
// file name, project number, file date and variant; catalogue windows keep only page and date.
#include "main/report/kopfzeilentexte.h"

#include "platform/system/dateien.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

// Fixed page data that every case starts from: page 5 of 12, numbered from 1, and 7 March 2002
// with day-of-week 4, which the weekday date picture prints as "Do".
TSeitenangaben Angaben() {
    TSeitenangaben s;
    s.AktuelleSeite = 5;
    s.Seitenanzahl = 12;
    s.ErsteSeitennummer = 1;
    s.Dateiname = "haus.kv";
    s.Projektnummer = "P-2002-17";
    s.Variante = "Variante B";
    s.Heute.wYear = 2002;
    s.Heute.wMonth = 3;
    s.Heute.wDay = 7;
    s.Heute.wDayOfWeek = 4;
    return s;
}

// PlatzhalterErsetzen changes the string in place, so the text is taken by value and the changed
// copy is returned; katalog defaults to false, the project-window case.
std::string Ersetzt(std::string text, const TSeitenangaben& s, const TKopfzeileData& k,
                    bool katalog = false) {
    PlatzhalterErsetzen(text, s, k, katalog);
    return text;
}

TEST(Kopfzeilentexte, SeitennummernformateMitErsterSeitennummer) {
    struct TFall {
        int format, erste;
        const char* text;
    };
    // The first page number shifts both numbers by erste - 1: with erste 3, page 5 of 12 prints as
    // "7 von 14". Formats outside 0 to 4, here 5 and -1, leave nothing where the keyword stood.
    const TFall faelle[] = {
        {0, 1, "Seite 5"},    {1, 1, "S. 5"},
        {2, 1, "5"},          {3, 1, "Seite 5 von 12"},
        {4, 1, "Seite 5/12"}, {3, 3, "Seite 7 von 14"},
        {4, 3, "Seite 7/14"}, {0, 3, "Seite 7"},
        {5, 1, ""},           {-1, 1, ""},
    };
    for (const TFall& f : faelle) {
        // Each case gets fresh page data, so only the first page number and the format differ
        // between cases.
        TSeitenangaben s = Angaben();
        s.ErsteSeitennummer = f.erste;
        TKopfzeileData k;
        k.Seitenformat = f.format;
        EXPECT_EQ(Ersetzt("&[Seite]", s, k), f.text) << f.format << "/" << f.erste;
    }
}

TEST(Kopfzeilentexte, Datumsbilder) {
    struct TFall {
        int format;
        const char* text;
    };
    // Format 0 has a two-digit year, 1 the short month name with its dot, 2 the full month name, 3
    // puts the weekday before it, 4 is numeric with a four-digit year and 7 drops the spaces.
    const TFall faelle[] = {
        {0, "07. 03. 02"},        {1, "07. Mär. 2002"}, {2, "07. März 2002"},
        {3, "Do, 07. März 2002"}, {4, "07. 03. 2002"},  {7, "07.03.2002"},
    };
    for (const TFall& f : faelle) {
        TKopfzeileData k;
        k.Datumsformat = f.format;
        // Windows-1252 text: "ä" is one byte.
        std::string erwartet = f.text;
        std::size_t p = erwartet.find("\xC3\xA4");
        if (p != std::string::npos) {
            erwartet.replace(p, 2, "\xE4");
        }
        EXPECT_EQ(Ersetzt("&[Datum]", Angaben(), k), erwartet) << f.format;
    }
}

// Every occurrence of a keyword is replaced, also one given twice in a row; a value that holds
// a keyword shows as it is.
TEST(Kopfzeilentexte, JedesVorkommenEinesSchluesselwortsWirdErsetzt) {
    // Only the exact, case-sensitive, closed token is replaced: "&[seite]" and an unclosed
    // "&[Seite" stay, and in "&&[Datei]]" the extra "&" and "]" around the token are kept. The
    // last case shows that inserted values are not scanned again for keywords.
    struct TFall {
        const char* text;
        const char* dateiname;
        const char* ergebnis;
    } const faelle[] = {
        {"&[Datei]&[Datei]", "haus.kv", "haus.kvhaus.kv"},
        {"Datei &[Datei], Projekt &[Projekt] &[Projekt]", "haus.kv",
         "Datei haus.kv, Projekt P-2002-17 P-2002-17"},
        {"&[Variante] - &[Seite] - &[Seite]", "haus.kv", "Variante B - Seite 5 - Seite 5"},
        {"&[Seite]&[Datei]&[Seite]", "haus.kv", "Seite 5haus.kvSeite 5"},
        {"ohne Schlüssel", "haus.kv", "ohne Schlüssel"},
        {"&[seite] &[Seite", "haus.kv", "&[seite] &[Seite"},
        {"&&[Datei]]", "haus.kv", "&haus.kv]"},
        {"", "haus.kv", ""},
        // A file name that holds keywords is printed as it is named.
        {"&[Datei] / &[Variante]", "&[Variante]&[Datei].kv", "&[Variante]&[Datei].kv / Variante B"},
    };
    // One default TKopfzeileData serves all cases: page format 0, so "&[Seite]" gives "Seite 5".
    TKopfzeileData k;
    for (const TFall& f : faelle) {
        TSeitenangaben s = Angaben();
        s.Dateiname = f.dateiname;
        EXPECT_EQ(Ersetzt(f.text, s, k), f.ergebnis) << f.text;
    }
    // With catalogue data every occurrence of the project's keywords vanishes.
    EXPECT_EQ(Ersetzt("&[Datei]&[Datei]|&[Seite]&[Seite]", Angaben(), k, true), "|Seite 5Seite 5");
}

TEST(Kopfzeilentexte, KatalogfensterBehaeltSeiteUndDatumDieAnderenVerschwinden) {
    TKopfzeileData k;
    k.Seitenformat = 2;
    k.Datumsformat = 4;
    // Page and date follow their formats (2 is the bare number, 4 the numeric date with a
    // four-digit year), while file, project, file date and variant become empty and leave only the
    // separators.
    EXPECT_EQ(Ersetzt("[&[Seite]|&[Datum]|&[Datei]|&[Projekt]|&[P-Datum]|&[Variante]]", Angaben(),
                      k, true),
              "[5|07. 03. 2002||||]");
}

TEST(Kopfzeilentexte, DateidatumAusDerProjektdatei) {
    TTestVerzeichnis verzeichnis;
    std::string pfad = verzeichnis.Datei("haus.kv");
    TextAlsDatei(pfad, "x");
    // December is tm_mon 11 because months count from 0. Noon keeps the day unchanged under a
    // shift of a few hours, and tm_isdst -1 lets mktime decide on daylight saving; date format 2
    // then prints the full month name.
    std::tm t{};
    t.tm_year = 2001 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    ASSERT_TRUE(DateiDatumSetzen(pfad.c_str(), std::mktime(&t)));
    TKopfzeileData k;
    k.DateiDatumsformat = 2;
    TSeitenangaben s = Angaben();
    s.Projektdateipfad = pfad;
    EXPECT_EQ(Ersetzt("Stand &[P-Datum]", s, k), "Stand 24. Dezember 2001");
    // No file: the keyword vanishes.
    s.Projektdateipfad = verzeichnis.Datei("fehlt.kv");
    EXPECT_EQ(Ersetzt("Stand &[P-Datum]", s, k), "Stand ");
    // A blank path is treated like a missing file, and the keyword vanishes.
    s.Projektdateipfad = " ";
    EXPECT_EQ(Ersetzt("Stand &[P-Datum]", s, k), "Stand ");
}

TEST(Kopfzeilentexte, KonstruktorSetztDieSchluesselwoerter) {
    TKopfzeileData k;
    EXPECT_STREQ(k.Platzhalter[0], "&[Seite]");
    EXPECT_STREQ(k.Platzhalter[4], "&[P-Datum]");
    EXPECT_STREQ(k.Platzhalter[5], "&[Variante]");
    EXPECT_EQ(k.Seitenformat, 0);
    EXPECT_TRUE(k.Texte[3].empty());
}

} // namespace
