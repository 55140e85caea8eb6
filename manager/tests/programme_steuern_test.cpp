// Starting and steering the proof programs with real processes: the manager's form in this
// test program, viruzo of the same build (or the small test program of the suite in its place
// or in the sound-insulation program's) as the child, each test with its own settings, socket
// and cache folders.
#include "manager/tests/verwalt_hilfen.h"

// Built with viruzo only.
#ifdef KV_VIRUZO

#include "platform/qt/fenster.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

using namespace formulare;
using verwalt_test::Zeile;
namespace fs = std::filesystem;

namespace {

const char* const kUmgebung[] = {"XDG_CONFIG_HOME",        "XDG_RUNTIME_DIR",
                                 "XDG_CACHE_HOME",         "KV_TEST_ANTWORTEN",
                                 "KV_TEST_PROTOKOLL",      "KV_TESTPROGRAMM_PROTOKOLL",
                                 "KV_TESTPROGRAMM_SENDEN", "KV_TESTPROGRAMM_BESCHREIBUNG",
                                 "KV_KONFIG_VERZEICHNIS",  "KV_PROGRAMM_VERZEICHNIS",
                                 "XDG_DOCUMENTS_DIR",      "KV_TESTPROGRAMM_BLEIBEN"};

// The lines of a text file.
std::vector<std::string> Zeilen(const std::string& pfad) {
    std::vector<std::string> z;
    std::string text = fs::exists(pfad) ? DateiAlsText(pfad) : "";
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) {
            e = text.size();
        }
        z.push_back(text.substr(a, e - a));
        a = e + 1;
    }
    return z;
}

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

long Anzahl(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return long(std::count(zeilen.begin(), zeilen.end(), zeile));
}

// Takes window events until the window is the active one (the window system activates
// asynchronously); false after a second.
bool WirdAktiv(HWND fenster) {
    for (int i = 0; i < 200 && GetForegroundWindow() != fenster; ++i) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return GetForegroundWindow() == fenster;
}

} // namespace

class ProgrammeSteuern : public verwalt_test::Verwaltungstest {
protected:
    void SetUp() override {
        Verwaltungstest::SetUp();
        for (const char* v : kUmgebung) {
            if (const char* w = std::getenv(v)) {
                alt_[v] = w;
            }
            unsetenv(v);
        }
        for (const char* o : {"xdg-konfig", "laufzeit", "cache"}) {
            fs::create_directories(Datei(o));
        }
        fs::create_directories(Datei("dokumente"));
        setenv("XDG_DOCUMENTS_DIR", Datei("dokumente").c_str(), 1);
        fs::permissions(Datei("laufzeit"), fs::perms::owner_all);
        setenv("XDG_CONFIG_HOME", Datei("xdg-konfig").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", Datei("laufzeit").c_str(), 1);
        setenv("XDG_CACHE_HOME", Datei("cache").c_str(), 1);
        setenv("KV_TESTPROGRAMM_PROTOKOLL", Protokoll().c_str(), 1);
        ASSERT_TRUE(BusStarten("kvverwalt"));
    }
    void TearDown() override {
        // A child that a failed test left running does not outlive it.
        for (long pid : kinder_) {
            ::kill(pid_t(pid), SIGKILL);
        }
        BusBeenden();
        for (const char* v : kUmgebung) {
            auto it = alt_.find(v);
            if (it != alt_.end()) {
                setenv(v, it->second.c_str(), 1);
            } else {
                unsetenv(v);
            }
        }
        Verwaltungstest::TearDown();
    }

    void Merken(const std::unique_ptr<TProzess>& p) {
        if (p && p->Pid() > 0) {
            kinder_.push_back(p->Pid());
        }
    }
    std::string Protokoll() const { return Datei("testprogramm.log"); }

    // The project "haus" with its description; with the sample project as its data file.
    std::string ProjektAnlegen(bool mitDaten) {
        if (mitDaten) {
            fs::copy_file(fs::path(KV_BEISPIELE) / "einfamilienhaus.pbt", Datei("haus.pbt"));
        }
        return BeschreibungAnlegen("haus.pbe", {"2002-17", "", "Einfamilienhaus"}, "Altbau");
    }

    // Waits (taking messages) until the test program wrote the line.
    bool WartenAufZeile(const std::string& zeile) {
        for (int i = 0; i < 2000; ++i) {
            if (Enthaelt(Zeilen(Protokoll()), zeile)) {
                return true;
            }
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    std::map<std::string, std::string> alt_;
    std::vector<long> kinder_;
};

TEST_F(ProgrammeSteuern, OhneEinstellungenFindetKvverwaltViruzoImBauordner) {
    ProgrammPfadeSetzen(fs::path(KV_KVVERWALT).parent_path().string(), "");
    EXPECT_EQ(Pfade().Viruzo, fs::path(KV_VIRUZO).lexically_normal().string());
    EXPECT_EQ(Pfade().Schallschutz, "");
}

TEST_F(ProgrammeSteuern, ViruzoStartenNachVornHolenUndSchliessen) {
    std::string pbe = ProjektAnlegen(true);
    setenv("KV_TEST_ANTWORTEN", "", 1);
    setenv("KV_TEST_PROTOKOLL", Datei("viruzo.log").c_str(), 1);
    Pfade().Viruzo = KV_VIRUZO;
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    EXPECT_FALSE(f.EnEVProgrammLaeuft());

    // The first start saves the description and waits until viruzo is ready.
    f.EditID603->SetText("Erststart");
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pbe), 0);
    EXPECT_EQ(Zeile(b, 5), "Erststart");
    const long pid = f.EnEVProzess->Pid();

    // The second only brings it to the front: no new process, the description not saved.
    f.EditID603->SetText("Zweitklick");
    f.KOLVIREN20001Click();
    EXPECT_EQ(f.EnEVProzess->Pid(), pid);
    EXPECT_TRUE(f.EnEVProgrammLaeuft());
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pbe), 0);
    EXPECT_EQ(Zeile(b, 5), "Erststart");
    EXPECT_TRUE(Meldungen().empty());

    // Cancel at the manager's question: viruzo gets nothing, the project stays open.
    Antworten({IDCANCEL});
    f.Schlieen2Click();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_TRUE(f.EnEVProgrammLaeuft());
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Das Programm zur EnEV wird geschlossen.");
    EXPECT_EQ(Meldungen()[0].caption, A("Projekt schließen"));
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OKCANCEL | MB_ICONWARNING));

    // OK: the unmodified viruzo ends inside its handler, and the project closes here.
    Antworten({IDOK});
    f.Schlieen2Click();
    EXPECT_FALSE(f.EnEVProgrammLaeuft());
    EXPECT_EQ(f.EnEVProzess->ExitCode(), 0u);
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(Meldungen().size(), 1u);
    // viruzo asked nothing on its way.
    for (const std::string& z : Zeilen(Datei("viruzo.log"))) {
        ADD_FAILURE() << "viruzo: " << z;
    }
}

