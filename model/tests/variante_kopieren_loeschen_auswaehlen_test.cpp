// Copying, deleting and selecting the variants of a project, with the side files that follow
// the variant digits, and the name and folder of the project file.
#include "model/tests/variante_beispiel.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<int> Nummern(const TGesamtProjekt& g) {
    std::vector<int> n;
    for (const TProjekt* v : *g.Projekte) {
        n.push_back(v->Variantennummer);
    }
    return n;
}

std::vector<std::string> Namen(const TGesamtProjekt& g) {
    std::vector<std::string> n;
    for (const TProjekt* v : *g.Projekte) {
        n.push_back(v->Name);
    }
    return n;
}

TEST(Varianten, KopieBekommtDieNaechsteNummerUndIstTief) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 3);
    TProjekt* quelle = (*g->Projekte)[1];
    TProjekt* kopie = g->ProjektKopieren(1);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(g->AktuellesProjekt, kopie);
    EXPECT_EQ(Nummern(*g), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_STREQ(kopie->Name, "Variante 3");
    EXPECT_STREQ(quelle->Name, "Variante 1");
    EXPECT_DOUBLE_EQ(kopie->V_e, quelle->V_e);

    // New records: the copy's placed components refer to the copy's own types.
    ASSERT_EQ(kopie->PBauteile->GetItemsInContainer(), 3);
    for (const TPBauteil* p : *kopie->PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_GE(kopie->Bauteile->IndexOf(p->Typ), 0);
        EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
    }
    std::strcpy((*kopie->Bauteile)[0]->Name, "anders");
    EXPECT_STRNE((*quelle->Bauteile)[0]->Name, "anders");

    // The copy is saved and read like any other variant.
    TBinaerSchreiber s;
    ASSERT_TRUE(g->Schreiben(s));
    TGesamtProjekt h(dir.Pfad());
    TBinaerLeser l(s.Daten());
    EXPECT_EQ(h.Oeffnen(l, dir.Datei("p.pbt")), 0);
    EXPECT_EQ(Nummern(h), (std::vector<int>{0, 1, 2, 3}));

    EXPECT_EQ(g->ProjektKopieren(4), nullptr);
    EXPECT_EQ(g->ProjektKopieren(-1), nullptr);
    EXPECT_EQ(g->Projekte->GetItemsInContainer(), 4);
}

TEST(Varianten, LoeschenNummeriertNeuUndFuehrtKfWNach) {
    struct Fall {
        int loeschen;
        int16_t kfwVorher[2];
        std::vector<std::string> namen; // names left, in number order
        int16_t kfwNachher[2];
    };
    const Fall faelle[] = {
        {1, {1, 2}, {"Variante 0", "Variante 2"}, {0, 1}},
        {1, {0, 1}, {"Variante 0", "Variante 2"}, {0, 0}},
        {0, {2, 0}, {"Variante 1", "Variante 2"}, {1, 0}},
        {2, {2, 1}, {"Variante 0", "Variante 1"}, {0, 1}},
        // A number that does not exist changes no variant, but the KfW numbers still follow.
        {5, {1, 2}, {"Variante 0", "Variante 1", "Variante 2"}, {1, 2}},
        {-1, {1, 2}, {"Variante 0", "Variante 1", "Variante 2"}, {0, 1}},
    };
    TTestVerzeichnis dir;
    for (const Fall& f : faelle) {
        auto g = beispiel::Projekt(dir.Pfad(), 3);
        g->AktuellesProjekt = (*g->Projekte)[2];
        g->KfWVariante[0] = f.kfwVorher[0];
        g->KfWVariante[1] = f.kfwVorher[1];
        g->ProjektLoeschen(f.loeschen);
        EXPECT_EQ(Namen(*g), f.namen) << f.loeschen;
        std::vector<int> erwartet;
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            erwartet.push_back(int(i));
        }
        EXPECT_EQ(Nummern(*g), erwartet) << f.loeschen;
        EXPECT_EQ(g->KfWVariante[0], f.kfwNachher[0]) << f.loeschen;
        EXPECT_EQ(g->KfWVariante[1], f.kfwNachher[1]) << f.loeschen;
        if (f.namen.size() == 2) {
            EXPECT_EQ(g->AktuellesProjekt, (*g->Projekte)[0]) << f.loeschen;
        } else {
            EXPECT_EQ(g->AktuellesProjekt, (*g->Projekte)[2]) << f.loeschen;
        }
    }

    // The last variant gone: no current variant remains to point at.
    auto g = beispiel::Projekt(dir.Pfad(), 1);
    g->ProjektLoeschen(0);
    EXPECT_TRUE(g->Projekte->IsEmpty());
    EXPECT_EQ(g->AktuellesProjekt, nullptr);
}

TEST(Varianten, AuswaehlenNachNummer) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 3);
    EXPECT_EQ(g->ProjektAuswaehlen(2), 1);
    EXPECT_EQ(g->AktuellesProjekt, (*g->Projekte)[2]);
    EXPECT_EQ(g->ProjektAuswaehlen(3), 0);
    EXPECT_EQ(g->ProjektAuswaehlen(-1), 0);
    EXPECT_EQ(g->AktuellesProjekt, (*g->Projekte)[2]);
}

