// The steps 6.00 to 7.00 and 7.00 to EN_1.00: the 7.00 component-type codes, the byte maps of
// the records, the recoding of every reference, the tables of the step to EN_1.00, the
// sections computed anew, the description, references that name nothing, and whole 6.00 and
// 7.00 files carried to the current model.
#include "model/gesamtprojekt.h"
#include "upgrade/kette.h"
#include "upgrade/steps/convert_en1.h"
#include "upgrade/steps/convert_v7.h"
#include "upgrade/tests/abbildung_muster.h"
#include "upgrade/tests/altformat_schreiber.h"
#include "upgrade/verweise.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> char* B(T& p) {
    return reinterpret_cast<char*>(&p);
}
template <class T> const char* B(const T& p) {
    return reinterpret_cast<const char*>(&p);
}
// Reads a 16-bit value at byte offset o through memcpy, so odd offsets such as 205 need no
// alignment.
int I16(const char* b, std::size_t o) {
    std::int16_t v;
    std::memcpy(&v, b + o, 2);
    return v;
}
// The same as I16, for a 32-bit value.
int I32(const char* b, std::size_t o) {
    std::int32_t v;
    std::memcpy(&v, b + o, 4);
    return v;
}

// Reads a 6.00 file built by the test writer and reports a failure without stopping the test.
std::unique_ptr<TGesamtProjektVersion6> V6(const std::vector<altformat::TAltVariante>& v) {
    auto s = std::make_unique<TGesamtProjektVersion6>("/p");
    TBinaerLeser l(altformat::AltDatei(v, "6.00"));
    EXPECT_EQ(s->Oeffnen(l, "/p/haus.pro"), 0);
    return s;
}

// The same as V6, for a 7.00 file.
std::unique_ptr<TGesamtProjektVersion7> V7(const std::vector<altformat::TAltVariante>& v) {
    auto s = std::make_unique<TGesamtProjektVersion7>("/p");
    TBinaerLeser l(altformat::AltDatei(v, "7.00"));
    EXPECT_EQ(s->Oeffnen(l, "/p/haus.pro"), 0);
    return s;
}

// ---- 6.00 to 7.00 ----

TEST(V7Bauteilcode, TabelleMitGruppe) {
    // Each row maps a 6.00 kind, subkind and category to the 7.00 code and four flags. Kind 3 with
    // subkind 2 gives code 3 under category 2 but code 4 under category 1, and kind 4 with
    // subkinds 4 to 6 always gives code 6, with Erdreich 0, 1 and 2.
    const struct {
        int art, unterart, kategorie;
        int code, b68, l69, u71, e73;
    } faelle[] = {
        {0, 1, 2, 0, 1, 0, 2, 0}, {0, 3, 2, 0, 0, 0, 2, 0}, {1, 0, 2, 0, 0, 0, 2, 0},
        {2, 5, 2, 1, 0, 0, 2, 0}, {3, 2, 2, 3, 0, 0, 2, 0}, {3, 2, 1, 4, 0, 0, 2, 0},
        {3, 0, 2, 5, 0, 2, 2, 0}, {4, 4, 2, 6, 0, 0, 2, 0}, {4, 5, 2, 6, 0, 0, 2, 1},
        {4, 6, 2, 6, 0, 0, 2, 2}, {4, 7, 2, 5, 0, 3, 2, 0}, {4, 8, 2, 0, 0, 0, 2, 0},
        {5, 3, 2, 5, 0, 1, 2, 0}, {6, 0, 2, 7, 0, 0, 2, 0}, {7, 0, 2, 2, 0, 0, 0, 0},
        {8, 0, 2, 2, 0, 0, 1, 0}, {9, 0, 2, 2, 0, 0, 2, 0}, {12, 0, 2, 0, 0, 0, 2, 0},
    };
    TConvert_InV7 schritt("/p", "/p/a.pro");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.unterart) + "/" +
                     std::to_string(f.kategorie));
        TRBauteilVersion6 q;
        q.Bauteilart = std::int16_t(f.art);
        q.Unterart = std::int16_t(f.unterart);
        q.Kategorie = std::int16_t(f.kategorie);
        q.Verwendungen.Add(TTypNummer(std::int16_t(f.art), 5));
        TRBauteilVersion7 z;
        schritt.ConvertRBauteil(&z, &q);
        EXPECT_EQ(z.Bauteilart, f.code);
        // The key group is always the new code plus one.
        EXPECT_EQ(z.Schluessel.Gruppe, f.code + 1);
        EXPECT_EQ(z.Hinterlueftet, f.b68);
        EXPECT_EQ(z.Lage, f.l69);
        EXPECT_EQ(z.Untertyp, f.u71);
        EXPECT_EQ(z.Erdreich, f.e73);
        // The uses are recoded to the new kind as well.
        EXPECT_EQ(z.Verwendungen[0], TTypNummer(std::int16_t(f.code), 5));
    }
}

