// The variant block: its size and layout, a full variant written and read back byte for byte
// with its references restored, and damaged blocks that leave the variant as it was.
#include "model/tests/datensatz_hilfen.h"
#include "model/tests/variante_beispiel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

std::string Block(const TProjekt& v) {
    TBinaerSchreiber s;
    EXPECT_TRUE(v.Speichern(s));
    return s.Daten();
}

constexpr std::size_t Bild = 24; // the image follows the twelve counts

TEST(VarianteBlock, LeereVarianteSindZwoelfNullenUndDasBild) {
    TProjekt v;
    v.Variantennummer = 4;
    const std::string b = Block(v);
    ASSERT_EQ(b.size(), 9072u);
    EXPECT_EQ(b.substr(0, 24), std::string(24, '\0'));
    EXPECT_EQ(WertBei<int16_t>(b, Bild + 30), 4);
    // The slots of the owned objects are empty in the file.
    EXPECT_EQ(b.substr(Bild + 4351, 60), std::string(60, '\0'));
    EXPECT_EQ(v.Speicherbedarf(), 9564);
}

TEST(VarianteBlock, VolleVarianteKommtByteFuerByteZurueck) {
    const auto quelle = beispiel::VolleVariante(1);
    const std::string b = Block(*quelle);
    // Counts in the order of the block.
    const int16_t erwartet[12] = {2, 3, 2, 2, 1, 2, 2, 1, 1, 1, 1, 2};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(WertBei<int16_t>(b, 2 * i), erwartet[i]) << i;
    }

    TProjekt v;
    TBinaerLeser l(b);
    ASSERT_EQ(v.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    EXPECT_TRUE(Block(v) == b);
    EXPECT_EQ(v.Variantennummer, 1);
    EXPECT_DOUBLE_EQ(v.V_e, 641.5);

    // The placed elements point at the variant's own types of their numbers.
    ASSERT_EQ(v.PBauteile->GetItemsInContainer(), 3);
    for (const TPBauteil* p : *v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
        EXPECT_GE(v.Bauteile->IndexOf(p->Typ), 0);
    }
    ASSERT_EQ(v.PFenster->GetItemsInContainer(), 2);
    for (const TPFenster* p : *v.PFenster) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
        EXPECT_GE(v.Fenster->IndexOf(p->Typ), 0);
    }
    // The registry is rebuilt from the types: (kind, number) of each.
    std::vector<std::pair<int, int>> typen;
    for (const TTypNummer& t : *v.TypNummern) {
        typen.emplace_back(t.Typ, t.Nummer);
    }
    EXPECT_EQ(typen, (std::vector<std::pair<int, int>>{{0, 1}, {5, 2}, {10, 0}, {10, 1}}));
    EXPECT_STREQ((*v.Kommentar)[0]->Text, "erste Zeile");
    EXPECT_EQ(v.Volumen->GetItemsInContainer(), 2);
    EXPECT_TRUE(v.Massensummen->IsEmpty());
}

TEST(VarianteBlock, VolleNamenDerFensterWerdenAbgeschlossen) {
    const auto quelle = beispiel::VolleVariante(0);
    TPFenster* w = (*quelle->PFenster)[0];
    std::memset(w->Name, 'F', sizeof w->Name);
    TBinaerSchreiber s;
    quelle->Speichern(s);
    TProjekt v;
    TBinaerLeser l(s.Daten());
    ASSERT_EQ(v.Oeffnen(l), 0);
    EXPECT_EQ(std::string((*v.PFenster)[0]->Name), std::string(29, 'F'));
}

// A damaged block: the variant keeps what it held, and nothing of the block is left in it.
TEST(VarianteBlock, BeschaedigteBloeckeLassenDieVarianteWieSieWar) {
    const std::string gut = Block(*beispiel::VolleVariante(0));
    // Start of the first placed component: behind the counts, the image and the two types.
    std::size_t typen = Bild + sizeof(TProjektDaten);
    {
        TBinaerLeser l(gut);
        l.Ueberspringen(typen);
        for (int i = 0; i < 2; ++i) {
            TRBauteil t;
            ASSERT_EQ(t.Oeffnen(l), 0);
        }
        typen = l.Position();
    }
    const std::size_t typNummerPBauteil = typen + 4 + 47; // its two counts, then the image

    struct Fall {
        const char* name;
        std::function<void(std::string&)> schaden;
    };
    const Fall faelle[] = {
        {"negative Anzahl", [](std::string& d) { WertSetzen<int16_t>(d, 2 * 6, -1); }},
        {"eine Masslinie zu viel", [](std::string& d) { WertSetzen<int16_t>(d, 2 * 11, 3); }},
        {"ohne letzte Masslinie", [](std::string& d) { d.resize(d.size() - 1); }},
        {"nur die Anzahlen", [](std::string& d) { d.resize(24); }},
        {"halbe Anzahlen", [](std::string& d) { d.resize(7); }},
        {"Bauteil ohne Typ",
         [typNummerPBauteil](std::string& d) { WertSetzen<int16_t>(d, typNummerPBauteil, 9); }},
    };
    for (const Fall& f : faelle) {
        std::string daten = gut;
        f.schaden(daten);
        TProjekt v;
        v.Variantennummer = 8;
        v.Kommentar->Add(beispiel::Zeile(0, "bleibt"));
        TBinaerLeser l(daten);
        EXPECT_EQ(v.Oeffnen(l), -1) << f.name;
        EXPECT_EQ(v.Variantennummer, 8) << f.name;
        ASSERT_EQ(v.Kommentar->GetItemsInContainer(), 1) << f.name;
        EXPECT_STREQ((*v.Kommentar)[0]->Text, "bleibt") << f.name;
        EXPECT_TRUE(v.Bauteile->IsEmpty() && v.PBauteile->IsEmpty() && v.Fassaden->IsEmpty() &&
                    v.TypNummern->IsEmpty())
            << f.name;
    }

    TProjekt v;
    TBinaerLeser leer("");
    EXPECT_EQ(v.Oeffnen(leer), 1);
}

TEST(VarianteBlock, FensterOhneTypIstEinSchaden) {
    const auto quelle = beispiel::VolleVariante(0);
    // The window type 0 goes, its placed window 1 stays behind.
    quelle->Fenster->Destroy((*quelle->Fenster)[0]);
    (*quelle->PFenster)[0]->Typ = nullptr;
    TBinaerSchreiber s;
    quelle->Speichern(s);
    TProjekt v;
    TBinaerLeser l(s.Daten());
    EXPECT_EQ(v.Oeffnen(l), -1);
    EXPECT_TRUE(v.PFenster->IsEmpty());
}

TEST(VarianteBlock, SchreibenMeldetEinenZuLangenDatensatz) {
    auto v = beispiel::VolleVariante(0);
    TFassade* f = (*v->Fassaden)[0];
    for (int i = 0; i < 32768; ++i) {
        f->Elemente.Add(TTypNummer(0, int16_t(i)));
    }
    TBinaerSchreiber s;
    EXPECT_FALSE(v->Speichern(s));
}

} // namespace
