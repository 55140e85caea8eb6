// The project file: its layout, a project of two full variants written, read and written again
// byte for byte, the reader's results for every version text and for damaged files, saves
// that fail without touching the previous file, and paths longer than their fields.
#include "model/dateikopf.h"
#include "model/tests/datensatz_hilfen.h"
#include "model/tests/variante_beispiel.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr std::size_t Anzahl = 512;         // the variant count behind the header
constexpr std::size_t Datensatz = 514;      // the project record
constexpr std::size_t ErsteVariante = 8962; // the first variant block

std::size_t Blockgroesse(const TProjekt& v) {
    TBinaerSchreiber s;
    v.Speichern(s);
    return s.Groesse();
}

TEST(Projektdatei, LeeresProjektUndSeineVorgaben) {
    TTestVerzeichnis dir;
    TGesamtProjekt g(dir.Pfad());
    EXPECT_EQ(g.ProjektPfad(), dir.Datei("unbenannt.pro"));
    EXPECT_EQ(g.BeschreibungPfad(), dir.Datei("unbenannt.pbe"));
    EXPECT_STREQ(g.ProjektDatei, dir.Datei("unbenannt.pro").c_str());
    EXPECT_EQ(g.AktuellesProjekt, nullptr);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g.KfWEnergietraeger[s][0], 0);
        EXPECT_EQ(g.KfWEnergietraeger[s][1], -1);
        EXPECT_EQ(g.KfWEnergietraeger[s][2], -1);
        EXPECT_STREQ(g.KfWEnergietraegerName[s][2], "--");
        EXPECT_DOUBLE_EQ(g.KfWFaktor_f[s][0], 1.08);
        EXPECT_DOUBLE_EQ(g.KfWDeckungsanteil[s][0], 100);
        EXPECT_DOUBLE_EQ(g.KfWFaktor_f[s][1], 0);
    }
    EXPECT_EQ(g.Beschreibung.Jahr, 2000);

    // Without a variant no file is written: no reader would accept it.
    EXPECT_FALSE(g.Speichern());
    EXPECT_FALSE(std::filesystem::exists(g.ProjektPfad()));

    g.Projekte->Add(new TProjekt);
    g.AktuellesProjekt = (*g.Projekte)[0];
    EXPECT_EQ(g.Speicherbedarf(), int((9564 + 8964) * 1.1));
    ASSERT_TRUE(g.Speichern());
    const std::string d = DateiAlsText(g.ProjektPfad());
    ASSERT_EQ(d.size(), 18034u);
    EXPECT_STREQ(d.data() + 80, "EN_4.00");
    EXPECT_EQ(WertBei<int16_t>(d, 90), 0);
    EXPECT_EQ(WertBei<int16_t>(d, Anzahl), 1);
    EXPECT_STREQ(d.data() + Datensatz, g.ProjektPfad().c_str());
    EXPECT_EQ(WertBei<uint64_t>(d, Datensatz + 8440), 0u);
}

TEST(Projektdatei, ZweiVolleVariantenKommenByteFuerByteZurueck) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 2);
    const std::string a = dir.Datei("haus.pbt");
    // The reader derives the description's path from the file's; saving as does not.
    g->BeschreibungPfadSetzen(dir.Datei("haus.pbe"));
    ASSERT_TRUE(g->SpeichernAls(a));
    EXPECT_EQ(g->ProjektPfad(), a);
    const std::string erste = DateiAlsText(a);

    TGesamtProjekt h(dir.Pfad());
    ASSERT_EQ(h.Oeffnen(a), 0);
    EXPECT_EQ(h.ProjektPfad(), a);
    EXPECT_EQ(h.BeschreibungPfad(), dir.Datei("haus.pbe"));
    ASSERT_EQ(h.Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ(h.AktuellesProjekt, (*h.Projekte)[0]);
    EXPECT_STREQ(h.Beschreibung.Zeile[0], "Einfamilienhaus");
    EXPECT_STREQ(h.KfWBeschreibung[0], "vor der Modernisierung");
    EXPECT_EQ(h.KfWVariante[1], 1);
    for (int i = 0; i < 2; ++i) {
        const TProjekt& v = *(*h.Projekte)[i];
        EXPECT_EQ(v.Variantennummer, i);
        for (const TPBauteil* p : *v.PBauteile) {
            ASSERT_NE(p->Typ, nullptr);
            EXPECT_EQ(v.Bauteile->IndexOf(p->Typ) >= 0, true);
        }
        for (const TPFenster* p : *v.PFenster) {
            ASSERT_NE(p->Typ, nullptr);
            EXPECT_EQ(v.Fenster->IndexOf(p->Typ) >= 0, true);
        }
    }

    // Written under another name the file still names the project's own path; a path read
    // from a file never becomes the project's path.
    const std::string b = dir.Datei("kopie.pbt");
    ASSERT_TRUE(h.Speichern(b.c_str()));
    EXPECT_TRUE(DateiAlsText(b) == erste);
    TGesamtProjekt k(dir.Pfad());
    ASSERT_EQ(k.Oeffnen(b), 0);
    EXPECT_EQ(k.ProjektPfad(), b);
    EXPECT_EQ(k.BeschreibungPfad(), dir.Datei("kopie.pbe"));
}

