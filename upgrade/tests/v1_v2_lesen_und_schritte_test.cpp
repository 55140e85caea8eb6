// Formats 1.00 and 2.00 read, the steps 1.00 to 2.00 and 2.00 to 3.00 with their area lines,
// facades and type numbers.
#include "upgrade/steps/convert_v2.h"
#include "upgrade/steps/convert_v3.h"
#include "upgrade/tests/abbildung_muster.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

using namespace altformat;

namespace {

// Turns each text line into "Nummer:Text", so a whole list can be checked with one EXPECT_EQ
// against a vector; an empty list gives an empty vector.
std::vector<std::string> Zeilen(const TISListImp<TTextString>& l) {
    std::vector<std::string> v;
    for (const TTextString* t : l)
        v.push_back(std::to_string(t->Nummer) + ":" + t->Text);
    return v;
}

// Copies the type numbers in iteration order, so a comparison checks the order as well as the
// members.
std::vector<TTypNummer> Liste(const TSListImp<TTypNummer>& l) {
    return std::vector<TTypNummer>(l.begin(), l.end());
}

// Reads a 2.00 file and runs the 2.00 to 3.00 step on it. EXPECT is used instead of ASSERT because
// gtest's ASSERT macros can only stand in functions returning void. If reading fails, the
// conversion still runs and the caller's checks fail later.
std::unique_ptr<TGesamtProjektVersion3> Nach3(const std::string& datei2) {
    auto g2 = std::make_unique<TGesamtProjektVersion2>();
    TBinaerLeser r(datei2);
    EXPECT_EQ(g2->Oeffnen(r, "/tmp/haus.pro"), 0);
    auto g3 = std::make_unique<TGesamtProjektVersion3>();
    TConvert_InV3("/p/", "/tmp/haus.pro").ConvertGesamtProjekt(g3.get(), g2.get());
    return g3;
}

} // namespace

// The 1.00 reader ignores the version text in the header: 1.00, 2.00, 7.00 and EN_3.00 all read
// the same content. For this reader a return of 1 means read, unlike the 0 the later readers
// return.
TEST(V1Lesen, JedeVersionImKopfWirdAls100Gelesen) {
    for (const char* v : {"1.00", "2.00", "7.00", "EN_3.00"}) {
        TProjektVersion1 p;
        TBinaerLeser r(Datei1(v));
        ASSERT_EQ(p.Oeffnen(r, "/tmp/haus.pro"), 1) << v;
        ASSERT_EQ(p.Bauteile.GetItemsInContainer(), 1);
        const TBauteilVersion1& b = *p.Bauteile[0];
        EXPECT_EQ(b.R_si, 0.13);
        ASSERT_EQ(b.Abschnitte.GetItemsInContainer(), 1);
        const auto& s = b.Abschnitte[0]->Schichten;
        ASSERT_EQ(s.GetItemsInContainer(), 2);
        EXPECT_EQ(s[0]->Werte.SchichtNr, 0); // stored 1, 0
        EXPECT_STREQ(s[0]->Baustoff.Name, "Mauerziegel");
        EXPECT_EQ(s[0]->Texte.GetItemsInContainer(), 1);
        EXPECT_EQ(b.Fenster[0]->A, 2.4);
        EXPECT_EQ(Zeilen(b.Fenster[0]->Texte), std::vector<std::string>{"0:Fensterzeile"});
        EXPECT_EQ(p.Ergebnisse[15], 500.0);
        EXPECT_STREQ(p.Texte[6], "Projekttext 0/6");
        EXPECT_STREQ(p.Datei, "/tmp/haus.pro");
    }
    TProjektVersion1 p;
    // Overwriting the two bytes at offset 90 with I16(3) turns the file into another file type,
    // and this reader then returns 0 for refused.
    TBinaerLeser fremd(Datei1().replace(90, 2, I16(3)));
    EXPECT_EQ(p.Oeffnen(fremd, "/tmp/x"), 0); // another file type
}