// One byte map, with the sizes of the target and source records it must cover.
struct TKarte {
    const char* name;
    std::span<const TBereichsZeile> zeilen;
    std::size_t ziel, quelle;
};

TEST(V7Abbildung, JedesZielbyteGenauEinmal) {
    // The maps must cover records of equal size, such as the window with 181 to 181, as well as
    // records that grow, such as the facade from 220 to 479.
    const TKarte karten[] = {
        {"Baustoff", V7BaustoffAbbildung(), 362, 350},
        {"Schicht", V7SchichtAbbildung(), 612, 600},
        {"Abschnitt", V7EinfachBauteilAbbildung(), 1174, 1136},
        {"Bauteiltyp", V7RBauteilAbbildung(), 490, 457},
        {"Bauteil", V7PBauteilAbbildung(), 113, 105},
        {"Fenstertyp", V7RFensterAbbildung(), 397, 381},
        {"Fenster", V7PFensterAbbildung(), 181, 181},
        {"Fassade", V7FassadeAbbildung(), 479, 220},
        {"Variante", V7ProjektAbbildung(), 1400, 1398},
    };
    for (const TKarte& k : karten) {
        SCOPED_TRACE(k.name);
        abbildung::AbdeckungPruefen(k.zeilen, k.ziel, k.quelle, {});
    }
}

// Fills a source image with the map's pattern, copies it into a default-constructed target with
// BereicheUebertragen, and checks the result against a second default target and the source.
template <class Q, class Z>
void MusterDurch(std::span<const TBereichsZeile> zeilen, bool kurz, const char* name) {
    SCOPED_TRACE(name);
    Q q;
    abbildung::MusterFuellen(B(q), sizeof q, zeilen, kurz);
    Z z;
    const Z neu;
    BereicheUebertragen(B(z), B(q), zeilen);
    abbildung::MusterPruefen(B(z), B(neu), B(q), zeilen, kurz);
}

TEST(V7Abbildung, MusterNachDerTabelle) {
    for (bool kurz : {true, false}) {
        MusterDurch<TProjektVersion6Daten, TProjektVersion7Daten>(V7ProjektAbbildung(), kurz,
                                                                  "Variante");
        MusterDurch<TSchichtVersion6Bild, TSchichtVersion7Bild>(V7SchichtAbbildung(), kurz,
                                                                "Schicht");
        MusterDurch<TEinfachBauteilVersion6Bild, TEinfachBauteilVersion7Bild>(
            V7EinfachBauteilAbbildung(), kurz, "Abschnitt");
        MusterDurch<TRFensterVersion6Bild, TRFensterVersion7Bild>(V7RFensterAbbildung(), kurz,
                                                                  "Fenstertyp");
    }
    // Spot checks: the variant moves two bytes from 52 on, the layer values twelve.
    TProjektVersion6Daten q;
    q.Wert372 = 21.5;
    // Index (920 - 696) / 8 = 28 of Werte696 must arrive at index (922 - 698) / 8 = 28 of
    // Werte698, and Wert372 at Wert374.
    q.Werte696[(920 - 696) / 8] = 612.0;
    q.Ort.Wert = 3300.0;
    TProjektVersion7Daten z;
    BereicheUebertragen(B(z), B(q), V7ProjektAbbildung());
    EXPECT_EQ(z.Wert374, 21.5);
    EXPECT_EQ(z.Werte698[(922 - 698) / 8], 612.0);
    EXPECT_EQ(z.Ort.Wert, 3300.0);
    EXPECT_EQ(z.Werte36[8], 0) << "das neunte Feld bleibt beim Wert des Konstruktors";
    TSchichtVersion6Bild s;
    s.Werte.SchichtNr = 3;
    s.Werte.Theta[2] = 4.25;
    TSchichtVersion7Bild t;
    BereicheUebertragen(B(t), B(s), V7SchichtAbbildung());
    // In the 7.00 layer image, SchichtNr is read as 16 bits at offset 552.
    EXPECT_EQ(I16(B(t), 552), 3);
    EXPECT_EQ(t.Werte.Theta[2], 4.25);
}

