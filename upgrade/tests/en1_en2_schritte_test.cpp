// The steps EN_1.00 to EN_2.00 and EN_2.00 to EN_3.00: the byte maps of the variants and
// windows, the window values the first step derives, the way of determining e_P, the links of
// placed elements, the collections, and whole files of both formats carried to the current
// model.
#include "model/gesamtprojekt.h"
#include "upgrade/kette.h"
#include "upgrade/steps/convert_en2.h"
#include "upgrade/steps/convert_en3.h"
#include "upgrade/tests/abbildung_muster.h"
#include "upgrade/tests/altformat_schreiber.h"
#include "upgrade/verweise.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Views an object as its raw bytes so the pattern helpers can fill and compare whole records by
// offset. The const overload serves the default-constructed reference objects.
template <class T> char* B(T& p) {
    return reinterpret_cast<char*>(&p);
}
template <class T> const char* B(const T& p) {
    return reinterpret_cast<const char*>(&p);
}
// Reads an 8-byte double at byte offset o through memcpy, so the offset need not be aligned. I16
// below does the same for a 2-byte signed value and widens it to int.
double F64(const char* b, std::size_t o) {
    double d;
    std::memcpy(&d, b + o, 8);
    return d;
}
int I16(const char* b, std::size_t o) {
    std::int16_t v;
    std::memcpy(&v, b + o, 2);
    return v;
}

// ---- Byte maps ----

TEST(En2Abbildung, JedesZielbyteGenauEinmal) {
    // Each call passes the map, the target record size, the source record size and a list of
    // (offset, length) ranges. The test name asks that every target byte is covered exactly once.
    abbildung::AbdeckungPruefen(EN2Abbildung(), sizeof(TProjektVersion9Daten),
                                sizeof(TProjektVersion8Daten), {{571, 2}});
    abbildung::AbdeckungPruefen(EN2FensterAbbildung(), sizeof(TRFensterAbbild),
                                sizeof(TRFensterVersion8Abbild), {{147, 2}});
    abbildung::AbdeckungPruefen(EN2PFensterAbbildung(), sizeof(TPFensterAbbild),
                                sizeof(TPFensterVersion8Abbild), {{0, 4}, {364, 8}});
}

TEST(En3Abbildung, JedesZielbyteGenauEinmalVonEn2) {
    // The two ranges are exactly the bytes that MusterDerVarianteVonEn2 checks on their own. The 2
    // bytes at 572 get the e_P way plus one, and the byte at 1648 gets 1.
    abbildung::AbdeckungPruefen(EN3Abbildung(), sizeof(TProjektVersion10Daten),
                                sizeof(TProjektVersion9Daten), {{572, 2}, {1648, 1}});
}

