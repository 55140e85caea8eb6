/*
 * Tests the description record: its fixed byte layout and defaults, saving and reading a .pbe file
 * behind a 512-byte header, which files are refused and that a refusal leaves the record
 * untouched, and that bytes behind a text's terminating zero are neither read nor written, also
 * when the record is embedded in a project file. The later tests cover numbered text lines:
 * reading, writing, copying and their order by number. The helpers `Kopf`, `Bild` and `Zeile`
 * build the expected bytes by hand. `Bild` compares records as raw memory, so every byte of the
 * record takes part in each comparison.
 */
#include "model/beschreibung.h"
#include "model/dateikopf.h"
#include "model/gesamtprojekt.h"
#include "model/tests/variante_beispiel.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// 512 zero bytes with the manufacturer at 0, the product at 50, the version at 80 and the file
// type as a little-endian 16-bit value at 90 and 91; type 20 gives bytes 20 and 0.
std::string Kopf(const std::string& version, uint16_t typ) {
    std::string b(512, '\0');
    b.replace(0, 27, "VED Azidurav UzuV Saernholt");
    b.replace(50, 15, "Varevazezoza 95");
    b.replace(80, version.size(), version);
    b[90] = char(typ & 0xFF);
    b[91] = char(typ >> 8);
    return b;
}

// The record's raw memory, 3304 bytes as the next test shows.
std::string Bild(const TBeschreibung& b) {
    return std::string(reinterpret_cast<const char*>(&b), sizeof b);
}

// Covers bytes above 0x7F, a 60-character line that must be cut to its 50-byte field, CR LF inside
// the free text, and the date fields. The string is split after \xDF because a following 'e' would
// otherwise be read as part of the hex escape.
TBeschreibung Beispiel() {
    TBeschreibung b;
    TextKopieren(b.Zeile[2], 50, "Neubau Wohnhaus M\xFCller");
    TextKopieren(b.Zeile[3], 50,
                 "Hauptstra\xDF"
                 "e 1");
    TextKopieren(b.Zeile[24], 50, std::string(60, 'z'));
    TextKopieren(b.Text, sizeof b.Text, "Freitext\r\nzweite Zeile");
    b.Jahr = 2003;
    b.Monat = 11;
    b.Tag = 30;
    return b;
}

// The layout: 25 lines of 50 bytes (0 to 1249), the free text up to 3297, then year, month and day
// as 16-bit values. Only the date bytes are nonzero, with year 0x07D0 stored low byte first.
TEST(Beschreibung, NeuIstLeerMitDemErstenJanuar2000) {
    TBeschreibung b;
    std::string erwartet(3304, '\0');
    erwartet[3298] = char(0xD0); // 2000
    erwartet[3299] = 0x07;
    erwartet[3300] = 1;
    erwartet[3302] = 1;
    EXPECT_EQ(Bild(b), erwartet);
}

TEST(Beschreibung, DateiHinUndZurueck) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("projekt.pbe");
    const TBeschreibung b = Beispiel();
    ASSERT_TRUE(b.Speichern(pfad));
    const std::string inhalt = DateiAlsText(pfad);
    // 512 header bytes plus the 3304-byte record.
    ASSERT_EQ(inhalt.size(), 3816u);
    EXPECT_EQ(inhalt.substr(0, 512), Kopf("EN_4.00", 20));
    EXPECT_EQ(inhalt.substr(512), Bild(b));

    TBeschreibung gelesen;
    EXPECT_EQ(gelesen.Oeffnen(pfad), 0);
    EXPECT_EQ(Bild(gelesen), Bild(b));
}