TEST(V7Projekt, JederVerweisWirdUmgeschrieben) {
    altformat::TAltVariante h = altformat::AltHaus(6, 0);
    // Window 1 sits in placed component 7 (a type of kind 6), stored with a wrong kind; placed
    // component 3 sits in window 1; the facade also names a placed component that is missing.
    h.pfenster = {altformat::AltPFenster(1, 0, 0, 2.4, 1, TTypNummer(0, 7))};
    h.pbauteile[1] = altformat::AltPlatziert(6, 3, 1, 0, 17.25, TTypNummer(10, 1));
    h.fassaden = {altformat::AltFassade(
        6, 0, 1, 1, {TTypNummer(0, 4), TTypNummer(6, 7), TTypNummer(10, 1), TTypNummer(0, 99)})};
    auto q = V6({h});
    TGesamtProjektVersion7 z("/p");
    TConvert_InV7 schritt("/p", "/p/neu.pro");
    ASSERT_TRUE(schritt.ConvertGesamtProjekt(&z, q.get()));
    EXPECT_STREQ(z.ProjektDatei, "/p/neu.pro");
    EXPECT_EQ(z.AktuellesProjekt, nullptr);
    const TProjektVersion7& v = *(*z.Projekte)[0];

    // The register comes out in the 7.00 codes: kind 6 becomes 7, as in the code table above, and
    // the window kind 10 becomes 11.
    TSListImp<TTypNummer> register_;
    register_.Add(TTypNummer(0, 1));
    register_.Add(TTypNummer(7, 2));
    register_.Add(TTypNummer(11, 0));
    EXPECT_TRUE(v.TypNummern == register_);
    EXPECT_EQ(v.BauteiltypSuchen(2)->Verwendungen[0], TTypNummer(7, 7));
    EXPECT_EQ(v.Fenster[0]->Verwendungen[0], TTypNummer(11, 1));
    // Window 1's carrier, stored as (0, 7), is rewritten from the carrier's real type to (7, 7),
    // so the wrong stored kind is not kept.
    EXPECT_EQ(v.PFensterSuchen(1)->Traeger, TTypNummer(7, 7));
    EXPECT_EQ(v.PBauteilSuchen(3)->Traeger, TTypNummer(11, 1));
    EXPECT_EQ(v.PBauteilSuchen(4)->Einbauten[0], TTypNummer(11, 1));
    EXPECT_EQ(v.PBauteilSuchen(4)->Traeger, TTypNummer(-1, -1)) << "ohne Träger bleibt es so";
    const TFassadeVersion7& f = *v.Fassaden[0];
    EXPECT_EQ(f.Art, 2);
    TSListImp<TTypNummer> elemente;
    for (TTypNummer t : {TTypNummer(0, 4), TTypNummer(7, 7), TTypNummer(11, 1), TTypNummer(0, 99)})
        elemente.Add(t);
    EXPECT_TRUE(f.Elemente == elemente) << "eine Nummer ohne Element bleibt unverändert";
    // Every placed component has a type, and that type belongs to the target's own list.
    for (const TPBauteilVersion7* p : v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_GE(v.Bauteile.IndexOf(p->Typ), 0);
    }
    EXPECT_EQ(v.PFenster[0]->Typ, v.Fenster[0]);
    const TEinfachBauteilVersion7& e = *v.BauteiltypSuchen(1)->Flaechenanteile[0];
    EXPECT_STREQ(e.Schichten[0]->Baustoff.Name, "Mauerziegel");
    EXPECT_EQ(e.Schichten[0]->Texte.GetItemsInContainer(), 1);
    EXPECT_EQ(e.U, 9.99);
    EXPECT_STREQ(v.Heizsystem.Brennstoff.Name, "Heiz\xf6l EL");
    EXPECT_EQ(v.Heizsystem.Brennstoff.Preis, 0.45);
}