TEST(En2Abbildung, MusterDerVarianteUndDerFenster) {
    // Runs once with short text fields and once with text fields filled to their end without a
    // terminator. Copied texts are therefore checked for both truncation and termination.
    for (bool kurz : {true, false}) {
        SCOPED_TRACE(kurz ? "kurze Texte" : "Texte ohne Ende");
        TProjektVersion8 q;
        auto& qd = static_cast<TProjektVersion8Daten&>(q);
        abbildung::MusterFuellen(B(qd), sizeof qd, EN2Abbildung(), kurz);
        TProjektVersion9 z;
        // A default-constructed record is the reference for the bytes the map takes from the
        // constructor rather than from the source.
        const TProjektVersion9Daten neu;
        TConvert_InENV2("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        // Checks every target byte against three inputs: the converted record, the fresh default
        // and the patterned source.
        abbildung::MusterPruefen(B(static_cast<TProjektVersion9Daten&>(z)), B(neu), B(qd),
                                 EN2Abbildung(), kurz);
        // The e_P way is not a plain copy. It goes through EPVerfahrenNachEN2, whose values
        // TauschenDannPlusEins checks.
        EXPECT_EQ(z.EPVerfahren, EPVerfahrenNachEN2(q.EPVerfahren));

        TRFensterVersion8 f;
        auto& fd = static_cast<TRFensterVersion8Abbild&>(f);
        abbildung::MusterFuellen(B(fd), sizeof fd, EN2FensterAbbildung(), kurz);
        TRFenster fz;
        const TRFenster fneu;
        TConvert_InENV2("/p", "/p/a.pro").ConvertRFenster(&fz, &f);
        abbildung::MusterPruefen(B(static_cast<TRFensterAbbild&>(fz)),
                                 B(static_cast<const TRFensterAbbild&>(fneu)), B(fd),
                                 EN2FensterAbbildung(), kurz);
        // The EN_1.00 window holds two flags where EN_2.00 holds one way.
        // U_gDreifachVerfahrenUndFlags checks the mapping case by case.
        EXPECT_EQ(fz.U_wVerfahren, U_wVerfahrenNachEN2(f.U_wAusAnteilen, f.U_wAusTabelle));

        TPFensterVersion8 p;
        auto& pd = static_cast<TPFensterVersion8Abbild&>(p);
        abbildung::MusterFuellen(B(pd), sizeof pd, EN2PFensterAbbildung(), kurz);
        TPFenster pz;
        const TPFenster pneu;
        // The converted project z is passed so that the placed window can look up its type among
        // z's window types.
        TConvert_InENV2("/p", "/p/a.pro").ConvertPFenster(&pz, &p, &z);
        abbildung::MusterPruefen(B(static_cast<TPFensterAbbild&>(pz)),
                                 B(static_cast<const TPFensterAbbild&>(pneu)), B(pd),
                                 EN2PFensterAbbildung(), kurz);
        // No type is found here, so Typ stays null and l_g falls back to a frame share of 30, as
        // the next expectation computes.
        EXPECT_EQ(pz.Typ, nullptr);
        EXPECT_EQ(pz.l_g, Glasrandlaenge(30.0, p.A));
    }
}

TEST(En3Abbildung, MusterDerVarianteVonEn2) {
    for (bool kurz : {true, false}) {
        SCOPED_TRACE(kurz ? "kurze Texte" : "Texte ohne Ende");
        TProjektVersion9 q;
        auto& qd = static_cast<TProjektVersion9Daten&>(q);
        abbildung::MusterFuellen(B(qd), sizeof qd, EN3Abbildung(), kurz);
        TProjektVersion10 z;
        const TProjektVersion10Daten neu;
        TConvert_InENV3("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        const char* zb = B(static_cast<TProjektVersion10Daten&>(z));
        abbildung::MusterPruefen(zb, B(neu), B(qd), EN3Abbildung(), kurz);
        // The 16-bit value at 572 of the EN_3.00 record is the EN_2.00 way plus one, so a stored 2
        // becomes 3.
        EXPECT_EQ(I16(zb, 572), std::int16_t(q.EPVerfahren + 1));
        EXPECT_EQ(zb[1648], 1);
        EXPECT_EQ(I16(zb, 1646), 0);
        // Shows that the 1 at 1648 is written by the step and does not come from the constructor.
        EXPECT_EQ(B(neu)[1648], 0) << "eine neue Variante hat dort 0";
        // Dropped and shifted fields of the plant technique.
        EXPECT_EQ(zb[1990], B(qd)[1925]);
        EXPECT_EQ(zb[2010], B(qd)[1937]);
        EXPECT_EQ(I16(zb, 2011), I16(B(qd), 1940));
    }
}

// ---- Window values ----

TEST(En2Fenster, U_gDreifachVerfahrenUndFlags) {
    struct {
        int anteile, tabelle, verfahren;
    } faelle[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 3}, {1, 1, 3}, {-5, 0, 1}};
    for (auto f : faelle) {
        TRFensterVersion8 q;
        q.U_g = 1.1;
        q.U_wAusAnteilen = std::int16_t(f.anteile);
        q.U_wAusTabelle = std::int16_t(f.tabelle);
        // One usage and one text line per window check that both lists are carried over.
        q.Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 4));
        q.Texte.Add(new TTextString(altformat::Textzeile(0, "Beschreibung")));
        TRFenster z;
        TConvert_InENV2("/p", "/p/a.pro").ConvertRFenster(&z, &q);
        EXPECT_EQ(z.U_wVerfahren, f.verfahren) << f.anteile << "/" << f.tabelle;
        EXPECT_EQ(z.U_g, 1.1);
        // Both table values of U_g take the single EN_1.00 U_g, here 1.1. Psi gets 0.06 whatever
        // the input.
        EXPECT_EQ(z.U_gTabelleEN10077, 1.1);
        EXPECT_EQ(z.U_gTabelleDIN4108, 1.1);
        EXPECT_EQ(z.Psi, 0.06);
        EXPECT_EQ(z.Reserviert135, f.tabelle) << "Flag der Tabelle bleibt";
        EXPECT_EQ(z.Reserviert145, f.anteile) << "Flag der Anteile bleibt";
        EXPECT_EQ(z.Verwendungen.GetItemsInContainer(), 1);
        ASSERT_EQ(z.Texte.GetItemsInContainer(), 1);
        // The pointers must differ because the target owns its own copy of the text line, which
        // then outlives the source.
        EXPECT_NE(z.Texte[0], q.Texte[0]) << "eigene Kopie der Zeile";
    }
}