// Result of the reader for a valid file with another header.
TEST(Projektdatei, ErgebnisFuerJedeVersion) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 1);
    TBinaerSchreiber s;
    ASSERT_TRUE(g->Schreiben(s));
    const std::string gut = s.Daten();

    struct Fall {
        const char* version;
        int16_t typ;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"EN_4.00", 0, 0}, {"1.00", 0, 2},     {"2.00", 0, 3},     {"3.00", 0, 4},
        {"4.00", 0, 5},    {"5.00", 0, 6},     {"6.00", 0, 7},     {"7.00", 0, 8},
        {"EN_1.00", 0, 9}, {"EN_2.00", 0, 10}, {"EN_3.00", 0, 11}, {"EN_5.00", 0, 1},
        {"8.00", 0, 1},    {"", 0, 1},         {"EN_4.00", 1, 1},  {"EN_4.00", 20, 1},
    };
    for (const Fall& f : faelle) {
        std::string d = gut;
        std::memset(d.data() + 80, 0, 10);
        std::memcpy(d.data() + 80, f.version, std::strlen(f.version));
        WertSetzen<int16_t>(d, 90, f.typ);
        const std::string pfad = dir.Datei("alt.pro");
        TextAlsDatei(pfad, d);

        auto h = beispiel::Projekt(dir.Pfad(), 1);
        std::strcpy(h->KfWBeschreibung[1], "vorher");
        EXPECT_EQ(h->Oeffnen(pfad), f.ergebnis) << f.version << " " << f.typ;
        if (f.ergebnis == 0) {
            EXPECT_NE(h->AktuellesProjekt, nullptr);
        } else {
            EXPECT_TRUE(h->Projekte->IsEmpty()) << f.version;
            EXPECT_EQ(h->AktuellesProjekt, nullptr);
            EXPECT_STREQ(h->KfWBeschreibung[1], "vorher");
        }
    }

    // A file that cannot be read changes nothing.
    auto h = beispiel::Projekt(dir.Pfad(), 2);
    EXPECT_EQ(h->Oeffnen(dir.Datei("fehlt.pbt")), 1);
    EXPECT_EQ(h->Projekte->GetItemsInContainer(), 2);
    EXPECT_NE(h->AktuellesProjekt, nullptr);
}

