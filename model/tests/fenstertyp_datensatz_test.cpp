// Window type record: defaults, record form, deep copies, order and the usage list.
#include "model/fenster.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TRFenster BeispielTyp() {
    TRFenster f;
    f.Schluessel.Datenbank = 2;
    f.Schluessel.Gruppe = 1;
    f.Schluessel.Untergruppe = 3;
    f.Schluessel.Nummer = 4;
    f.Schluessel.LaufendeNummer = 17;
    std::strcpy(f.Name, "Holzfenster IV 68");
    std::strcpy(f.Bezeichnung, "Dreh-Kipp");
    f.TypNummer = 5;
    f.U_w = 1.1;
    f.Reserviert135 = 0x1234;
    f.Reserviert417[2] = -7;
    f.Massnahmen[2] = 1;
    // The literal is split because 'e' is a hex digit and would otherwise be read into the "\xdf"
    // escape.
    std::strcpy(f.Hersteller[4], "Musterstra\xdf"
                                 "e 1");
    f.Texte.Add(Zeile(1, "zweite"));
    f.Texte.Add(Zeile(0, "erste"));
    f.Verwendungen.Add(TTypNummer(10, 8));
    f.Verwendungen.Add(TTypNummer(10, 2));
    return f;
}

} // namespace

TEST(FenstertypDatensatz, NeuerTypHatDieVorgabenUndNullenInDenReserven) {
    TRFenster f;
    EXPECT_EQ(f.Schluessel.Datenbank, -1);
    EXPECT_EQ(f.Schluessel.Gruppe, -1);
    EXPECT_EQ(f.Schluessel.Untergruppe, -1);
    EXPECT_EQ(f.Schluessel.Nummer, -1);
    EXPECT_EQ(f.Schluessel.LaufendeNummer, -1);
    EXPECT_STREQ(f.Name, "");
    EXPECT_EQ(f.TypNummer, -1);
    EXPECT_EQ(f.g, 0.6);
    EXPECT_EQ(f.Fugenklasse, 3);
    EXPECT_EQ(f.Rahmenanteil, 30.0);
    EXPECT_EQ(f.Glasanteil, 0.7);
    EXPECT_EQ(f.U_wVerfahren, 0);
    EXPECT_EQ(f.Verglasungsart, 4);
    EXPECT_EQ(f.Rahmenart, 0);
    EXPECT_EQ(f.Verglasungsart2, 2);
    EXPECT_EQ(f.Psi, 0.06);
    EXPECT_EQ(f.TabelleEN10077_UgZweischeiben, 11);
    EXPECT_EQ(f.TabelleEN10077_UgDreischeiben, 6);
    EXPECT_EQ(f.U_w, 1.3);
    EXPECT_EQ(f.U_wMax, -1.0);
    EXPECT_EQ(f.U_gMax, -1.0);
    EXPECT_TRUE(f.Texte.IsEmpty());
    EXPECT_TRUE(f.Verwendungen.IsEmpty());

    // Everything not named above is zero, pointer slots included.
    const std::string bild = Gespeichert(f).substr(4);
    // After the 4 count bytes a type's image is 461 bytes long.
    ASSERT_EQ(bild.size(), 461u);
    std::string erwartet(461, '\0');
    // The first 12 bytes are the -1 key: four two-byte parts, then the four-byte running number at
    // offset 8.
    std::memset(erwartet.data(), 0xff, 12);
    auto setze = [&](std::size_t pos, auto wert) {
        std::memcpy(&erwartet[pos], &wert, sizeof wert);
    };
    // Offset 72 is TypNummer and offset 433 is U_w, as the next test's stored form shows; the
    // 4-byte words at 74 and 429 stay zero in the expected image.
    setze(72, std::int16_t(-1));
    setze(78, 0.6);
    setze(86, std::int32_t(3));
    setze(94, 30.0);
    setze(137, 0.7);
    setze(149, std::int16_t(4));
    setze(153, std::int16_t(2));
    setze(155, 0.06);
    setze(167, std::int16_t(11));
    setze(169, std::int16_t(6));
    setze(433, 1.3);
    setze(445, -1.0);
    setze(453, -1.0);
    EXPECT_EQ(bild, erwartet);
}

TEST(FenstertypDatensatz, SatzformStehtGenauImSpeicherbildUndKommtByteGleichZurueck) {
    const TRFenster f = BeispielTyp();
    const std::string daten = Gespeichert(f);

    // Counts, image, lines in order, usage entries in order.
    ASSERT_EQ(daten.size(), 2u + 2u + 461u + 2u * 131u + 2u * 4u);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 0), 2);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 2), 2);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 4 + 72), 5);
    EXPECT_EQ(WertBei<std::uint32_t>(daten, 4 + 74), 0u);
    EXPECT_EQ(WertBei<std::uint32_t>(daten, 4 + 429), 0u);
    EXPECT_EQ(WertBei<double>(daten, 4 + 433), 1.1);
    EXPECT_EQ(WertBei<std::int32_t>(daten, 4 + 8), 17);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 465), 0); // first line number
    EXPECT_EQ(WertBei<std::int16_t>(daten, 465 + 131), 1);
    // At 727 + 2 lies the second int16 of the first usage; it reads 2 because (10, 2) is written
    // before (10, 8).
    EXPECT_EQ(WertBei<std::int16_t>(daten, 727 + 2), 2); // usage (10, 2) first
    EXPECT_EQ(WertBei<std::int16_t>(daten, 727 + 6), 8);

    TBinaerLeser l(daten);
    TRFenster g;
    ASSERT_EQ(g.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    EXPECT_EQ(Gespeichert(g), daten);
    EXPECT_STREQ(g.Texte[1]->Text, "zweite");
    EXPECT_EQ(g.Reserviert417[2], -7);
}

