// Formats 4.00 and 5.00 read, the steps 3.00 to 4.00, 4.00 to 5.00 and 5.00 to 6.00, and the
// whole chain from each of these formats to the current model.

#include "upgrade/kette.h"
#include "upgrade/steps/convert_v4.h"
#include "upgrade/steps/convert_v5.h"
#include "upgrade/steps/convert_v6.h"
#include "upgrade/tests/abbildung_muster.h"
#include "upgrade/tests/altformat_schreiber.h"
#include "upgrade/verweise.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/projekt.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace altformat;

namespace {

// Reads one whole-project class of either the 4.00 or the 5.00 format; a failure is reported by
// EXPECT while the object is still returned.
template <class S> std::unique_ptr<S> Lesen(const std::string& datei) {
    auto s = std::make_unique<S>();
    TBinaerLeser r(datei);
    EXPECT_EQ(s->Oeffnen(r, "/tmp/haus.pro"), 0);
    return s;
}

// Copies a list into a vector so that whole lists can be compared with one EXPECT_EQ.
std::vector<TTypNummer> Liste(const TSListImp<TTypNummer>& l) {
    return std::vector<TTypNummer>(l.begin(), l.end());
}

// Byte view of a record, used to fill raw images and to check them.
template <class T> char* B(T& t) {
    return reinterpret_cast<char*>(&t);
}

} // namespace

TEST(V4Lesen, VerwendungsartenUndFassadeneintraegeEinmal) {
    altformat::TAltVariante h = Haus45(4, 0);
    // The facade already names placed component 4 and does not name the window.
    h.fassaden = {AltFassade(6, 0, 1, 1, {TTypNummer(0, 4)})};
    const auto g = Lesen<TGesamtProjektVersion4>(Datei45({h}, "4.00"));
    const TProjektVersion4& p = *(*g->Projekte)[0];
    EXPECT_STREQ(g->ProjektDatei, "C:\\PROJEKTE\\HAUS.PRO"); // the file's own
    ASSERT_EQ(p.Bauteile.GetItemsInContainer(), 2);
    // Placed component 4, which the facade already names, appears only once in the uses.
    EXPECT_EQ(Liste(p.Bauteile[0]->Verwendungen),
              (std::vector<TTypNummer>{{0, 3}, {0, 4}})); // stored with kind 3
    EXPECT_EQ(Liste(p.Bauteile[1]->Verwendungen), (std::vector<TTypNummer>{{1, 7}}));
    EXPECT_EQ(Liste(p.TypNummern), (std::vector<TTypNummer>{{0, 1}, {1, 2}, {10, 0}}));
    // Each facade entry appears once: the stored (0, 4) is not doubled, and the reader adds window
    // 7 with kind 1 next to component 3.
    EXPECT_EQ(Liste(p.Fassaden[0]->Elemente), (std::vector<TTypNummer>{{0, 3}, {0, 4}, {1, 7}}));
    // Each placed window's Typ points at the project's own window type object.
    EXPECT_EQ(p.PFenster[0]->Typ, p.Fenster[0]);
    EXPECT_DOUBLE_EQ(p.Klima.Wert34, 5.0);

    // Every truncation fails.
    const std::string voll = Datei45({Haus45(4, 0)}, "4.00");
    // Cuts at 700 bytes, at half the file and one byte short all return 1; each uses a fresh
    // object, so earlier state cannot hide a failure.
    for (std::size_t n : {std::size_t(700), voll.size() / 2, voll.size() - 1}) {
        TGesamtProjektVersion4 k;
        TBinaerLeser r(voll.substr(0, n));
        EXPECT_EQ(k.Oeffnen(r, "x"), 1) << n;
    }
    TGesamtProjektVersion4 k;
    // A 3.00 header given to the 4.00 reader returns 4, the code the chain test later passes to
    // ProjektUmwandeln for a 3.00 file.
    TBinaerLeser drei(Kopf("3.00") + I16(0));
    EXPECT_EQ(k.Oeffnen(drei, "x"), 4);
}

