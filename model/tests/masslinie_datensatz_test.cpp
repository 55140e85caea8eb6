// Dimension lines: defaults, record form with both line lists, deep copies, order.
#include "model/dimlinie.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Fills every stored field and adds two variable lines and one formula line, so the record form
// holds three 131-byte text lines behind the 4-byte header and 56-byte record.
TDimVolumen BeispielLinie() {
    TDimVolumen d;
    // The literal is split so the hex escape ends after fc; written in one piece, the following d
    // would be read as part of the escape.
    std::strcpy(d.Name, "Wohnzimmer S\xfc"
                        "d");
    d.Positionsnummer = 12;
    d.Nummer = 2;
    d.Wert = 3.75;
    d.MitFormel = 1;
    d.Grad = 1;
    d.Variablen.Add(Zeile(0, "b = 2.5"));
    d.Variablen.Add(Zeile(1, "h = 1.5"));
    d.Formel.Add(Zeile(0, "b * h"));
    return d;
}

} // namespace

TEST(MasslinieDatensatz, NeueLinieIstUnbenanntOhneNummer) {
    TDimVolumen d;
    EXPECT_STREQ(d.Name, "unbenannt");
    EXPECT_EQ(d.Nummer, -1);
    EXPECT_EQ(d.Positionsnummer, 0);
    EXPECT_EQ(d.Wert, 0.0);
    EXPECT_EQ(d.MitFormel, 0);
    EXPECT_EQ(d.Grad, 0);
    EXPECT_TRUE(d.Variablen.IsEmpty());
    EXPECT_TRUE(d.Formel.IsEmpty());
    const std::string daten = Gespeichert(d);
    // An empty line stores just the 4-byte header and the 56-byte record; the check below skips
    // the header and the 9 bytes of unbenannt.
    ASSERT_EQ(daten.size(), 60u);
    // Bytes after the name's terminator are zero.
    EXPECT_EQ(daten.substr(4 + 9), std::string(1, '\0') + std::string(20, '\0') +
                                       std::string(4, '\0') + "\xff\xff" + std::string(20, '\0'));
}

TEST(MasslinieDatensatz, SatzformMitVariablenUndFormelKommtByteGleichZurueck) {
    std::string daten = Gespeichert(BeispielLinie());
    ASSERT_EQ(daten.size(), 4u + 56u + 3u * 131u);
    std::int16_t anzahl[2];
    // The header holds two 16-bit counts: variable lines first, formula lines second.
    std::memcpy(anzahl, daten.data(), 4);
    EXPECT_EQ(anzahl[0], 2);
    EXPECT_EQ(anzahl[1], 1);
    // The formula line is the third text line, and its text starts 2 bytes into it: 60 + 2 * 131 +
    // 2.
    EXPECT_EQ(daten.substr(60 + 2 * 131 + 2, 6), std::string("b * h\0", 6));

    // Stale list slots from another program must not matter.
    std::memset(&daten[4 + 48], 0x77, 8);
    TDimVolumen d;
    // Oeffnen must replace this stale line, not append to it, since the counts read back as 2 and
    // 1.
    d.Formel.Add(Zeile(5, "alt"));
    TBinaerLeser l(daten);
    ASSERT_EQ(d.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    ASSERT_EQ(d.Variablen.GetItemsInContainer(), 2);
    ASSERT_EQ(d.Formel.GetItemsInContainer(), 1);
    EXPECT_STREQ(d.Variablen[1]->Text, "h = 1.5");
    EXPECT_EQ(Gespeichert(d), Gespeichert(BeispielLinie()));
}

TEST(MasslinieDatensatz, KopieBesitztEigeneZeilen) {
    auto* quelle = new TDimVolumen(BeispielLinie());
    TDimVolumen kopie(*quelle);
    TDimVolumen ziel;
    ziel.Formel.Add(Zeile(3, "weg"));
    // Assigning over a target that already holds a formula line must replace it; deleting quelle
    // afterwards shows both copies keep their own lines.
    ziel = *quelle;
    const std::string erwartet = Gespeichert(*quelle);
    delete quelle;
    EXPECT_EQ(Gespeichert(kopie), erwartet);
    EXPECT_EQ(Gespeichert(ziel), erwartet);
    kopie.Formel[0]->Text[0] = 'X';
    EXPECT_STREQ(ziel.Formel[0]->Text, "b * h");
}

TEST(MasslinieDatensatz, GleichUndKleinerNurNachNummer) {
    TDimVolumen a = BeispielLinie();
    TDimVolumen b;
    b.Nummer = 2;
    // Equality and order look only at Nummer: b has none of a's other fields and still equals it.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    b.Nummer = -1;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b < a);

    // The list sorts on Add, so -1 lands first and 3 last whatever the insertion order.
    TISListImp<TDimVolumen> liste;
    for (int n : {3, -1, 0, 2}) {
        auto* d = new TDimVolumen;
        d->Nummer = std::int16_t(n);
        liste.Add(d);
    }
    EXPECT_EQ(liste[0]->Nummer, -1);
    EXPECT_EQ(liste[3]->Nummer, 3);
}
