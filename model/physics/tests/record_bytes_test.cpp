// Record forms read from bytes built by hand, written back byte for byte, and cut short at
// every offset.
#include "bytebau.h"
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A material image with a value in every kind of field; the list slot holds junk that the
// reader must ignore.
std::string MaterialBild(int16_t gruppe, const char* name, double lambda, double dicke) {
    TByteBau b(379);
    b.Setze<int16_t>(0, 0).Setze<int16_t>(2, gruppe).Setze<int16_t>(4, 1).Setze<int16_t>(6, 4);
    b.Setze<int32_t>(8, 77);
    b.Text(12, name);
    b.Setze(47, 1800.0).Setze(55, lambda).Setze(63, 5.0).Setze(71, 10.0).Setze(79, dicke);
    b.Setze(87, 1000.0).Setze(95, 0.25).Setze<int16_t>(103, 1).Setze(105, 0.6);
    b.Setze<uint8_t>(113, 1).Setze(114, 0.8).Text(122, "Hersteller A").Text(302, "Zeile 5");
    b.Setze<uint32_t>(347, 0xdeadbeef);
    b.Setze(353, 52.0).Setze<int16_t>(361, 3).Setze<int16_t>(363, 2).Setze<int16_t>(365, 17);
    b.Setze<int16_t>(367, 2003).Setze<int16_t>(369, 7);
    return b.Daten();
}

std::string SchichtWerteBild(int16_t nr) {
    TByteBau b(250);
    b.Setze(0, 18.5).Setze(8, 11.0);         // Theta
    b.Setze(40, 2100.0).Setze(56, 1169.0);   // p_s[0], p[0]
    b.Setze(72, 10.0).Setze<int16_t>(80, 1); // mu, muObererWert
    b.Setze(82, 1.5).Setze(90, 2.0);         // s_d, s_dBisAussen
    b.Setze(138, 0.05);                      // m_W[0]
    b.Setze<int16_t>(178, 1);                // TauStatus[0]
    b.Setze(182, 270.0);                     // Flaechenmasse
    b.Setze<int16_t>(190, nr).Setze<int16_t>(192, 0);
    b.Setze(194, 0.3).Setze(242, -0.25);
    return b.Daten();
}

std::string SchichtSatz(int16_t nr, int zeilen) {
    std::string d = Int16Bytes(int16_t(zeilen));
    d += MaterialBild(4, "Kalksandstein", 0.99, 175) + SchichtWerteBild(nr);
    for (int i = 0; i < zeilen; ++i) {
        d += Zeile(int16_t(i), "Beschreibung");
    }
    return d;
}

std::string AbschnittBild() {
    TByteBau b(1317);
    b.Text(0, "Gefach").Setze<int16_t>(30, 1).Setze<uint32_t>(32, 0x12345678);
    b.Setze<int16_t>(36, 1).Setze<int16_t>(38, 2).Text(40, "geprueft");
    b.Setze<int16_t>(92, 2).Setze<uint32_t>(94, 0x9abcdef0);
    b.Setze<int16_t>(98 + 569, 2); // AnzahlSchichtenGlaser
    b.Setze(98 + 379, -9.5);       // outer node Theta[0]
    b.Setze(727, 85.0).Setze<int16_t>(735, 0).Text(737, "direkt").Setze<int16_t>(837, 1);
    b.Setze(839, 0.3486).Setze(847, 2.6982).Setze(863, 7.5);
    b.Setze(879, 0.2).Setze(887, 0.1).Setze<int16_t>(907, 1);
    b.Setze<int16_t>(917, 3).Setze(917 + 206, 4.5);
    b.Setze(1133, 290.0).Setze<int16_t>(1159, -1).Setze<int16_t>(1177, 1);
    b.Setze<int16_t>(1189, -1).Setze(1249, 18.54).Setze<uint8_t>(1307, 1).Setze(1309, -1.0);
    return b.Daten();
}

std::string AbschnittSatz() {
    return Int16Bytes(2) + AbschnittBild() + SchichtSatz(0, 1) + SchichtSatz(1, 0);
}

// The bytes that differ between what was read and what is written: the pointer slots.
std::string SlotsGenullt(std::string d, std::initializer_list<std::size_t> slots) {
    for (std::size_t s : slots) {
        d.replace(s, 4, 4, '\0');
    }
    return d;
}

} // namespace