TEST(V5Lesen, ProfilErsetztDieGespeichertenTemperaturen) {
    altformat::TAltVariante h = Variante45(5, 0);
    TTemperatur t;
    t.Theta_i_Winter = 22;
    t.Theta_e_Winter = -15;
    h.bauteile = {Bauteiltyp5(1, 0, 0, "Wand",
                              {AltAbschnitt(6,
                                            {AltSchicht(6, 1, "Mineralwolle", 100, 0.040, 30),
                                             AltSchicht(6, 0, "Mauerziegel", 240, 0.68, 1800)},
                                            0.5)},
                              {}, t)};
    // The file holds 0 in every profile field.
    std::string datei = Datei45({h}, "5.00");
    const auto g = Lesen<TGesamtProjektVersion5>(datei);
    const TProjektVersion5& p = *(*g->Projekte)[0];
    const TEinfachBauteilVersion6& e = *p.Bauteile[0]->Flaechenanteile[0];
    // Expected temperatures come from the type's own winter values and not from the zero profile:
    // q1 = 37 * 0.5 = 18.5, so the first layer is 22 - 0.13 * 18.5 = 19.595. The next subtracts
    // 0.24 / 0.68 * 18.5 more, and the working layer is 0.04 * 18.5 - 15 = -14.26.
    const double q1 = (22 - -15) * 0.5;
    EXPECT_NEAR(e.Schichten[0]->Werte.Theta[0], 22 - 0.13 * q1, 1e-12);
    EXPECT_NEAR(e.Schichten[1]->Werte.Theta[0], 22 - 0.13 * q1 - 0.24 / 0.68 * q1, 1e-12);
    EXPECT_NEAR(e.Arbeitsschicht.Werte.Theta[0], 0.04 * q1 - 15, 1e-12);
    EXPECT_EQ(Liste(p.TypNummern), (std::vector<TTypNummer>{{0, 1}}));
    EXPECT_EQ(p.Bauteile[0]->Kategorie, 2);
    EXPECT_DOUBLE_EQ(p.Bauteile[0]->Wert448, 3.25);
}

TEST(V4Schritt, BauteileWerdenTypUndPlatzierteMitFassadeNachListenplatz) {
    // Facades numbered 5 and 9: an item with facade number 1 goes to the second in the list,
    // one with 5 to none. The facade numbers are taken as stored (the file is numbered).
    TVariante3 v(0);
    v.bauteile = {Bauteil3(1, 0, 0, 1, 10, {Wandabschnitt34(3)}),
                  Bauteil3(2, 3, 2, 5, 20, {Wandabschnitt34(3)}),
                  Bauteil3(3, 0, 0, 0, 30, {Wandabschnitt34(3)})};
    v.fenster = {Fenster3(7, 2, 1.4, 0.6, 1, 1.0)};
    v.fassaden = {Fassade3(9, 1, {TTypNummer(0, 1)}), Fassade3(5, 1, {TTypNummer(3, 2)})};
    const auto q = Lesen<TGesamtProjektVersion3>(Datei3({v}));
    TGesamtProjektVersion4 z;
    TConvert_InV4 schritt("/opt/kv", "/tmp/haus.pro");
    // ConvertGesamtProjekt takes the target first and the source second, and reports success as a
    // bool.
    ASSERT_TRUE(schritt.ConvertGesamtProjekt(&z, q.get()));
    const TProjektVersion4& p = *(*z.Projekte)[0];
    // The step renumbered the source first: component 1 lies on facade 9, 2 on facade 5.
    ASSERT_EQ(p.PBauteile.GetItemsInContainer(), 3);
    std::vector<std::pair<int, int>> nummern;
    // Each placed component gets a type whose Verwendungen list exactly that placement, with the
    // type's own kind.
    for (const TPBauteilVersion4* b : p.PBauteile) {
        nummern.push_back({b->TypNummer, b->Nummer});
        ASSERT_NE(b->Typ, nullptr);
        EXPECT_EQ(Liste(b->Typ->Verwendungen),
                  (std::vector<TTypNummer>{{b->Typ->Bauteilart, b->Nummer}}));
    }
    // Placed numbers from the counter 20 in the order of the 3.00 list (kind, number).
    EXPECT_EQ(nummern, (std::vector<std::pair<int, int>>{{1, 20}, {3, 21}, {2, 22}}));
    // NaechstesBauteil is left one past the last number handed out: after 20, 21 and 22 it is 23.
    EXPECT_EQ(p.NaechstesBauteil, 23);
    // Facade numbers 9 and 5 name no list position; the window's 1.0 names the second facade
    // (number 9 at position 1), and the component with facade 0 the first (number 5).
    EXPECT_EQ(p.Fassaden[0]->Nummer, 5);
    EXPECT_EQ(Liste(p.Fassaden[0]->Elemente), (std::vector<TTypNummer>{{0, 21}}));
    EXPECT_EQ(Liste(p.Fassaden[1]->Elemente), (std::vector<TTypNummer>{{10, 1}}));
    EXPECT_EQ(p.PFenster[0]->FassadenNummer, 1);
    EXPECT_EQ(p.TypNummern.GetItemsInContainer(), 0);
    EXPECT_DOUBLE_EQ(p.Bauteile[0]->Klima.Wert34, 5.0);
    EXPECT_STREQ(p.Bauteile[0]->Klima.KlimaKommentar, "Randbedingungen nach DIN 4108 Teil 3");
    const TEinfachBauteilVersion4& e = *p.Bauteile[0]->Flaechenanteile[0];
    EXPECT_EQ(e.Schichten[0]->Werte.SchichtNr, 0);
    EXPECT_DOUBLE_EQ(e.Schichten[1]->Baustoff.Lambda, 0.040);
    // Dew-point data is not carried over; it equals a default-constructed TTaupunkt.
    EXPECT_EQ(e.Taupunkt.Fall, TTaupunkt().Fall);
}