// `ohneEnde` fills every line and the text without a zero, so the reader must terminate them
// itself. Versions 1.00 and 9.99 are read (0). File type 0, a body one byte short, a header alone,
// an empty file and a missing file are refused (1).
TEST(Beschreibung, WelcheDateienGelesenWerden) {
    TTestVerzeichnis dir;
    std::string koerper = Bild(Beispiel());
    std::string ohneEnde = koerper;
    for (size_t i = 0; i < 1250; ++i) // every line and the free text without a zero
        ohneEnde[i] = 'L';
    for (size_t i = 1250; i < 3298; ++i)
        ohneEnde[i] = 'T';
    struct Fall {
        const char* name;
        std::string inhalt;
        int erwartet;
    };
    const Fall faelle[] = {
        {"von der Verwaltung", Kopf("1.00", 20) + koerper, 0},
        {"fremde Version", Kopf("9.99", 20) + koerper, 0},
        {"Projektdatei", Kopf("EN_4.00", 0) + koerper, 1},
        {"zu kurz", Kopf("EN_4.00", 20) + koerper.substr(0, 3303), 1},
        {"nur Kopf", Kopf("EN_4.00", 20), 1},
        {"leer", "", 1},
        {"Texte ohne Ende", Kopf("EN_4.00", 20) + ohneEnde, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = dir.Datei("d.pbe");
        TextAlsDatei(pfad, f.inhalt);
        TBeschreibung b;
        // The record is marked beforehand, so a refusal can be seen to leave it unchanged.
        TextKopieren(b.Zeile[0], 50, "vorher");
        const std::string vorher = Bild(b);
        EXPECT_EQ(b.Oeffnen(pfad), f.erwartet);
        if (f.erwartet == 1) {
            EXPECT_EQ(Bild(b), vorher); // a refused file leaves the record as it was
        } else {
            // An accepted record ends each line and the text inside its field, and the date is
            // still read from the body.
            for (const auto& zeile : b.Zeile)
                EXPECT_LT(strnlen(zeile, 50), 50u);
            EXPECT_LT(strnlen(b.Text, sizeof b.Text), sizeof b.Text);
            EXPECT_EQ(b.Jahr, 2003);
        }
    }
    TBeschreibung b;
    EXPECT_EQ(b.Oeffnen(dir.Datei("fehlt.pbe")), 1);
}

TEST(Beschreibung, MisslungenesSpeichernLaesstDieAlteDatei) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("p.pbe");
    TextAlsDatei(pfad, "alt");
    // Neither a missing folder nor a folder standing at the target path can be written, and the
    // other file keeps its content.
    EXPECT_FALSE(Beispiel().Speichern(dir.Datei("fehlt/p.pbe")));
    // a folder in the target's place cannot be replaced
    std::filesystem::create_directory(dir.Datei("ordner.pbe"));
    EXPECT_FALSE(Beispiel().Speichern(dir.Datei("ordner.pbe")));
    EXPECT_EQ(DateiAlsText(pfad), "alt");
}

// A field's bytes behind its zero: true when all are zero.
template <std::size_t N> bool HintenLeer(const char (&feld)[N]) {
    // The scan starts at the first zero; a field without any zero is not scanned and counts as
    // empty behind.
    for (std::size_t i = strnlen(feld, N); i < N; ++i)
        if (feld[i] != 0)
            return false;
    return true;
}

TEST(Beschreibung, EinKuerzererTextLaesstNichtsVomLaengerenStehen) {
    TBeschreibung b;
    // Writing a shorter text over a longer one must clear the rest of the field.
    b.ZeileSetzen(8, "Jana und Paul Sommer");
    b.ZeileSetzen(8, "Familie Weber");
    EXPECT_STREQ(b.Zeile[8], "Familie Weber");
    EXPECT_TRUE(HintenLeer(b.Zeile[8]));
    // 60 characters are cut to 49 plus the terminating zero in the 50-byte field.
    b.ZeileSetzen(24, std::string(60, 'z')); // cut to the field
    EXPECT_EQ(std::string(b.Zeile[24]), std::string(49, 'z'));
    b.ZeileSetzen(24, "");
    EXPECT_EQ(Bild(b).substr(24 * 50, 50), std::string(50, '\0'));
    // Lines run from 0 to 24. Everything from offset 1250 (text and date) must still equal a fresh
    // record, so the out-of-range write touched neither.
    b.ZeileSetzen(25, "daneben"); // no such line: nothing changes
    EXPECT_EQ(Bild(b).substr(1250), Bild(TBeschreibung()).substr(1250));
    b.TextSetzen(std::string(300, 'k'));
    b.TextSetzen("kurz");
    EXPECT_STREQ(b.Text, "kurz");
    EXPECT_TRUE(HintenLeer(b.Text));
}

