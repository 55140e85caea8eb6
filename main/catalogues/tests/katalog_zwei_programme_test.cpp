// Two viruzo test programs of this build on one user folder, each on its own copy of the
// sample project, driven step by step through their test scripts (clicks into the material
// and window type catalogue windows and their dialogs). Each program reads the user's
// catalogue before the other changes it; after each step the file holds every confirmed
// change, no record the other program no longer had in mind, and every id once.
#include "katalog_umgebung.h"

#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/fenster_katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/system/prozess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#ifdef KV_VIRUZO_TESTPROGRAMM

namespace {

namespace fs = std::filesystem;

const char* const kUmgebung[] = {"HOME",
                                 "XDG_DATA_HOME",
                                 "XDG_CONFIG_HOME",
                                 "XDG_RUNTIME_DIR",
                                 "XDG_CACHE_HOME",
                                 "KV_KONFIG_VERZEICHNIS",
                                 "KV_PROGRAMM_VERZEICHNIS",
                                 "KV_STARTBILD",
                                 "KV_TEST_ANTWORTEN",
                                 "KV_TEST_PROTOKOLL",
                                 "KV_TEST_SKRIPT"};

constexpr int kMaterialKatalog = 4000;

struct TSatz {
    std::string name;
    double lambda;
};

class KatalogZweiProgramme : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* o : {"home", "daten/kolviren", "konfig", "laufzeit", "cache", "a", "b"}) {
            fs::create_directories(Datei(o));
        }
        ProgrammUmgebungSetzen(verzeichnis_);

        // The user's materials: R, S and T in two groups.
        TBaustoffDatei d(Benutzer());
        for (TBaustoff* b : {NeuerBaustoff("Lehmputz", 2, 1, 1, 20, 0.91, 1700, 5, 10),
                             NeuerBaustoff("Holzfaserplatte", 2, 5, 1, 60, 0.045, 160, 5, 5),
                             NeuerBaustoff("Korkplatte", 2, 5, 2, 40, 0.04, 120, 5, 10)}) {
            if (d.Einfuegen(b) != 1) {
                delete b;
                FAIL() << "fixture record not inserted";
            }
        }
        d.Speichern(2);
        ASSERT_EQ(Saetze().size(), 3u);
    }

    void TearDown() override { LaufendeBeenden(programme_); }

    std::string Datei(const std::string& name) const { return verzeichnis_.Datei(name); }
    std::string Benutzer() const { return Datei("daten/kolviren"); }

    // Starts viruzo "a" or "b" on its copy of the sample project with its script; message
    // boxes take the answers in order.
    void Starten(const std::string& name, const std::vector<std::string>& schritte,
                 const std::string& antworten = "") {
        const std::string projekt = Datei(name + "/haus.pbt");
        fs::copy_file(fs::path(KV_BEISPIELE) / "einfamilienhaus.pbt", projekt);
        std::ofstream skript(Datei(name + ".skript"));
        for (const std::string& s : schritte) {
            skript << s << '\n';
        }
        skript.close();
        ::setenv("KV_TEST_SKRIPT", Datei(name + ".skript").c_str(), 1);
        ::setenv("KV_TEST_PROTOKOLL", Protokoll(name).c_str(), 1);
        ::setenv("KV_TEST_ANTWORTEN", antworten.c_str(), 1);
        auto p = std::make_unique<TProzess>();
        ASSERT_TRUE(p->Starten(KV_VIRUZO_TESTPROGRAMM, {projekt}));
        programme_.push_back(std::move(p));
    }

    std::string Protokoll(const std::string& name) const { return Datei(name + ".log"); }
    std::string Marke(const std::string& name) const { return Datei("marke-" + name); }
    void Setzen(const std::string& marke) { std::ofstream(Marke(marke)).put('\n'); }

    // Waits until the program made its mark; false when every program ended first or a
    // minute passed (a step the program could not do ends it).
    bool WartenAuf(const std::string& marke) {
        for (int i = 0; i < 3000; ++i) {
            if (fs::exists(Marke(marke))) {
                return true;
            }
            bool laeuft = false;
            for (const auto& p : programme_) {
                laeuft = laeuft || p->Laeuft();
            }
            if (!laeuft) {
                return fs::exists(Marke(marke));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Lets every program end through its script and checks that each ended well.
    void Beenden() {
        Setzen("ende");
        for (const auto& p : programme_) {
            EXPECT_TRUE(p->WartenBisEnde(60000));
            EXPECT_EQ(p->ExitCode(), 0u);
        }
    }

    // The lines a program wrote for its message boxes and steps.
    std::string Meldungen(const std::string& name) const {
        std::ifstream ein(Protokoll(name));
        std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        return AnsiNachUtf8(text);
    }

    // The user's file as a fresh reader sees it, by name; every id once.
    std::map<std::string, TSatz> Saetze() {
        TBaustoffDatei d(Benutzer());
        EXPECT_EQ(d.Oeffnen(2), 0);
        std::map<std::string, TSatz> saetze;
        std::set<std::tuple<int, int, int, int>> schluessel;
        std::set<std::int32_t> ids;
        for (const TBaustoff* b : d.Liste) {
            const auto& k = b->Schluessel;
            EXPECT_TRUE(schluessel.insert({k.Datenbank, k.Gruppe, k.Untergruppe, k.Nummer}).second)
                << "key of " << b->Name << " twice";
            EXPECT_TRUE(ids.insert(k.LaufendeNummer).second) << "id of " << b->Name << " twice";
            const std::string name = AnsiNachUtf8(b->Name);
            EXPECT_TRUE(saetze.insert({name, TSatz{name, b->Lambda}}).second) << name;
        }
        return saetze;
    }

    // The names in the user's file of window types as a fresh reader sees it; every id once.
    std::multiset<std::string> Fenstertypen() {
        TFensterDatei d(Benutzer());
        EXPECT_EQ(d.Oeffnen(2), 0);
        std::multiset<std::string> namen;
        std::set<std::int32_t> ids;
        for (const TRFenster* f : d.Liste) {
            EXPECT_TRUE(ids.insert(f->Schluessel.LaufendeNummer).second)
                << "id of " << f->Name << " twice";
            namen.insert(AnsiNachUtf8(f->Name));
        }
        return namen;
    }

    // The steps of a program that opens the user's materials and waits for its go.
    static std::vector<std::string> Vorbereiten(const std::string& auswahl,
                                                const std::string& bereit) {
        return {"befehl " + std::to_string(kMaterialKatalog),
                "klick " + std::to_string(IDC_BK_ANWENDER),
                "zeile " + std::to_string(IDC_BK_LISTE) + " " + auswahl, "melde " + bereit};
    }

    // The steps that change the chosen record in its dialog: field and text.
    static std::vector<std::string> Aendern(const std::string& auswahl, int feld,
                                            const std::string& text) {
        return {"zeile " + std::to_string(IDC_BK_LISTE) + " " + auswahl,
                "klick " + std::to_string(IDC_BK_AENDERN),
                "dialog",
                "text " + std::to_string(feld) + " " + text,
                "klick " + std::to_string(IDOK),
                "."};
    }

    std::vector<std::string> Skript(std::vector<std::vector<std::string>> teile) const {
        std::vector<std::string> alle;
        for (auto& t : teile) {
            alle.insert(alle.end(), t.begin(), t.end());
        }
        return alle;
    }

    std::string Warte(const std::string& marke) const { return "warte " + Marke(marke); }
    std::string Melde(const std::string& marke) const { return "melde " + Marke(marke); }

    TTestVerzeichnis verzeichnis_;
    TUmgebungGesichert umgebung_{kUmgebung};
    std::vector<std::unique_ptr<TProzess>> programme_;
};

// B renames R; then A, which read R before, changes the unrelated S.
TEST_F(KatalogZweiProgramme, UmbenennenImEinenUndAendernEinesAnderenImAnderenBehaeltBeide) {
    Starten("a", Skript({Vorbereiten("Holzfaserplatte", Marke("a-bereit")),
                         {Warte("a-los")},
                         Aendern("Holzfaserplatte", IDC_BI_LAMBDA, "0.05"),
                         {Melde("a-fertig"), Warte("ende"), "ende"}}));
    Starten("b", Skript({Vorbereiten("Lehmputz", Marke("b-bereit")),
                         {Warte("b-los")},
                         Aendern("Lehmputz", IDC_BI_NAME, "Lehmputz fein"),
                         {Melde("b-fertig"), Warte("ende"), "ende"}}));
    ASSERT_TRUE(WartenAuf("a-bereit")) << Meldungen("a");
    ASSERT_TRUE(WartenAuf("b-bereit")) << Meldungen("b");

    Setzen("b-los");
    ASSERT_TRUE(WartenAuf("b-fertig")) << Meldungen("b");
    auto saetze = Saetze();
    EXPECT_EQ(saetze.count("Lehmputz fein"), 1u);
    EXPECT_EQ(saetze.count("Lehmputz"), 0u);

    Setzen("a-los");
    ASSERT_TRUE(WartenAuf("a-fertig")) << Meldungen("a");
    saetze = Saetze();
    EXPECT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze.count("Lehmputz fein"), 1u);
    EXPECT_EQ(saetze.count("Lehmputz"), 0u);
    ASSERT_EQ(saetze.count("Holzfaserplatte"), 1u);
    EXPECT_DOUBLE_EQ(saetze["Holzfaserplatte"].lambda, 0.05);
    EXPECT_EQ(saetze.count("Korkplatte"), 1u);

    Beenden();
    // Neither program was asked anything nor missed a step.
    EXPECT_EQ(Meldungen("a"), "");
    EXPECT_EQ(Meldungen("b"), "");
}

// A deletes R; then B, which still shows R, changes the unrelated S: R stays deleted.
TEST_F(KatalogZweiProgramme, LoeschenImEinenUndAendernEinesAnderenImAnderenBringtNichtsZurueck) {
    Starten("a",
            Skript({Vorbereiten("Lehmputz", Marke("a-bereit")),
                    {Warte("a-los"), "zeile " + std::to_string(IDC_BK_LISTE) + " Lehmputz",
                     "klick " + std::to_string(IDC_BK_LOESCHEN), Melde("a-fertig"), Warte("ende"),
                     "ende"}}),
            std::to_string(IDOK));
    Starten("b", Skript({Vorbereiten("Holzfaserplatte", Marke("b-bereit")),
                         {Warte("b-los")},
                         Aendern("Holzfaserplatte", IDC_BI_LAMBDA, "0.05"),
                         {Melde("b-fertig"), Warte("ende"), "ende"}}));
    ASSERT_TRUE(WartenAuf("a-bereit")) << Meldungen("a");
    ASSERT_TRUE(WartenAuf("b-bereit")) << Meldungen("b");

    Setzen("a-los");
    ASSERT_TRUE(WartenAuf("a-fertig")) << Meldungen("a");
    auto saetze = Saetze();
    EXPECT_EQ(saetze.count("Lehmputz"), 0u);
    EXPECT_EQ(saetze.size(), 2u);

    Setzen("b-los");
    ASSERT_TRUE(WartenAuf("b-fertig")) << Meldungen("b");
    saetze = Saetze();
    EXPECT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze.count("Lehmputz"), 0u);
    ASSERT_EQ(saetze.count("Holzfaserplatte"), 1u);
    EXPECT_DOUBLE_EQ(saetze["Holzfaserplatte"].lambda, 0.05);
    EXPECT_EQ(saetze.count("Korkplatte"), 1u);

    Beenden();
    // A confirmed its delete, and that was all either program was asked.
    const std::string a = Meldungen("a");
    EXPECT_NE(a.find("Ausgewählte Baustoffe aus Datei löschen?"), std::string::npos) << a;
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 1) << a;
    EXPECT_EQ(Meldungen("b"), "");
}

