// Placed window: defaults, record form with dimension lines and inner elements, deep
// copies, and the order of windows whose type is missing.
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TPFenster BeispielFenster() {
    TPFenster p;
    p.TypNummer = 4;
    p.Nummer = 7;
    std::strcpy(p.Name, "Fenster Bad");
    std::strcpy(p.Kurzname, "F-Bad");
    p.Positionsnummer = 3;
    p.A_Brutto = 2.5;
    p.A = 2.0;
    p.Orientierung = 2;
    p.Traeger = TTypNummer(0, 11);
    p.Winkel_hof[1] = 35.0;
    p.Q_SHP = 123.5;
    p.Reserviert388[1] = 4.0;
    for (int n : {1, 0}) {
        auto* d = new TDimVolumen;
        d->Nummer = std::int16_t(n);
        d->Wert = 1.25;
        auto* t = new TTextString;
        t->Nummer = 0;
        std::strcpy(t->Text, "a * b");
        d->Formel.Add(t);
        p.Masse.Add(d);
    }
    p.Einbauten.Add(TTypNummer(10, 9));
    p.Einbauten.Add(TTypNummer(2, 1));
    return p;
}

} // namespace

TEST(PfensterDatensatz, NeuesFensterHatDieVorgaben) {
    TPFenster p;
    EXPECT_EQ(p.Typ, nullptr);
    EXPECT_EQ(p.TypNummer, -1);
    EXPECT_EQ(p.Nummer, -1);
    EXPECT_EQ(p.Reserviert8, -1);
    EXPECT_EQ(p.FugenklasseErfuellt, 1);
    EXPECT_EQ(p.Orientierung, 4);
    EXPECT_EQ(p.Neigung, 90.0);
    EXPECT_EQ(p.FassadenNummer, -1);
    EXPECT_EQ(p.Traeger, TTypNummer(-1, -1));
    EXPECT_EQ(p.InHuellflaeche, 1);
    EXPECT_STREQ(p.Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(p.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    const double eins[] = {p.F_C1, p.F_C2, p.F_o, p.F_f, p.F_C, p.F_x[0], p.F_x[1]};
    for (double f : eins) {
        EXPECT_EQ(f, 1.0);
    }
    EXPECT_EQ(p.F_h, 0.9);
    EXPECT_EQ(p.F_S, 0.9);
    EXPECT_EQ(p.F_W, 0.9);
    const double null[] = {p.A_Brutto, p.A,       p.g_eff, p.DeltaU, p.A_S,   p.H_T[0],
                           p.H_T[1],   p.H_WB[1], p.Q_S,   p.Q_SHP,  p.I_SHP, p.Winkel_hof[2]};
    for (double f : null) {
        EXPECT_EQ(f, 0.0);
    }
    EXPECT_EQ(p.Speicherbedarf(), 573);
    // The bytes behind the device names' terminators are zero.
    const std::string daten = Gespeichert(p);
    EXPECT_EQ(daten.substr(4 + 106 + 30, 51), std::string(51, '\0'));
}

TEST(PfensterDatensatz, SatzformMitMasslinienUndEinbautenKommtByteGleichZurueck) {
    TPFenster quelle = BeispielFenster();
    TRFenster typ;
    quelle.Typ = &typ;
    const std::string daten = Gespeichert(quelle);

    const std::size_t linie = 4 + 56 + 131;
    ASSERT_EQ(daten.size(), 4u + 476u + 2 * linie + 2 * 4u);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 0), 2);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 2), 2);
    EXPECT_EQ(WertBei<std::uint32_t>(daten, 4 + 0), 0u); // type pointer never stored
    EXPECT_EQ(WertBei<std::int16_t>(daten, 4 + 6), 7);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 4 + 101), 11);
    EXPECT_EQ(WertBei<double>(daten, 4 + 460), 123.5);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 480 + 4 + 34), 0); // dimension lines by number
    EXPECT_EQ(WertBei<std::int16_t>(daten, 480 + linie + 4 + 34), 1);
    EXPECT_EQ(WertBei<std::int16_t>(daten, 480 + 2 * linie), 2); // entries by kind
    EXPECT_EQ(WertBei<std::int16_t>(daten, 480 + 2 * linie + 4), 10);

    std::string fremd = daten;
    std::memset(&fremd[4], 0x11, 4);
    std::memset(&fremd[4 + 61], 0x22, 8);
    TPFenster p;
    p.Typ = &typ;
    TBinaerLeser l(fremd);
    ASSERT_EQ(p.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    EXPECT_EQ(p.Typ, nullptr);
    EXPECT_EQ(p.Masse.GetItemsInContainer(), 2);
    EXPECT_STREQ(p.Masse[1]->Formel[0]->Text, "a * b");
    EXPECT_EQ(Gespeichert(p), daten);

    // Nothing left at all is the end of the list, not damage.
    TBinaerLeser leer(std::string{});
    EXPECT_EQ(p.Oeffnen(leer), 1);
    EXPECT_TRUE(p.Masse.IsEmpty());
}

