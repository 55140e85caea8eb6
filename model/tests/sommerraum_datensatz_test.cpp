// Summer-protection rooms and windows: defaults, the copy of a placed window, a room with
// its windows in the record form, deep copies and order.
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/sommer.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TSWRaum BeispielRaum() {
    TSWRaum r;
    r.Nummer = 1;
    std::strcpy(r.Name, "Kinderzimmer");
    // Fills every byte but the last, so the comment is at full length; after the round trip it
    // reads back as 2046 characters.
    std::memset(r.Kommentar, 'k', sizeof r.Kommentar - 1);
    r.A_G_A1 = 14.5;
    r.Bauart = 2;
    r.Option2[1] = 1;
    // The literal is split after the hex escape because the following letters b and e are hex
    // digits and would otherwise be taken into the escape.
    std::strcpy(r.KommentarGenau, "Simulation \xfc"
                                  "ber 1 Jahr");
    r.S_x[6] = 0.125;
    r.Zwischenwerte[0] = 3.5;
    // Added out of order (5, 2, 3) so the round trip can check that the written entries come out
    // sorted.
    r.Fenster.Add(TTypNummer(0, 5));
    r.Fenster.Add(TTypNummer(0, 2));
    r.Fenster.Add(TTypNummer(0, 3));
    return r;
}

} // namespace

TEST(SommerraumDatensatz, NeueRaeumeUndFensterHabenDieVorgaben) {
    TSWFenster f;
    EXPECT_EQ(f.Nummer, -1);
    EXPECT_EQ(f.Art, 0);
    EXPECT_STREQ(f.Name, "unbenannt");
    EXPECT_EQ(f.RaumNummer, -1);
    EXPECT_EQ(f.g, 0.6);
    EXPECT_EQ(f.Orientierung, 0);
    EXPECT_EQ(f.Neigung, 90.0);
    EXPECT_EQ(f.Dachfenster, 0);
    EXPECT_EQ(f.Glasanteil, 0.8);
    EXPECT_EQ(f.A, 0.0);
    EXPECT_STREQ(f.Sonnenschutz, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_EQ(f.F_C, 1.0);
    EXPECT_EQ(f.Speicherbedarf(), 160);

    TSWRaum r;
    EXPECT_EQ(r.Nummer, -1);
    EXPECT_STREQ(r.Name, "unbenannt");
    EXPECT_EQ(r.NachweisA1, 1);
    EXPECT_EQ(r.Nachtlueftung, 1);
    EXPECT_EQ(r.Erfuellt, 1);
    EXPECT_EQ(r.S_vorh, -1.0);
    EXPECT_EQ(r.S_max, 0.0);
    EXPECT_EQ(r.Bauart, 0);
    EXPECT_STREQ(r.Kommentar, "");
    EXPECT_TRUE(r.Fenster.IsEmpty());
    // An empty room needs 4301 bytes; each window reference adds 4, which gives the 4313 checked
    // after reading three windows.
    EXPECT_EQ(r.Speicherbedarf(), 4301);
}

// Rows: inclination of the placed window, frame share of its type, expected roof-window
// flag and glazing share.
struct AusPlatziertFall {
    double neigung, rahmenanteil;
    std::uint8_t dachfenster;
    double glasanteil;
};

TEST(SommerraumDatensatz, FensterUebernimmtDieDatenDesPlatziertenFensters) {
    // Inclinations up to and including 60 degrees mark a roof window (60.1 does not), and the
    // glazing share is one minus the frame share in percent, e.g. 30 gives 0.7 and 45 gives 0.55.
    const AusPlatziertFall faelle[] = {
        {60.0, 30.0, 1, 0.7},
        {60.1, 30.0, 0, 0.7},
        {0.0, 20.0, 1, 0.8},
        {90.0, 45.0, 0, 0.55},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.neigung);
        TRFenster typ;
        typ.g = 0.5;
        typ.Rahmenanteil = fall.rahmenanteil;
        TPFenster p;
        p.Typ = &typ;
        std::strcpy(p.Name, "Gaube Nord");
        p.Orientierung = 7;
        p.Neigung = fall.neigung;
        p.A = 1.8;
        std::strcpy(p.Sonnenschutz1, "Markise");
        p.F_C1 = 0.4;
        // Again split after the escape, since e is a hex digit.
        std::strcpy(p.Sonnenschutz2, "Rollladen au\xdf"
                                     "en");
        p.F_C2 = 0.3;

        TSWFenster f(p);
        EXPECT_STREQ(f.Name, "Gaube Nord");
        EXPECT_EQ(f.Nummer, -1);
        EXPECT_EQ(f.Art, 0);
        EXPECT_EQ(f.RaumNummer, -1);
        EXPECT_EQ(f.g, 0.5);
        EXPECT_EQ(f.Orientierung, 7);
        EXPECT_EQ(f.Neigung, fall.neigung);
        EXPECT_EQ(f.Dachfenster, fall.dachfenster);
        EXPECT_DOUBLE_EQ(f.Glasanteil, fall.glasanteil);
        EXPECT_EQ(f.A, 1.8);
        // The second shading device and its F_C (0.3) are taken, not the first pair.
        EXPECT_STREQ(f.Sonnenschutz, "Rollladen au\xdf"
                                     "en");
        EXPECT_EQ(f.F_C, 0.3);

        // Later edits of the placed window or its type leave the copy alone.
        p.A = 9.0;
        std::strcpy(p.Name, "neu");
        typ.g = 0.9;
        EXPECT_EQ(f.A, 1.8);
        EXPECT_STREQ(f.Name, "Gaube Nord");
        EXPECT_EQ(f.g, 0.5);
    }

    // A placed window whose type is missing gives the summer window's own g and share.
    TPFenster ohneTyp;
    ohneTyp.A = 2.0;
    // Without a type, g and glazing share keep the defaults 0.6 and 0.8, while the area is still
    // copied.
    TSWFenster f(ohneTyp);
    EXPECT_EQ(f.g, 0.6);
    EXPECT_EQ(f.Glasanteil, 0.8);
    EXPECT_EQ(f.A, 2.0);
}

