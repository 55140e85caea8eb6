// The header's version selectors and the codes that the old collection readers give for a
// file of another version, and the failures of a short header or count.
#include "upgrade/altformat.h"
#include "upgrade/records/en3.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The selector sets below refer to these versions by their index, 0 to 10.
const char* const Versionen[] = {"1.00", "2.00",    "3.00",    "4.00",    "5.00",   "6.00",
                                 "7.00", "EN_1.00", "EN_2.00", "EN_3.00", "EN_4.00"};

// A selector outside the map accepts every version. For example, selector 10 accepts indexes 3 to
// 5, that is 4.00, 5.00 and 6.00, and rejects the other eight.
TEST(Kopfselektoren, JederSelektorAkzeptiertGenauSeineVersionen) {
    // Sets of the selectors, by index into Versionen.
    const std::map<int, std::set<int>> saetze = {
        {1, {0}},
        {2, {1}},
        {3, {0, 1}},
        {4, {2}},
        {5, {3}},
        {7, {4}},
        {8, {3, 4}},
        {9, {5}},
        {10, {3, 4, 5}},
        {11, {4, 5}},
        {12, {6}},
        {13, {4, 5, 6}},
        {14, {7}},
        {15, {6, 7}},
        {16, {4, 5, 6, 7}},
        {17, {8}},
        {18, {7, 8}},
        {19, {6, 7, 8}},
        {20, {4, 5, 6, 7, 8}},
        {21, {9}},
        {22, {8, 9}},
        {23, {7, 8, 9}},
        {24, {6, 7, 8, 9}},
        {25, {4, 5, 6, 7, 8, 9}},
        {26, {10}},
        {27, {9, 10}},
        {28, {8, 9, 10}},
        {29, {7, 8, 9, 10}},
        {30, {6, 7, 8, 9, 10}},
        {31, {4, 5, 6, 7, 8, 9, 10}},
    };
    // Going up to 33 also checks 0, 6, 32 and 33, which are absent from the map and so are
    // expected to accept each version.
    for (int sel = 0; sel <= 33; ++sel) {
        for (int v = 0; v < 11; ++v) {
            auto it = saetze.find(sel);
            const bool erwartet = it == saetze.end() || it->second.count(v) > 0;
            EXPECT_EQ(VersionAkzeptiert(Versionen[v], sel), erwartet)
                << "Selektor " << sel << ", Version " << Versionen[v];
        }
    }
}

