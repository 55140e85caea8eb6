// The DIN material catalogue written by the build: it opens, holds every row of the design
// values and the air layers, and its materials give the U-value of a wall computed by hand.
#include "main/resources/baustoffe/baustoffe_din.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const TBaustoff* Suchen(const TBaustoffDatei& d, const char* nameUtf8) {
    const std::string name = Utf8NachAnsi(nameUtf8);
    for (const TBaustoff* b : d.Liste) {
        if (name == b->Name) {
            return b;
        }
    }
    return nullptr;
}

int Datenzeilen() {
    std::ifstream ein(KV_DIN_CSV);
    std::string zeile;
    int n = -1; // the header row
    while (std::getline(ein, zeile)) {
        n += zeile.empty() ? 0 : 1;
    }
    return n;
}

TEST(DinKatalog, OeffnetUndHaeltJedeZeile) {
    TBaustoffDatei d(KV_DIN_KATALOG_ORDNER);
    ASSERT_EQ(d.Oeffnen(0), 0);
    ASSERT_EQ(Datenzeilen(), 192);
    EXPECT_EQ(d.Liste.GetItemsInContainer(), 192 + 7);
    EXPECT_FALSE(d.Gesperrt(0));

    struct TFall {
        const char* name;
        int16_t gruppe;
        double rho, lambda, muMin, muMax, c;
    };
    const TFall faelle[] = {
        {"Putz Kalk/Kalkzement/hydr. Kalk", 1, 1800, 1.0, 15, 35, 1000},
        // c not given: the group's default.
        {"Kalksandstein-Mauerwerk 1800", 4, 1800, 0.99, 15, 25, 1000},
        {"EPS DIN 18164 WLG 035", 5, 30, 0.035, 40, 100, 1500},
        {"Holzfaserdämmstoff WLG 040", 5, 110, 0.04, 0, 0, 1000},
    };
    for (const TFall& f : faelle) {
        const TBaustoff* b = Suchen(d, f.name);
        ASSERT_NE(b, nullptr) << f.name;
        EXPECT_EQ(b->Schluessel.Datenbank, 0) << f.name;
        EXPECT_EQ(b->Schluessel.Gruppe, f.gruppe) << f.name;
        EXPECT_DOUBLE_EQ(b->Rohdichte, f.rho) << f.name;
        EXPECT_DOUBLE_EQ(b->Lambda, f.lambda) << f.name;
        EXPECT_DOUBLE_EQ(b->muMin, f.muMin) << f.name;
        EXPECT_DOUBLE_EQ(b->muMax, f.muMax) << f.name;
        EXPECT_DOUBLE_EQ(b->c, f.c) << f.name;
        EXPECT_GE(b->Texte->GetItemsInContainer(), 3) << f.name;
    }
    // Practically vapour-tight materials carry s_d = 1500 m.
    const TBaustoff* stahl = Suchen(d, "Stahl");
    ASSERT_NE(stahl, nullptr);
    EXPECT_EQ(stahl->s_dDirekt, 1);
    EXPECT_DOUBLE_EQ(stahl->s_dWert, 1500.0);

    // Keys are unique; the air layers are the DIN materials of group 9, numbers 3 to 9.
    int luftschichten = 0;
    for (const TBaustoff* b : d.Liste) {
        int gleiche = 0;
        for (const TBaustoff* o : d.Liste) {
            gleiche += (b->Schluessel == o->Schluessel) ? 1 : 0;
        }
        EXPECT_EQ(gleiche, 1) << b->Name;
        luftschichten += b->Schluessel.IsLuftschichtNachEN6946() ? 1 : 0;
    }
    EXPECT_EQ(luftschichten, 7);
}

TEST(DinKatalog, DreischichtigeWandRechnetWieVonHand) {
    TBaustoffDatei d(KV_DIN_KATALOG_ORDNER);
    ASSERT_EQ(d.Oeffnen(0), 0);
    struct TLage {
        const char* name;
        double dicke; // mm
    };
    const TLage lagen[] = {
        {"Putz Kalkgips/Gips/Anhydrit", 15},
        {"Kalksandstein-Mauerwerk 1800", 175},
        {"EPS DIN 18164 WLG 035", 120},
    };
    TEinfachBauteil wand;
    double r = 0.13 + 0.04;
    for (const TLage& l : lagen) {
        const TBaustoff* b = Suchen(d, l.name);
        ASSERT_NE(b, nullptr) << l.name;
        TBaustoff m(*b);
        m.Dicke = l.dicke;
        wand.SchichtHinzufuegen(short(wand.AnzahlSchichten() - 1), &m);
        r += l.dicke / 1000.0 / b->Lambda;
    }
    wand.k_wertBerechnen(0.13, 0.04, 0, 0, 0, false);
    // 0.17 + 0.015/0.7 + 0.175/0.99 + 0.12/0.035 = 3.79677 m²K/W.
    EXPECT_NEAR(r, 3.79677, 1e-5);
    EXPECT_NEAR(wand.U, 1.0 / r, 1e-9);
}

TEST(DinKatalog, FehlerhafteDatenWerdenGemeldet) {
    TTestVerzeichnis dir;
    std::string fehler;
    EXPECT_TRUE(DinBaustoffeLesen(dir.Datei("fehlt.csv"), fehler).empty());
    EXPECT_FALSE(fehler.empty());
    const std::string kopf = "gruppe,name,rohdichte_kg_m3,lambda_W_mK,mu_min,mu_max,c_J_kgK,"
                             "quelle,gruppe_nr,kurzname,norm_bezug,sd_m,gegenquelle,hinweis\n";
    for (const char* zeile : {"G,N,abc,1,1,1,1,Q,1,K,B,,,\n", "G,N,1,1,1,1,1,Q,12,K,B,,,\n",
                              "G,N,1,1,1,1,1,Q,1,,B,,,\n", "G,\"N,1,1\n"}) {
        TextAlsDatei(dir.Datei("a.csv"), kopf + zeile);
        fehler.clear();
        EXPECT_TRUE(DinBaustoffeLesen(dir.Datei("a.csv"), fehler).empty()) << zeile;
        EXPECT_FALSE(fehler.empty()) << zeile;
    }
    TextAlsDatei(dir.Datei("b.csv"), kopf + "G,\"Name, mit \"\"Komma\"\"\",1,1,,,,Q,3,K,B,,,\n");
    auto b = DinBaustoffeLesen(dir.Datei("b.csv"), fehler);
    ASSERT_EQ(b.size(), 1u + 7u);
    EXPECT_STREQ((*b[0]->Texte)[0]->Text, "Name, mit \"Komma\"");
}

} // namespace
