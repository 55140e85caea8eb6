// The DIN material catalogue written by the build: it opens, holds every row of the design
// values and the air layers, and its materials give the U-value of a wall computed by hand.
#include "main/resources/baustoffe/baustoffe_din.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

// The data rows of the CSV, each as a map from column to text; read here on its own, so that
// a fault of the importer's parser cannot confirm itself.
std::vector<std::map<std::string, std::string>> CsvZeilen(const std::string& datei = KV_DIN_CSV) {
    std::ifstream ein(datei, std::ios::binary);
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> felder(1);
    bool inAnfuehrung = false;
    char z;
    while (ein.get(z)) {
        if (inAnfuehrung) {
            if (z == '"' && ein.peek() == '"') {
                felder.back() += '"';
                ein.get(z);
            } else if (z == '"') {
                inAnfuehrung = false;
            } else {
                felder.back() += z;
            }
        } else if (z == '"') {
            inAnfuehrung = true;
        } else if (z == ',') {
            felder.emplace_back();
        } else if (z == '\n') {
            zeilen.push_back(felder);
            felder.assign(1, "");
        } else if (z != '\r') {
            felder.back() += z;
        }
    }
    std::vector<std::map<std::string, std::string>> ergebnis;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        std::map<std::string, std::string> zeile;
        for (std::size_t k = 0; k < zeilen[0].size() && k < zeilen[i].size(); ++k) {
            zeile[zeilen[0][k]] = zeilen[i][k];
        }
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

double Wert(const std::string& text) {
    return text.empty() ? 0.0 : std::stod(text);
}

// The heat capacity a group's material takes when the data give none.
double Gruppenvorgabe(int gruppe) {
    return gruppe == 5 || gruppe == 7 ? 1500.0 : gruppe == 6 ? 2100.0 : 1000.0;
}

TEST(DinKatalog, JederBaustoffGleichSeinerZeile) {
    TBaustoffDatei d(KV_DIN_KATALOG_ORDNER);
    ASSERT_EQ(d.Oeffnen(0), 0);
    EXPECT_FALSE(d.Gesperrt(0));
    const auto zeilen = CsvZeilen();
    ASSERT_EQ(zeilen.size(), 192u);
    std::map<std::pair<int16_t, int16_t>, std::map<std::string, std::string>> quellen;
    for (const auto& q : CsvZeilen(std::string(KV_DIN_KATALOG_ORDNER) + "/" + kDinQuellenDatei)) {
        quellen[{int16_t(std::stoi(q.at("gruppe_nr"))), int16_t(std::stoi(q.at("nummer")))}] = q;
    }

    int genommen = 0;
    std::vector<std::string> ohneMu;
    std::map<int, int16_t> nummern;
    for (const auto& z : zeilen) {
        const std::string name = z.at("kurzname");
        const TBaustoff* b = Suchen(d, name.c_str());
        if (z.at("mu_min").empty() || z.at("lambda_W_mK").empty()) {
            EXPECT_EQ(b, nullptr) << name << " hat kein µ oder λ und darf nicht im Katalog stehen";
            ohneMu.push_back(name);
            continue;
        }
        ++genommen;
        ASSERT_NE(b, nullptr) << name;
        const int gruppe = std::stoi(z.at("gruppe_nr"));
        EXPECT_EQ(b->Schluessel.Datenbank, 0) << name;
        EXPECT_EQ(b->Schluessel.Gruppe, gruppe) << name;
        EXPECT_EQ(b->Schluessel.Nummer, ++nummern[gruppe]) << name;
        EXPECT_DOUBLE_EQ(b->Rohdichte, Wert(z.at("rohdichte_kg_m3"))) << name;
        EXPECT_DOUBLE_EQ(b->Lambda, Wert(z.at("lambda_W_mK"))) << name;
        EXPECT_DOUBLE_EQ(b->muMin, Wert(z.at("mu_min"))) << name;
        EXPECT_DOUBLE_EQ(b->muMax, Wert(z.at("mu_max"))) << name;
        const double c = z.at("c_J_kgK").empty() ? Gruppenvorgabe(gruppe) : Wert(z.at("c_J_kgK"));
        EXPECT_DOUBLE_EQ(b->c, c) << name;
        EXPECT_EQ(b->s_dDirekt, 0) << name;
        // The description is the full name alone, one line.
        ASSERT_EQ(b->Texte->GetItemsInContainer(), 1) << name;
        std::string beschreibung;
        EXPECT_TRUE(DinBeschreibung(z.at("name"), beschreibung)) << name;
        EXPECT_EQ((*b->Texte)[0]->Text, beschreibung) << name;
        // The sources stay with the data: the sources file's row of the material's key.
        const auto q = quellen.find({b->Schluessel.Gruppe, b->Schluessel.Nummer});
        ASSERT_NE(q, quellen.end()) << name;
        EXPECT_EQ(q->second.at("kurzname"), name);
        EXPECT_EQ(q->second.at("quelle"), z.at("quelle")) << name;
        EXPECT_EQ(q->second.at("norm_bezug"), z.at("norm_bezug")) << name;
        EXPECT_EQ(q->second.at("gegenquelle"), z.at("gegenquelle")) << name;
        EXPECT_EQ(q->second.at("hinweis"), z.at("hinweis")) << name;
    }
    EXPECT_EQ(quellen.size(), std::size_t(genommen));
    // The one row without µ of this data set is left out; everything else is there.
    EXPECT_EQ(ohneMu, std::vector<std::string>{"Mauersteine aus Beton 1800"});
    EXPECT_EQ(genommen, 191);
    EXPECT_EQ(d.Liste.GetItemsInContainer(), genommen + 7);

    // Vapour-tight materials carry the data's µ of 1 000 000.
    const TBaustoff* stahl = Suchen(d, "Stahl");
    ASSERT_NE(stahl, nullptr);
    EXPECT_DOUBLE_EQ(stahl->muMin, 1e6);

    // No material calculates with µ 0 or λ 0; names fit the field; keys are unique; the air
    // layers are the DIN materials of group 9, numbers 3 to 9.
    int luftschichten = 0;
    for (const TBaustoff* b : d.Liste) {
        EXPECT_GT(b->Lambda, 0) << b->Name;
        EXPECT_GT(b->muMin, 0) << b->Name;
        EXPECT_GE(b->muMax, b->muMin) << b->Name;
        EXPECT_GT(b->c, 0) << b->Name;
        EXPECT_LE(std::strlen(b->Name), 34u) << b->Name;
        int gleiche = 0;
        for (const TBaustoff* o : d.Liste) {
            gleiche += (b->Schluessel == o->Schluessel) ? 1 : 0;
        }
        EXPECT_EQ(gleiche, 1) << b->Name;
        luftschichten += b->Schluessel.IsLuftschichtNachEN6946() ? 1 : 0;
    }
    EXPECT_EQ(luftschichten, 7);
}

// The air layers have whole words in their names and say the rest in the description.
TEST(DinKatalog, LuftschichtenMitKurzenNamen) {
    TBaustoffDatei d(KV_DIN_KATALOG_ORDNER);
    ASSERT_EQ(d.Oeffnen(0), 0);
    for (const TDinLuftschicht& l : DinLuftschichten) {
        const TBaustoff* b = Suchen(d, l.name);
        ASSERT_NE(b, nullptr) << l.name;
        EXPECT_EQ(b->Schluessel.Gruppe, 9);
        EXPECT_EQ(b->Schluessel.Nummer, l.nummer);
        EXPECT_EQ(AnsiNachUtf8(b->Name), l.name);
        ASSERT_GE(b->Texte->GetItemsInContainer(), 1);
        EXPECT_EQ(AnsiNachUtf8((*b->Texte)[0]->Text), l.beschreibung);
    }
    EXPECT_NE(Suchen(d, "Luftschicht ruhend, aufwärts"), nullptr);
}

// The generator names the rows it leaves out.
TEST(DinKatalog, AusgelasseneZeilenWerdenGenannt) {
    TTestVerzeichnis dir;
    const std::string kopf = "gruppe,name,rohdichte_kg_m3,lambda_W_mK,mu_min,mu_max,c_J_kgK,"
                             "quelle,gruppe_nr,kurzname,norm_bezug,sd_m,gegenquelle,hinweis\n";
    TextAlsDatei(dir.Datei("a.csv"),
                 kopf + "G,N,1,1,5,10,,Q,1,Mit µ,B,,,\n" + "G,N,1,1,,,900,Q,1,Ohne µ,B,,,\n" +
                     "G,N,1,,5,5,900,Q,2,Ohne Lambda,B,,,\n" + "G,N,,0.5,3,,,Q,5,Nur unten,B,,,\n");
    std::string fehler;
    std::vector<std::string> ausgelassen;
    auto b = DinBaustoffeLesen(dir.Datei("a.csv"), fehler, &ausgelassen);
    ASSERT_EQ(b.size(), 2u + 7u);
    EXPECT_EQ(ausgelassen, (std::vector<std::string>{"Ohne µ", "Ohne Lambda"}));
    EXPECT_EQ(b[0]->Schluessel.Nummer, 1);
    EXPECT_DOUBLE_EQ(b[0]->c, 1000.0); // group default
    EXPECT_DOUBLE_EQ(b[1]->muMax, 3.0);
    EXPECT_DOUBLE_EQ(b[1]->c, 1500.0);
    EXPECT_DOUBLE_EQ(b[1]->Rohdichte, 0.0);

    ausgelassen.clear();
    EXPECT_EQ(DinKatalogSchreiben(dir.Datei("a.csv"), dir.Datei("k"), fehler, &ausgelassen), 9);
    EXPECT_EQ(ausgelassen.size(), 2u);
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
    TextAlsDatei(dir.Datei("b.csv"), kopf + "G,\"Name, mit \"\"Komma\"\"\",1,1,2,,,Q,3,K,B,,,\n");
    auto b = DinBaustoffeLesen(dir.Datei("b.csv"), fehler);
    ASSERT_EQ(b.size(), 1u + 7u);
    EXPECT_STREQ((*b[0]->Texte)[0]->Text, "Name, mit \"Komma\"");
    // A name with a sign the catalogue cannot hold is refused, not shipped with a "?".
    TextAlsDatei(dir.Datei("c.csv"), kopf + "G,Folie \u2300 2 mm,1,1,2,,,Q,3,K,B,,,\n");
    fehler.clear();
    EXPECT_TRUE(DinBaustoffeLesen(dir.Datei("c.csv"), fehler).empty());
    EXPECT_NE(fehler.find("nicht darstellen"), std::string::npos) << fehler;
}

} // namespace
