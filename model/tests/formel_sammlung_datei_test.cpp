/*
 * Formula collections are stored in a file named formel.dat behind a 512-byte header. Each formula
 * is a kind byte followed by name, formula and variable text, each closed by a zero, in name
 * order. Oeffnen adds the formulas of the file to those already held and returns 1 on a full read,
 * -2 when no file exists, 0 for damaged or foreign files and -1 for a version not taken. A file
 * that was refused is marked as such, and Speichern then returns 0 and leaves it unchanged; a save
 * into a missing folder also returns 0.
 */
#include "model/formel.h"

#include "model/dateikopf.h"
#include "platform/kern/binio.h"
#include "testing/test_hilfen.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

// A header as the suite writes it, with the given type and version.
std::string Kopf(std::int16_t typ = DateitypFormeln, const char* version = "EN_4.00") {
    // The header has texts at 0 and 50, the version text at 80 and the two-byte file type at 90;
    // all other bytes are zero.
    std::string k(512, '\0');
    std::memcpy(k.data(), "VED Azidurav UzuV Saernholt", 27);
    std::memcpy(k.data() + 50, "Varevazezoza 95", 15);
    std::memcpy(k.data() + 80, version, std::strlen(version));
    std::memcpy(k.data() + 90, &typ, 2);
    return k;
}

// The collection is given its folder with a trailing slash here and without one elsewhere, and
// both forms find the file.
std::string Ordner(const TTestVerzeichnis& v) {
    return v.Pfad() + "/";
}

} // namespace

// Formulas added in reverse name order are written by name, each as its kind byte and three
// zero-terminated texts, and read back into the same bytes.
TEST(FormelSammlungDatei, GeschriebenNachNamenUndByteGleichZurueckgelesen) {
    TTestVerzeichnis v;
    {
        TFormelSammlung s(Ordner(v).c_str());
        // No file exists yet, so reading returns -2 and the collection stays usable for adding and
        // saving.
        EXPECT_EQ(s.Oeffnen(), -2);
        s.Einfuegen(TFormel("\xc4rker", "a*b", "a=2\r\nb=3 # Tiefe", '0'));
        s.Einfuegen(TFormel("Zylinder", "pi*r^2*h", "r=1\r\nh=2", '1'));
        s.Einfuegen(TFormel("Kreis", "pi * a^2", "a = 0      # Radius in m", '0'));
        s.Einfuegen(TFormel("Leer", "", "", '0'));
        ASSERT_EQ(s.Speichern(), 1);
    }
    // The name starting with byte 0xc4 is written after "Zylinder", so names compare with that
    // byte above the ASCII letters; an empty formula and variable text still write their zeros.
    const std::string erwartet = Kopf() + "0Kreis\0pi * a^2\0a = 0      # Radius in m\0"s +
                                 "0Leer\0\0\0"s + "1Zylinder\0pi*r^2*h\0r=1\r\nh=2\0"s +
                                 "0\xc4rker\0a*b\0a=2\r\nb=3 # Tiefe\0"s;
    const std::string datei = DateiAlsText(v.Datei("formel.dat"));
    EXPECT_EQ(datei, erwartet);

    TFormelSammlung gelesen(v.Pfad().c_str());
    ASSERT_EQ(gelesen.Oeffnen(), 1);
    ASSERT_EQ(gelesen.Anzahl(), 4);
    EXPECT_EQ(gelesen[2].Name, "Zylinder");
    EXPECT_EQ(gelesen[2].Formel, "pi*r^2*h");
    EXPECT_EQ(gelesen[2].Variablen, "r=1\r\nh=2");
    EXPECT_EQ(gelesen[2].Art, '1');
    EXPECT_EQ(gelesen[1].Formel, "");

    TTestVerzeichnis v2;
    TFormelSammlung kopie(Ordner(v2).c_str());
    for (int i = 0; i < gelesen.Anzahl(); ++i) {
        // Adding the formulas read back into a collection in a fresh folder gives the same file
        // bytes.
        kopie.Einfuegen(gelesen[i]);
    }
    ASSERT_EQ(kopie.Speichern(), 1);
    EXPECT_EQ(DateiAlsText(v2.Datei("formel.dat")), erwartet);
}