TEST(V5Schritt, KlimaKapazitaetenKategorienUndFaltungDerArt1) {
    TConvert_InV5 schritt("", "");
    TKlima k;
    TKlimaVersion4 k4;
    k4.Theta_x_V = 11.5;
    // ConvertKlima moves the 11.5 from Theta_x_V into Theta_se_V, while Theta_x2_T, Theta_x1_T,
    // t_V and the comment take fixed values.
    schritt.ConvertKlima(&k, &k4);
    EXPECT_DOUBLE_EQ(k.Theta_x2_T, 10.0);
    EXPECT_DOUBLE_EQ(k.Theta_x1_T, 5.0);
    EXPECT_DOUBLE_EQ(k.Theta_se_V, 11.5);
    EXPECT_DOUBLE_EQ(k.t_V, 2160.0);
    EXPECT_STREQ(k.KlimaKommentar, "Randbedingungen nach DIN 4108 Teil 3");

    struct TFall {
        int gruppe;
        double c;
    };
    // Heat capacity c is chosen by material group: 1 and 9 give 1000, 5 and 7 give 1500, 6 gives
    // 2100, and group 10 or a negative group give 0.
    for (TFall f : {TFall{1, 1000}, TFall{5, 1500}, TFall{6, 2100}, TFall{7, 1500}, TFall{9, 1000},
                    TFall{10, 0}, TFall{-1, 0}}) {
        TBaustoffVersion4 b;
        b.Schluessel.Gruppe = std::int16_t(f.gruppe);
        TBaustoffVersion6 z;
        schritt.ConvertBaustoff(&z, &b);
        EXPECT_EQ(z.c, f.c) << f.gruppe;
    }
    // Kind 3 gives category 1, kinds 4 and 5 give category 0, and every other listed kind gives 2.
    // Kind 1 folds into kind 0, and Wert432 is 1 for every kind but 0, so a folded type still
    // differs from a real kind 0.
    for (auto [art, kategorie] : std::vector<std::pair<int, int>>{
             {0, 2}, {1, 2}, {2, 2}, {3, 1}, {4, 0}, {5, 0}, {6, 2}, {9, 2}, {12, 2}}) {
        TRBauteilVersion4 t;
        t.Bauteilart = std::int16_t(art);
        t.Verwendungen.Add(TTypNummer(std::int16_t(art), 4));
        TRBauteilVersion5 z;
        schritt.ConvertRBauteil(&z, &t, nullptr); // a catalogue type: no facade to fix
        EXPECT_EQ(z.Kategorie, kategorie) << art;
        EXPECT_EQ(z.Bauteilart, art == 1 ? 0 : art);
        EXPECT_EQ(z.Wert432, art == 0 ? 0 : 1);
        // In this call the uses keep their stored kind, even for kind 1; only the project step
        // below rewrites the facade entries.
        EXPECT_EQ(Liste(z.Verwendungen), (std::vector<TTypNummer>{{std::int16_t(art), 4}}));
    }

    // The fold inside a project: the facade entries of the kind-1 type are replaced in the
    // source, and the target's facade copies carry them.
    altformat::TAltVariante h = Haus45(4, 0);
    // Adds placement 8, so the kind-1 type defined next is used twice, by 7 and by 8.
    h.pbauteile.push_back(AltPlatziert(6, 8, 2, 2, 5));
    h.bauteile[1] =
        Bauteiltyp4(2, 1, 0, "Kellerwand", {Wandabschnitt34(4)}, {TTypNummer(1, 7), {1, 8}});
    h.fassaden = {AltFassade(6, 0, 1, 1, {TTypNummer(10, 1)}), AltFassade(6, 2, 1, 1, {})};
    const auto q = Lesen<TGesamtProjektVersion4>(Datei45({h}, "4.00"));
    TGesamtProjektVersion5 z;
    ASSERT_TRUE(schritt.ConvertGesamtProjekt(&z, q.get()));
    EXPECT_STREQ(z.ProjektDatei, "C:\\PROJEKTE\\HAUS.PRO");
    const TProjektVersion5& p = *(*z.Projekte)[0];
    const TRBauteilVersion5& kw = *p.BauteiltypSuchen(2);
    EXPECT_EQ(kw.Bauteilart, 0);
    EXPECT_EQ(kw.Wert432, 1);
    EXPECT_EQ(kw.Kategorie, 2);
    EXPECT_EQ(Liste(kw.Verwendungen), (std::vector<TTypNummer>{{1, 7}, {1, 8}}));
    // Entries of the folded type reach the target facades with kind 0, (0, 7) on the first and (0,
    // 8) on the second, while the type's own Verwendungen keep kind 1.
    EXPECT_EQ(Liste(p.Fassaden[0]->Elemente),
              (std::vector<TTypNummer>{{0, 3}, {0, 4}, {0, 7}, {10, 1}}));
    EXPECT_EQ(Liste(p.Fassaden[1]->Elemente), (std::vector<TTypNummer>{{0, 8}}));
    EXPECT_DOUBLE_EQ(p.Klima.Theta_x2_T, 10.0);
    EXPECT_DOUBLE_EQ(p.Bauteile[0]->Klima.Theta_x2_T, 10.0);
    // Nothing of the target points into the source.
    for (const TPBauteilVersion5* b : p.PBauteile) {
        // IndexOf >= 0 shows that each Typ is an object held in the target's own Bauteile list.
        EXPECT_GE(p.Bauteile.IndexOf(b->Typ), 0);
    }
    ASSERT_EQ(p.PFenster.GetItemsInContainer(), 1);
    EXPECT_EQ(p.PFenster[0]->Typ, p.Fenster[0]);
    const TEinfachBauteilVersion6& e = *p.Bauteile[0]->Flaechenanteile[0];
    EXPECT_EQ(e.Schichten[0]->Baustoff.c, 1000);
    EXPECT_EQ(e.Schichten[0]->Werte.SchichtNr, 0);
}