TEST(En2Fenster, GlasrandAusRahmenanteilUndNettoflaeche) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Expected lengths follow 4·√(A·(1 − Rahmenanteil/100)). With 30 % and A = 2 that is 4·√1.4 ≈
    // 4.733, and with 0 % and A = 1 it is 4. A net area of zero or less (100 % or 120 % frame,
    // negative A) gives 0, and so does any NaN or infinite input.
    struct {
        double rahmen, a, laenge;
    } faelle[] = {
        {30.0, 2.0, 4 * std::sqrt(1.4)},
        {30.0, 0.0, 0.0},
        {0.0, 1.0, 4.0},
        {100.0, 5.0, 0.0},
        {120.0, 2.0, 0.0},
        {30.0, -2.0, 0.0},
        {nan, 2.0, 0.0},
        {30.0, nan, 0.0},
        {30.0, std::numeric_limits<double>::infinity(), 0.0},
    };
    for (auto f : faelle) {
        EXPECT_NEAR(Glasrandlaenge(f.rahmen, f.a), f.laenge, 1e-12) << f.rahmen << ", " << f.a;
    }
    // Also pins the first case to its decimal value, within 5e-4.
    EXPECT_NEAR(Glasrandlaenge(30.0, 2.0), 4.733, 5e-4);
}

TEST(En2Fenster, PlatziertesFensterFindetSeinenTypOderKeinen) {
    // The target holds one window type, with number 2. Placed windows look their type up there by
    // number and not in the EN_1.00 source.
    TProjektVersion9 ziel;
    auto* t = new TRFenster;
    t->TypNummer = 2;
    ziel.Fenster.Add(t);

    TRFensterVersion8 typ8;
    // The old type's frame share of 50 % sets l_g: 4·√(2 · 0.5) = 4.
    typ8.Rahmenanteil = 50.0;
    TPFensterVersion8 p;
    p.TypNummer = 2;
    p.A = 2.0;
    p.Typ = &typ8;
    p.Masse.Add(new TDimVolumen);
    p.Einbauten.Add(TTypNummer(0, 9));
    TPFenster z;
    TConvert_InENV2("/p", "/p/a.pro").ConvertPFenster(&z, &p, &ziel);
    EXPECT_EQ(z.Typ, t);
    EXPECT_NEAR(z.l_g, 4 * std::sqrt(1.0), 1e-12) << "Rahmenanteil des eigenen Typs";
    EXPECT_EQ(z.Masse.GetItemsInContainer(), 1);
    EXPECT_EQ(z.Einbauten.GetItemsInContainer(), 1);

    // Without a type the glazing edge takes the frame share of a new type (30 %).
    p.Typ = nullptr;
    // Number 3 names no type in the target, so the link stays null. The 30 % share then gives
    // 4·√(2 · 0.7) = 4·√1.4.
    p.TypNummer = 3;
    TPFenster ohne;
    TConvert_InENV2("/p", "/p/a.pro").ConvertPFenster(&ohne, &p, &ziel);
    EXPECT_EQ(ohne.Typ, nullptr);
    EXPECT_NEAR(ohne.l_g, 4 * std::sqrt(1.4), 1e-12);
}