TEST(Projektdatei, BeschaedigteDateienErgebenEins) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 2);
    TBinaerSchreiber s;
    ASSERT_TRUE(g->Schreiben(s));
    const std::string gut = s.Daten();
    const std::size_t zweiteVariante = ErsteVariante + Blockgroesse(*(*g->Projekte)[0]);
    const std::size_t nummer = 24 + 30; // behind the counts of a block

    struct Fall {
        const char* name;
        std::function<void(std::string&)> schaden;
    };
    const Fall faelle[] = {
        {"keine Variante", [](std::string& d) { WertSetzen<int16_t>(d, Anzahl, 0); }},
        {"negative Anzahl", [](std::string& d) { WertSetzen<int16_t>(d, Anzahl, -2); }},
        {"eine Variante zu viel", [](std::string& d) { WertSetzen<int16_t>(d, Anzahl, 3); }},
        {"eine Variante zu wenig", [](std::string& d) { WertSetzen<int16_t>(d, Anzahl, 1); }},
        {"Nummern vertauscht",
         [&](std::string& d) {
             WertSetzen<int16_t>(d, ErsteVariante + nummer, 1);
             WertSetzen<int16_t>(d, zweiteVariante + nummer, 0);
         }},
        {"Nummer doppelt",
         [&](std::string& d) { WertSetzen<int16_t>(d, zweiteVariante + nummer, 0); }},
        {"Byte dahinter", [](std::string& d) { d += '\0'; }},
        {"ohne Anzahl", [](std::string& d) { d.resize(513); }},
        {"halber Datensatz", [](std::string& d) { d.resize(Datensatz + 4000); }},
        {"ohne zweite Variante", [&](std::string& d) { d.resize(zweiteVariante); }},
        {"kurzer Kopf", [](std::string& d) { d.resize(300); }},
    };
    for (const Fall& f : faelle) {
        std::string d = gut;
        f.schaden(d);
        TBinaerLeser l(d);
        auto h = beispiel::Projekt(dir.Pfad(), 1);
        std::strcpy(h->Beschreibung.Zeile[3], "vorher");
        EXPECT_EQ(h->Oeffnen(l, dir.Datei("x.pbt")), 1) << f.name;
        EXPECT_TRUE(h->Projekte->IsEmpty()) << f.name;
        EXPECT_EQ(h->AktuellesProjekt, nullptr) << f.name;
        EXPECT_STREQ(h->Beschreibung.Zeile[3], "vorher") << f.name;
        EXPECT_EQ(h->ProjektPfad(), dir.Datei("unbenannt.pro")) << f.name;
    }
}

TEST(Projektdatei, MisslungenesSpeichernLaesstDieAlteDatei) {
    TTestVerzeichnis dir;
    auto g = beispiel::Projekt(dir.Pfad(), 2);
    const std::string pfad = dir.Datei("haus.pbt");
    ASSERT_TRUE(g->SpeichernAls(pfad));
    const std::string vorher = DateiAlsText(pfad);

    // A record that no count can hold makes the whole save fail.
    TFassade* f = (*(*g->Projekte)[1]->Fassaden)[0];
    for (int i = 0; i < 32768; ++i) {
        f->Elemente.Add(TTypNummer(0, int16_t(i)));
    }
    EXPECT_FALSE(g->Speichern());
    EXPECT_TRUE(DateiAlsText(pfad) == vorher);
    f->Elemente.Flush();

    // A folder that does not exist; saving there as a new name keeps the old one.
    EXPECT_FALSE(g->Speichern(dir.Datei("fehlt/haus.pbt").c_str()));
    EXPECT_FALSE(g->SpeichernAls(dir.Datei("fehlt/haus.pbt")));
    EXPECT_EQ(g->ProjektPfad(), pfad);
    EXPECT_TRUE(g->Speichern());
    EXPECT_FALSE(DateiAlsText(pfad) == vorher);
    // No temporary file is left behind.
    int dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Pfad())) {
        EXPECT_EQ(e.path().filename(), "haus.pbt");
        ++dateien;
    }
    EXPECT_EQ(dateien, 1);
}

TEST(Projektdatei, LangePfadeBleibenGanz) {
    TTestVerzeichnis dir;
    std::string ordner = dir.Pfad();
    for (int i = 0; i < 3; ++i) {
        ordner += "/" + std::string(120, char('a' + i));
    }
    std::filesystem::create_directories(ordner);
    const std::string pfad = ordner + "/haus.pbt";
    ASSERT_GT(pfad.size(), 370u);

    auto g = beispiel::Projekt(dir.Pfad(), 1);
    ASSERT_TRUE(g->SpeichernAls(pfad));
    EXPECT_EQ(g->ProjektPfad(), pfad);
    EXPECT_EQ(std::strlen(g->ProjektDatei), 259u);
    EXPECT_EQ(std::string(g->ProjektDatei), pfad.substr(0, 259));

    TGesamtProjekt h(dir.Pfad());
    ASSERT_EQ(h.Oeffnen(pfad), 0);
    EXPECT_EQ(h.ProjektPfad(), pfad);
    EXPECT_EQ(h.BeschreibungPfad(), ordner + "/haus.pbe");
    EXPECT_EQ(h.GetFileName(1), "haus.pbt");
    EXPECT_EQ(h.GetProjektPfad(), ordner + "/");
    char kurz[64];
    h.GetProjektPfad(kurz, sizeof kurz);
    EXPECT_EQ(std::string(kurz), (ordner + "/").substr(0, 63));
    ASSERT_TRUE(h.Speichern());
    EXPECT_TRUE(h.Loeschen());
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

} // namespace