// A new formula goes before those of equal name, deleting takes the first of a name, and
// formulas of equal name keep their file order through reading and writing.
TEST(FormelSammlungDatei, GleicheNamenBehaltenIhreReihenfolge) {
    TTestVerzeichnis v;
    TFormelSammlung s(Ordner(v).c_str());
    s.Einfuegen(TFormel("B", "1", ""));
    s.Einfuegen(TFormel("A", "alt", ""));
    // Einfuegen returns the position of the new formula, which goes before the older "A".
    EXPECT_EQ(s.Einfuegen(TFormel("A", "neu", "")), 0);
    EXPECT_EQ(s[0].Formel, "neu");
    EXPECT_EQ(s[1].Formel, "alt");
    ASSERT_EQ(s.Speichern(), 1);
    const std::string vorher = DateiAlsText(v.Datei("formel.dat"));

    TFormelSammlung t(Ordner(v).c_str());
    ASSERT_EQ(t.Oeffnen(), 1);
    ASSERT_EQ(t.Speichern(), 1);
    EXPECT_EQ(DateiAlsText(v.Datei("formel.dat")), vorher);

    EXPECT_TRUE(t.Loeschen("A"));
    // Deleting one "A" removes the first, "neu", so Suchen finds the remaining "alt" at index 0.
    EXPECT_EQ(t.Suchen("A"), 0);
    EXPECT_EQ(t[0].Formel, "alt");
    EXPECT_FALSE(t.Loeschen("C"));

    // Reading adds to the formulas already held.
    ASSERT_EQ(t.Oeffnen(), 1);
    // Two formulas were held after the delete, and the three in the file are added to them.
    EXPECT_EQ(t.Anzahl(), 5);
}

// Every damaged or foreign file gives its failure code, keeps the formulas read before the
// damage, and is never overwritten by a save.
TEST(FormelSammlungDatei, BeschaedigteDateiGibtFehlercodeUndBleibtErhalten) {
    // One complete formula: name "A", formula "1", variables "x=1".
    const std::string gut = "0A\0"
                            "1\0"
                            "x=1\0"s;
    struct TFall {
        const char* was;
        std::string inhalt;
        int ergebnis;
        int anzahl;
    };
    // Formulas read completely before the damage are kept; a partly read one is dropped. Version
    // "5.00" is accepted but "4.00" is not, and a header with nothing after it is a full read of
    // no formulas.
    const TFall faelle[] = {
        {"nur der Kopf", Kopf(), 1, 0},
        {"aeltere angenommene Version", Kopf(DateitypFormeln, "5.00") + gut, 1, 1},
        {"letzte Null fehlt",
         Kopf() + gut +
             "0B\0"
             "2\0"
             "y=2"s,
         0, 1},
        {"nur das Art-Byte", Kopf() + gut + "0", 0, 1},
        {"Name ohne Ende", Kopf() + "0Kreis", 0, 0},
        {"anderer Dateityp", Kopf(DateitypBeschreibung) + gut, 0, 0},
        {"fremde Datei", std::string(600, 'x'), 0, 0},
        {"Kopf zu kurz", Kopf().substr(0, 300), 0, 0},
        {"leere Datei", "", 0, 0},
        {"Version nicht angenommen", Kopf(DateitypFormeln, "4.00") + gut, -1, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TTestVerzeichnis v;
        TextAlsDatei(v.Datei("formel.dat"), f.inhalt);
        TFormelSammlung s(v.Pfad().c_str());
        EXPECT_EQ(s.Oeffnen(), f.ergebnis);
        ASSERT_EQ(s.Anzahl(), f.anzahl);
        if (f.anzahl > 0) {
            EXPECT_EQ(s[0].Name, "A");
            EXPECT_EQ(s[0].Variablen, "x=1");
        }
        s.Einfuegen(TFormel("Neu", "2", ""));
        // Saving writes only after a full read; otherwise the file stays byte for byte as it was,
        // even with a new formula added.
        EXPECT_EQ(s.Speichern(), f.ergebnis == 1 ? 1 : 0);
        EXPECT_EQ(s.DateiAbgelehnt(), f.ergebnis != 1);
        if (f.ergebnis != 1) {
            EXPECT_EQ(DateiAlsText(v.Datei("formel.dat")), f.inhalt);
        }
    }
}

TEST(FormelSammlungDatei, DateinameInGrossbuchstabenUndFehlenderOrdner) {
    TTestVerzeichnis v;
    // The existing file's upper-case name is found and the save writes to that same name.
    TextAlsDatei(v.Datei("FORMEL.DAT"), Kopf() + "0A\0"
                                                 "1\0\0"s);
    TFormelSammlung s(v.Pfad().c_str());
    ASSERT_EQ(s.Oeffnen(), 1);
    EXPECT_EQ(s.Anzahl(), 1);
    s.Einfuegen(TFormel("B", "2", ""));
    ASSERT_EQ(s.Speichern(), 1);
    EXPECT_EQ(DateiAlsText(v.Datei("FORMEL.DAT")), Kopf() +
                                                       "0A\0"
                                                       "1\0\0"s +
                                                       "0B\0"
                                                       "2\0\0"s);

    // A missing folder reads as no file (-2), which does not mark the file as refused, yet saving
    // still returns 0.
    TFormelSammlung fehlt((v.Pfad() + "/gibt/es/nicht/").c_str());
    EXPECT_EQ(fehlt.Oeffnen(), -2);
    EXPECT_FALSE(fehlt.DateiAbgelehnt());
    EXPECT_EQ(fehlt.Speichern(), 0);
}