TEST(Varianten, DateinameUndOrdner) {
    struct Fall {
        std::string pfad;
        std::string name;
        std::string mitErweiterung;
        std::string ordner;
    };
    const Fall faelle[] = {
        {"/home/anna/Projekte/Haus.pbt", "Haus", "Haus.pbt", "/home/anna/Projekte/"},
        {"/p/Haus.alt.pro", "Haus.alt", "Haus.alt.pro", "/p/"},
        {"/p.d/Haus", "Haus", "Haus", "/p.d/"},
        {"Haus.pbt", "Haus", "Haus.pbt", ""},
    };
    for (const Fall& f : faelle) {
        TGesamtProjekt g("/tmp");
        g.ProjektPfadSetzen(f.pfad);
        EXPECT_EQ(g.GetFileName(0), f.name) << f.pfad;
        EXPECT_EQ(g.GetFileName(1), f.mitErweiterung) << f.pfad;
        EXPECT_EQ(g.GetProjektPfad(), f.ordner) << f.pfad;
        char puffer[256];
        g.GetFileName(puffer, 1);
        EXPECT_EQ(std::string(puffer), f.mitErweiterung);
    }
}

class Zusatzdateien : public ::testing::Test {
protected:
    void SetUp() override { g_.ProjektPfadSetzen(dir_.Datei("Haus.pbt")); }
    void Anlegen(const std::string& name, const std::string& inhalt) {
        TextAlsDatei(dir_.Datei(name), inhalt);
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir_.Pfad())) {
            n.push_back(e.path().filename().string() + "=" + DateiAlsText(e.path().string()));
        }
        std::sort(n.begin(), n.end());
        return n;
    }

    TTestVerzeichnis dir_;
    TGesamtProjekt g_{dir_.Pfad()};
};

TEST_F(Zusatzdateien, LoeschenEinerVarianteRueckenDieSpaeterenNach) {
    for (int i = 0; i <= 5; ++i) {
        Anlegen("Haus.pb" + std::to_string(i), "v" + std::to_string(i));
    }
    Anlegen("Haus.eb3", "anderes Blatt");
    EXPECT_TRUE(g_.ZusatzFilesUmbenennenVariante(3, "Haus", ".pb"));
    EXPECT_EQ(Dateien(),
              (std::vector<std::string>{"Haus.eb3=anderes Blatt", "Haus.pb0=v0", "Haus.pb1=v1",
                                        "Haus.pb2=v2", "Haus.pb3=v4", "Haus.pb4=v5"}));
    // Nothing to delete and nothing to move is no failure.
    EXPECT_TRUE(g_.ZusatzFilesUmbenennenVariante(7, "Haus", ".fb"));
}

TEST_F(Zusatzdateien, UmbenennenUeberschreibtNie) {
    // The file of the deleted digit is a folder that cannot go: the one above must not
    // replace anything, and the failure is reported.
    fs::create_directory(dir_.Datei("Haus.pb1"));
    TextAlsDatei(dir_.Datei("Haus.pb1/x"), "");
    Anlegen("Haus.pb2", "v2");
    EXPECT_FALSE(g_.ZusatzFilesUmbenennenVariante(1, "Haus", ".pb"));
    EXPECT_EQ(DateiAlsText(dir_.Datei("Haus.pb2")), "v2");
    EXPECT_TRUE(fs::is_directory(dir_.Datei("Haus.pb1")));
}

TEST_F(Zusatzdateien, KopierenUndLoeschen) {
    const std::string von = dir_.Datei("Haus");
    const std::string nach = dir_.Datei("Kopie");
    Anlegen("Haus.pb0", "a");
    Anlegen("Haus.pb4", "b");
    Anlegen("Haus.ini", "[Seite]");
    Anlegen("Kopie.px4", "alt");
    EXPECT_TRUE(g_.ZusatzFilesKopieren(von, nach, ".pb", ".px", false));
    EXPECT_TRUE(g_.ZusatzFilesKopieren(von, nach, ".ini", ".ixi", true));
    EXPECT_TRUE(g_.ZusatzFilesKopieren(von, nach, ".eb", ".ex", false)); // no sources
    EXPECT_TRUE(g_.ZusatzFilesKopieren(von, nach, ".fehlt", ".x", true));
    EXPECT_EQ(Dateien(),
              (std::vector<std::string>{"Haus.ini=[Seite]", "Haus.pb0=a", "Haus.pb4=b",
                                        "Kopie.ixi=[Seite]", "Kopie.px0=a", "Kopie.px4=b"}));

    // A target that cannot be written ends the numbered copy with false.
    fs::create_directory(dir_.Datei("Kopie.pb0"));
    TextAlsDatei(dir_.Datei("Kopie.pb0/x"), "");
    EXPECT_FALSE(g_.ZusatzFilesKopieren(von, nach, ".pb", ".pb", false));
    EXPECT_FALSE(fs::exists(dir_.Datei("Kopie.pb4")));

    EXPECT_TRUE(g_.ZusatzFilesLoeschen(nach, ".px", false));
    EXPECT_TRUE(g_.ZusatzFilesLoeschen(nach, ".ixi", true));
    EXPECT_TRUE(g_.ZusatzFilesLoeschen(nach, ".ixi", true)); // already gone
    EXPECT_FALSE(fs::exists(dir_.Datei("Kopie.px0")));
    EXPECT_FALSE(fs::exists(dir_.Datei("Kopie.px4")));
    EXPECT_FALSE(fs::exists(dir_.Datei("Kopie.ixi")));
}

TEST_F(Zusatzdateien, KopierenEinerVariante) {
    Anlegen("Haus.fb1", "Blatt 1");
    Anlegen("Haus.fb3", "alt");
    EXPECT_TRUE(g_.ZusatzFilesKopierenVariante("Haus", ".fb", 1, 3));
    EXPECT_EQ(DateiAlsText(dir_.Datei("Haus.fb3")), "Blatt 1");
    EXPECT_TRUE(g_.ZusatzFilesKopierenVariante("Haus", ".fb", 2, 4)); // no source
    EXPECT_FALSE(fs::exists(dir_.Datei("Haus.fb4")));
}

} // namespace
