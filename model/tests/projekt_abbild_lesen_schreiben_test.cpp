// The variant's image written and read back: byte for byte, with the pointer slots written as
// zero, every text ended in a zero byte, the method index kept inside its arrays, and a short
// image refused without touching the variant.
#include "model/projekt.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The image is this many bytes; the new-variant test in this document asserts the same size for
// TProjektDaten.
constexpr std::size_t Groesse = 9048;
// The writer puts zero into the half-open range from SlotsAnfang to SlotsEnde, 60 bytes, whatever
// the variant held there.
constexpr std::size_t SlotsAnfang = 4351;
constexpr std::size_t SlotsEnde = 4411;

struct TFeld {
    std::size_t offset;
    std::size_t groesse;
};

// Every text field of the image, from the field table.
std::vector<TFeld> Textfelder() {
    // There are 36 fields in all: these ten, the 17 of 120 bytes that end at 1981 + 120 * 17 =
    // 4021, and three groups of three 50-byte fields.
    std::vector<TFeld> f = {{0, 30},     {163, 50},  {324, 60},  {386, 50},  {437, 50},
                            {602, 1000}, {1641, 50}, {4133, 50}, {4183, 50}, {4299, 50}};
    for (std::size_t k = 0; k < 17; ++k) {
        f.push_back({1981 + 120 * k, 120});
    }
    for (std::size_t basis : {8527u, 8679u, 8831u}) {
        for (std::size_t j = 0; j < 3; ++j) {
            f.push_back({basis + 50 * j, 50});
        }
    }
    return f;
}

std::string Muster() {
    std::string d(Groesse, '\0');
    for (std::size_t i = 0; i < Groesse; ++i) {
        // Values run from 1 to 251. For example, byte 0 is 8 and byte 8 is (248 + 7) % 251 + 1 =
        // 5, so the pattern has no zero byte anywhere.
        d[i] = char((i * 31 + 7) % 251 + 1); // never zero
    }
    return d;
}

void BildSetzen(TProjekt& p, const std::string& d) {
    // This overwrites the TProjektDaten base of p with Groesse bytes, so that base must be at
    // least Groesse bytes long.
    std::memcpy(static_cast<void*>(static_cast<TProjektDaten*>(&p)), d.data(), Groesse);
}

std::string Bild(const TProjekt& p) {
    return std::string(reinterpret_cast<const char*>(&p.Abbild()), Groesse);
}

template <class T> void Setze(std::string& d, std::size_t offset, T wert) {
    std::memcpy(d.data() + offset, &wert, sizeof wert);
}

std::string Geschrieben(const TProjekt& p) {
    TBinaerSchreiber s;
    p.AbbildSchreiben(s);
    return s.Daten();
}

} // namespace

TEST(VariantenAbbild, WrittenWithZeroSlotsAndReadBackByteForByte) {
    std::string muster = Muster();
    for (const TFeld& f : Textfelder()) {
        // A zero last byte in every text field is what the reader forces anyway, so the read-back
        // can match d exactly.
        muster[f.offset + f.groesse - 1] = 0;
    }
    // 4415 holds Jahresspalte, as the new-variant image notes. Together with 1 at 4411 it forms a
    // pair that the method-index cases keep unchanged, so reading alters neither.
    Setze<int32_t>(muster, 4411, 1);
    Setze<int32_t>(muster, 4415, 13);

    TProjekt quelle;
    BildSetzen(quelle, muster);
    const std::string d = Geschrieben(quelle);
    ASSERT_EQ(d.size(), Groesse);
    for (std::size_t i = 0; i < Groesse; ++i) {
        const bool slot = i >= SlotsAnfang && i < SlotsEnde;
        EXPECT_EQ(d[i], slot ? 0 : muster[i]) << "byte " << i;
    }

    TProjekt ziel;
    TISListImp<TRFenster>* fenster = ziel.Fenster;
    // A window type added before reading shows whether reading replaces or empties the reader's
    // own lists.
    ziel.Fenster->Add(new TRFenster);
    TBinaerLeser leser(d);
    ASSERT_TRUE(ziel.AbbildLesen(leser));
    EXPECT_TRUE(leser.AmEnde());
    EXPECT_EQ(Bild(ziel), d);
    // The lists are the reader's own and stay as they were.
    EXPECT_EQ(ziel.Fenster, fenster);
    EXPECT_EQ(ziel.Fenster->GetItemsInContainer(), 1);
    EXPECT_EQ(Geschrieben(ziel), d);
}