// ---- The way of determining e_P ----

TEST(EnEPVerfahren, TauschenDannPlusEins) {
    // Pairs of (EN_1.00 value, EN_2.00 value). Ways 1 and 2 swap, and every other value, including
    // -1 and 7, passes unchanged.
    const std::pair<int, int> en2[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {-1, -1}, {7, 7}};
    for (auto [alt, neu] : en2) {
        TProjektVersion8 q;
        q.EPVerfahren = std::int16_t(alt);
        TProjektVersion9 z;
        TConvert_InENV2("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        EXPECT_EQ(z.EPVerfahren, neu) << alt;
    }
    // The EN_3.00 step adds one. After both steps the EN_1.00 ways 0, 1 and 2 therefore become 1,
    // 3 and 2.
    for (int alt : {0, 1, 2, 3}) {
        TProjektVersion9 q;
        q.EPVerfahren = std::int16_t(alt);
        TProjektVersion10 z;
        TConvert_InENV3("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        EXPECT_EQ(I16(B(static_cast<TProjektVersion10Daten&>(z)), 572), alt + 1) << alt;
    }
}

// ---- Links ----

TEST(En2Verknuepfung, VerwendungGehtVorNummerUndNichtsZeigtInDieQuelle) {
    altformat::TENVariante h = altformat::EN1Haus(0);
    h.pbauteile[2]->TypNummer = 1; // placed 7 is named by type 2, its number says 1
    // Placed 9 is named by no usage list: it goes to the type of its number.
    h.pbauteile.push_back(altformat::Platziert(*h.bauteile[1], 9, 0, 1.0, false));
    // A wrong kind in either list changes no link.
    h.bauteile[0]->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 1));
    h.fenster8[0].verwendungen.push_back(TTypNummer(0, 3));
    // The target is created outside the block so that it outlives the source. Any link into the
    // source would dangle once the block ends.
    TGesamtProjektVersion9 ziel("/p");
    {
        TGesamtProjektVersion8 quelle("/p");
        TBinaerLeser l(altformat::EN1Datei({h}));
        ASSERT_EQ(quelle.Oeffnen(l, "/p/a.pro"), 0);
        ASSERT_TRUE(TConvert_InENV2("/p", "/p/a.pro").ConvertGesamtProjekt(&ziel, &quelle));
    } // the source dies here
    const TProjektVersion9& v = *(*ziel.Projekte)[0];
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 4);
    // Four placed components are expected. Placed 7 ends at type 2 through its usage list despite
    // its number 1, placed 9 ends at type 2 through its number, and all others end at type 1.
    for (const TPBauteil* p : v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr) << p->Nummer;
        // An index of 0 or more proves that the type lies in the target's own component list.
        EXPECT_GE(v.Bauteile.IndexOf(p->Typ), 0) << p->Nummer;
        EXPECT_EQ(p->Typ->TypNummer, p->Nummer == 7 || p->Nummer == 9 ? 2 : 1) << p->Nummer;
    }
    ASSERT_EQ(v.PFenster.GetItemsInContainer(), 1);
    EXPECT_EQ(v.PFenster[0]->Typ, v.Fenster[0]);
    EXPECT_EQ(v.TypNummern.GetItemsInContainer(), 3);
}

// ---- Collections ----