TEST(V1Lesen, BauteileNachTyp0Dann9DannDenAnderen) {
    // A hand-built file holds components of kinds 0, 3 and 9, stored in that order. They must come
    // out as 0, 9, 3: kind 0 first, then kind 9, then the rest in stored order.
    TBild p(586);
    std::string d = Kopf("1.00") + I16(3) + I16(0) + p.Bytes() + Bauteil12(1, 5, 0, 0, 0, {}) +
                    Bauteil12(1, 1, 3, 0, 0, {}) + Bauteil12(1, 2, 9, 0, 0, {});
    TProjektVersion1 v;
    TBinaerLeser r(d);
    ASSERT_EQ(v.Oeffnen(r, "x"), 1);
    std::vector<int> arten;
    for (const TBauteilVersion1* b : v.Bauteile)
        arten.push_back(b->Bauteilart);
    EXPECT_EQ(arten, (std::vector<int>{0, 9, 3}));
}

TEST(V2Schritt, ProjektAus100MitTextenUndZaehler) {
    TGesamtProjektVersion2 g;
    TBinaerLeser r(Datei1());
    // Converts the 1.00 bytes straight into the 2.00 model. There is no separate read step; the
    // converter reads from the reader itself.
    ASSERT_TRUE(TConvert_InV2("/p/", "x").ConvertGesamtProjekt(&g, r, "x"));
    EXPECT_EQ(g.Zaehler, 1);
    ASSERT_EQ(g.Projekte->GetItemsInContainer(), 1);
    const TProjektVersion2& p = *(*g.Projekte)[0];
    EXPECT_EQ(g.AktuellesProjekt, &p);
    EXPECT_STREQ(p.Name, "Standardprojekt");
    EXPECT_EQ(p.Variante, 0);
    EXPECT_EQ(p.Wert164, 20.0);
    EXPECT_STREQ(p.Texte[0], "Projekttext 0/0");
    EXPECT_STREQ(p.Texte[6], "Projekttext 0/6");
    // Text slots 7 and 8 stay empty, while slot 6 carries the text over.
    EXPECT_STREQ(p.Texte[7], "");
    EXPECT_STREQ(p.Texte[8], "");
    EXPECT_EQ(p.Ergebnisse[15], 500.0);
    EXPECT_EQ(p.Einstellungen[6], 1);
    ASSERT_EQ(p.Bauteile.size(), 1u);
    const TBauteilVersion2& b = *p.Bauteile[0].Bauteil;
    EXPECT_EQ(b.Schluessel, TBauteilSchluessel());
    EXPECT_EQ(b.V1.A_brutto, 20.0);
    EXPECT_EQ(b.Fenster[0]->Texte.GetItemsInContainer(), 1);
    EXPECT_EQ(b.Abschnitte[0]->Schichten.GetItemsInContainer(), 2);
    EXPECT_EQ(Zeilen(p.Texte1), std::vector<std::string>{"0:Projektzeile"});

    // A short file converts nothing.
    TGesamtProjektVersion2 k;
    // A file one byte short fails the conversion and leaves the project list empty, not half
    // built.
    const std::string d = Datei1();
    TBinaerLeser kurz(d.substr(0, d.size() - 1));
    EXPECT_FALSE(TConvert_InV2("/p/", "x").ConvertGesamtProjekt(&k, kurz, "x"));
    EXPECT_EQ(k.Projekte->GetItemsInContainer(), 0);
}

TEST(V2Abbildung, MusterDerDreiBilder) {
    // For each of the three record images, a pattern is filled into the old image and transferred
    // through the mapping. MusterPruefen then checks the result against the source and a freshly
    // built target `neu`.
    const bool kurz = true;
    {
        TEinfachBauteilVersion1Bild q;
        abbildung::MusterFuellen(reinterpret_cast<char*>(&q), sizeof q, V2EinfachBauteilAbbildung(),
                                 kurz);
        TEinfachBauteilV2Bild z, neu;
        BildUebertragen(z, q, V2EinfachBauteilAbbildung());
        abbildung::MusterPruefen(reinterpret_cast<char*>(&z), reinterpret_cast<char*>(&neu),
                                 reinterpret_cast<char*>(&q), V2EinfachBauteilAbbildung(), kurz);
    }
    {
        TBauteilVersion1Bild q;
        abbildung::MusterFuellen(reinterpret_cast<char*>(&q), sizeof q, V2BauteilAbbildung(), kurz);
        TBauteilVersion2Bild z, neu;
        BildUebertragen(z, q, V2BauteilAbbildung());
        abbildung::MusterPruefen(reinterpret_cast<char*>(&z), reinterpret_cast<char*>(&neu),
                                 reinterpret_cast<char*>(&q), V2BauteilAbbildung(), kurz);
    }
    {
        TProjektVersion1Bild q;
        abbildung::MusterFuellen(reinterpret_cast<char*>(&q), sizeof q, V2ProjektAbbildung(), kurz);
        TProjektVersion2Bild z, neu;
        BildUebertragen(z, q, V2ProjektAbbildung());
        abbildung::MusterPruefen(reinterpret_cast<char*>(&z), reinterpret_cast<char*>(&neu),
                                 reinterpret_cast<char*>(&q), V2ProjektAbbildung(), kurz);
    }
    // Checks the coverage of the project and component mappings with the sizes and the one range
    // given here.
    abbildung::AbdeckungPruefen(V2ProjektAbbildung(), 632, 586, {{442, 12}});
    abbildung::AbdeckungPruefen(V2BauteilAbbildung(), 667, 617, {});
}

