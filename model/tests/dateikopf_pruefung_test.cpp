/*
 * Tests how `TDateiKopf::Lesen` judges a 512-byte header against headers built byte by byte here.
 * Lesen returns 1 for an accepted header, -1 for a matching header whose version the selector's
 * set does not contain, and 0 for a short header or one whose manufacturer, product or file type
 * differs. The tests cover the version sets of every selector, comparison over fixed field
 * lengths, termination of texts without a zero, and that `Schreiben` produces the same bytes as
 * the builder.
 */
#include "model/dateikopf.h"
#include "platform/kern/binio.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A header built byte by byte, independent of the record's own layout.
std::string Kopfbytes(const std::string& hersteller, const std::string& produkt,
                      const std::string& version, uint16_t typ) {
    // Texts are cut to their fields: manufacturer 49 bytes plus zero at 0, product 29 plus zero at
    // 50, and version 10 at 80 with no room for a zero. The type goes to 90 and 91 low byte first.
    std::string b(512, '\0');
    b.replace(0, std::min<size_t>(hersteller.size(), 49), hersteller.substr(0, 49));
    b.replace(50, std::min<size_t>(produkt.size(), 29), produkt.substr(0, 29));
    b.replace(80, std::min<size_t>(version.size(), 10), version.substr(0, 10));
    b[90] = char(typ & 0xFF);
    b[91] = char(typ >> 8);
    return b;
}

const std::string Hersteller = "VED Azidurav UzuV Saernholt";
const std::string Produkt = "Varevazezoza 95";

// A fresh reader and record for each check.
int Pruefen(const std::string& daten, int typ, int selektor) {
    TBinaerLeser leser(daten);
    TDateiKopf kopf;
    return kopf.Lesen(leser, typ, selektor);
}