template <class Schritt, class Ziel, class Quelle> void SammlungPruefen(const std::string& datei) {
    // The file is opened from /alt/haus.pro but converted for /neu/haus.pro, so each check shows
    // which path a field takes.
    Quelle q("/p");
    TBinaerLeser l(datei);
    ASSERT_EQ(q.Oeffnen(l, "/alt/haus.pro"), 0);
    Ziel z("/p");
    ASSERT_TRUE(Schritt("/p", "/neu/haus.pro").ConvertGesamtProjekt(&z, &q));
    EXPECT_EQ(z.ProjektPfad(), "/neu/haus.pro");
    EXPECT_STREQ(z.ProjektDatei, "/neu/haus.pro");
    // The description path stays derived from the old file, while the project path takes the new
    // one.
    EXPECT_EQ(z.BeschreibungPfad(), "/alt/haus.pbe");
    EXPECT_EQ(0, std::memcmp(&z.Beschreibung, &q.Beschreibung, sizeof z.Beschreibung));
    // The counter and the current variant are not copied; they start empty in the target.
    EXPECT_EQ(z.Zaehler, 0);
    EXPECT_EQ(z.AktuellesProjekt, nullptr);
    // The files list the variants out of order (2, 0, 1 and 1, 2, 0), and the target must hold
    // them sorted by number.
    ASSERT_EQ(z.Projekte->GetItemsInContainer(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*z.Projekte)[i]->Variantennummer, i);
    }
}

TEST(EnSammlung, DreiVariantenPfadeUndBeschreibung) {
    SammlungPruefen<TConvert_InENV2, TGesamtProjektVersion9, TGesamtProjektVersion8>(
        altformat::EN1Datei({altformat::EN1Haus(2), altformat::EN1Haus(0), altformat::EN1Haus(1)}));
    SammlungPruefen<TConvert_InENV3, TGesamtProjektVersion10, TGesamtProjektVersion9>(
        altformat::EN2Datei({altformat::EN2Haus(1), altformat::EN2Haus(2), altformat::EN2Haus(0)}));
}

TEST(EnSammlung, DateiformScheitertOhneVariante) {
    TGesamtProjektVersion9 z9("/p");
    // An EN_1.00 file whose header claims "EN_2.00" must be refused, leaving the target without
    // variants.
    TBinaerLeser l1(altformat::EN1Datei({altformat::EN1Haus(0)}, "EN_2.00"));
    EXPECT_FALSE(TConvert_InENV2("/p", "/p/a.pro").ConvertGesamtProjekt(&z9, l1, "/p/a.pro"));
    EXPECT_EQ(z9.Projekte->GetItemsInContainer(), 0);
    TGesamtProjektVersion10 z10("/p");
    // The EN_2.00 file is cut after 6000 bytes.
    TBinaerLeser l2(altformat::EN2Datei({altformat::EN2Haus(0)}).substr(0, 6000));
    EXPECT_FALSE(TConvert_InENV3("/p", "/p/a.pro").ConvertGesamtProjekt(&z10, l2, "/p/a.pro"));
    EXPECT_EQ(z10.Projekte->GetItemsInContainer(), 0);
    // A path that does not exist also fails.
    EXPECT_FALSE(TConvert_InENV3("/p", "/p/a.pro").ConvertGesamtProjekt(&z10, "/gibt/es/nicht"));
}

// ---- Whole files to the current model ----

const char* Bytes(const TProjekt& p) {
    // Views only the data part of a current project as raw bytes, for offset checks.
    return reinterpret_cast<const char*>(static_cast<const TProjektDaten*>(&p));
}

// Upgrades the file, checks the references and that the result reads back; the variants as
// read again.
std::unique_ptr<TGesamtProjekt> Umwandeln(TTestVerzeichnis& dir, const std::string& inhalt,
                                          int code) {
    const std::string pfad = dir.Datei("haus.pro");
    TextAlsDatei(pfad, inhalt);
    TGesamtProjekt ziel(dir.Pfad());
    // On the old file Oeffnen reports the format code the test passes in (9 or 10), and
    // ProjektUmwandeln then receives that same code.
    EXPECT_EQ(ziel.Oeffnen(pfad), code);
    EXPECT_TRUE(ProjektUmwandeln(pfad, code, dir.Pfad(), ziel));
    EXPECT_EQ(ziel.BeschreibungPfad(), dir.Datei("haus.pbe"));
    for (const TProjekt* v : *ziel.Projekte) {
        // VerweisePruefen returns messages about broken links, so an empty list means every link
        // resolves.
        EXPECT_EQ(VerweisePruefen(*v), std::vector<std::string>{}) << v->Variantennummer;
    }
    auto wieder = std::make_unique<TGesamtProjekt>(dir.Pfad());
    // After the upgrade the same file opens with 0 instead of 9 or 10.
    EXPECT_EQ(wieder->Oeffnen(pfad), 0);
    return wieder;
}