TEST(DatensatzBytes, MaterialReadFromHandBuiltBytesAndWrittenBack) {
    const std::string satz = Int16Bytes(2) + MaterialBild(4, "Kalksandstein", 0.99, 175) +
                             Zeile(0, "erste Zeile") + Zeile(1, "zweite Zeile");
    TBinaerLeser l(satz);
    TBaustoff b;
    ASSERT_EQ(b.Oeffnen(l), 0);
    EXPECT_TRUE(l.AmEnde());
    EXPECT_EQ(b.Schluessel.Gruppe, 4);
    EXPECT_EQ(b.Schluessel.LaufendeNummer, 77);
    EXPECT_STREQ(b.Name, "Kalksandstein");
    EXPECT_EQ(b.Lambda, 0.99);
    EXPECT_EQ(b.Dicke, 175);
    EXPECT_EQ(b.s_dDirekt, 1);
    EXPECT_EQ(b.LangwelligeAbstrahlung, 1);
    EXPECT_STREQ(b.Hersteller[0], "Hersteller A");
    EXPECT_STREQ(b.Hersteller[4], "Zeile 5");
    EXPECT_EQ(b.TexteSlot, 0u);
    EXPECT_EQ(b.Grafiknummer, 17);
    EXPECT_EQ(b.Monat, 7);
    ASSERT_EQ(b.Texte->GetItemsInContainer(), 2);
    EXPECT_STREQ((*b.Texte)[1]->Text, "zweite Zeile");
    EXPECT_EQ(b.Speicherbedarf(), 131 * 2 + 381);

    TBinaerSchreiber s;
    ASSERT_TRUE(b.Speichern(s));
    EXPECT_EQ(s.Daten(), SlotsGenullt(satz, {2 + 347}));

    // A second read from the end of the data is the normal end.
    EXPECT_EQ(b.Oeffnen(l), 1);
}

TEST(DatensatzBytes, TextsWithoutTerminatorAreCutToTheirField) {
    TByteBau bild(379);
    for (std::size_t i = 12; i < 12 + 35; ++i) {
        bild.Setze<char>(i, 'x');
    }
    for (std::size_t i = 122; i < 122 + 225; ++i) {
        bild.Setze<char>(i, 'y');
    }
    TBinaerLeser l(Int16Bytes(0) + bild.Daten());
    TBaustoff b;
    ASSERT_EQ(b.Oeffnen(l), 0);
    EXPECT_EQ(std::string(b.Name), std::string(34, 'x'));
    EXPECT_EQ(std::string(b.Hersteller[2]), std::string(44, 'y'));
}

TEST(DatensatzBytes, SectionWithLayersReadAndWrittenBackByteForByte) {
    const std::string satz = AbschnittSatz();
    TBinaerLeser l(satz);
    TEinfachBauteil e;
    TBauteilGrafikBasis* grafik = e.Grafik;
    TISListImp<TSchicht>* liste = e.Schichten;
    ASSERT_TRUE(e.Oeffnen(l));
    EXPECT_TRUE(l.AmEnde());
    EXPECT_EQ(e.Grafik, grafik);
    EXPECT_EQ(e.Schichten, liste);
    EXPECT_STREQ(e.Name, "Gefach");
    EXPECT_EQ(e.BereichNr, 1);
    EXPECT_EQ(e.TauwasserBewertung, 2);
    EXPECT_EQ(e.RollladenkastenStatus, 2);
    EXPECT_EQ(e.AnzahlSchichtenGlaser(), 2);
    EXPECT_EQ(e.AussenKnoten.Theta[0], -9.5);
    EXPECT_EQ(e.Flaechenanteil, 85);
    EXPECT_STREQ(e.Kommentar, "direkt");
    EXPECT_EQ(e.U, 0.3486);
    EXPECT_EQ(e.Diffusion.m_V, 0.2);
    EXPECT_EQ(e.Diffusion.m_W_T, 0.1);
    EXPECT_EQ(e.Diffusion.VerdunstungZuKlein, 1);
    EXPECT_EQ(e.Taupunkt.Fall, 3);
    EXPECT_EQ(e.Taupunkt.Z_zwischen, 4.5);
    EXPECT_EQ(e.Theta_si, 18.54);
    EXPECT_EQ(e.Gefach, 1);
    ASSERT_EQ(e.AnzahlSchichten(), 2);
    const TSchicht* s0 = e.Schicht(0);
    EXPECT_EQ(s0->SchichtNr, 0);
    EXPECT_EQ(s0->Lambda, 0.99);
    EXPECT_EQ(s0->Theta[1], 11.0);
    EXPECT_EQ(s0->muObererWert, 1);
    EXPECT_EQ(s0->s_dBisAussen, 2.0);
    EXPECT_EQ(s0->TauStatus[0], 1);
    EXPECT_EQ(s0->Flaechenmasse, 270);
    EXPECT_EQ(s0->CS_minus_SC, -0.25);
    EXPECT_EQ(s0->Texte->GetItemsInContainer(), 1);
    EXPECT_EQ(e.Schicht(1)->SchichtNr, 1);

    TBinaerSchreiber s;
    ASSERT_TRUE(e.Speichern(s));
    const std::size_t schicht0 = 2 + 1317;
    const std::size_t schicht1 = schicht0 + 2 + 629 + 131;
    EXPECT_EQ(s.Daten(), SlotsGenullt(satz, {2 + 32, 2 + 94, 2 + 445, schicht0 + 2 + 347,
                                             schicht1 + 2 + 347}));
}