// What stands behind a text's zero in memory or in a file (from a longer text before) is
// neither taken by a reader nor written, in the description file or the project file.
TEST(Beschreibung, ResteHinterDemTextWerdenWederGelesenNochGeschrieben) {
    TTestVerzeichnis dir;
    TBeschreibung alt = Beispiel();
    // Each field gets a short text, its zero, and stale bytes behind it.
    std::memcpy(alt.Zeile[8], "Familie Weber\0Sommer", 20);
    std::memcpy(alt.Zeile[19],
                "0561 777\0"
                "540",
                12);
    std::memcpy(alt.Text, "neu\0spielprojekt: freistehendes", 31);
    // Each text with the bytes that stood behind it.
    const std::string reste[] = {std::string("Familie Weber\0Sommer", 20),
                                 std::string("0561 777\0"
                                             "540",
                                             12),
                                 std::string("neu\0spielprojekt", 16)};

    // Written from memory: the file holds the texts only.
    const std::string pbe = dir.Datei("neu.pbe");
    // The stale sequences are searched together with their zero, so a find would mean the tail was
    // written.
    ASSERT_TRUE(alt.Speichern(pbe));
    const std::string datei = DateiAlsText(pbe);
    for (const std::string& r : reste)
        EXPECT_EQ(datei.find(r), std::string::npos) << r;

    // Read from a file that holds such bytes: the same texts, nothing behind them.
    TextAlsDatei(pbe, Kopf("1.00", 20) + Bild(alt));
    TBeschreibung gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pbe), 0);
    EXPECT_STREQ(gelesen.Zeile[8], "Familie Weber");
    EXPECT_STREQ(gelesen.Zeile[19], "0561 777");
    EXPECT_STREQ(gelesen.Text, "neu");
    EXPECT_STREQ(gelesen.Zeile[2], alt.Zeile[2]);
    // After reading, every field is zero behind its text.
    for (const auto& z : gelesen.Zeile)
        EXPECT_TRUE(HintenLeer(z));
    EXPECT_TRUE(HintenLeer(gelesen.Text));

    // The project file that embeds a description (read by the calculation program from such
    // a file, or set in memory) holds none of these bytes either, and reads them back as
    // texts.
    auto g = beispiel::Projekt(dir.Pfad(), 1);
    // The description set in memory still holds the stale bytes when the project is saved.
    g->Beschreibung = alt;
    const std::string pbt = dir.Datei("neu.pbt");
    ASSERT_TRUE(g->SpeichernAls(pbt));
    const std::string projekt = DateiAlsText(pbt);
    for (const std::string& r : reste)
        EXPECT_EQ(projekt.find(r), std::string::npos) << r;
    // The embedded record behind header (512), variant count (2) and the two paths (520).
    EXPECT_EQ(projekt.substr(512 + 2 + 520, sizeof(TBeschreibung)), Bild(gelesen));
    TGesamtProjekt h(dir.Pfad());
    ASSERT_EQ(h.Oeffnen(pbt), 0);
    EXPECT_STREQ(h.Beschreibung.Zeile[8], "Familie Weber");
    EXPECT_EQ(Bild(h.Beschreibung), Bild(gelesen));
}

// A line record of 131 bytes: the number as little-endian 16 bits, then 129 text bytes. E.g. -2
// gives the bytes 0xFE and 0xFF.
std::string Zeile(int16_t nummer, const std::string& text) {
    std::string b(131, '\0');
    b[0] = char(nummer & 0xFF);
    b[1] = char((nummer >> 8) & 0xFF);
    b.replace(2, text.size(), text);
    return b;
}