// A variant holding its own changed wall and the main project's two others: each component is
// deleted once (the sanitizer run proves it), a number the main project lacks is left out.
TEST(V2Lesen, GeteilteBauteileEinmalUndFehlenderVerweisOhneAbsturz) {
    // Each entry is a status word followed by a body. In the main project, status 0 with a full
    // record is an ordinary component and status 3 is also read in full.
    TVariante2 haupt = Variante2(1, 0);
    haupt.bauteile = {I16(0) + Bauteil12(2, 0, 0, 0, 0, {}), I16(3) + Bauteil12(2, 1, 0, 0, 0, {}),
                      I16(0) + Bauteil12(2, 2, 5, 0, 0, {})};
    TVariante2 variante = Variante2(0, 1);
    // In the variant, status 0 with a number reuses the main project's component of that number.
    // Status 1 with a full record is the variant's own changed wall. Number 77 matches nothing and
    // is dropped, so three entries remain.
    variante.bauteile = {I16(0) + I16(0), I16(1) + Bauteil12(2, 1, 0, 0, 0, {}), I16(0) + I16(2),
                         I16(0) + I16(77)};
    TVariante2 zuerst = Variante2(2, 1); // a variant as the first project resolves nothing
    zuerst.bauteile = {I16(0) + I16(0)};
    {
        TGesamtProjektVersion2 g;
        TBinaerLeser r(Datei2({haupt, variante}));
        ASSERT_EQ(g.Oeffnen(r, "/tmp/h.pro"), 0);
        // The variant, numbered 0, stands first in the list and the main project second. Shared
        // entries are the same object, not copies.
        const TProjektVersion2& v0 = *(*g.Projekte)[0];
        const TProjektVersion2& h1 = *(*g.Projekte)[1];
        EXPECT_EQ(v0.Nummer, 0);
        EXPECT_EQ(h1.Bauteile.size(), 3u); // status 3 in the main project: read in full
        ASSERT_EQ(v0.Bauteile.size(), 3u);
        EXPECT_EQ(v0.Bauteile[0].Bauteil, h1.Bauteile[0].Bauteil);
        EXPECT_NE(v0.Bauteile[1].Bauteil, h1.Bauteile[1].Bauteil);
        EXPECT_EQ(v0.Bauteile[1].Status, 1);
        EXPECT_EQ(v0.Bauteile[2].Bauteil, h1.Bauteile[2].Bauteil);
        // In 3.00 each variant holds its own copy of all three.
        TGesamtProjektVersion3 g3;
        TConvert_InV3("/p/", "x").ConvertGesamtProjekt(&g3, &g);
        EXPECT_EQ((*g3.Projekte)[0]->Bauteile.GetItemsInContainer(), 3);
    }
    // A variant stored before any main project has nothing to resolve against. Opening still
    // succeeds, and the variant keeps no components.
    TGesamtProjektVersion2 g;
    TBinaerLeser r(Datei2({zuerst, haupt}));
    ASSERT_EQ(g.Oeffnen(r, "/tmp/h.pro"), 0);
    EXPECT_TRUE((*g.Projekte)[1]->Bauteile.empty());
}

