// A new variant: every byte of its image is the documented initial value or zero, and it owns
// empty lists and a reference climate.
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The expected image, written from the field table rather than from the record's code.
class TErwartetesBild {
public:
    // The buffer starts as 9048 zero bytes, so every offset not set below is expected to be zero.
    TErwartetesBild() : d_(9048, '\0') {}
    template <class T> void Setze(std::size_t offset, T wert) {
        std::memcpy(d_.data() + offset, &wert, sizeof wert);
    }
    void Text(std::size_t offset, const char* text) {
        // Only the characters are copied; the zero fill of d_ supplies the terminator.
        std::memcpy(d_.data() + offset, text, std::strlen(text));
    }
    void Bytes(std::size_t offset, const void* quelle, std::size_t n) {
        std::memcpy(d_.data() + offset, quelle, n);
    }
    const std::string& Daten() const { return d_; }

private:
    std::string d_;
};

std::string Bild(const TProjekt& p) {
    // This takes sizeof(TProjektDaten) bytes, so a record of another size shows up as the failed
    // size assertion in the first test.
    return std::string(reinterpret_cast<const char*>(&p.Abbild()), sizeof(TProjektDaten));
}

// A change to a default value or an offset in the record must be made here too, or the byte
// comparison fails at that offset.
TErwartetesBild NeueVariante() {
    TErwartetesBild e;
    e.Text(0, "Standardprojekt");
    e.Setze<uint8_t>(120, 1); // NachweisErfuellt
    e.Setze<uint8_t>(121, 1); // AnforderungenErfuellt
    e.Setze<uint8_t>(136, 1); // SommerschutzErfuellt
    e.Setze<uint8_t>(137, 1);
    e.Setze<int32_t>(152, 2); // MinFugenklasse
    e.Setze<uint8_t>(217, 1); // NormaleInnentemperatur
    e.Setze<int16_t>(224, 1); // Gebaeudeschwere
    e.Setze<double>(227, 50.0);
    e.Setze<double>(236, 18.0);
    e.Setze<uint8_t>(252, 1); // ErweiterungMin30
    e.Setze<uint8_t>(289, 1); // WaermebrueckenP6Erfuellt
    e.Setze<uint8_t>(302, 1);
    e.Setze<uint8_t>(303, 1);
    e.Setze<int16_t>(322, 1);
    e.Text(324, "Erdgas");
    e.Text(386, "zentral");
    e.Text(437, "keine");
    e.Setze<uint8_t>(495, 1); // Q_P_Ausweisen
    e.Setze<uint8_t>(496, 1);
    e.Setze<int16_t>(497, 1);
    e.Setze<int16_t>(499, 1);
    e.Setze<uint8_t>(507, 1);
    e.Setze<uint8_t>(508, 1);
    e.Setze<uint8_t>(509, 1);
    e.Setze<uint8_t>(515, 1); // AnlageVorhanden[4]
    e.Setze<uint8_t>(520, 1); // AnlageErfuellt[4]
    e.Setze<uint8_t>(527, 1); // Rohrleitungen[5]
    e.Setze<double>(1694, 100.0);
    e.Setze<double>(1702, -1.0);
    for (std::size_t i = 1718; i < 1724; ++i) {
        e.Setze<uint8_t>(i, 1);
    }
    e.Setze<uint8_t>(1778, 1);
    e.Setze<uint8_t>(1779, 1);
    e.Setze<uint8_t>(1781, 1);
    e.Setze<int16_t>(1786, 3);
    e.Setze<int16_t>(1788, 3);
    e.Setze<int16_t>(1794, 1);
    e.Setze<int16_t>(1796, 1);
    e.Setze<int16_t>(1798, 2);
    e.Setze<int16_t>(1808, 3);
    e.Setze<double>(1814, 1.1);
    e.Setze<int16_t>(1824, 5);
    e.Setze<double>(1826, 3.0);
    e.Setze<int16_t>(1834, 5);
    e.Setze<uint8_t>(1882, 1);
    e.Setze<double>(1892, 1.1);
    e.Setze<double>(1936, 100.0); // L_KanalAnteil[2]
    e.Setze<int16_t>(1956, 5);
    e.Setze<double>(1958, 3.0);
    e.Setze<int16_t>(1967, 1);
    e.Setze<int16_t>(1969, 5);
    e.Setze<int16_t>(1971, 5);
    e.Setze<double>(1973, 3.0);
    for (std::size_t k = 0; k < 17; ++k) {
        // Each of the 17 fields of 120 bytes starting at 1981 begins with "-". The last one ends
        // at 4021, where the climate block begins.
        e.Text(1981 + 120 * k, "-");
    }
    const TKlima klima;
    // The climate and temperature blocks are expected to be the raw bytes of default-constructed
    // objects, so the variant's embedded copies must equal them byte for byte.
    e.Bytes(4021, &klima, sizeof klima);
    const TTemperatur temperatur;
    e.Bytes(4233, &temperatur, sizeof temperatur);
    e.Setze<double>(4289, 20.0);
    e.Setze<int16_t>(4349, 1);
    e.Setze<int32_t>(4415, 12);  // Jahresspalte
    e.Setze<double>(7568, -1.0); // A_N
    e.Setze<double>(7584, 0.7);  // n
    e.Setze<double>(7592, 19.0); // theta_i
    return e;
}

} // namespace