TEST(SommerraumDatensatz, RaumMitFensternKommtByteGleichZurueck) {
    // A room and its windows as the variant stores them: the windows' images, then the room.
    TSWFenster fenster[3];
    for (int i = 0; i < 3; ++i) {
        fenster[i].Nummer = std::int16_t(i + 2);
        fenster[i].RaumNummer = 1;
        fenster[i].A = 1.0 + i;
    }
    const TSWRaum raum = BeispielRaum();
    TBinaerSchreiber s;
    for (const auto& f : fenster) {
        ASSERT_TRUE(f.Speichern(s));
    }
    ASSERT_TRUE(raum.Speichern(s));
    const std::string daten = s.Daten();
    // Three window images of 160 bytes, the room's two-byte window count, the 4301-byte room
    // image, then three 4-byte window references.
    ASSERT_EQ(daten.size(), 3 * 160u + 2u + 4301u + 3 * 4u);
    // The area of the second window (1.0 + 1) lies at byte 63 of its image.
    EXPECT_EQ(WertBei<double>(daten, 160 + 63), 2.0);
    const std::size_t r = 480;
    EXPECT_EQ(WertBei<std::int16_t>(daten, r), 3);
    EXPECT_EQ(WertBei<std::uint32_t>(daten, r + 2 + 33), 0u);
    EXPECT_EQ(WertBei<double>(daten, r + 2 + 2085), 14.5);
    EXPECT_EQ(WertBei<std::uint8_t>(daten, r + 2 + 2122), 1);
    EXPECT_EQ(WertBei<double>(daten, r + 2 + 4181), -1.0);
    // S_x starts at byte 4189 of the room image, so S_x[6] lies 6 × 8 bytes further on.
    EXPECT_EQ(WertBei<double>(daten, r + 2 + 4189 + 48), 0.125);
    EXPECT_EQ(WertBei<std::int16_t>(daten, r + 2 + 4301 + 2), 2); // entries sorted
    // The third entry's number sits 8 bytes after the first entry's, and is 5: the order is 2, 3,
    // 5.
    EXPECT_EQ(WertBei<std::int16_t>(daten, r + 2 + 4301 + 10), 5);

    std::string fremd = daten;
    // These four bytes are written as zero and ignored when read, so the rewrite below still gives
    // the unaltered bytes.
    std::memset(&fremd[r + 2 + 33], 0x42, 4);
    TBinaerLeser l(fremd);
    TSWFenster gelesen[3];
    for (auto& f : gelesen) {
        ASSERT_EQ(f.Oeffnen(l), 0);
    }
    TSWRaum g;
    // This window entry must not survive reading; afterwards the list holds exactly the three
    // stored entries.
    g.Fenster.Add(TTypNummer(0, 40));
    ASSERT_EQ(g.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    // Reading past the end of the data returns 1.
    EXPECT_EQ(g.Oeffnen(l), 1);
    TBinaerLeser nochmal(fremd);
    for (auto& f : gelesen) {
        // Results are left unchecked; these reads only move the second reader past the window
        // images.
        f.Oeffnen(nochmal);
    }
    ASSERT_EQ(g.Oeffnen(nochmal), 0);
    EXPECT_EQ(g.Fenster.GetItemsInContainer(), 3);
    EXPECT_EQ(g.Speicherbedarf(), 4313);
    EXPECT_EQ(std::strlen(g.Kommentar), 2046u);

    TBinaerSchreiber neu;
    for (const auto& f : gelesen) {
        f.Speichern(neu);
    }
    g.Speichern(neu);
    // The comparison is against the original bytes, not against the altered copy that was read.
    EXPECT_EQ(neu.Daten(), daten);
}

TEST(SommerraumDatensatz, KopienUndOrdnung) {
    auto* quelle = new TSWRaum(BeispielRaum());
    TSWRaum kopie(*quelle);
    TSWRaum ziel;
    ziel.Fenster.Add(TTypNummer(0, 40));
    // Assignment replaces the target's list (window 40 is gone) and keeps its own copy, since the
    // source is deleted next and the later addition to the copy leaves this object's list
    // unchanged.
    ziel = *quelle;
    delete quelle;
    kopie.Fenster.Add(TTypNummer(0, 9));
    EXPECT_EQ(ziel.Fenster.GetItemsInContainer(), 3);
    EXPECT_EQ(kopie.Fenster.GetItemsInContainer(), 4);
    EXPECT_STREQ(ziel.KommentarGenau, "Simulation \xfc"
                                      "ber 1 Jahr");

    TSWRaum a, b;
    a.Nummer = 1;
    b.Nummer = 1;
    std::strcpy(b.Name, "anders");
    // Equality and order go by Nummer alone; the different name does not matter.
    EXPECT_TRUE(a == b);
    b.Nummer = -1;
    EXPECT_TRUE(b < a);
    std::int16_t gesucht = 1;
    // The condition compares the room's Nummer with the int16 it is pointed to.
    EXPECT_TRUE(SWRaumListCondFunc1(a, &gesucht));
    EXPECT_FALSE(SWRaumListCondFunc1(b, &gesucht));

    TSWFenster x, y;
    x.Nummer = 4;
    y.Nummer = 4;
    y.A = 3.0;
    // Equal despite different areas, because only Nummer is compared.
    EXPECT_TRUE(x == y);
    y.Nummer = 5;
    EXPECT_TRUE(x < y);
    gesucht = 5;
    EXPECT_TRUE(SWFensterListCondFunc1(y, &gesucht));
}