TEST(FenstertypDatensatz, LesenErsetztListenZeigerplaetzeUndOffeneTexte) {
    std::string daten = Gespeichert(BeispielTyp());
    // Stale slot values, a name without terminator and usage entries out of order.
    std::memset(&daten[4 + 74], 0x5a, 4);
    std::memset(&daten[4 + 429], 0xa5, 4);
    std::memset(&daten[4 + 12], 'x', 30);
    std::memset(&daten[4 + 182 + 4 * 45], 'y', 45);
    std::int16_t rueckwaerts[4] = {10, 9, 3, 1};
    std::memcpy(&daten[727], rueckwaerts, sizeof rueckwaerts);

    TRFenster f;
    f.Texte.Add(Zeile(7, "alt"));
    TBinaerLeser l(daten);
    ASSERT_EQ(f.Oeffnen(l), 0);
    // The old line "alt" is replaced by the two stored lines, not added to them.
    EXPECT_EQ(f.Texte.GetItemsInContainer(), 2);
    EXPECT_EQ(std::strlen(f.Name), 29u);
    EXPECT_EQ(std::strlen(f.Hersteller[4]), 44u);
    ASSERT_EQ(f.Verwendungen.GetItemsInContainer(), 2);
    // The usages come back sorted, (3, 1) before (10, 9), whatever order the file holds.
    EXPECT_EQ(f.Verwendungen[0], TTypNummer(3, 1));
    EXPECT_EQ(f.Verwendungen[1], TTypNummer(10, 9));
    const std::string neu = Gespeichert(f);
    // Saving again writes both word slots as zero, not the values that were read.
    EXPECT_EQ(WertBei<std::uint32_t>(neu, 4 + 74), 0u);
    EXPECT_EQ(WertBei<std::uint32_t>(neu, 4 + 429), 0u);
}

TEST(FenstertypDatensatz, KopienSindTiefUndZuweisungLeertZuerst) {
    auto* quelle = new TRFenster(BeispielTyp());
    TRFenster kopie(*quelle);
    TRFenster ziel;
    ziel.Texte.Add(Zeile(9, "weg"));
    ziel.Verwendungen.Add(TTypNummer(10, 99));
    ziel = *quelle;
    // Self-assignment must leave the lists as they are; the source is deleted next, so the later
    // comparisons also prove that nothing is shared with it.
    ziel = ziel;
    const std::string vorher = Gespeichert(*quelle);
    delete quelle;

    EXPECT_EQ(Gespeichert(kopie), vorher);
    EXPECT_EQ(Gespeichert(ziel), vorher);
    // Changing a line of one copy must leave the line of the other untouched.
    kopie.Texte[0]->Text[0] = 'E';
    EXPECT_STREQ(ziel.Texte[0]->Text, "erste");
}

TEST(FenstertypDatensatz, GleichheitUndOrdnungNachNummerOderSchluessel) {
    TRFenster a, b;
    // Catalogue entries: the key decides, not the name; the running id is not compared.
    a.Schluessel = BeispielTyp().Schluessel;
    b.Schluessel = a.Schluessel;
    b.Schluessel.LaufendeNummer = 99;
    std::strcpy(b.Name, "anders");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    b.Schluessel.Nummer = 5;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a < b);

    // Project entries: the type number decides, whatever the keys.
    a.TypNummer = 3;
    b.TypNummer = 3;
    EXPECT_TRUE(a == b);
    b.TypNummer = -2;
    EXPECT_FALSE(a == b);
    // TypNummer compares as a signed number, so -2 sorts before 3.
    EXPECT_TRUE(b < a); // signed
    EXPECT_FALSE(a < b);

    std::int16_t gesucht = 3;
    // The condition matches a type whose TypNummer equals the number pointed to.
    EXPECT_TRUE(RFensterListCondFunc1(a, &gesucht));
    EXPECT_FALSE(RFensterListCondFunc1(b, &gesucht));
}

TEST(FenstertypDatensatz, PositionDerVerwendungUndSpeicherbedarf) {
    TRFenster f;
    f.Verwendungen.Add(TTypNummer(10, 7));
    f.Verwendungen.Add(TTypNummer(3, 7));
    f.Verwendungen.Add(TTypNummer(10, 2));
    // The list is held sorted as (3, 7), (10, 2), (10, 7); only the number part is searched, so 7
    // finds (3, 7) at 0 and 2 finds index 1.
    EXPECT_EQ(f.GetIndexPFenster(7), 0); // the kind is not looked at
    EXPECT_EQ(f.GetIndexPFenster(2), 1);
    EXPECT_EQ(f.GetIndexPFenster(5), -1);

    // 555 includes the three usages; ten empty lines raise it by 1572.
    EXPECT_EQ(f.Speicherbedarf(), 555);
    for (int i = 0; i < 10; ++i) {
        f.Texte.Add(Zeile(i, ""));
    }
    EXPECT_EQ(f.Speicherbedarf(), 2127);
}
