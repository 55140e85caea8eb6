// The description file as the manager reads and writes it: what the reader accepts, and the
// bytes the writer puts down.
#include "manager/tests/verwalt_hilfen.h"

#include "platform/kern/binio.h"

#include <filesystem>

using namespace verwaltung;
class Beschreibungsdatei : public verwalt_test::Verwaltungstest {};

namespace {

// A file of the suite: header with maker, product, version and type, then `rest` bytes.
std::string SuiteDatei(int16_t typ, const char* version, std::size_t rest, char fuell = 'x') {
    TDateiKopf k;
    // DateiKopfInit fills in the maker and product texts; only type and version are set after it,
    // so the reader's maker and product checks pass unless a case edits those bytes afterwards.
    DateiKopfInit(k);
    k.Dateityp = typ;
    // The version field is cleared first and strncpy copies at most one byte less than its size,
    // so a zero always ends the text; "EN_12.50" (8 bytes) fits the 10-byte field.
    std::memset(k.Version, 0, sizeof(k.Version));
    std::strncpy(k.Version, version, sizeof(k.Version) - 1);
    // The header goes out as its memory image, 512 bytes, as the writer's output checked below
    // shows.
    std::string d(reinterpret_cast<const char*>(&k), sizeof(k));
    d.append(rest, fuell);
    return d;
}

} // namespace

TEST_F(Beschreibungsdatei, BeschreibungOeffnenErgebnisse) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int erwartet;
    };
    std::string fremd = SuiteDatei(20, "1.00", 3304);
    // Changing the first three bytes breaks the maker text at offset 0.
    fremd.replace(0, 3, "XYZ");
    std::string fremdesProdukt = SuiteDatei(20, "1.00", 3304);
    // Byte 52 lies inside the product text, which starts at offset 50.
    fremdesProdukt[52] = '?';
    // 0 means read, 3 means the file is a project data file (type 0) and is answered even with
    // only 100 bytes behind the header, and 1 covers every other failure. A record needs the full
    // 3304 bytes; more is accepted, and 3303 is not.
    const Fall faelle[] = {
        {"eigene", SuiteDatei(20, "1.00", 3304), 0},
        {"viruzo", SuiteDatei(20, "EN_4.00", 3304), 0},
        {"laenger", SuiteDatei(20, "1.00", 5000), 0},
        {"projektdaten", SuiteDatei(0, "EN_4.00", 20000), 3},
        {"wsvo", SuiteDatei(0, "2.00", 100), 3},
        {"katalog", SuiteDatei(1, "EN_4.00", 3304), 1},
        {"formeln", SuiteDatei(13, "EN_4.00", 3304), 1},
        {"fremder_hersteller", fremd, 1},
        {"fremdes_produkt", fremdesProdukt, 1},
        {"kurzer_kopf", SuiteDatei(20, "1.00", 0).substr(0, 300), 1},
        {"leer", "", 1},
        {"kurzer_satz", SuiteDatei(20, "1.00", 1000), 1},
        {"ein_byte_zu_kurz", SuiteDatei(20, "1.00", 3303), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets its own file, so no case reads what another one wrote.
        std::string pfad = Datei(std::string(f.name) + ".pbe");
        TextAlsDatei(pfad, f.inhalt);
        TBeschreibung b;
        BeschreibungInit(b);
        EXPECT_EQ(BeschreibungOeffnen(b, pfad), f.erwartet);
    }
    TBeschreibung b;
    EXPECT_EQ(BeschreibungOeffnen(b, Datei("fehlt.pbe")), 1);
    // An empty name resolves to the test folder itself, which cannot be read as a file.
    EXPECT_EQ(BeschreibungOeffnen(b, Datei("")), 1); // a folder
}