TEST_F(ProgrammeSteuern, EinProgrammDasWeiterlaeuftHaeltDasProjektOffen) {
    // The test program stands in for a changed viruzo whose user cancels the save question:
    // the first close message leaves it running.
    std::string pbe = ProjektAnlegen(true);
    setenv("KV_TESTPROGRAMM_BLEIBEN", "1", 1);
    Pfade().Viruzo = KV_TESTPROGRAMM;
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());

    Antworten({IDOK});
    f.Schlieen2Click();
    EXPECT_TRUE(Enthaelt(Zeilen(Protokoll()), "empfangen 0 0"));
    EXPECT_TRUE(f.EnEVProgrammLaeuft());
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_EQ(f.BeschreibungsDatei, pbe);

    // "Speichern unter" asks with the question icon; this time the program ends, and the
    // project is saved under the new name.
    Antworten({IDOK});
    Dateiwahl({Datei("kopie.pbe")});
    f.Speichernunter1Click();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_FALSE(f.EnEVProgrammLaeuft());
    EXPECT_EQ(Anzahl(Zeilen(Protokoll()), "empfangen 0 0"), 2);
    EXPECT_EQ(f.BeschreibungsDatei, Datei("kopie.pbe"));
    EXPECT_TRUE(fs::exists(Datei("kopie.pbt")));
}

TEST_F(ProgrammeSteuern, NachVornUndBeschreibungNeuLesenVomGestartetenProgramm) {
    // The test program stands in for viruzo: before it reports itself ready it writes the
    // description anew (as after an upgrade) and sends both of viruzo's messages.
    std::string pbe = ProjektAnlegen(true);
    verwaltung::TBeschreibung neu;
    TextKopieren(neu.Zeile[2], 50, "Umgebaut");
    TextKopieren(neu.Kommentar, sizeof neu.Kommentar, "von viruzo");
    ASSERT_TRUE(verwaltung::BeschreibungSpeichern(neu, Datei("upgrade.pbe")));
    setenv("KV_TESTPROGRAMM_BESCHREIBUNG", Datei("upgrade.pbe").c_str(), 1);
    setenv("KV_TESTPROGRAMM_SENDEN", "53385,53392", 1);
    Pfade().Viruzo = KV_TESTPROGRAMM;

    TFormPjVerw f(nullptr);
    f.Show();
    TForm anderes(nullptr);
    anderes.Show();
    ASSERT_TRUE(WirdAktiv(anderes.Handle()));
    ASSERT_TRUE(f.ProjektLaden(pbe));
    f.MemoKommentar->SetText("wie gespeichert");

    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());
    EXPECT_EQ(Zeilen(Protokoll()),
              (std::vector<std::string>{"start " + Datei("haus.pbt"), "beschreibung " + pbe,
                                        "gesendet 53385", "gesendet 53392", "bereit"}));
    EXPECT_TRUE(WirdAktiv(f.Handle()));
    EXPECT_EQ(f.EditID601->Text(), "Umgebaut");
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_EQ(f.MemoKommentar->Text(), "wie gespeichert");

    // Ended by the user, the next start saves and starts again.
    f.EnEVProgrammMelden(0);
    ASSERT_TRUE(f.EnEVProzess->WartenBisEnde(10000));
    EXPECT_FALSE(f.EnEVProgrammLaeuft());
    unsetenv("KV_TESTPROGRAMM_BESCHREIBUNG");
    unsetenv("KV_TESTPROGRAMM_SENDEN");
    const long erster = f.EnEVProzess->Pid();
    f.Edit1->SetText("N-2");
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    EXPECT_TRUE(f.EnEVProgrammLaeuft());
    EXPECT_NE(f.EnEVProzess->Pid(), erster);
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pbe), 0);
    EXPECT_EQ(Zeile(b, 0), "N-2");
    EXPECT_EQ(Zeile(b, 2), "Umgebaut");

    Antworten({IDOK});
    f.Schlieen2Click();
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_FALSE(f.EnEVProgrammLaeuft());
    EXPECT_EQ(Anzahl(Zeilen(Protokoll()), "empfangen 0 0"), 2);
}