// Both change R, B first: A is told that R was changed in another program meanwhile and
// keeps its version as a new record (No); B's version stays.
TEST_F(KatalogZweiProgramme, ZweiAenderungenDesselbenFragenUndBehaltenBeideFassungen) {
    Starten("a",
            Skript({Vorbereiten("Lehmputz", Marke("a-bereit")),
                    {Warte("a-los")},
                    Aendern("Lehmputz", IDC_BI_NAME, "Lehmputz grob"),
                    {Melde("a-fertig"), Warte("ende"), "ende"}}),
            std::to_string(IDNO));
    Starten("b", Skript({Vorbereiten("Lehmputz", Marke("b-bereit")),
                         {Warte("b-los")},
                         Aendern("Lehmputz", IDC_BI_NAME, "Lehmputz fein"),
                         {Melde("b-fertig"), Warte("ende"), "ende"}}));
    ASSERT_TRUE(WartenAuf("a-bereit")) << Meldungen("a");
    ASSERT_TRUE(WartenAuf("b-bereit")) << Meldungen("b");

    Setzen("b-los");
    ASSERT_TRUE(WartenAuf("b-fertig")) << Meldungen("b");
    Setzen("a-los");
    ASSERT_TRUE(WartenAuf("a-fertig")) << Meldungen("a");
    const auto saetze = Saetze();
    EXPECT_EQ(saetze.size(), 4u);
    for (const char* name : {"Lehmputz fein", "Lehmputz grob", "Holzfaserplatte", "Korkplatte"}) {
        EXPECT_EQ(saetze.count(name), 1u) << name;
    }

    Beenden();
    const std::string a = Meldungen("a");
    // Named as the other program saved it.
    EXPECT_NE(a.find("„Lehmputz fein“ wurde inzwischen in einem anderen Programm geändert."),
              std::string::npos)
        << a;
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 1) << a;
    EXPECT_EQ(Meldungen("b"), "");
}