// ---- 7.00 to EN_1.00 ----

TEST(En1Tabellen, TypOrientierungUndFuge) {
    // Kinds 8 and 11 map to -1, while kinds 2 and 7 both map to 6.
    const int typen[][2] = {{0, 0}, {1, 1}, {2, 6},  {3, 2}, {4, 3},  {5, 4},
                            {6, 5}, {7, 6}, {8, -1}, {9, 8}, {10, 9}, {11, -1}};
    for (const auto& t : typen) {
        EXPECT_EQ(EN1Bauteilart(t[0]), t[1]) << t[0];
    }
    // Orientation codes with no entry, such as 7 and -1, give -1.
    const int orient[][2] = {{0, 7}, {1, 0}, {2, 4}, {3, 3}, {4, 8}, {7, -1}, {-1, -1}};
    for (const auto& o : orient) {
        EXPECT_EQ(EN1Orientierung(o[0]), o[1]) << o[0];
    }
    EXPECT_EQ(EN1Fugenklasse(1.5), 2);
    EXPECT_EQ(EN1Fugenklasse(2.0), 2);
    EXPECT_EQ(EN1Fugenklasse(1.0), 3);

    TConvert_InENV1 schritt("/p", "/p/a.pro");
    // For code 5, position 3 becomes 4 while 1 and 2 stay; the key group is the new kind plus one,
    // so code 10 gives kind 9 and group 10.
    const struct {
        int code, lage, art, gruppe, lageNeu;
    } faelle[] = {
        {8, 0, 0, 1, 0}, {10, 0, 9, 10, 0}, {5, 3, 4, 5, 4}, {5, 1, 4, 5, 1}, {5, 2, 4, 5, 2}};
    for (const auto& f : faelle) {
        TRBauteilVersion7 q;
        q.Bauteilart = std::int16_t(f.code);
        q.Lage = std::int16_t(f.lage);
        TRBauteil z;
        schritt.ConvertRBauteil(&z, &q, nullptr);
        EXPECT_EQ(z.Bauteilart, f.art) << f.code;
        EXPECT_EQ(z.Schluessel.Gruppe, f.gruppe) << f.code;
        EXPECT_EQ(z.Lage, f.lageNeu) << f.code;
    }
}