TEST(PfensterDatensatz, KopieTeiltDenTypAberNichtDieListen) {
    TRFenster typ;
    auto* quelle = new TPFenster(BeispielFenster());
    quelle->Typ = &typ;
    TPFenster kopie(*quelle);
    TPFenster ziel;
    ziel.Einbauten.Add(TTypNummer(10, 77));
    ziel.Masse.Add(new TDimVolumen);
    ziel = *quelle;
    const std::string erwartet = Gespeichert(*quelle);
    delete quelle;
    EXPECT_EQ(kopie.Typ, &typ);
    EXPECT_EQ(ziel.Typ, &typ);
    EXPECT_EQ(Gespeichert(kopie), erwartet);
    EXPECT_EQ(Gespeichert(ziel), erwartet);
    kopie.Masse[0]->Formel[0]->Text[0] = 'X';
    EXPECT_STREQ(ziel.Masse[0]->Formel[0]->Text, "a * b");
}

// Rows: number and key group of a, the same of b (group -9 means "type missing"),
// expected a == b and a < b.
struct OrdnungsFall {
    int nummerA, gruppeA, nummerB, gruppeB;
    bool gleich, kleiner;
};

TEST(PfensterDatensatz, GleichheitUndOrdnungAuchOhneTyp) {
    const OrdnungsFall faelle[] = {
        {3, 1, 3, 2, true, false},    // numbered: the number decides
        {-2, 1, 3, 1, false, true},   // signed number
        {-1, 1, -1, 1, true, false},  // unnumbered: same type key, whatever the area
        {-1, 1, -1, 2, false, true},  // unnumbered: key order
        {-1, 2, -1, 1, false, false}, //
        {-1, -9, -1, 1, false, true}, // a missing type sorts first
        {-1, 1, -1, -9, false, false}, {-1, -9, -1, -9, true, false}, // two missing types are equal
        {5, -9, 5, -9, true, false}, // numbered windows never look at the type
    };
    for (const auto& f : faelle) {
        TRFenster typA, typB;
        typA.Schluessel.Gruppe = std::int16_t(f.gruppeA);
        typB.Schluessel.Gruppe = std::int16_t(f.gruppeB);
        TPFenster a, b;
        a.Nummer = std::int16_t(f.nummerA);
        b.Nummer = std::int16_t(f.nummerB);
        a.Typ = f.gruppeA == -9 ? nullptr : &typA;
        b.Typ = f.gruppeB == -9 ? nullptr : &typB;
        b.A = 99.0;
        SCOPED_TRACE(testing::Message()
                     << f.nummerA << "/" << f.gruppeA << " vs " << f.nummerB << "/" << f.gruppeB);
        EXPECT_EQ(a == b, f.gleich);
        EXPECT_EQ(a < b, f.kleiner);
    }

    // A list of unnumbered windows, some without type, sorts without touching a type.
    TRFenster typ;
    TISListImp<TPFenster> liste;
    for (bool mitTyp : {true, false, true, false}) {
        auto* p = new TPFenster;
        p->Typ = mitTyp ? &typ : nullptr;
        liste.Add(p);
    }
    EXPECT_EQ(liste[0]->Typ, nullptr);
    EXPECT_EQ(liste[1]->Typ, nullptr);
    EXPECT_EQ(liste[3]->Typ, &typ);

    std::int16_t gesucht = 7;
    TPFenster p = BeispielFenster();
    EXPECT_TRUE(PFensterListCondFunc1(p, &gesucht));
}

TEST(PfensterDatensatz, AnteileOhneBezugsgroesseSindNull) {
    TPFenster p;
    p.A = 2.0;
    p.H_T[0] = 3.0;
    p.H_T[1] = 6.0;
    p.Q_S = 50.0;
    p.Q_SHP = 40.0;

    FensterBezugsgroessen bezug;
    bezug.A_Bauteile = 30.0;
    bezug.A_Fenster = 10.0;
    bezug.H_T_ohneWB[0] = 60.0;
    bezug.H_T_ohneWB[1] = 120.0;
    bezug.Q_S_genutzt_Jahr = 500.0;
    bezug.Q_S_genutzt_Heizzeit = 400.0;
    FensterStruct s;
    p.SetFensterGroessen(s, bezug);
    const double erwartet[6] = {5.0, 20.0, 5.0, 5.0, 10.0, 10.0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(s[i], erwartet[i]) << i;
    }

    // A variant without windows, without balance and with negative sums: no division.
    FensterBezugsgroessen leer;
    leer.A_Bauteile = 25.0;
    leer.H_T_ohneWB[1] = -1.0;
    leer.Q_S_genutzt_Heizzeit = -5.0;
    p.SetFensterGroessen(s, leer);
    EXPECT_DOUBLE_EQ(s[0], 8.0);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(s[i], 0.0) << i;
    }
}