TEST_F(ProgrammeSteuern, BeschreibungNeuLesenBehaeltDenZuletztGespeichertenKommentar) {
    std::string pbe = ProjektAnlegen(false);
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    f.MemoKommentar->SetText("gespeichert");
    ASSERT_TRUE(f.Speichern1Click());
    f.MemoKommentar->SetText("ungespeichert");
    verwaltung::TBeschreibung neu;
    TextKopieren(neu.Zeile[2], 50, "Aus viruzo");
    neu.Jahr = 2003;
    neu.Monat = 7;
    neu.Tag = 1;
    TextKopieren(neu.Zeile[1], 50, "01.07.2003");
    ASSERT_TRUE(verwaltung::BeschreibungSpeichern(neu, pbe));

    SendMessage(HWND_BROADCAST, WM_KV_BESCHREIBUNG_NEU, 0, 0);
    EXPECT_EQ(f.EditID601->Text(), "Aus viruzo");
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_EQ(f.DateTimePicker1->Date(), (TDatum{2003, 7, 1}));
    EXPECT_EQ(f.MemoKommentar->Text(), "gespeichert");

    // A description that cannot be read leaves the defaults, the comment still kept.
    TextAlsDatei(pbe, "kaputt");
    SendMessage(HWND_BROADCAST, WM_KV_BESCHREIBUNG_NEU, 0, 0);
    EXPECT_EQ(f.EditID601->Text(), "");
    EXPECT_EQ(f.MemoKommentar->Text(), "gespeichert");
    EXPECT_EQ(f.BeschreibungsSatz.Jahr, 2000);
}

TEST_F(ProgrammeSteuern, SchallschutzprogrammStartenNachVornUndSchliessen) {
    std::string pbe = ProjektAnlegen(false);
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));

    // Not configured: its start fails with its message; the description is saved anyway.
    f.EditID603->SetText("Vorher");
    f.DORNVELT20001Click();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Laden des Programms \"DORNVELT\" nicht erfolgreich");
    EXPECT_EQ(Meldungen()[0].caption, "Fehler");
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_FALSE(f.SchallProgrammLaeuft());
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pbe), 0);
    EXPECT_EQ(Zeile(b, 5), "Vorher");

    // Configured: started with the sound file as its one argument.
    Pfade().Schallschutz = KV_TESTPROGRAMM;
    Antworten({});
    f.DORNVELT20001Click();
    Merken(f.SchallProzess);
    ASSERT_TRUE(f.SchallProgrammLaeuft());
    ASSERT_TRUE(WartenAufZeile("bereit"));
    EXPECT_EQ(Zeilen(Protokoll())[0], "start " + Datei("haus.pbs"));
    f.DORNVELT20001Click();
    EXPECT_TRUE(Enthaelt(Zeilen(Protokoll()), "empfangen 53386 1"));

    // Cancel: it receives nothing. OK: it is asked to close and ends; the project closes.
    Antworten({IDCANCEL});
    f.Schlieen2Click();
    EXPECT_TRUE(f.ProjektOffen);
    EXPECT_FALSE(Enthaelt(Zeilen(Protokoll()), "empfangen 53386 0"));
    Antworten({IDOK});
    f.Schlieen2Click();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text, "Das Programm zum Schallschutz wird geschlossen.");
    EXPECT_EQ(Meldungen()[0].type, UINT(MB_OKCANCEL | MB_ICONWARNING));
    EXPECT_TRUE(Enthaelt(Zeilen(Protokoll()), "empfangen 53386 0"));
    EXPECT_FALSE(f.SchallProgrammLaeuft());
    EXPECT_FALSE(f.ProjektOffen);
}

#endif