TEST(V3Schritt, TypenFlaechenzeilenFassadenUndFenster) {
    EXPECT_EQ(V3Bauteilart(0), 0);
    EXPECT_EQ(V3Bauteilart(9), 1);
    EXPECT_EQ(V3Bauteilart(1), 2);
    EXPECT_EQ(V3Bauteilart(8), 9);
    EXPECT_EQ(V3Bauteilart(-1), -1);

    TVariante2 haupt = Variante2(0, 0);
    // Component 0 has gross area 20 and net area 16. Its area line therefore becomes Gesamtflaeche
    // = 20 and Fensterflaechen = 20 - 16 = 4, with the value 16.
    haupt.bauteile = {
        I16(0) + Bauteil12(2, 0, 9, 20, 16, {Wandabschnitt12(2)}),
        I16(0) + Bauteil12(2, 1, 0, 20, 20, {},
                           {Fenster12(2.4, 1.2, 1.4, 0.6, 4), Fenster12(2.0, 0, 1.4, 0.6, 5)}),
        I16(0) + Bauteil12(2, 2, 3, 0, 0, {}),
    };
    // Sides on the third component's neighbour: a * b - Fensterflaechen.
    std::string mitSeiten = Bauteil12(2, 3, 0, 20, 16, {});
    TBild seiten(16);
    seiten.f64(0, 5);
    seiten.f64(8, 4);
    // Writes the doubles 5 and 4 into 16 bytes of the fourth component's record. The step must
    // then produce a = 5, b = 4 and Fensterflaechen = 20 - 16 = 4.
    mitSeiten.replace(6 + 637, 16, seiten.Bytes());
    haupt.bauteile.push_back(I16(0) + mitSeiten);
    const auto g3 = Nach3(Datei2({haupt}));
    const TProjektVersion3& p = *(*g3->Projekte)[0];

    ASSERT_EQ(p.Bauteile.GetItemsInContainer(), 4);
    const TBauteilVersion3* typ9 = p.BauteilSuchen(0);
    ASSERT_NE(typ9, nullptr);
    EXPECT_EQ(typ9->Bauteilart, 1);
    ASSERT_EQ(typ9->Masse.GetItemsInContainer(), 1);
    const TDimVolumen& f = *typ9->Masse[0];
    EXPECT_STREQ(f.Name, "Fl\xe4"
                         "che 1");
    EXPECT_EQ(f.Wert, 16.0);
    EXPECT_EQ(Zeilen(f.Variablen),
              (std::vector<std::string>{"0:Gesamtflaeche = 20", "1:Fensterflaechen = 4"}));
    EXPECT_EQ(Zeilen(f.Formel), std::vector<std::string>{"0:Gesamtflaeche - Fensterflaechen"});
    EXPECT_EQ(Zeilen(p.BauteilSuchen(3)->Masse[0]->Variablen),
              (std::vector<std::string>{"0:a = 5", "1:b = 4", "2:Fensterflaechen = 4"}));
    // Component 1 has equal gross and net areas; it gets an area line with no variables. Component
    // 2 with zero areas gets no area line at all.
    EXPECT_EQ(Zeilen(p.BauteilSuchen(1)->Masse[0]->Variablen), std::vector<std::string>{});
    EXPECT_EQ(p.BauteilSuchen(2)->Masse.GetItemsInContainer(), 0);
    EXPECT_EQ(p.BauteilSuchen(2)->Bauteilart, 4);

    // The pool holds the components without windows, facade 1 the one with its windows.
    ASSERT_EQ(p.Fassaden.GetItemsInContainer(), 2);
    EXPECT_STREQ(p.Fassaden[0]->Name, "Bauteil-Pool");
    EXPECT_EQ(p.Fassaden[0]->Art, 0);
    // Pairs of kind and number. The pool holds component 3 (kind 0), component 0 (kind 9 mapped to
    // 1) and component 2 (kind 3 mapped to 4). Facade 1 holds component 1 and its windows 0 and 1
    // as kind 10.
    EXPECT_EQ(Liste(p.Fassaden[0]->Elemente), (std::vector<TTypNummer>{{0, 3}, {1, 0}, {4, 2}}));
    EXPECT_STREQ(p.Fassaden[1]->Name, "Fassade 1");
    EXPECT_EQ(p.Fassaden[1]->Nummer, 1);
    EXPECT_EQ(Liste(p.Fassaden[1]->Elemente), (std::vector<TTypNummer>{{0, 1}, {10, 0}, {10, 1}}));
    // Both counters are one past the highest numbers used: windows 0 and 1, components 0 to 3.
    EXPECT_EQ(p.NaechstesFenster, 2);
    EXPECT_EQ(p.NaechstesBauteil, 4);
    // Windows with equal keys: the one read later stands first in the component's list.
    const TFensterVersion3& w0 = *p.FensterSuchen(1);
    EXPECT_EQ(w0.Orientierung, 4);
    EXPECT_EQ(w0.Neigung, 0.0);
    // a = 1.2 and b = 2 give a * b = 2.4, the area of the first stored window.
    EXPECT_EQ(Zeilen(w0.Masse[0]->Variablen), (std::vector<std::string>{"0:a = 1.2", "1:b = 2"}));
    EXPECT_EQ(Zeilen(w0.Masse[0]->Formel), std::vector<std::string>{"0:a * b"});
    const TFensterVersion3& w1 = *p.FensterSuchen(0);
    EXPECT_EQ(w1.Orientierung, 0);
    EXPECT_EQ(w1.Verschattung, 100.0);
    // The window stored with 0 in the second place gets an area line without variables.
    EXPECT_EQ(w1.Masse[0]->Variablen.GetItemsInContainer(), 0);
    EXPECT_EQ(w1.U, 1.4);
    EXPECT_EQ(w1.g, 0.6);
    ASSERT_EQ(p.Volumen.GetItemsInContainer(), 1);
    EXPECT_STREQ(p.Volumen[0]->Name, "Volumen 1");
    EXPECT_EQ(p.HeizVolumen, 500.0);
    EXPECT_STREQ(p.Texte[8], "Projekttext 0/8");
}