// Layers come into the section's list by their stored number, whatever order the file has
// them in; equal numbers keep their file order, and the numbers run 0, 1, 2 after the read.
TEST(DatensatzBytes, LayersReadInTheOrderOfTheirStoredNumbers) {
    struct Fall {
        std::vector<int16_t> nummern;
        std::vector<double> dicken; // thickness per stored layer, in file order
        std::vector<double> erwartet;
    };
    const Fall faelle[] = {
        {{2, 0, 1}, {30, 10, 20}, {10, 20, 30}},
        {{0, 1, 2}, {10, 20, 30}, {10, 20, 30}},
        {{7, 3}, {70, 30}, {30, 70}},
        {{1, 1, 0}, {11, 12, 5}, {5, 11, 12}},
    };
    for (const Fall& f : faelle) {
        std::string satz = Int16Bytes(int16_t(f.nummern.size())) + AbschnittBild();
        for (std::size_t i = 0; i < f.nummern.size(); ++i) {
            satz += Int16Bytes(0) + MaterialBild(4, "Kalksandstein", 0.99, f.dicken[i]) +
                    SchichtWerteBild(f.nummern[i]);
        }
        TBinaerLeser l(satz);
        TEinfachBauteil e;
        ASSERT_TRUE(e.Oeffnen(l));
        ASSERT_EQ(e.AnzahlSchichten(), int(f.erwartet.size()));
        for (int i = 0; i < e.AnzahlSchichten(); ++i) {
            EXPECT_EQ(e.Schicht(i)->SchichtNr, i);
            EXPECT_EQ(e.Schicht(i)->Dicke, f.erwartet[std::size_t(i)]) << "layer " << i;
        }
        // Written and read again, the section stays as it is.
        TBinaerSchreiber s;
        ASSERT_TRUE(e.Speichern(s));
        TBinaerLeser l2(s.Daten());
        TEinfachBauteil zweit;
        ASSERT_TRUE(zweit.Oeffnen(l2));
        TBinaerSchreiber s2;
        ASSERT_TRUE(zweit.Speichern(s2));
        EXPECT_EQ(s.Daten(), s2.Daten());
    }
}

TEST(DatensatzBytes, CutAtEveryOffsetFailsCleanly) {
    const std::string satz = AbschnittSatz();
    for (std::size_t n = 0; n < satz.size(); ++n) {
        TBinaerLeser l(satz.substr(0, n));
        TEinfachBauteil e;
        EXPECT_FALSE(e.Oeffnen(l)) << "cut at " << n;
        EXPECT_EQ(e.AnzahlSchichten(), 0) << "cut at " << n;
        ASSERT_NE(e.Grafik, nullptr);
    }
    const std::string schicht = SchichtSatz(0, 2);
    for (std::size_t n = 0; n < schicht.size(); ++n) {
        TBinaerLeser l(schicht.substr(0, n));
        TSchicht s;
        EXPECT_FALSE(s.Oeffnen(l)) << "cut at " << n;
    }
    const std::string material =
        Int16Bytes(1) + MaterialBild(4, "Ziegel", 0.5, 240) + Zeile(3, "Zeile");
    for (std::size_t n = 0; n < material.size(); ++n) {
        TBinaerLeser l(material.substr(0, n));
        TBaustoff b;
        EXPECT_EQ(b.Oeffnen(l), n == 0 ? 1 : -1) << "cut at " << n;
    }
}