TEST(En1Elemente, FensterFassadeUndKennwerte) {
    TConvert_InENV1 schritt("/p", "/p/a.pro");
    TRFensterVersion7 f;
    f.Rahmenanteil = 40.0;
    f.Fugenkoeffizient = 1.5;
    TRFensterVersion8 z;
    schritt.ConvertRFenster(&z, &f);
    EXPECT_EQ(z.Fugenklasse, 2);
    // With Rahmenanteil 40, Glasanteil comes out as 0.6.
    EXPECT_NEAR(z.Glasanteil, 0.6, 1e-15);
    EXPECT_EQ(z.U_w, 1.7);
    f.Fugenkoeffizient = 1.0;
    TRFensterVersion8 z2;
    schritt.ConvertRFenster(&z2, &f);
    EXPECT_EQ(z2.Fugenklasse, 3);

    // Art 1 stays 1 and every other kind becomes 0, with kind 2 setting the byte at offset 810
    // instead. Orientation 2 becomes 4, as in the table, and Wert475 lands as a 32-bit value at
    // offset 1559.
    for (int art : {0, 1, 2, 5}) {
        TFassadeVersion7 q;
        q.Art = std::int16_t(art);
        q.Orientierung = 2;
        q.Wert475 = 9;
        TFassade fa;
        schritt.ConvertFassade(&fa, &q);
        EXPECT_EQ(fa.Art, art == 1 ? 1 : 0) << art;
        EXPECT_EQ(B(static_cast<TFassadeAbbild&>(fa))[810], art == 2 ? 1 : 0) << art;
        EXPECT_EQ(fa.Orientierung, 4);
        EXPECT_EQ(I32(B(static_cast<TFassadeAbbild&>(fa)), 1559), 9);
    }

    TBaustoffVersion7 m;
    std::strcpy(m.Hersteller[4], "Zeile 5");
    m.Werte344[2] = 14;
    TBaustoff b;
    // The manufacturer lines are copied, Werte344[2] becomes Grafiknummer, and g_TI and Alpha take
    // the fixed values 1.0 and 0.9.
    schritt.ConvertBaustoff(&b, &m);
    EXPECT_STREQ(b.Hersteller[4], "Zeile 5");
    EXPECT_EQ(b.Grafiknummer, 14);
    EXPECT_EQ(b.g_TI, 1.0);
    EXPECT_EQ(b.Alpha, 0.9);
}

TEST(En1Abbildung, JedesZielbyteGenauEinmal) {
    // The sizes continue from the 7.00 maps, so each target size of the earlier test is a source
    // size here, for example the material with 362.
    const TKarte karten[] = {
        {"Baustoff", EN1BaustoffAbbildung(), 379, 362},
        {"Schicht", EN1SchichtAbbildung(), 629, 612},
        {"Abschnitt", EN1EinfachBauteilAbbildung(), 1317, 1174},
        {"Bauteiltyp", EN1RBauteilAbbildung(), 526, 490},
        {"Bauteil", EN1PBauteilAbbildung(), 302, 113},
        {"Fenstertyp", EN1RFensterAbbildung(), 421, 397},
        {"Fenster", EN1PFensterAbbildung(), 460, 181},
        {"Fassade", EN1FassadeAbbildung(), 1563, 479},
    };
    for (const TKarte& k : karten) {
        SCOPED_TRACE(k.name);
        abbildung::AbdeckungPruefen(k.zeilen, k.ziel, k.quelle, {});
    }
}