TEST(V3Schritt, AuswahlGlasTabelleUndMerker) {
    TConvert_InV3 s("/p/", "x");
    struct Fall {
        std::int16_t auswahl, erwartet;
    };
    // Auswahl maps 6 to 5, 5 to 5, 9 to 8 and 0 to 0, in the same way for a building material and
    // a window. The material's group is carried into Gruppe2.
    for (Fall f : {Fall{6, 5}, Fall{5, 5}, Fall{9, 8}, Fall{0, 0}}) {
        TBaustoffVersion1_2 b;
        b.Auswahl = f.auswahl;
        b.Schluessel.Gruppe = 7;
        TBaustoffVersion3 z;
        s.ConvertBaustoff(&z, &b);
        EXPECT_EQ(z.Wert326, f.erwartet);
        EXPECT_EQ(z.Gruppe2, 7);
        TFensterVersion1_2 w;
        w.Auswahl = f.auswahl;
        TFensterVersion3 wz;
        s.ConvertFenster(&wz, &w);
        EXPECT_EQ(wz.Werte369[1], f.erwartet);
    }
    struct Glas {
        std::int16_t merker, tabelle, selektor, bedingung, wert132;
        double anteil;
    };
    // Each case gives the window's flag, table flag and selector, and the condition, value and
    // share the step must derive from them.
    for (Glas g :
         {Glas{0, 1, 1, 1, 1, 15.0}, Glas{2, 1, 2, 0, 1, 5.0}, Glas{2, 0, 1, 0, 0, 40.0}}) {
        TFensterVersion1_2 w;
        w.Merker62 = g.merker;
        w.AusTabelle = g.tabelle;
        w.Selektor = g.selektor;
        TFensterVersion3 z;
        s.ConvertFenster(&z, &w);
        EXPECT_EQ(z.Bedingung1, g.bedingung);
        EXPECT_EQ(z.Wert132, g.wert132);
        EXPECT_EQ(z.Anteil, g.anteil);
        // In every case the designation is set equal to the name.
        EXPECT_STREQ(z.Bezeichnung, z.Name);
    }
}

// The numbers of the area lines are written with a point under any locale.
TEST(V3Schritt, ZahlenMitPunktAuchUnterDeutschemLocale) {
    EXPECT_EQ(ZahlG(1.2), "1.2");
    EXPECT_EQ(ZahlG(2.0), "2");
    // Six significant digits in exponent form: 1234567 becomes 1.23457E+06.
    EXPECT_EQ(ZahlG(1234567.0), "1.23457E+06");
    // The current numeric locale is saved so it can be restored. Otherwise later tests would run
    // under the German decimal comma.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    bool deutsch = false;
    for (const char* l : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, l)) {
            deutsch = true;
            break;
        }
    }
    if (deutsch) {
        EXPECT_EQ(ZahlG(1.2), "1.2");
    }
    // The locale is restored before GTEST_SKIP, because the skip returns from the test at once.
    std::setlocale(LC_NUMERIC, vorher.c_str());
    if (!deutsch) {
        GTEST_SKIP() << "no German locale installed";
    }
}