TEST(DatensatzBytes, NegativeCountsAreRejected) {
    TBinaerLeser l1(Int16Bytes(-1) + MaterialBild(4, "Ziegel", 0.5, 240));
    TBaustoff b;
    EXPECT_EQ(b.Oeffnen(l1), -1);
    TBinaerLeser l2(Int16Bytes(-3) + AbschnittBild());
    TEinfachBauteil e;
    EXPECT_FALSE(e.Oeffnen(l2));
}

TEST(DatensatzBytes, WritersReportAFailedLineOrLayer) {
    // More lines than the int16 count can hold cannot be written as a record.
    TBaustoff b;
    for (int i = 0; i < 32768; ++i) {
        b.Texte->Add(new TTextString);
    }
    TBinaerSchreiber s1;
    EXPECT_FALSE(b.Speichern(s1));

    TEinfachBauteil e;
    e.SchichtHinzufuegen(-1, &b);
    TBinaerSchreiber s2;
    EXPECT_FALSE(e.Speichern(s2));
}

TEST(DatensatzBytes, CopiesAreDeepAndIndependent) {
    TBaustoff b;
    auto* z = new TTextString;
    z->Nummer = 1;
    b.Texte->Add(z);
    TBaustoff kopie(b);
    kopie.Texte->Destroy((*kopie.Texte)[0]);
    EXPECT_EQ(b.Texte->GetItemsInContainer(), 1);
    TBaustoff zugewiesen;
    zugewiesen = b;
    zugewiesen = zugewiesen;
    EXPECT_EQ(zugewiesen.Texte->GetItemsInContainer(), 1);
    EXPECT_NE(zugewiesen.Texte, b.Texte);

    TEinfachBauteil e;
    b.Dicke = 100;
    e.SchichtHinzufuegen(-1, &b);
    e.AussenKnoten.Theta[0] = -9;
    TEinfachBauteil k(e);
    EXPECT_NE(k.Grafik, e.Grafik);
    EXPECT_NE(k.Schichten, e.Schichten);
    ASSERT_EQ(k.AnzahlSchichten(), 1);
    EXPECT_NE(k.Schicht(0), e.Schicht(0));
    EXPECT_EQ(k.AussenKnoten.Theta[0], -9);
    k.Schicht(0)->Dicke = 5;
    k.Schicht(0)->Texte->Flush();
    EXPECT_EQ(e.Schicht(0)->Dicke, 100);
    EXPECT_EQ(e.Schicht(0)->Texte->GetItemsInContainer(), 1);

    TEinfachBauteil a;
    a = e;
    a = a;
    EXPECT_EQ(a.AnzahlSchichten(), 1);
    EXPECT_EQ(a.Schicht(0)->Dicke, 100);
    EXPECT_NE(a.Grafik, e.Grafik);
}

TEST(DatensatzBytes, LayerOperationsKeepTheNumberingWithoutGaps) {
    struct Fall {
        const char* name;
        void (*op)(TEinfachBauteil&, TBaustoff*);
        std::vector<double> dicken; // thickness of layer 0, 1, ... afterwards
    };
    const Fall faelle[] = {
        {"insert in front",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtHinzufuegen(-1, m); },
         {99, 10, 20, 30}},
        {"insert behind 2",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtHinzufuegen(2, m); },
         {10, 20, 30, 99}},
        {"insert behind 0",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtHinzufuegen(0, m); },
         {10, 99, 20, 30}},
        {"insert behind 3",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtHinzufuegen(3, m); },
         {10, 20, 30}},
        {"insert behind -2",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtHinzufuegen(-2, m); },
         {10, 20, 30}},
        {"delete 0", [](TEinfachBauteil& e, TBaustoff*) { e.SchichtLoeschen(0); }, {20, 30}},
        {"delete 2", [](TEinfachBauteil& e, TBaustoff*) { e.SchichtLoeschen(2); }, {10, 20}},
        {"delete 3", [](TEinfachBauteil& e, TBaustoff*) { e.SchichtLoeschen(3); }, {10, 20, 30}},
        {"change 1",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtAendern(1, m); },
         {10, 99, 30}},
        {"change 3",
         [](TEinfachBauteil& e, TBaustoff* m) { e.SchichtAendern(3, m); },
         {10, 20, 30}},
    };
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        TBaustoff m;
        for (double d : {10.0, 20.0, 30.0}) {
            m.Dicke = d;
            e.SchichtHinzufuegen(short(e.AnzahlSchichten() - 1), &m);
        }
        m.Dicke = 99;
        m.Lambda = 0.04;
        f.op(e, &m);
        ASSERT_EQ(e.AnzahlSchichten(), int(f.dicken.size())) << f.name;
        for (int i = 0; i < e.AnzahlSchichten(); ++i) {
            EXPECT_EQ(e.Schicht(i)->SchichtNr, i) << f.name;
            EXPECT_EQ(e.Schicht(i)->Dicke, f.dicken[std::size_t(i)]) << f.name << " layer " << i;
        }
        int16_t nr = 1;
        EXPECT_NE(
            e.Schichten->FirstThat([&](const TSchicht& s) { return SchichtListCondFunc1(s, &nr); }),
            nullptr);
    }
}