TEST_F(Beschreibungsdatei, KurzerSatzLaesstDenVorherigenUnberuehrt) {
    // The record of the project opened before.
    TBeschreibung b;
    BeschreibungInit(b);
    TextKopieren(b.Zeile[0], 50, "ALT-0");
    TextKopieren(b.Zeile[22], 50, "alter Bauherr");
    b.Jahr = 1999;
    b.Monat = 12;
    b.Tag = 31;
    // A byte copy, padding included, so the memcmp below also catches a partial write.
    TBeschreibung vorher = b;
    // A description cut after 1000 bytes of its record.
    std::string pfad = Datei("kurz.pbe");
    TextAlsDatei(pfad, SuiteDatei(20, "1.00", 1000, 'N'));
    EXPECT_EQ(BeschreibungOeffnen(b, pfad), 1);
    // A failed read must not touch the target at all: not a single line, not the date.
    EXPECT_EQ(std::memcmp(&b, &vorher, sizeof(b)), 0);
}

TEST_F(Beschreibungsdatei, GelesenerSatzUndAbschlussDerTexte) {
    TBeschreibung s;
    for (int n = 0; n < 25; ++n) {
        std::memset(s.Zeile[n], 'A' + n % 26, 50); // no zero anywhere
    }
    std::memset(s.Kommentar, 'k', sizeof(s.Kommentar));
    s.Jahr = 2003;
    s.Monat = 7;
    s.Tag = 9;
    std::string datei = SuiteDatei(20, "EN_4.00", 0);
    // The record follows the header directly, so its size is exactly sizeof(s) = 3304.
    datei.append(reinterpret_cast<const char*>(&s), sizeof(s));
    std::string pfad = Datei("voll.pbe");
    TextAlsDatei(pfad, datei);
    TBeschreibung b;
    ASSERT_EQ(BeschreibungOeffnen(b, pfad), 0);
    for (int n = 0; n < 25; ++n) {
        // Only 49 of the 50 bytes survive, because the reader puts a zero in each line's last
        // byte.
        EXPECT_EQ(verwalt_test::Zeile(b, n), std::string(49, char('A' + n % 26)));
    }
    // The comment field is 2048 bytes, so it is cut to 2047 characters.
    EXPECT_EQ(std::strlen(b.Kommentar), 2047u);
    EXPECT_EQ(b.Jahr, 2003);
    EXPECT_EQ(b.Monat, 7);
    EXPECT_EQ(b.Tag, 9);
}

TEST_F(Beschreibungsdatei, DateiKopfLesenUrteile) {
    struct Fall {
        int16_t gespeichert;
        const char* version;
        int typ;
        int selektor;
        int erwartet;
    };
    // Columns: stored type, version, expected type, selector, result. A match gives 1, but with
    // selector 1 an "EN_" version gives -1; a stored 0 where 20 is expected gives -2, and any
    // other mismatch (7) gives 0.
    const Fall faelle[] = {
        {20, "1.00", 20, 0, 1},     {20, "EN_4.00", 20, 0, 1}, {20, "1.00", 20, 1, 1},
        {20, "EN_4.00", 20, 1, -1}, {0, "1.00", 20, 0, -2},    {7, "1.00", 20, 0, 0},
        {0, "1.00", 0, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.gespeichert) + " " + f.version);
        // The reader gets only the header, with no record behind it.
        TBinaerLeser l(SuiteDatei(f.gespeichert, f.version, 0));
        TDateiKopf k;
        EXPECT_EQ(DateiKopfLesen(k, l, f.typ, f.selektor), f.erwartet);
    }
}