// The 129 'x' leave no zero, so the reader keeps 128 characters and terminates them. The list
// comes out sorted -2, 3, 5, and exactly 3 × 131 bytes are consumed, leaving "Rest".
TEST(Textzeilen, LesenSchreibenUndKopieren) {
    // three lines, stored out of order; the middle one has no terminating zero
    const std::string z1 = Zeile(5, "f\xFCnf"), z2 = Zeile(-2, std::string(129, 'x')),
                      z3 = Zeile(3, "drei");
    TBinaerLeser leser(z1 + z2 + z3 + "Rest");
    TISListImp<TTextString> liste;
    ASSERT_TRUE(AddTextStringToList(leser, 3, &liste));
    ASSERT_EQ(liste.GetItemsInContainer(), 3);
    EXPECT_EQ(liste[0]->Nummer, -2);
    EXPECT_EQ(std::strlen(liste[0]->Text), 128u);
    EXPECT_STREQ(liste[1]->Text, "drei");
    EXPECT_STREQ(liste[2]->Text, "f\xFCnf");
    EXPECT_EQ(leser.Position(), 3u * 131u);

    TBinaerSchreiber schreiber;
    // Written in list order, and the zero the reader placed now stands in the last text byte.
    ASSERT_TRUE(WriteTextStringListToFile(schreiber, 3, &liste));
    std::string z2Abgeschlossen = z2;
    z2Abgeschlossen[130] = '\0';
    EXPECT_EQ(schreiber.Daten(), z2Abgeschlossen + z3 + z1);

    TISListImp<TTextString> kopie;
    kopie.Add(new TTextString);
    // The copies join the line already there. That default line has `Nummer` -1 and sorts between
    // -2 and 3.
    InitTextListe(&kopie, &liste);
    ASSERT_EQ(kopie.GetItemsInContainer(), 4);
    // Changing the source after copying shows that the copy holds its own lines.
    TextKopieren(liste[1]->Text, 129, "geaendert");
    EXPECT_STREQ(kopie[2]->Text, "drei"); // copies, not shared lines
    EXPECT_EQ(kopie[1]->Nummer, -1);      // sorted in among the copies
}

// Reading 0 lines succeeds with none. Asking for 3 when only two are whole fails but keeps the two
// read, also with a partial third of 130 bytes. A negative count or empty data fails with nothing
// read.
TEST(Textzeilen, UnvollstaendigeListen) {
    const std::string zwei = Zeile(1, "a") + Zeile(2, "b");
    struct Fall {
        std::string daten;
        int n;
        bool ok;
        int anzahl;
    };
    const Fall faelle[] = {
        {zwei, 0, true, 0},   {zwei, 2, true, 2},
        {zwei, 3, false, 2},  {zwei + std::string(130, 'x'), 3, false, 2},
        {zwei, -1, false, 0}, {"", 1, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        TBinaerLeser leser(f.daten);
        TISListImp<TTextString> liste;
        EXPECT_EQ(AddTextStringToList(leser, f.n, &liste), f.ok);
        EXPECT_EQ(liste.GetItemsInContainer(), f.anzahl);
    }
    TISListImp<TTextString> liste;
    liste.Add(new TTextString);
    TBinaerSchreiber schreiber;
    // Asking for more lines than the list holds fails before anything is written; a count of 0
    // succeeds and writes nothing.
    EXPECT_FALSE(WriteTextStringListToFile(schreiber, 2, &liste));
    EXPECT_EQ(schreiber.Groesse(), 0u);
    EXPECT_TRUE(WriteTextStringListToFile(schreiber, 0, &liste));
    EXPECT_EQ(schreiber.Groesse(), 0u);
}

// Equality and order look at `Nummer` only; the differing texts do not matter.
TEST(Textzeilen, GleichheitUndOrdnungNurNachNummer) {
    TTextString a, b;
    a.Nummer = b.Nummer = 7;
    TextKopieren(a.Text, 129, "eins");
    TextKopieren(b.Text, 129, "zwei");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    b.Nummer = -1;
    EXPECT_TRUE(b < a);
}

} // namespace