TEST(VariantenAbbild, EveryTextReadEndsInAZeroByteAndNothingElseChanges) {
    std::string d = Muster(); // no text has a terminator
    Setze<int32_t>(d, 4411, 0);
    // 0/12 is also a pair the reader keeps, so these bytes compare equal below.
    Setze<int32_t>(d, 4415, 12);
    TProjekt p;
    TBinaerLeser leser(d);
    ASSERT_TRUE(p.AbbildLesen(leser));
    const std::string ist = Bild(p);

    std::vector<bool> ende(Groesse, false);
    for (const TFeld& f : Textfelder()) {
        EXPECT_EQ(ist[f.offset + f.groesse - 1], 0) << "field at " << f.offset;
        // A length of size minus one shows the reader set only the last byte to zero, since the
        // pattern has no zero earlier in the field.
        EXPECT_EQ(strnlen(ist.data() + f.offset, f.groesse), f.groesse - 1)
            << "field at " << f.offset;
        ende[f.offset + f.groesse - 1] = true;
    }
    for (std::size_t i = 0; i < Groesse; ++i) {
        if (ende[i] || (i >= SlotsAnfang && i < SlotsEnde)) {
            continue;
        }
        EXPECT_EQ(ist[i], d[i]) << "byte " << i;
    }
}

TEST(VariantenAbbild, MethodIndexFromAFileStaysInsideTheResultArrays) {
    struct TFall {
        int32_t index, spalte;         // as stored
        int32_t sollIndex, sollSpalte; // after reading
    };
    // Index 0 goes with column 12 and index 1 with column 13. A mismatched column follows the
    // index, so 1/12 becomes 1/13. Any index other than 0 or 1, such as 7, -1 or 0x01000000,
    // becomes 0/12.
    const TFall faelle[] = {
        {0, 12, 0, 12}, {1, 13, 1, 13},  {1, 12, 1, 13},          {0, 13, 0, 12},
        {7, 13, 0, 12}, {-1, 99, 0, 12}, {0x01000000, 12, 0, 12}, {0, -5, 0, 12},
    };
    for (const TFall& f : faelle) {
        TProjekt quelle;
        quelle.Verfahrensindex = f.index;
        quelle.Jahresspalte = f.spalte;
        TBinaerLeser leser(Geschrieben(quelle));
        TProjekt p;
        ASSERT_TRUE(p.AbbildLesen(leser));
        EXPECT_EQ(p.Verfahrensindex, f.sollIndex) << f.index << "/" << f.spalte;
        EXPECT_EQ(p.Jahresspalte, f.sollSpalte) << f.index << "/" << f.spalte;
    }
}

TEST(VariantenAbbild, ShortImageIsRefusedAndTheVariantStaysAsItWas) {
    TProjekt quelle;
    quelle.V_e = 500;
    const std::string d = Geschrieben(quelle);
    for (std::size_t laenge : {std::size_t(0), std::size_t(1), Groesse / 2, Groesse - 1}) {
        TProjekt p;
        // A non-default number makes any partial overwrite of p visible in the image comparison.
        p.Variantennummer = 4;
        const std::string vorher = Bild(p);
        TBinaerLeser leser(d.substr(0, laenge));
        EXPECT_FALSE(p.AbbildLesen(leser)) << laenge;
        EXPECT_TRUE(leser.Fehler());
        // Position 0 shows that a short image is refused before anything is consumed.
        EXPECT_EQ(leser.Position(), 0u);
        EXPECT_EQ(Bild(p), vorher) << laenge;
    }
}