TEST(Dateikopf, JederSelektorGegenJedeVersion) {
    const std::vector<std::string> versionen = {"1.00",    "2.00",    "3.00",   "4.00",
                                                "5.00",    "6.00",    "7.00",   "EN_1.00",
                                                "EN_2.00", "EN_3.00", "EN_4.00"};
    // Accepted versions by selector, as indexes into the list above.
    const std::map<int, std::vector<int>> saetze = {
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
    // Selectors with no set (negative, 0, 6, 32, 100) accept every version, so `erwartet` stays 1.
    // For selector 8, "5.00" (index 4) gives 1 and "6.00" gives -1.
    const int alleSelektoren[] = {-5, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 100};
    for (int selektor : alleSelektoren) {
        for (size_t v = 0; v < versionen.size(); ++v) {
            int erwartet = 1;
            auto it = saetze.find(selektor);
            if (it != saetze.end()) {
                erwartet = -1;
                for (int i : it->second)
                    if (size_t(i) == v)
                        erwartet = 1;
            }
            for (int typ : {0, 3, 20}) {
                const std::string bytes = Kopfbytes(Hersteller, Produkt, versionen[v], typ);
                EXPECT_EQ(Pruefen(bytes, typ, selektor), erwartet)
                    << "selector " << selektor << " version " << versionen[v];
                // another type is never ours, whatever the version
                EXPECT_EQ(Pruefen(bytes, typ + 1, selektor), 0)
                    << "selector " << selektor << " version " << versionen[v];
            }
        }
        // a text that is no version at all passes only the selectors without a set
        EXPECT_EQ(Pruefen(Kopfbytes(Hersteller, Produkt, "8.00", 0), 0, selektor),
                  saetze.count(selektor) ? -1 : 1);
    }
}

TEST(Dateikopf, VergleichUeberDieFesteLaenge) {
    struct Fall {
        std::string hersteller, produkt, version;
        uint16_t dateityp;
        int typ, selektor, erwartet;
    };
    // Texts longer than the expected ones pass as long as they begin with them, while a missing
    // last character or a different case gives 0. A wrong or empty version gives -1 unless the
    // selector has no set. The type field is compared as signed 16 bits: 0xFFFF matches -1 but not
    // 65535, and 0x8000 matches -32768.
    const Fall faelle[] = {
        {Hersteller + " GmbH", Produkt, "EN_4.00", 0, 0, 26, 1},
        {Hersteller, Produkt + " Plus", "EN_4.00", 0, 0, 26, 1},
        {"VED Azidurav UzuV Saernhol", Produkt, "EN_4.00", 0, 0, 26, 0},
        {"ved Azidurav UzuV Saernholt", Produkt, "EN_4.00", 0, 0, 26, 0},
        {Hersteller, "Varevazezoza 9", "EN_4.00", 0, 0, 26, 0},
        {Hersteller, Produkt, "EN_4.00xyz", 0, 0, 26, 1},
        {Hersteller, Produkt, "7.00abcdef", 8, 8, 12, 1},
        {Hersteller, Produkt, "EN_4.0", 0, 0, 26, -1},
        {Hersteller, Produkt, "", 13, 13, 31, -1},
        {Hersteller, Produkt, "", 13, 13, 0, 1},
        {Hersteller, Produkt, "EN_4.00", 0xFFFF, -1, 26, 1},
        {Hersteller, Produkt, "EN_4.00", 0xFFFF, 65535, 26, 0},
        {Hersteller, Produkt, "EN_4.00", 0x8000, -32768, 26, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hersteller + "|" + f.produkt + "|" + f.version);
        EXPECT_EQ(
            Pruefen(Kopfbytes(f.hersteller, f.produkt, f.version, f.dateityp), f.typ, f.selektor),
            f.erwartet);
    }
}

TEST(Dateikopf, KurzeDateiIstKeineDatendatei) {
    const std::string voll = Kopfbytes(Hersteller, Produkt, "EN_4.00", 0);
    // Every length below 512, including 92 just past the type field, gives 0 and leaves the reader
    // at the end of what there was.
    for (size_t laenge : {size_t(0), size_t(1), size_t(92), size_t(511)}) {
        TBinaerLeser leser(voll.substr(0, laenge));
        TDateiKopf kopf;
        EXPECT_EQ(kopf.Lesen(leser, 0, 26), 0) << laenge;
        EXPECT_TRUE(leser.AmEnde()) << laenge;
    }
    // a whole header leaves the reader at the body
    TBinaerLeser leser(voll + "Rumpf");
    TDateiKopf kopf;
    EXPECT_EQ(kopf.Lesen(leser, 0, 26), 1);
    EXPECT_EQ(leser.Position(), 512u);
}

TEST(Dateikopf, TexteOhneEndeWerdenAbgeschlossen) {
    std::string b = Kopfbytes(Hersteller, Produkt, "EN_4.00", 0);
    // Bytes 27 to 49 are filled so the manufacturer field has no zero, and the version field is
    // filled to all 10 bytes. The header is still accepted, with 49 and 9 characters kept.
    for (size_t i = 27; i < 50; ++i)
        b[i] = 'x';
    for (size_t i = 80; i < 90; ++i)
        b[i] = "EN_4.00!!!"[i - 80];
    TBinaerLeser leser(b);
    TDateiKopf kopf;
    EXPECT_EQ(kopf.Lesen(leser, 0, 26), 1);
    EXPECT_EQ(std::strlen(kopf.Hersteller), 49u);
    EXPECT_STREQ(kopf.Version, "EN_4.00!!");
}

TEST(Dateikopf, GeschriebenerKopfGleichtDenHandgebautenBytes) {
    // A default header writes the standard manufacturer, product and "EN_4.00" with type 0;
    // setting `Dateityp` to 20 changes only bytes 90 and 91, and `Schreiben` returns 1.
    TDateiKopf kopf;
    kopf.Dateityp = 20;
    TBinaerSchreiber schreiber;
    EXPECT_EQ(kopf.Schreiben(schreiber), 1);
    EXPECT_EQ(schreiber.Daten(), Kopfbytes(Hersteller, Produkt, "EN_4.00", 20));

    TDateiKopf frisch;
    TBinaerSchreiber zweiter;
    frisch.Schreiben(zweiter);
    EXPECT_EQ(zweiter.Daten(), Kopfbytes(Hersteller, Produkt, "EN_4.00", 0));
}

} // namespace