TEST_F(Beschreibungsdatei, BeschreibungSpeichernSchreibtKopfUndSatz) {
    TBeschreibung b;
    BeschreibungInit(b);
    TextKopieren(b.Zeile[0], 50, "2002-17");
    TextKopieren(b.Zeile[24], 50, "Zeile 24");
    TextKopieren(b.Kommentar, sizeof(b.Kommentar), "Kommentar");
    b.Jahr = 2002;
    b.Monat = 3;
    b.Tag = 14;
    std::string pfad = Datei("neu.pbe");
    ASSERT_TRUE(BeschreibungSpeichern(b, pfad));
    std::string d = DateiAlsText(pfad);
    // 512 bytes of header plus the 3304-byte record.
    ASSERT_EQ(d.size(), 512u + 3304u);
    EXPECT_EQ(std::string(d.data(), 28), std::string("VED Azidurav UzuV Saernholt", 28));
    EXPECT_EQ(std::string(d.data() + 50, 16), std::string("Varevazezoza 95", 16));
    EXPECT_EQ(std::string(d.data() + 80, 5), std::string("1.00", 5));
    // The type is a little-endian int16 at offset 90: 20 gives bytes 20, 0.
    EXPECT_EQ(d[90], 20);
    EXPECT_EQ(d[91], 0);
    EXPECT_EQ(d[92], 0);
    // Every byte of the header outside its texts is zero.
    for (std::size_t i = 93; i < 512; ++i) {
        ASSERT_EQ(d[i], 0) << i;
    }
    // The record is written as its exact memory image.
    EXPECT_EQ(std::memcmp(d.data() + 512, &b, sizeof(b)), 0);
    EXPECT_EQ(std::string(d.data() + 512, 8), std::string("2002-17", 8));
    EXPECT_EQ(std::string(d.data() + 512 + 24 * 50, 8), "Zeile 24");
    EXPECT_EQ(std::string(d.data() + 512 + 1250, 9), "Kommentar");
    // Jahr is a little-endian int16 at offset 3298: 2002 = 0x07D2 gives bytes 0xD2, 0x07.
    EXPECT_EQ(uint8_t(d[512 + 3298]), 2002 & 0xFF);
    EXPECT_EQ(uint8_t(d[512 + 3299]), 2002 >> 8);
    EXPECT_EQ(d[512 + 3300], 3);
    EXPECT_EQ(d[512 + 3302], 14);
    // What the writer wrote, the reader takes.
    TBeschreibung gelesen;
    ASSERT_EQ(BeschreibungOeffnen(gelesen, pfad), 0);
    EXPECT_EQ(std::memcmp(&gelesen, &b, sizeof(b)), 0);
}

TEST_F(Beschreibungsdatei, BeschreibungInitLeertJedesFeldGanz) {
    TBeschreibung b;
    std::memset(static_cast<void*>(&b), 'x', sizeof(b));
    BeschreibungInit(b);
    const std::string bild(reinterpret_cast<const char*>(&b), sizeof b);
    // 3298 = 25 × 50 + 2048, which covers every text field; the date follows with its own
    // defaults.
    EXPECT_EQ(bild.substr(0, 3298), std::string(3298, '\0'));
    EXPECT_EQ(b.Jahr, 2000);
    EXPECT_EQ(b.Monat, 1);
    EXPECT_EQ(b.Tag, 1);
}

TEST_F(Beschreibungsdatei, FehlgeschlagenesSpeichernMeldetFalse) {
    TBeschreibung b;
    TextKopieren(b.Zeile[0], 50, "neu");
    int fehler = 0;
    // The folder does not exist; the optional error out-parameter receives a nonzero error number.
    EXPECT_FALSE(BeschreibungSpeichern(b, Datei("fehlt/p.pbe"), &fehler));
    EXPECT_NE(fehler, 0);
    // A target below a file.
    TextAlsDatei(Datei("datei"), "x");
    EXPECT_FALSE(BeschreibungSpeichern(b, Datei("datei/p.pbe")));
    // A failed save leaves the file in the way as it was.
    EXPECT_EQ(DateiAlsText(Datei("datei")), "x");
}