TEST(EnKette, En1BisZumAktuellenModell) {
    TTestVerzeichnis dir;
    auto p = Umwandeln(dir,
                       altformat::EN1Datei({altformat::EN1Haus(2, 2), altformat::EN1Haus(0, 0),
                                            altformat::EN1Haus(1, 1)}),
                       9);
    // Index i holds variant number i, so the EN_1.00 ways trace through the swap and then the +1:
    // 0→0→1, 1→2→3, 2→1→2.
    ASSERT_EQ(p->Projekte->GetItemsInContainer(), 3);
    const int ep[] = {1, 3, 2}; // EN_1.00 ways 0, 1, 2
    for (int i = 0; i < 3; ++i) {
        const TProjekt& v = *(*p->Projekte)[i];
        EXPECT_EQ(v.Variantennummer, i);
        EXPECT_EQ(v.AnlagenVerfahren, ep[i]) << "Variante " << i;
        EXPECT_TRUE(VerweisePruefen(v).empty());
    }
    const TProjekt& v = *(*p->Projekte)[0];
    EXPECT_STREQ(v.Name, "Variante 0");
    EXPECT_EQ(v.V_e, 500.0);
    EXPECT_STREQ(v.SommerschutzText, "mit au\xdf"
                                     "enliegendem Sonnenschutz");
    EXPECT_EQ(v.SommerschutzNachweis, 3);
    EXPECT_STREQ(v.AusweisEnergietraeger, "Erdgas") << "Vorgabe aus EN_2.00";
    EXPECT_STREQ(v.TabVTexte[0], "-");
    EXPECT_EQ(Bytes(v)[1604], 1);
    EXPECT_EQ(I16(Bytes(v), 1602), 0);
    for (int i = 0; i < 14; ++i) {
        // Fourteen doubles at an 8-byte stride from 4515 must hold 100 to 113.
        EXPECT_EQ(F64(Bytes(v), 4515 + 8 * i), 100.0 + i) << "innere Gewinne " << i;
    }
    EXPECT_EQ(F64(Bytes(v), 7568), 160.0) << "A_N";
    EXPECT_STREQ(Bytes(v) + 8984, "Schluss");
    ASSERT_EQ(v.Fenster->GetItemsInContainer(), 1);
    const TRFenster& f = *(*v.Fenster)[0];
    EXPECT_EQ(f.U_w, 1.4);
    EXPECT_EQ(f.U_gTabelleDIN4108, 1.1);
    EXPECT_EQ(f.U_wVerfahren, 1);
    EXPECT_STREQ(f.Texte[0]->Text, "Kunststofffenster");
    const TPFenster& pf = *(*v.PFenster)[0];
    EXPECT_EQ(pf.Typ, &f);
    // This matches the glazing-edge rule with factor 0.7 and area 2.4: 4·√1.68 ≈ 5.185.
    EXPECT_NEAR(pf.l_g, 4 * std::sqrt(0.7 * 2.4), 1e-12);
    EXPECT_EQ(pf.A_S, 1.25);
    EXPECT_EQ(pf.I_SHP, 321.0);
    EXPECT_STREQ(pf.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    EXPECT_STREQ(pf.Masse[0]->Name, "Fl\xe4"
                                    "che 1");
    EXPECT_EQ(v.PBauteile->GetItemsInContainer(), 3);
    EXPECT_EQ((*v.Volumen)[0]->Wert, 500.0);
    EXPECT_STREQ(p->Beschreibung.Zeile[0], "Einfamilienhaus");
}

TEST(EnKette, En2BisZumAktuellenModell) {
    TTestVerzeichnis dir;
    auto p = Umwandeln(
        dir, altformat::EN2Datei({altformat::EN2Haus(1, 2), altformat::EN2Haus(0, 1)}), 10);
    ASSERT_EQ(p->Projekte->GetItemsInContainer(), 2);
    const TProjekt& v0 = *(*p->Projekte)[0];
    const TProjekt& v1 = *(*p->Projekte)[1];
    EXPECT_EQ(v0.AnlagenVerfahren, 2);
    EXPECT_EQ(v1.AnlagenVerfahren, 3);
    EXPECT_STREQ(v0.AusweisEnergietraeger, "Heiz\xf6l EL");
    EXPECT_STREQ(v0.AusweisLueftungsart, "Fensterl\xfc"
                                         "ftung");
    EXPECT_STREQ(v0.TabVTexte[16], "Anlage 16");
    EXPECT_EQ(v0.L_Kanalart, 0);
    EXPECT_EQ(v0.V_e, 500.0);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(F64(Bytes(v0), 6083 + 8 * i), 300.0 + i);
    }
    EXPECT_STREQ(Bytes(v0) + 8984, "Schluss");
    EXPECT_EQ((*v0.PFenster)[0]->Typ, (*v0.Fenster)[0]);
}

