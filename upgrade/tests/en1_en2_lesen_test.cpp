// Reading project files of the formats EN_1.00 and EN_2.00: the houses of both formats with
// their window records, links and type registries, the defaults of new records, the description
// path, the codes for files of another version, and files cut short or holding senseless
// counts.
#include "upgrade/records/en1.h"
#include "upgrade/records/en2.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* Bytes(const void* p) {
    return static_cast<const char*>(p);
}
// Copies 8 bytes from offset o through memcpy rather than casting the pointer, so unaligned
// offsets such as 271 or 1463 further down can still be read.
double F64(const void* p, std::size_t o) {
    double d;
    std::memcpy(&d, Bytes(p) + o, 8);
    return d;
}
// The int16_t is sign-extended into int, so a stored -1 compares as -1 and not as 65535.
int I16(const void* p, std::size_t o) {
    std::int16_t v;
    std::memcpy(&v, Bytes(p) + o, 2);
    return v;
}
int I32(const void* p, std::size_t o) {
    std::int32_t v;
    std::memcpy(&v, Bytes(p) + o, 4);
    return v;
}
// Going through unsigned char makes a byte 0xFF read as 255 rather than -1, so flag bytes compare
// cleanly with 1 and 0 below.
int U8(const void* p, std::size_t o) {
    return static_cast<unsigned char>(Bytes(p)[o]);
}

// Wraps the raw text in a binary reader and opens it under pfad, passing Oeffnen's return code
// through untouched; the tests below expect 0 for a full file of the matching format and 1 for
// files cut short.
template <class Sammlung>
int Lesen(Sammlung& s, const std::string& daten, const std::string& pfad = "/p/haus.pro") {
    TBinaerLeser l(daten);
    return s.Oeffnen(l, pfad);
}

// The registry that the house's types give: (0, 1) the wall, (5, 2) the slab, (10, 0) the window.
TSListImp<TTypNummer> HausRegister() {
    TSListImp<TTypNummer> r;
    r.Add(TTypNummer(0, 1));
    r.Add(TTypNummer(5, 2));
    r.Add(TTypNummer(TTypNummer::Fenster, 0));
    return r;
}