// What stands behind a text's zero (left there by an older writer or a longer text before) is
// dropped by the reader and never written; the texts themselves read as before.
TEST_F(Beschreibungsdatei, ResteHinterDenTextenWerdenWederGelesenNochGeschrieben) {
    TBeschreibung s;
    BeschreibungInit(s);
    // The 20 bytes include the zero after "Familie Weber" (13 characters) and the leftover
    // "Sommer" behind it.
    std::memcpy(s.Zeile[8], "Familie Weber\0Sommer", 20);
    std::memcpy(s.Zeile[19],
                "0561 777\0"
                "540",
                12);
    std::memcpy(s.Kommentar, "neu\0spielprojekt", 16);
    std::memset(s.Zeile[24], 'z', 50); // no zero at all
    std::string pfad = Datei("alt.pbe");
    std::string datei = SuiteDatei(20, "EN_4.00", 0);
    datei.append(reinterpret_cast<const char*>(&s), sizeof(s));
    TextAlsDatei(pfad, datei);

    TBeschreibung b;
    // The 'x' fill shows whether the reader writes every byte of the record.
    std::memset(static_cast<void*>(&b), 'x', sizeof b);
    std::string version;
    ASSERT_EQ(BeschreibungOeffnen(b, pfad, &version), 0);
    EXPECT_EQ(version, "EN_4.00");
    EXPECT_EQ(verwalt_test::Zeile(b, 8), "Familie Weber");
    EXPECT_EQ(verwalt_test::Zeile(b, 19), "0561 777");
    EXPECT_EQ(verwalt_test::Zeile(b, 24), std::string(49, 'z'));
    EXPECT_STREQ(b.Kommentar, "neu");
    TBeschreibung sauber;
    BeschreibungInit(sauber);
    TextKopieren(sauber.Zeile[8], 50, "Familie Weber");
    TextKopieren(sauber.Zeile[19], 50, "0561 777");
    TextKopieren(sauber.Zeile[24], 50, std::string(49, 'z'));
    TextKopieren(sauber.Kommentar, sizeof sauber.Kommentar, "neu");
    // Only the texts (the first 3298 bytes) are compared; the date is not part of this check.
    EXPECT_EQ(std::memcmp(&b, &sauber, 3298), 0);

    // The writer clears them too, whatever the record in memory holds.
    ASSERT_TRUE(BeschreibungSpeichern(s, Datei("neu.pbe")));
    const std::string neu = DateiAlsText(Datei("neu.pbe"));
    // The written record matches the cleaned one, so every byte behind each text's zero is written
    // as zero.
    EXPECT_EQ(neu.substr(512, 3298), std::string(reinterpret_cast<const char*>(&sauber), 3298));
    // The whole file is searched, header included.
    for (const char* rest : {"Sommer", "540", "spielprojekt"}) {
        EXPECT_EQ(neu.find(rest), std::string::npos) << rest;
    }
}

// The version text a description file is written with: the manager's own, unless the file
// was read with a later one, which it keeps.
TEST_F(Beschreibungsdatei, EineSpaetereVersionBleibt) {
    struct Fall {
        const char* gelesen;
        const char* geschrieben;
    };
    const Fall faelle[] = {
        {"", "1.00"},
        {"1.00", "1.00"},
        {"0.90", "1.00"},
        {"4.00", "4.00"},
        {"EN_1.00", "EN_1.00"},
        {"EN_4.00", "EN_4.00"},
        {"EN_12.50", "EN_12.50"},
        {"Version 2", "1.00"},
        {"EN_", "1.00"},
        {"2.0", "1.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gelesen);
        // In this table an "EN_" prefix with digits, or a plain version of the form d.dd from 1.00
        // up, is kept; an empty, older or differently shaped text falls back to "1.00".
        EXPECT_EQ(SchreibVersion(f.gelesen), f.geschrieben);
        TBeschreibung b;
        BeschreibungInit(b);
        std::string pfad = Datei("v.pbe");
        // The fourth argument is the version the file was read with.
        ASSERT_TRUE(BeschreibungSpeichern(b, pfad, nullptr, f.gelesen));
        const std::string d = DateiAlsText(pfad);
        std::string feld(10, '\0');
        // The 10-byte version field at offset 80 holds the text padded with zeros.
        feld.replace(0, std::strlen(f.geschrieben), f.geschrieben);
        EXPECT_EQ(d.substr(80, 10), feld);
        std::string version;
        ASSERT_EQ(BeschreibungOeffnen(b, pfad, &version), 0);
        // The version the reader reports is the one the writer chose.
        EXPECT_EQ(version, f.geschrieben);
    }
}