TEST(DatensatzBytes, SectionNumbersAfterDeletingASection) {
    TEinfachBauteil a[3];
    for (int i = 0; i < 3; ++i) {
        a[i].BereichNr = int16_t(i);
    }
    int32_t geloescht = 1;
    EBListIterFunc1(a[0], &geloescht);
    EBListIterFunc1(a[2], &geloescht);
    EXPECT_EQ(a[0].BereichNr, 0);
    EXPECT_EQ(a[2].BereichNr, 1);
    int16_t gesucht = 1;
    EXPECT_TRUE(EBListCondFunc1(a[2], &gesucht));
    EXPECT_FALSE(EBListCondFunc1(a[0], &gesucht));
}

TEST(DatensatzBytes, KeyFiguresOfASectionWithinAPlacedComponent) {
    TEinfachBauteil e;
    e.U = 0.5;
    e.Flaechenanteil = 40;
    const double hT[2] = {20, 18};
    const double hTohne[2] = {200, 0};
    struct Fall {
        double uTyp, huelle;
        double A, A_Anteil, H0, H1, H_Anteil0;
    };
    const Fall faelle[] = {
        {0.25, 400, 20, 5, 16, 14.4, 8},
        {0.25, 0, 20, 0, 16, 14.4, 8},
        {0.0, 400, 20, 5, 0, 0, 0},       // type not yet computed
        {0.0000009, 400, 20, 5, 0, 0, 0}, // below the guard
    };
    for (const Fall& f : faelle) {
        EBStruct eb;
        e.EBGroessenBerechnen(50, hT, f.uTyp, f.huelle, hTohne, eb);
        EXPECT_NEAR(eb.A, f.A, 1e-12);
        EXPECT_NEAR(eb.A_Anteil, f.A_Anteil, 1e-12);
        EXPECT_NEAR(eb.H[0], f.H0, 1e-12);
        EXPECT_NEAR(eb.H[1], f.H1, 1e-12);
        EXPECT_NEAR(eb.H_Anteil[0], f.H_Anteil0, 1e-12);
        EXPECT_EQ(eb.H_Anteil[1], 0);
    }
}

TEST(DatensatzBytes, KeyFiguresFromThePlacedComponentAndItsVariant) {
    TEinfachBauteil e;
    e.U = 0.5;
    e.Flaechenanteil = 40;
    TRBauteil typ;
    typ.U = 0.25;
    TPBauteil pb;
    pb.A = 50;
    pb.H_T[0] = 20;
    pb.H_T[1] = 18;
    TProjekt variante;
    variante.A_Fenster = 100;
    variante.A_Bauteile = 300;
    variante.H_T_ohneWB[0] = 200;
    variante.H_T_ohneWB[1] = 0;

    EBStruct eb;
    e.SetEBGroessen(&pb, eb, &variante);
    EXPECT_EQ(eb.H[0], 0); // no type linked: no share of the loss
    pb.Typ = &typ;
    e.SetEBGroessen(&pb, eb, &variante);
    EXPECT_NEAR(eb.A, 20, 1e-12);
    EXPECT_NEAR(eb.A_Anteil, 5, 1e-12);
    EXPECT_NEAR(eb.H[0], 16, 1e-12);
    EXPECT_NEAR(eb.H[1], 14.4, 1e-12);
    EXPECT_NEAR(eb.H_Anteil[0], 8, 1e-12);
    EXPECT_EQ(eb.H_Anteil[1], 0);
}