TEST(En1Lesen, HausMitFensternVerknuepfungenUndRegister) {
    TGesamtProjektVersion8 s("/p");
    // The file stores variant 1 before variant 0; the checks show the list ordered by
    // Variantennummer afterwards, while AktuellesProjekt still points to the variant read first,
    // now at index 1.
    ASSERT_EQ(Lesen(s, altformat::EN1Datei({altformat::EN1Haus(1), altformat::EN1Haus(0, 1)})), 0);
    ASSERT_EQ(s.Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ((*s.Projekte)[0]->Variantennummer, 0);
    EXPECT_EQ((*s.Projekte)[1]->Variantennummer, 1);
    EXPECT_EQ(s.AktuellesProjekt, (*s.Projekte)[1]) << "die zuerst gelesene Variante";
    EXPECT_STREQ(s.Beschreibung.Zeile[0], "Einfamilienhaus");

    const TProjektVersion8& v = *(*s.Projekte)[0];
    EXPECT_STREQ(v.Name, "Variante 0");
    EXPECT_EQ(v.EPVerfahren, 1);
    // This field is checked by raw byte offset 96 of the variant; the expected 500.0 equals the
    // value checked in Volumen[0] at the end.
    EXPECT_EQ(F64(&v, 96), 500.0);
    EXPECT_STREQ(v.Anlagentext, "Brennwertkessel im Keller");
    EXPECT_EQ(v.MeteorologischeDatenZeiger, 0u) << "Zeigerfelder werden nie übernommen";
    EXPECT_EQ(v.MassensummenZeiger, 0u);
    // Only the stored pointer value is cleared; the meteorological data object itself exists after
    // reading.
    EXPECT_NE(v.MeteorologischeDaten, nullptr);
    EXPECT_TRUE(v.TypNummern == HausRegister());
    EXPECT_EQ(v.Bauteile.GetItemsInContainer(), 2);
    EXPECT_EQ(v.PBauteile.GetItemsInContainer(), 3);
    // Each placed component must end up linked to a type whose TypNummer equals its own, while the
    // link is checked by content, not by any stored pointer.
    for (const TPBauteil* p : v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
    }
    ASSERT_EQ(v.Fenster.GetItemsInContainer(), 1);
    const TRFensterVersion8& f = *v.Fenster[0];
    EXPECT_EQ(f.U_g, 1.1);
    EXPECT_EQ(f.U_w, 1.4);
    EXPECT_EQ(f.Rahmenanteil, 30.0);
    EXPECT_EQ(f.U_wAusAnteilen, 1);
    EXPECT_EQ(f.VerwendungenZeiger, 0u);
    EXPECT_EQ(f.TexteZeiger, 0u);
    EXPECT_STREQ(f.Texte[0]->Text, "Kunststofffenster");
    ASSERT_EQ(f.Verwendungen.GetItemsInContainer(), 1);
    ASSERT_EQ(v.PFenster.GetItemsInContainer(), 1);
    const TPFensterVersion8& p = *v.PFenster[0];
    // Compared by address: the placed window's Typ must be the very record held in v.Fenster,
    // while its stored TypZeiger is cleared to 0.
    EXPECT_EQ(p.Typ, &f);
    EXPECT_EQ(p.TypZeiger, 0u);
    EXPECT_EQ(p.A, 2.4);
    EXPECT_EQ(p.A_S, 1.25);
    EXPECT_EQ(p.I_SHP, 321.0);
    EXPECT_STREQ(p.Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    ASSERT_EQ(p.Masse.GetItemsInContainer(), 1);
    // The literal is split because c is a hex digit and would otherwise extend the \xe4 escape.
    EXPECT_STREQ(p.Masse[0]->Name, "Fl\xe4"
                                   "che 1");
    EXPECT_EQ(v.Kommentar.GetItemsInContainer(), 2);
    EXPECT_EQ(v.Kommentar[0]->Nummer, 0);
    EXPECT_EQ(v.Fassaden.GetItemsInContainer(), 1);
    EXPECT_EQ(v.Volumen[0]->Wert, 500.0);
}

TEST(En2Lesen, HausMitAktuellenFensternUndRegister) {
    TGesamtProjektVersion9 s("/p");
    ASSERT_EQ(Lesen(s, altformat::EN2Datei({altformat::EN2Haus(0, 2)})), 0);
    ASSERT_EQ(s.Projekte->GetItemsInContainer(), 1);
    const TProjektVersion9& v = *(*s.Projekte)[0];
    EXPECT_EQ(s.AktuellesProjekt, &v);
    EXPECT_EQ(v.EPVerfahren, 2);
    EXPECT_STREQ(v.AusweisEnergietraeger, "Heiz\xf6l EL");
    EXPECT_STREQ(v.AnlagenTexte[16], "Anlage 16");
    // Split for the same reason: f is a hex digit and would otherwise join the \xfc escape.
    EXPECT_STREQ(v.MindestluftwechselText, "Fensterl\xfc"
                                           "ftung");
    EXPECT_EQ(v.MassensummenZeiger, 0u);
    EXPECT_TRUE(v.TypNummern == HausRegister());
    ASSERT_EQ(v.PFenster.GetItemsInContainer(), 1);
    ASSERT_NE(v.PFenster[0]->Typ, nullptr);
    // As in EN_1.00, the placed window's link resolves to the record in Fenster by address.
    EXPECT_EQ(v.PFenster[0]->Typ, v.Fenster[0]);
    EXPECT_EQ(v.Fenster[0]->U_w, 1.4);
    for (const TPBauteil* p : v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
    }
}

TEST(En1Lesen, PlatzierteOhnePassendenTypBleibenOhneTyp) {
    altformat::TENVariante h = altformat::EN1Haus(0);
    // Overwrites the 16-bit value at offset 4 of the first placed window's image with 5; the file
    // must still read with code 0 and leave that window's Typ null.
    h.pfenster8[0].bild.i16(4, 5);
    // Adds a placed component with Nummer 9 and TypNummer 42, which no component type in the house
    // carries; it is looked up afterwards by Nummer 9 and must stay without a type.
    auto p = altformat::Platziert(*h.bauteile[0], 9, 0, 1.0, false);
    p->TypNummer = 42;
    h.pbauteile.push_back(p);
    TGesamtProjektVersion8 s("/p");
    ASSERT_EQ(Lesen(s, altformat::EN1Datei({h})), 0);
    const TProjektVersion8& v = *(*s.Projekte)[0];
    EXPECT_EQ(v.PFenster[0]->Typ, nullptr);
    EXPECT_EQ(v.PBauteile.FirstThat([](const TPBauteil& b) { return b.Nummer == 9; })->Typ,
              nullptr);
}

TEST(EnBeschreibungspfad, NurDieErweiterungDesDateinamensWirdErsetzt) {
    // Only the last extension of the file name is swapped for .pbe: a dot in a directory name
    // stays, a name without extension gets .pbe appended, e.g. /home/a.b/haus becomes
    // /home/a.b/haus.pbe.
    const std::pair<const char*, const char*> faelle[] = {
        {"/p/haus.pro", "/p/haus.pbe"},
        {"/home/a.b/haus.pro", "/home/a.b/haus.pbe"},
        {"/home/a.b/haus", "/home/a.b/haus.pbe"},
        {"/home/a.b/haus.alt.pro", "/home/a.b/haus.alt.pbe"},
    };
    for (auto [pfad, erwartet] : faelle) {
        TGesamtProjektVersion8 s8("/p");
        // An empty variant list is enough here, since the paths are checked against a file with no
        // variant at all.
        ASSERT_EQ(Lesen(s8, altformat::EN1Datei({}), pfad), 0);
        EXPECT_EQ(s8.ProjektPfad(), pfad);
        EXPECT_EQ(s8.BeschreibungPfad(), erwartet);
        // BeschreibungDatei must hold the same path as BeschreibungPfad, as a C string.
        EXPECT_STREQ(s8.BeschreibungDatei, erwartet);
        TGesamtProjektVersion9 s9("/p");
        ASSERT_EQ(Lesen(s9, altformat::EN2Datei({}), pfad), 0);
        EXPECT_EQ(s9.BeschreibungPfad(), erwartet);
    }
}

TEST(EnLesecodes, AndereVersionenGebenIhrenCode) {
    // The EN_1.00 reader gives 0 only for EN_1.00 itself; the numbered versions 1.00, 4.00 and
    // 7.00 give 2, 5 and 8, while EN_2.00 and later, and 8.00, give 1.
    const std::pair<const char*, int> en1[] = {
        {"1.00", 2},    {"4.00", 5},    {"7.00", 8},    {"EN_1.00", 0},
        {"EN_2.00", 1}, {"EN_3.00", 1}, {"EN_4.00", 1}, {"8.00", 1},
    };
    for (auto [version, code] : en1) {
        TGesamtProjektVersion8 s("/p");
        EXPECT_EQ(Lesen(s, altformat::EN1Datei({altformat::EN1Haus(0)}, version)), code) << version;
        // Every nonzero code in this table must leave the collection without a variant.
        EXPECT_EQ(s.Projekte->GetItemsInContainer(), code == 0 ? 1 : 0);
    }
    // The EN_2.00 reader wants EN_2.00 exactly: EN_2.01 gives 1, and the EN_1 strings with or
    // without a minor part all give 9.
    const std::pair<const char*, int> en2[] = {
        {"1.00", 2},    {"7.00", 8},    {"EN_1.00", 9}, {"EN_1", 9},    {"EN_1.99", 9},
        {"EN_2.00", 0}, {"EN_3.00", 1}, {"EN_4.00", 1}, {"EN_2.01", 1},
    };
    for (auto [version, code] : en2) {
        TGesamtProjektVersion9 s("/p");
        EXPECT_EQ(Lesen(s, altformat::EN2Datei({altformat::EN2Haus(0)}, version)), code) << version;
    }
}

TEST(EnLesecodes, OhneVarianteLeerUndOhneAktuelle) {
    TGesamtProjektVersion8 s8("/p");
    ASSERT_EQ(Lesen(s8, altformat::EN1Datei({})), 0);
    EXPECT_EQ(s8.Projekte->GetItemsInContainer(), 0);
    // With no variant read there is nothing to make current, so the pointer stays null.
    EXPECT_EQ(s8.AktuellesProjekt, nullptr);
    TGesamtProjektVersion9 s9("/p");
    ASSERT_EQ(Lesen(s9, altformat::EN2Datei({})), 0);
    EXPECT_EQ(s9.AktuellesProjekt, nullptr);
}

// Every cut of a file, inside the header, a count, an image, a window record, a text line or a
// sub-list, makes the reader fail with an empty collection.
TEST(EnAbgeschnitten, JedeSchnittstelleScheitert) {
    // Two variants per file, so that cuts also fall inside the second variant's data.
    const std::string en1 = altformat::EN1Datei({altformat::EN1Haus(1), altformat::EN1Haus(0)});
    const std::string en2 = altformat::EN2Datei({altformat::EN2Haus(1), altformat::EN2Haus(0)});
    {
        TGesamtProjektVersion8 s("/p");
        ASSERT_EQ(Lesen(s, en1), 0);
        TGesamtProjektVersion9 t("/p");
        ASSERT_EQ(Lesen(t, en2), 0);
    }
    // Every prefix of the EN_1.00 file, from 0 bytes up to one byte short of the full length, must
    // fail with 1 and leave no variant.
    for (std::size_t n = 0; n < en1.size(); ++n) {
        TGesamtProjektVersion8 s("/p");
        ASSERT_EQ(Lesen(s, en1.substr(0, n)), 1) << "EN_1.00 nach " << n << " Bytes";
        ASSERT_EQ(s.Projekte->GetItemsInContainer(), 0);
    }
    // The EN_2.00 file is checked only at every third prefix length.
    for (std::size_t n = 0; n < en2.size(); n += 3) {
        TGesamtProjektVersion9 s("/p");
        ASSERT_EQ(Lesen(s, en2.substr(0, n)), 1) << "EN_2.00 nach " << n << " Bytes";
        ASSERT_EQ(s.Projekte->GetItemsInContainer(), 0);
    }
}

TEST(EnAbgeschnitten, UnsinnigeAnzahlenScheitern) {
    // The eight 16-bit list counts overwritten below lie back to back from this offset, at
    // variante + 2 * liste for liste 0 to 7.
    const std::size_t variante = 512 + 2 + 3834;
    for (int liste = 0; liste < 8; ++liste) {
        // -1 gives a negative count and 32767 a count far larger than the data left; either must
        // make both readers fail with 1.
        for (std::int16_t wert : {std::int16_t(-1), std::int16_t(32767)}) {
            std::string d1 = altformat::EN1Datei({altformat::EN1Haus(0)});
            std::memcpy(&d1[variante + 2 * liste], &wert, 2);
            TGesamtProjektVersion8 s8("/p");
            EXPECT_EQ(Lesen(s8, d1), 1) << "EN_1.00 Liste " << liste << ", Anzahl " << wert;
            std::string d2 = altformat::EN2Datei({altformat::EN2Haus(0)});
            std::memcpy(&d2[variante + 2 * liste], &wert, 2);
            TGesamtProjektVersion9 s9("/p");
            EXPECT_EQ(Lesen(s9, d2), 1) << "EN_2.00 Liste " << liste << ", Anzahl " << wert;
        }
    }
    // The counts inside the window records of EN_1.00.
    altformat::TENVariante h = altformat::EN1Haus(0);
    // The prefix up to just before the first window record: the file up to variante + 16 + 4440
    // (16 being the eight 2-byte counts), followed by the saved images of every component and
    // placed component of the house.
    const std::string vorFenster = altformat::EN1Datei({h}).substr(0, variante + 16 + 4440) + [&h] {
        std::string s;
        for (const auto& b : h.bauteile)
            s += altformat::Gespeichert(*b);
        for (const auto& b : h.pbauteile)
            s += altformat::Gespeichert(*b);
        return s;
    }();
    // feld 0 and 2 select the first and second 16-bit count inside a window block; fenster 1 skips
    // the whole window type block to reach the placed window.
    for (std::size_t feld : {0u, 2u}) {
        for (std::size_t fenster : {0u, 1u}) {
            std::string d = altformat::EN1Datei({h});
            const std::size_t o =
                vorFenster.size() + feld + (fenster ? h.fenster8[0].Block().size() : 0);
            const std::int16_t wert = 32767;
            std::memcpy(&d[o], &wert, 2);
            TGesamtProjektVersion8 s("/p");
            // feld / 2 turns the byte offset into the count's index, 0 or 1.
            EXPECT_EQ(Lesen(s, d), 1)
                << (fenster ? "platziertes Fenster" : "Fenstertyp") << ", Anzahl " << feld / 2;
        }
    }
}

TEST(En1Datensaetze, NeueFensterHabenIhreVorgaben) {
    const TRFensterVersion8 t;
    // A new window type starts with TypNummer -1; the comparison test below relies on that state.
    EXPECT_EQ(t.TypNummer, -1);
    EXPECT_EQ(t.Schluessel.Datenbank, -1);
    EXPECT_EQ(t.Schluessel.LaufendeNummer, -1);
    EXPECT_EQ(t.g, 0.6);
    EXPECT_EQ(t.Fugenklasse, 3);
    EXPECT_EQ(t.Rahmenanteil, 30.0);
    EXPECT_EQ(t.Glasanteil, 0.7);
    EXPECT_EQ(t.U_w, 1.3);
    EXPECT_EQ(t.U_wMax, -1.0);
    EXPECT_EQ(t.U_gMax, -1.0);

    const TPFensterVersion8 p;
    EXPECT_STREQ(p.Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(p.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_EQ(p.Orientierung, 4);
    EXPECT_EQ(p.Neigung, 90.0);
    EXPECT_EQ(p.Typ, nullptr);
    // The factors are collected in one array, so a mismatch reports its index.
    const double faktoren[] = {p.F_C1, p.F_C2, p.F_h, p.F_o, p.F_f, p.F_S, p.F_C, p.F_W};
    const double erwartet[] = {1.0, 1.0, 0.9, 1.0, 1.0, 0.9, 1.0, 0.9};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(faktoren[i], erwartet[i]) << i;
    }
    EXPECT_EQ(p.F_x[0], 1.0);
    EXPECT_EQ(p.F_x[1], 1.0);
    EXPECT_EQ(p.FugenklasseErfuellt, 1);
    EXPECT_EQ(p.InHuellflaeche, 1);
}

TEST(En1Datensaetze, VergleicheNachNummerSonstNachSchluessel) {
    TRFensterVersion8 a, b;
    a.TypNummer = 3;
    b.TypNummer = 3;
    b.Schluessel.Gruppe = 7;
    // With equal TypNummer the records are equal even though their keys differ.
    EXPECT_TRUE(a == b) << "gleiche Nummern, verschiedene Schlüssel";
    a.TypNummer = -1;
    b.TypNummer = -1;
    a.Schluessel.Gruppe = 2;
    // Both TypNummer are -1, so the key decides: Gruppe 2 against 7 puts a before b.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a == b);

    // Placed windows without number compare by their types' keys; a missing type is never
    // followed.
    TPFensterVersion8 x, y;
    // Neither has a type, so they compare equal; once y has a type, it sorts after x without one.
    EXPECT_TRUE(x == y);
    y.Typ = &a;
    EXPECT_TRUE(x < y);
    x.Typ = &b;
    // Now x points to b and y to a, and since a < b, y sorts before x.
    EXPECT_TRUE(y < x);
}

// A new variant of either format holds the defaults of its record table.
TEST(EnDatensaetze, NeueVariantenHabenIhreVorgaben) {
    // The checks below read raw byte offsets of the record and compare them with the table's
    // defaults.
    const TProjektVersion8 v;
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_EQ(v.Variantennummer, 0);
    EXPECT_EQ(v.EPVerfahren, 0);
    struct {
        std::size_t o;
        double wert;
    } doubles8[] = {{271, 50.0},  {280, 18.0}, {1463, 100.0}, {1471, -1.0},     {1815, 20.0},
                    {4336, -1.0}, {4352, 0.7}, {4360, 19.0},  {1547 + 4, 20.0}, {1759 + 40, 20.0}};
    for (auto d : doubles8) {
        EXPECT_EQ(F64(&v, d.o), d.wert) << d.o;
    }
    EXPECT_EQ(I32(&v, 196), 2);
    EXPECT_EQ(I32(&v, 1867), 0);
    EXPECT_EQ(I32(&v, 1871), 12);
    for (std::size_t o : {168u, 169u, 261u, 296u, 333u, 346u, 347u, 366u, 377u, 378u, 379u, 385u,
                          390u, 397u, 1487u, 1492u}) {
        EXPECT_EQ(U8(&v, o), 1) << o;
    }
    for (std::size_t o : {262u, 288u, 381u, 386u, 392u, 4384u}) {
        EXPECT_EQ(U8(&v, o), 0) << o;
    }
    EXPECT_EQ(I16(&v, 268), 1);
    EXPECT_EQ(I16(&v, 367), 1);
    EXPECT_EQ(I16(&v, 369), 1);
    // Byte ranges that must be all zero in a new record: 6 bytes at 184 and 16 bytes at 3967.
    EXPECT_EQ(std::string(Bytes(&v) + 184, 6), std::string(6, '\0'));
    EXPECT_EQ(std::string(Bytes(&v) + 3967, 16), std::string(16, '\0'));

    const TProjektVersion9 w;
    EXPECT_STREQ(w.Name, "Standardprojekt");
    EXPECT_EQ(w.EPVerfahren, 0);
    EXPECT_EQ(w.AusweisHeizungsart, 1);
    EXPECT_STREQ(w.AusweisEnergietraeger, "Erdgas");
    EXPECT_EQ(w.AusweisWarmwasserart, 0);
    EXPECT_STREQ(w.AusweisWarmwasser, "zentral");
    EXPECT_EQ(w.AusweisErneuerbar, 0);
    EXPECT_STREQ(w.AusweisErneuerbarText, "keine");
    EXPECT_EQ(w.AusweisErneuerbarAnteil, 0.0);
    EXPECT_EQ(w.Mindestluftwechsel, 0);
    EXPECT_STREQ(w.MindestluftwechselText, "");
    // Every entry of AnlagenTexte starts as "-".
    for (const auto& t : w.AnlagenTexte) {
        EXPECT_STREQ(t, "-");
    }
    // The plant technique: heating and hot water counted, ventilation not, factor 2.0 rule;
    // free heating surfaces with optimising control, distribution inside at 55/45 °C, a
    // condensing boiler 55/45 °C on fuel oil, electric heaters on the electricity mix as peak
    // load (not present), a hot-water store, the ducts inside.
    const std::pair<std::size_t, int> bytes9[] = {{1782, 1}, {1783, 1}, {1784, 0}, {1785, 1},
                                                  {1796, 0}, {1806, 0}, {1819, 0}, {1870, 1},
                                                  {1886, 0}, {1924, 0}, {1931, 0}, {1937, 0}};
    // Each pair holds a byte offset in the EN_2.00 variant and the default expected there.
    for (auto [o, wert] : bytes9) {
        EXPECT_EQ(U8(&w, o), wert) << o;
    }
    const std::pair<std::size_t, int> int16_9[] = {
        {1786, 0}, {1790, 3}, {1792, 3}, {1798, 1}, {1800, 1}, {1802, 2}, {1812, 3}, {1816, 0},
        {1820, 5}, {1822, 5}, {1935, 5}, {1938, 0}, {1940, 1}, {1942, 5}, {1944, 5}};
    // The same check for 16-bit fields, read sign-extended through I16.
    for (auto [o, wert] : int16_9) {
        EXPECT_EQ(I16(&w, o), wert) << o;
    }
    EXPECT_EQ(F64(&w, 1914), 100.0);
    EXPECT_EQ(F64(&w, 1898), 0.0);
    EXPECT_EQ(F64(&w, 4254), 20.0);
    EXPECT_EQ(I32(&w, 4310), 12);
    EXPECT_EQ(F64(&w, 7111), -1.0) << "A_N wie in EN_1.00";
    // Two more zero-filled ranges: 10 bytes at 8123 and 16 bytes at 6742.
    EXPECT_EQ(std::string(Bytes(&w) + 8123, 10), std::string(10, '\0'));
    EXPECT_EQ(std::string(Bytes(&w) + 6742, 16), std::string(16, '\0'));
}

} // namespace