TEST(V6Schritt, MusterDerAbbildungen) {
    // Each step's byte map is checked against the sizes of its target and source records.
    abbildung::AbdeckungPruefen(V6ProjektAbbildung(), sizeof(TProjektVersion6Daten),
                                sizeof(TProjektVersion5Daten), {});
    abbildung::AbdeckungPruefen(V6RBauteilAbbildung(), sizeof(TRBauteilVersion6Bild),
                                sizeof(TRBauteilVersion5Bild), {});
    abbildung::AbdeckungPruefen(V5ProjektAbbildung(), sizeof(TProjektVersion5Daten),
                                sizeof(TProjektVersion4Daten), {});
    abbildung::AbdeckungPruefen(V5RBauteilAbbildung(), sizeof(TRBauteilVersion5Bild),
                                sizeof(TRBauteilVersion4Bild), {});
    abbildung::AbdeckungPruefen(V5EinfachBauteilAbbildung(), sizeof(TEinfachBauteilVersion6Bild),
                                sizeof(TEinfachBauteilVersion4Bild), {});
    abbildung::AbdeckungPruefen(V4ProjektAbbildung(), sizeof(TProjektVersion4Daten),
                                sizeof(TProjektVersion3Daten), {});
    abbildung::AbdeckungPruefen(V4EinfachBauteilAbbildung(), sizeof(TEinfachBauteilVersion4Bild),
                                sizeof(TEinfachBauteilV3Bild), {});
    abbildung::AbdeckungPruefen(V4RBauteilAbbildung(), sizeof(TRBauteilVersion4Bild),
                                sizeof(TBauteilVersion3Bild), {});
    TConvert_InV6 schritt("", "/tmp/neu.pro");
    for (bool kurz : {true, false}) {
        SCOPED_TRACE(kurz);
        TProjektVersion5 q;
        TProjektVersion5Daten& qd = q;
        // The source image is filled with a pattern along the map and converted; MusterPruefen
        // then compares the result with a default-constructed target and with the source.
        abbildung::MusterFuellen(B(qd), sizeof qd, V6ProjektAbbildung(), kurz);
        // The heating records move by their own rules: they keep valid texts.
        const TProjektVersion5Daten vorgabe;
        // Overwrites 1379 - 962 - 64 = 353 pattern bytes from Ort onwards with the defaults.
        std::memcpy(B(qd.Ort), reinterpret_cast<const char*>(&vorgabe.Ort), 1379 - 962 - 64);
        TProjektVersion6 z;
        schritt.ConvertProjekt(&z, &q);
        TProjektVersion6Daten neu;
        abbildung::MusterPruefen(B(static_cast<TProjektVersion6Daten&>(z)), B(neu), B(qd),
                                 V6ProjektAbbildung(), kurz);
        // These target fields come out with fixed values and not with values from the pattern.
        EXPECT_EQ(z.Werte696[4], 0.0);
        EXPECT_EQ(z.Merker962, 0);
        EXPECT_EQ(z.Wert963, 15.0);

        TRBauteilVersion5 b;
        TRBauteilVersion5Bild& bd = b;
        abbildung::MusterFuellen(B(bd), sizeof bd, V6RBauteilAbbildung(), kurz);
        TRBauteilVersion6 bz;
        schritt.ConvertRBauteil(&bz, &b);
        TRBauteilVersion6Bild bneu;
        abbildung::MusterPruefen(B(static_cast<TRBauteilVersion6Bild&>(bz)), B(bneu), B(bd),
                                 V6RBauteilAbbildung(), kurz);
        EXPECT_EQ(bz.Wert449, -1.0);
        EXPECT_EQ(bz.Merker430, 0);
    }
}