// Short versions are matched on their first four characters, so "1.00xyz" passes and "1.0" fails.
// EN versions are matched on seven, so "EN_1.00x" passes while "EN_1.0" and "EN_1.01" fail.
// Selector 26 takes EN_4.00 only, and 27 also takes EN_3.00.
TEST(Kopfselektoren, KurzeVersionenVierZeichenEnVersionenSiebenZeichen) {
    struct {
        const char* version;
        int selektor;
        bool akzeptiert;
    } faelle[] = {
        {"1.00xyz", 1, true},   {"1.0", 1, false},     {"7.00 b", 12, true},
        {"EN_1.00x", 14, true}, {"EN_1.0", 14, false}, {"EN_1.01", 14, false},
        {"EN_3.00", 26, false}, {"EN_3.00", 27, true}, {"EN_4.0", 26, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(VersionAkzeptiert(f.version, f.selektor), f.akzeptiert)
            << f.version << " mit " << f.selektor;
    }
}

// Lesen gives 1 for an accepted header and -1 for a header of the right type and maker whose
// version the selector rejects. It gives 0 for another file type, a maker field with bit 0x20 of
// byte 3 toggled, or a header cut to 511 bytes.
TEST(Kopfselektoren, KopfLesenUrteiltNachHerstellerTypUndSelektor) {
    TDateiKopf k;
    {
        TBinaerLeser l(altformat::Kopf("EN_3.00"));
        EXPECT_EQ(k.Lesen(l, 0, 21), 1);
    }
    {
        TBinaerLeser l(altformat::Kopf("EN_2.00"));
        EXPECT_EQ(k.Lesen(l, 0, 21), -1);
    }
    {
        TBinaerLeser l(altformat::Kopf("EN_2.00"));
        EXPECT_EQ(k.Lesen(l, 0, 0), 1) << "Selektor 0 nimmt jede Version";
    }
    {
        TBinaerLeser l(altformat::Kopf("EN_3.00", 7));
        EXPECT_EQ(k.Lesen(l, 0, 21), 0) << "anderer Dateityp";
    }
    {
        std::string d = altformat::Kopf("EN_3.00");
        d[3] ^= 0x20;
        TBinaerLeser l(d);
        EXPECT_EQ(k.Lesen(l, 0, 21), 0) << "anderer Hersteller";
    }
    {
        TBinaerLeser l(altformat::Kopf("EN_3.00").substr(0, 511));
        EXPECT_EQ(k.Lesen(l, 0, 21), 0) << "kurzer Kopf";
    }
}

// Each row gives the class number, the selector its reader reports, and the code that
// AlteVersionErkennen returns for each version. A version with no earlier code gives 1, and so do
// "8.00" and the empty string for class 10. Class 9 maps "EN_1.5" to 9, the same as "EN_1.00".
TEST(Lesecodes, TabelleJeSammlungsklasse) {
    // Class number, the versions its reader knows (in order), their codes.
    struct {
        int nummer;
        int selektor;
        std::vector<std::pair<const char*, int>> codes;
    } tabelle[] = {
        {2, 2, {{"1.00", 2}, {"2.00", 3}, {"3.00", 4}, {"4.00", 1}}},
        {3, 4, {{"1.00", 2}, {"2.00", 3}, {"3.00", 4}, {"4.00", 1}}},
        {4, 5, {{"1.00", 2}, {"3.00", 4}, {"4.00", 1}, {"5.00", 1}}},
        {5, 7, {{"1.00", 2}, {"5.00", 6}, {"6.00", 1}}},
        {6, 9, {{"5.00", 6}, {"6.00", 7}, {"7.00", 1}}},
        {7, 12, {{"6.00", 7}, {"7.00", 1}, {"EN_1.00", 1}}},
        {8, 14, {{"7.00", 8}, {"EN_1.00", 1}, {"EN_2.00", 1}}},
        {9, 17, {{"7.00", 8}, {"EN_1.00", 9}, {"EN_1.5", 9}, {"EN_2.00", 1}}},
        {10,
         21,
         {{"1.00", 2},
          {"7.00", 8},
          {"EN_1.00", 9},
          {"EN_2.00", 10},
          {"EN_3.00", 1},
          {"EN_4.00", 1},
          {"8.00", 1},
          {"", 1}}},
    };
    // Classes 1 and 11 have no version list at all, which the two checks after the loop confirm.
    for (const auto& t : tabelle) {
        EXPECT_EQ(SammlungSelektor(t.nummer), t.selektor);
        for (const auto& [version, code] : t.codes) {
            EXPECT_EQ(AlteVersionErkennen(version, ErkannteVersionen(t.nummer)), code)
                << "Klasse " << t.nummer << ", " << version;
        }
    }
    EXPECT_TRUE(ErkannteVersionen(1).empty());
    EXPECT_TRUE(ErkannteVersionen(11).empty());
}

// Reads the bytes with the version 10 collection under a fixed project path and returns its code.
int Oeffnen(const std::string& daten) {
    TGesamtProjektVersion10 s("/tmp");
    TBinaerLeser l(daten);
    return s.Oeffnen(l, "/tmp/haus.pro");
}

// The EN_3.00 reader returns 0 for its own version. It returns the codes 2 to 10 for 1.00 through
// EN_2.00 in order, and 1 for EN_4.00 and for the unknown 8.00.
TEST(Lesecodes, En3LeserGibtDenCodeDerGefundenenVersion) {
    const std::pair<const char*, int> faelle[] = {
        {"1.00", 2}, {"2.00", 3},    {"3.00", 4},     {"4.00", 5},    {"5.00", 6}, {"6.00", 7},
        {"7.00", 8}, {"EN_1.00", 9}, {"EN_2.00", 10}, {"EN_4.00", 1}, {"8.00", 1}, {"EN_3.00", 0},
    };
    for (const auto& [version, code] : faelle) {
        EXPECT_EQ(Oeffnen(altformat::EN3Datei({altformat::EN3Haus(0)}, version)), code) << version;
    }
}

// The layout traced by the cuts is a 512-byte header, a 2-byte variant count at 512, a 3834-byte
// collection image from 514, and then each variant's counts. Every cut inside any of these parts
// gives code 1.
TEST(Lesecodes, KurzerKopfOderKurzeAnzahlScheitert) {
    const std::string voll = altformat::EN3Datei({altformat::EN3Haus(0)});
    EXPECT_EQ(Oeffnen(voll), 0);
    EXPECT_EQ(Oeffnen(voll.substr(0, 100)), 1) << "kurzer Kopf";
    EXPECT_EQ(Oeffnen(voll.substr(0, 513)), 1) << "halbe Variantenanzahl";
    EXPECT_EQ(Oeffnen(voll.substr(0, 514 + 3000)), 1) << "kurzes Sammlungsabbild";
    EXPECT_EQ(Oeffnen(voll.substr(0, 514 + 3834 + 5)), 1) << "kurze Anzahlen der Variante";
    EXPECT_EQ(Oeffnen(voll.substr(0, voll.size() - 1)), 1) << "letzter Datensatz kurz";
}

// 512 + 2 + 3834 = 4348 is where the first variant's eight 16-bit list counts begin. Overwriting
// any one of them with -1 or 32767 makes the read fail, as does a variant count of -1 at offset
// 512.
TEST(Lesecodes, UnsinnigeAnzahlenScheitern) {
    const std::size_t variante = 512 + 2 + 3834;
    for (int liste = 0; liste < 8; ++liste) {
        for (std::int16_t wert : {std::int16_t(-1), std::int16_t(32767)}) {
            std::string d = altformat::EN3Datei({altformat::EN3Haus(0)});
            std::memcpy(&d[variante + 2 * liste], &wert, 2);
            EXPECT_EQ(Oeffnen(d), 1) << "Liste " << liste << ", Anzahl " << wert;
        }
    }
    std::string d = altformat::EN3Datei({altformat::EN3Haus(0)});
    const std::int16_t minus = -1;
    std::memcpy(&d[512], &minus, 2);
    EXPECT_EQ(Oeffnen(d), 1) << "negative Variantenanzahl";
}

// Zero variants is a valid file: the read returns 0 and leaves no project and no current project.
TEST(Lesecodes, SammlungOhneVarianteLiestLeer) {
    TGesamtProjektVersion10 s("/tmp");
    TBinaerLeser l(altformat::EN3Datei({}));
    ASSERT_EQ(s.Oeffnen(l, "/tmp/haus.pro"), 0);
    EXPECT_EQ(s.Projekte->GetItemsInContainer(), 0);
    EXPECT_EQ(s.AktuellesProjekt, nullptr);
}

} // namespace