// A step the program cannot do (a row that is not there) is written down and ends the
// program, so that no case passes on steps that never happened.
TEST_F(KatalogZweiProgramme, EinSchrittDerNichtGehtWirdGemeldetUndBeendetDasProgramm) {
    Starten("a", Skript({Vorbereiten("Gibt es nicht", Marke("a-bereit"))}));
    EXPECT_FALSE(WartenAuf("a-bereit"));
    ASSERT_TRUE(programme_[0]->WartenBisEnde(60000));
    EXPECT_EQ(programme_[0]->ExitCode(), 0u);
    EXPECT_EQ(Meldungen("a"),
              "skript|zeile " + std::to_string(IDC_BK_LISTE) + " Gibt es nicht|fehlt\n");
    EXPECT_EQ(Saetze().size(), 3u);
}

// Window types: B renames R; then A, which read R before, deletes the unrelated S.
TEST_F(KatalogZweiProgramme, FenstertypUmbenennenImEinenUndLoeschenEinesAnderenImAnderen) {
    {
        TFensterDatei d(Benutzer());
        for (TRFenster* f : {NeuesFenster(2, 1, 0, 1, "Holzfenster alt"),
                             NeuesFenster(2, 1, 0, 2, "Kunststofffenster"),
                             NeuesFenster(2, 1, 0, 3, "Dachfenster")}) {
            if (d.Einfuegen(f) != 1) {
                delete f;
                FAIL() << "fixture record not inserted";
            }
        }
        d.Speichern(2);
    }
    ASSERT_EQ(Fenstertypen().size(), 3u);
    const std::string liste = "zeile " + std::to_string(IDC_FK_LISTE) + " ";
    auto vorbereiten = [&](const std::string& auswahl, const std::string& bereit) {
        return std::vector<std::string>{"befehl 4005", "klick " + std::to_string(IDC_FK_ANWENDER),
                                        liste + auswahl, Melde(bereit)};
    };
    Starten("a",
            Skript({vorbereiten("Kunststofffenster", "a-bereit"),
                    {Warte("a-los"), liste + "Kunststofffenster",
                     "klick " + std::to_string(IDC_FK_LOESCHEN), Melde("a-fertig"), Warte("ende"),
                     "ende"}}),
            std::to_string(IDOK));
    Starten("b", Skript({vorbereiten("Holzfenster alt", "b-bereit"),
                         {Warte("b-los"), liste + "Holzfenster alt",
                          "klick " + std::to_string(IDC_FK_NAME_AENDERN), "dialog",
                          "text " + std::to_string(ID_EINGABE) + " Holzfenster neu",
                          "klick " + std::to_string(IDOK), ".", Melde("b-fertig"), Warte("ende"),
                          "ende"}}));
    ASSERT_TRUE(WartenAuf("a-bereit")) << Meldungen("a");
    ASSERT_TRUE(WartenAuf("b-bereit")) << Meldungen("b");

    Setzen("b-los");
    ASSERT_TRUE(WartenAuf("b-fertig")) << Meldungen("b");
    EXPECT_EQ(Fenstertypen(),
              (std::multiset<std::string>{"Holzfenster neu", "Kunststofffenster", "Dachfenster"}));
    Setzen("a-los");
    ASSERT_TRUE(WartenAuf("a-fertig")) << Meldungen("a");
    EXPECT_EQ(Fenstertypen(), (std::multiset<std::string>{"Holzfenster neu", "Dachfenster"}));

    Beenden();
    // A confirmed its delete, B was told how a name is changed; nothing else was asked.
    for (const char* name : {"a", "b"}) {
        const std::string m = Meldungen(name);
        EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 1) << m;
        EXPECT_EQ(m.find("skript|"), std::string::npos) << m;
    }
}

} // namespace

#endif