TEST(En1Projekt, AbschnitteNeuBerechnetUndBeschreibungAusDerErstenVariante) {
    auto q = V7({altformat::AltHaus(7, 1), altformat::AltHaus(7, 0)});
    TGesamtProjektVersion8 z("/prog");
    TConvert_InENV1 schritt("/prog", "/p/haus.pro");
    ASSERT_TRUE(schritt.ConvertGesamtProjekt(&z, q.get()));
    EXPECT_EQ(z.ProjektPfad(), "/p/haus.pro");
    EXPECT_EQ(z.BeschreibungPfad(), "/p/haus.pbe");
    ASSERT_EQ(z.Projekte->GetItemsInContainer(), 2);
    // The first variant in the source's list is number 0.
    EXPECT_STREQ(z.Beschreibung.Zeile[2], "Projekttext 0/0");
    EXPECT_STREQ(z.Beschreibung.Zeile[3], "Projekttext 0/1");
    EXPECT_STREQ(z.Beschreibung.Zeile[5], "Projekttext 0/2");
    EXPECT_STREQ(z.Beschreibung.Zeile[6], "Projekttext 0/7");
    EXPECT_STREQ(z.Beschreibung.Zeile[7], "Projekttext 0/8");
    EXPECT_STREQ(z.Beschreibung.Zeile[8], "Projekttext 0/3");
    EXPECT_STREQ(z.Beschreibung.Zeile[14], "Projekttext 0/5");
    EXPECT_STREQ(z.Beschreibung.Zeile[4], "");

    const TProjektVersion8& v = *(*z.Projekte)[0];
    const char* b = B(static_cast<const TProjektVersion8Daten&>(v));
    EXPECT_EQ(I32(b, 196), 2) << "Fugendurchlässigkeit 2.0";
    const TProjektVersion8Daten neu;
    EXPECT_EQ(I16(b, 200), I16(B(neu), 200)) << "erster Schalter 5: Vorgabe";
    EXPECT_EQ(I16(b, 202), I16(B(neu), 202));
    EXPECT_EQ(I16(b, 205), 0) << "zweiter Schalter 2";
    EXPECT_EQ(I16(b, 257), 2);
    EXPECT_EQ(b[261], 1);
    EXPECT_EQ(b[262], 1);
    double vol;
    // The double at byte offset 96 is read through memcpy, as in I16 and I32.
    std::memcpy(&vol, b + 96, 8);
    EXPECT_EQ(vol, 500.0);

    const TRBauteil& wand =
        *v.Bauteile.FirstThat([](const TRBauteil& x) { return x.TypNummer == 1; });
    ASSERT_EQ(wand.Flaechenanteile.GetItemsInContainer(), 1);
    const TEinfachBauteil& e = *wand.Flaechenanteile[0];
    // U is computed anew from the layers: 1 / (0.13 + 0.353 + 2.5 + 0.04) = 1 / 3.023, about
    // 0.3308.
    EXPECT_NEAR(e.U, 1 / (0.13 + 0.24 / 0.68 + 0.10 / 0.040 + 0.04), 1e-4);
    EXPECT_NEAR(e.U, 0.3308, 5e-5);
    ASSERT_EQ(e.AnzahlSchichten(), 2);
    EXPECT_STREQ(e.Schicht(0)->Name, "Mauerziegel");
    EXPECT_EQ(e.Schicht(0)->Lambda, 0.68);
    const TRBauteil& zwei =
        *v.Bauteile.FirstThat([](const TRBauteil& x) { return x.TypNummer == 2; });
    EXPECT_EQ(zwei.Bauteilart, 6);
    EXPECT_EQ(zwei.Verwendungen[0], TTypNummer(6, 7));
    const TPFensterVersion8& pf = *v.PFenster[0];
    EXPECT_EQ(pf.Orientierung, 0) << "Süd";
    EXPECT_EQ(pf.Traeger, TTypNummer(0, 4));
    EXPECT_EQ(pf.Typ, v.Fenster[0]);
    EXPECT_EQ(v.Fenster[0]->Fugenklasse, 3);
    EXPECT_NEAR(v.Fenster[0]->Glasanteil, 0.6, 1e-15);
    EXPECT_EQ(v.PBauteile.FirstThat([](const TPBauteil& x) { return x.Nummer == 4; })->Einbauten[0],
              TTypNummer(10, 1));
    EXPECT_EQ(v.Fassaden[0]->Art, 1);
}

TEST(En1Projekt, UnaufloesbareVerweiseStuerzenNichtAb) {
    altformat::TAltVariante h = altformat::AltHaus(7, 0);
    h.pbauteile.push_back(
        altformat::AltPlatziert(7, 9, 42, 0, 1.0, TTypNummer(3, 55), {TTypNummer(4, 66)}));
    h.pfenster.push_back(altformat::AltPFenster(5, 42, 0, 1.0, 1, TTypNummer(2, 77)));
    h.fassaden = {altformat::AltFassade(7, 0, 0, 1, {TTypNummer(5, 88), TTypNummer(11, 99)})};
    auto q = V7({h});
    TGesamtProjektVersion8 z("/p");
    ASSERT_TRUE(TConvert_InENV1("/p", "/p/a.pro").ConvertGesamtProjekt(&z, q.get()));
    const TProjektVersion8& v = *(*z.Projekte)[0];
    const TPBauteil* p = v.PBauteile.FirstThat([](const TPBauteil& x) { return x.Nummer == 9; });
    // A reference that names nothing leaves Typ null and keeps the stored carrier and built-in
    // entries unchanged.
    EXPECT_EQ(p->Typ, nullptr);
    EXPECT_EQ(p->Traeger, TTypNummer(3, 55));
    EXPECT_EQ(p->Einbauten[0], TTypNummer(4, 66));
    const TPFensterVersion8* f =
        v.PFenster.FirstThat([](const TPFensterVersion8& x) { return x.Nummer == 5; });
    EXPECT_EQ(f->Typ, nullptr);
    EXPECT_EQ(f->Traeger, TTypNummer(2, 77));
    EXPECT_TRUE(v.Fassaden[0]->Elemente.HasMember(TTypNummer(5, 88)));
    // The facade entry (11, 99) is recoded to (10, 99) although no element 99 exists, while (5,
    // 88) keeps its kind.
    EXPECT_TRUE(v.Fassaden[0]->Elemente.HasMember(TTypNummer(10, 99)));

    // The whole chain refuses such a project and leaves the file as it was.
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("haus.pro");
    const std::string inhalt = altformat::AltDatei({h}, "7.00");
    TextAlsDatei(pfad, inhalt);
    TGesamtProjekt ziel(dir.Pfad());
    // 8 is the open code of a 7.00 file, the format number plus one, as in the chain test below.
    EXPECT_FALSE(ProjektUmwandeln(pfad, 8, dir.Pfad(), ziel));
    EXPECT_EQ(DateiAlsText(pfad), inhalt);
}