TEST(NeueVariante, ImageHoldsTheInitialValuesAndZerosEverywhereElse) {
    TProjekt p;
    const std::string ist = Bild(p);
    const std::string soll = NeueVariante().Daten();
    ASSERT_EQ(ist.size(), 9048u);
    // Comparing byte by byte, rather than as one string, names each offset that differs.
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(ist[i], soll[i]) << "byte " << i;
    }
    // The embedded climate is the standard one with its named condition.
    EXPECT_STREQ(p.Klima.KlimaKommentar, "Randbedingungen nach DIN 4108-3");
    EXPECT_EQ(p.Temperaturen.Theta_e_Winter, -10.0);
}

TEST(NeueVariante, OwnsEmptyListsAndAReferenceClimate) {
    TProjekt p;
    ASSERT_NE(p.MeteorologischeDaten, nullptr);
    EXPECT_GE(p.MeteorologischeDaten->MonatMinimum, 1);
    EXPECT_TRUE(p.Bauteile->IsEmpty());
    EXPECT_TRUE(p.PBauteile->IsEmpty());
    EXPECT_TRUE(p.Fenster->IsEmpty());
    EXPECT_TRUE(p.PFenster->IsEmpty());
    EXPECT_TRUE(p.TypNummern->IsEmpty());
    EXPECT_TRUE(p.Zusatztexte->IsEmpty());
    EXPECT_TRUE(p.Kommentar->IsEmpty());
    EXPECT_TRUE(p.Fassaden->IsEmpty());
    EXPECT_TRUE(p.SWFenster->IsEmpty());
    EXPECT_TRUE(p.SWFensterA1->IsEmpty());
    EXPECT_TRUE(p.SWRaeume->IsEmpty());
    EXPECT_TRUE(p.SWRaeumeA1->IsEmpty());
    EXPECT_TRUE(p.Volumen->IsEmpty());
    EXPECT_TRUE(p.Massensummen->IsEmpty());
}

TEST(NeueVariante, TextsFromTheStringTableAreCutToTheirFields) {
    // At 70 characters, each text is longer than any of the four fields it fills.
    const std::string lang(70, 'x');
    const TStringEintrag lange[] = {
        {7618, lang.c_str()}, {7619, lang.c_str()}, {7620, lang.c_str()}, {7621, lang.c_str()}};
    // The table is registered before p is constructed, because the constructor takes these texts
    // from it.
    StringTabelleRegistrieren(nullptr, lange, 4);
    TProjekt p;
    StandardTexteRegistrieren();

    // Each text comes out one shorter than its field, leaving room for the zero byte: the 30-byte
    // Name holds 29 characters, and the others hold 59 and 49.
    EXPECT_EQ(std::string(p.Name), std::string(29, 'x'));
    EXPECT_EQ(std::string(p.AusweisEnergietraeger), std::string(59, 'x'));
    EXPECT_EQ(std::string(p.AusweisWarmwasser), std::string(49, 'x'));
    EXPECT_EQ(std::string(p.AusweisErneuerbarText), std::string(49, 'x'));
    // Nothing ran over into the neighbouring fields.
    EXPECT_EQ(p.Variantennummer, 0);
    EXPECT_EQ(p.AusweisWarmwasserWahl, 0);
    EXPECT_EQ(p.AusweisErneuerbar, 0);
    EXPECT_EQ(p.AusweisErneuerbarAnteil, 0.0);
}