TEST(EnKette, ZweimalUmgewandeltGibtGleicheBytes) {
    TTestVerzeichnis dir;
    for (const std::string& inhalt : {altformat::EN1Datei({altformat::EN1Haus(0)}),
                                      altformat::EN2Datei({altformat::EN2Haus(0)})}) {
        // The seven bytes at offset 80 tell the formats apart. The code is 9 when they read
        // "EN_1.00" and 10 otherwise.
        const int code = inhalt.compare(80, 7, "EN_1.00") == 0 ? 9 : 10;
        std::string ergebnis[2];
        // Each round writes the same input to the same path and upgrades it again, so the two
        // resulting files must be identical.
        for (std::string& e : ergebnis) {
            const std::string pfad = dir.Datei("haus.pro");
            TextAlsDatei(pfad, inhalt);
            TGesamtProjekt ziel(dir.Pfad());
            ASSERT_TRUE(ProjektUmwandeln(pfad, code, dir.Pfad(), ziel));
            e = DateiAlsText(pfad);
        }
        EXPECT_EQ(ergebnis[0], ergebnis[1]) << code;
    }
}

// A cut or mislabelled file is refused and stays on disk as it was.
TEST(EnKette, AbgelehnteDateiBleibtStehen) {
    TTestVerzeichnis dir;
    const std::string en1 = altformat::EN1Datei({altformat::EN1Haus(0)});
    const std::string en2 = altformat::EN2Datei({altformat::EN2Haus(0)});
    struct TFall {
        std::string inhalt;
        int code;
    };
    // The cases are mislabelled codes (EN_1.00 as 10, EN_2.00 as 9), EN_1.00 one byte short, and
    // prefixes of each file at strides of 211 and 307, starting with the empty file.
    std::vector<TFall> alle = {{en1, 10}, {en2, 9}, {en1.substr(0, en1.size() - 1), 9}};
    for (std::size_t n = 0; n < en1.size(); n += 211) {
        alle.push_back({en1.substr(0, n), 9});
    }
    for (std::size_t n = 0; n < en2.size(); n += 307) {
        alle.push_back({en2.substr(0, n), 10});
    }
    for (const auto& f : alle) {
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, f.inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        // Each refusal must leave the file unchanged byte for byte and the target without
        // variants. ASSERT stops at the first failing case and prints its size.
        ASSERT_FALSE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), ziel)) << f.inhalt.size();
        ASSERT_EQ(DateiAlsText(pfad), f.inhalt);
        ASSERT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    }
}

} // namespace