// ---- Whole files ----

TEST(V3V4V5Kette, BisZumAktuellenModellUndWiederGeoeffnet) {
    struct TFall {
        const char* version;
        std::string inhalt;
        int code;
    };
    // Each format has its own open code: 4 for 3.00, 5 for 4.00 and 6 for 5.00.
    const TFall faelle[] = {
        {"3.00", Datei3({Haus3(1), Haus3(0)}), 4},
        {"4.00", Datei45({Haus45(4, 1), Haus45(4, 0)}, "4.00"), 5},
        {"5.00", Datei45({Haus45(5, 1), Haus45(5, 0)}, "5.00"), 6},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.version);
        TTestVerzeichnis dir;
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, f.inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        // Opening an old file with the current model returns that code instead of reading it, and
        // ProjektUmwandeln takes the code and rewrites the file at pfad.
        ASSERT_EQ(ziel.Oeffnen(pfad), f.code);
        ASSERT_TRUE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), ziel));
        const std::string erstesMal = DateiAlsText(pfad);

        TGesamtProjekt wieder(dir.Pfad());
        // The rewritten file opens with 0, and VerweisePruefen finds no broken reference in any
        // variant.
        ASSERT_EQ(wieder.Oeffnen(pfad), 0);
        ASSERT_EQ(wieder.Projekte->GetItemsInContainer(), 2);
        EXPECT_EQ(wieder.AktuellesProjekt, (*wieder.Projekte)[0]);
        for (const TProjekt* p : *wieder.Projekte) {
            EXPECT_EQ(VerweisePruefen(*p), std::vector<std::string>{}) << p->Variantennummer;
        }
        const TProjekt& p = *(*wieder.Projekte)[0];
        EXPECT_EQ(p.Variantennummer, 0);
        EXPECT_EQ(p.V_e, 500.0);
        ASSERT_GE(p.Bauteile->GetItemsInContainer(), 2);
        EXPECT_EQ(p.PFenster->GetItemsInContainer(), 1);
        const TEinfachBauteil& e = *(*(*p.Bauteile)[0]).Flaechenanteile[0];
        // 0.3308 equals 1 / (0.13 + 0.24 / 0.68 + 0.10 / 0.040 + 0.04), the layer sum the EN_1.00
        // test works out.
        EXPECT_NEAR(e.U, 0.3308, 5e-5);
        EXPECT_STREQ(wieder.Beschreibung.Zeile[2], "Projekttext 0/0");

        // Writing the same input again and upgrading it must give the same bytes, so the result
        // depends only on the input.
        TextAlsDatei(pfad, f.inhalt);
        TGesamtProjekt noch(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), noch));
        EXPECT_EQ(DateiAlsText(pfad), erstesMal);

        // A cut file stays as it was.
        const std::string kurz = f.inhalt.substr(0, f.inhalt.size() - 3);
        TextAlsDatei(pfad, kurz);
        TGesamtProjekt k(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), k));
        EXPECT_EQ(DateiAlsText(pfad), kurz);
    }
}