// ---- Whole files ----

TEST(V6V7Kette, BisZumAktuellenModellUndWiederGeoeffnet) {
    for (int v : {6, 7}) {
        SCOPED_TRACE(v);
        TTestVerzeichnis dir;
        const std::string pfad = dir.Datei("haus.pro");
        const std::string inhalt = altformat::AltDatei(
            {altformat::AltHaus(v, 1), altformat::AltHaus(v, 0)}, v == 6 ? "6.00" : "7.00");
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        const int code = ziel.Oeffnen(pfad);
        // The open code is the format number plus one: 7 for 6.00 and 8 for 7.00.
        ASSERT_EQ(code, v + 1);
        ASSERT_TRUE(ProjektUmwandeln(pfad, code, dir.Pfad(), ziel));
        // The description goes to haus.pbe in the same directory as the project file.
        EXPECT_EQ(ziel.BeschreibungPfad(), dir.Datei("haus.pbe"));
        const std::string erstesMal = DateiAlsText(pfad);

        TGesamtProjekt wieder(dir.Pfad());
        ASSERT_EQ(wieder.Oeffnen(pfad), 0);
        ASSERT_EQ(wieder.Projekte->GetItemsInContainer(), 2);
        EXPECT_EQ(wieder.AktuellesProjekt, (*wieder.Projekte)[0]);
        for (const TProjekt* p : *wieder.Projekte) {
            EXPECT_EQ(VerweisePruefen(*p), std::vector<std::string>{}) << p->Variantennummer;
        }
        const TProjekt& p = *(*wieder.Projekte)[0];
        EXPECT_EQ(p.Variantennummer, 0);
        EXPECT_EQ(p.V_e, 500.0);
        const TEinfachBauteil& e = *(*(*p.Bauteile)[0]).Flaechenanteile[0];
        EXPECT_NEAR(e.U, 0.3308, 5e-5);
        EXPECT_STREQ(wieder.Beschreibung.Zeile[2], "Projekttext 0/0");

        // The same file upgraded again gives the same bytes.
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt noch(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, code, dir.Pfad(), noch));
        EXPECT_EQ(DateiAlsText(pfad), erstesMal);
    }
}

TEST(V6V7Kette, AbgeschnitteneDateiBleibtStehen) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("haus.pro");
    const std::string voll = altformat::AltDatei({altformat::AltHaus(6, 0)}, "6.00");
    // Each cut, one byte short included, must fail, leave the file exactly as written and add no
    // project to the target.
    for (std::size_t n : {std::size_t(600), voll.size() / 2, voll.size() - 1}) {
        const std::string inhalt = voll.substr(0, n);
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(pfad, 7, dir.Pfad(), ziel)) << n;
        EXPECT_EQ(DateiAlsText(pfad), inhalt);
        EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    }
}

} // namespace
