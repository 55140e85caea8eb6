// Starting and steering the proof programs with real processes: the manager's form in this
// test program, viruzo's test program of the same build (or the small test program of the
// suite in its place or in the sound-insulation program's) as the child, each test with its
// own settings, socket and cache folders.
#include "manager/tests/verwalt_hilfen.h"

// Built with viruzo only.
#ifdef KV_VIRUZO_TESTPROGRAMM

#include "platform/qt/fenster.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>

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

// The children of this process that ended and were not reaped.
std::vector<long> ZombieKinder() {
    std::vector<long> z;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream f(e.path() / "stat");
        std::string zeile;
        if (!std::getline(f, zeile)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const auto klammer = zeile.rfind(')');
        if (klammer == std::string::npos) {
            continue;
        }
        char zustand = 0;
        long eltern = 0;
        if (std::sscanf(zeile.c_str() + klammer + 1, " %c %ld", &zustand, &eltern) == 2 &&
            zustand == 'Z' && eltern == long(::getpid())) {
            z.push_back(std::atol(zeile.c_str()));
        }
    }
    return z;
}

// Waits (taking messages, asking the process object nothing) until the process is gone from
// the process table, that is ended and reaped; false after ten seconds.
bool Verschwunden(long pid) {
    for (int i = 0; i < 2000; ++i) {
        if (!fs::exists("/proc/" + std::to_string(pid))) {
            return true;
        }
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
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
    Pfade().Viruzo = KV_VIRUZO_TESTPROGRAMM;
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

// Two project managers, each with the program it started: the close request of one reaches
// only its own program, the other runs on.
TEST_F(ProgrammeSteuern, SchliessenErreichtNurDasEigeneProgramm) {
    std::string pbe = ProjektAnlegen(true);
    Pfade().Viruzo = KV_TESTPROGRAMM;
    TFormPjVerw f(nullptr), g(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    ASSERT_TRUE(g.ProjektLaden(pbe));
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    g.KOLVIREN20001Click();
    Merken(g.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());
    ASSERT_TRUE(g.EnEVProgrammLaeuft());
    ASSERT_NE(f.EnEVProzess->Pid(), g.EnEVProzess->Pid());

    Antworten({IDOK});
    f.Schlieen2Click();
    EXPECT_FALSE(f.EnEVProgrammLaeuft());
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_EQ(Anzahl(Zeilen(Protokoll()), "empfangen 0 0"), 1);
    EXPECT_TRUE(g.EnEVProgrammLaeuft());
    EXPECT_TRUE(g.ProjektOffen);

    Antworten({IDOK});
    g.Schlieen2Click();
    EXPECT_FALSE(g.EnEVProgrammLaeuft());
    EXPECT_EQ(Anzahl(Zeilen(Protokoll()), "empfangen 0 0"), 2);
}

// A program that does not answer (stopped here): after the time limit the manager tells the
// user and keeps the project open.
TEST_F(ProgrammeSteuern, EinStehendesProgrammHaltNichtAuf) {
    std::string pbe = ProjektAnlegen(true);
    Pfade().Viruzo = KV_TESTPROGRAMM;
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());
    ASSERT_EQ(::kill(pid_t(f.EnEVProzess->Pid()), SIGSTOP), 0);
    Antworten({IDOK, IDOK});
    f.Schlieen2Click();
    ::kill(pid_t(f.EnEVProzess->Pid()), SIGCONT);
    EXPECT_TRUE(f.ProjektOffen);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1].text, "Das Programm zur EnEV antwortet nicht.");
    // Running again, it takes the next request.
    Antworten({IDOK});
    f.Schlieen2Click();
    EXPECT_FALSE(f.ProjektOffen);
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

TEST_F(ProgrammeSteuern, DreimalGestartetUndBeendetBleibtKeinZombie) {
    // viruzo ends as when its user closes it; kvverwalt asks its process object nothing until
    // the process has left the process table, so nothing but the reaping removes it.
    std::string pbe = ProjektAnlegen(true);
    setenv("KV_TEST_ANTWORTEN", "", 1);
    setenv("KV_TEST_PROTOKOLL", Datei("viruzo.log").c_str(), 1);
    Pfade().Viruzo = KV_VIRUZO_TESTPROGRAMM;
    TFormPjVerw f(nullptr);
    ASSERT_TRUE(f.ProjektLaden(pbe));
    for (int i = 0; i < 3; ++i) {
        f.KOLVIREN20001Click();
        Merken(f.EnEVProzess);
        ASSERT_TRUE(f.EnEVProgrammLaeuft()) << i;
        const long pid = f.EnEVProzess->Pid();
        f.EnEVProgrammMelden(0);
        EXPECT_TRUE(Verschwunden(pid)) << i;
        EXPECT_TRUE(ZombieKinder().empty()) << i;
        // The manager's state shows that the program ended.
        EXPECT_FALSE(f.EnEVProgrammLaeuft()) << i;
        EXPECT_EQ(f.EnEVProzess->ExitCode(), 0u) << i;
    }
    EXPECT_TRUE(ZombieKinder().empty());
    for (const std::string& z : Zeilen(Datei("viruzo.log"))) {
        ADD_FAILURE() << "viruzo: " << z;
    }
}

TEST_F(ProgrammeSteuern, ProjektMitUmlautenVomAnlegenBisZumLoeschen) {
    // The name as the user types it: Windows-1252 inside the suite, UTF-8 on the disk.
    const std::string utf8 = "Neubau Müller – Straße 5";
    const std::string name = A(utf8.c_str());
    const fs::path ordner(Datei("projekte"));
    fs::create_directories(ordner);
    setenv("KV_TEST_ANTWORTEN", "", 1);
    setenv("KV_TEST_PROTOKOLL", Datei("viruzo.log").c_str(), 1);
    Pfade().Viruzo = KV_VIRUZO_TESTPROGRAMM;
    TFormPjVerw f(nullptr);

    // New: the description is written under the UTF-8 name; the list, the menu and the form
    // hold the name as the suite's text, which the screen shows right.
    Dateiwahl({Datei("projekte/" + name)});
    f.Neu1Click();
    ASSERT_TRUE(f.ProjektOffen);
    const std::string pbe = Datei("projekte/" + name + ".pbe");
    EXPECT_EQ(f.BeschreibungsDatei, pbe);
    EXPECT_EQ(f.ProjektDatei, Datei("projekte/" + name + ".pbt"));
    EXPECT_TRUE(fs::exists(ordner / (utf8 + ".pbe")));
    ASSERT_GE(f.ListBox1->Items().Count(), 1);
    EXPECT_EQ(f.ListBox1->Items().Get(0), pbe);
    EXPECT_NE(AnsiNachUtf8(f.ListBox1->Items().Get(0)).find(utf8), std::string::npos);
    ASSERT_FALSE(f.LetzteDateien->Eintraege().empty());
    EXPECT_EQ(f.LetzteDateien->Eintraege()[0]->Caption(), pbe);
    EXPECT_TRUE(Meldungen().empty());

    // Save: the field's text reaches the file of that name.
    f.EditID603->SetText(A("Köln"));
    f.Speichern1Click();
    verwaltung::TBeschreibung b;
    ASSERT_EQ(verwaltung::BeschreibungOeffnen(b, pbe), 0);
    EXPECT_EQ(Zeile(b, 5), A("Köln"));

    // Open in viruzo: it gets the name as the file system has it, opens the project and asks
    // nothing on its way in and out.
    fs::copy_file(fs::path(KV_BEISPIELE) / "einfamilienhaus.pbt", ordner / (utf8 + ".pbt"));
    f.KOLVIREN20001Click();
    Merken(f.EnEVProzess);
    ASSERT_TRUE(f.EnEVProgrammLaeuft());
    const long pid = f.EnEVProzess->Pid();
    std::string kommandozeile = DateiAlsText("/proc/" + std::to_string(pid) + "/cmdline");
    EXPECT_NE(kommandozeile.find(ordner.string() + "/" + utf8 + ".pbt"), std::string::npos);
    f.EnEVProgrammMelden(0);
    EXPECT_TRUE(Verschwunden(pid));
    EXPECT_EQ(f.EnEVProzess->ExitCode(), 0u);
    for (const std::string& z : Zeilen(Datei("viruzo.log"))) {
        ADD_FAILURE() << "viruzo: " << z;
    }

    // Save under another name with umlauts: the family is copied under the new UTF-8 name.
    const std::string utf8Neu = "Umbau Jürgen Ärger";
    Dateiwahl({Datei("projekte/" + A(utf8Neu.c_str()) + ".pbe")});
    f.Speichernunter1Click();
    const std::string pbeNeu = Datei("projekte/" + A(utf8Neu.c_str()) + ".pbe");
    EXPECT_EQ(f.BeschreibungsDatei, pbeNeu);
    EXPECT_TRUE(fs::exists(ordner / (utf8Neu + ".pbe")));
    EXPECT_TRUE(fs::exists(ordner / (utf8Neu + ".pbt")));
    EXPECT_EQ(f.ListBox1->Items().Get(0), pbeNeu);
    EXPECT_EQ(f.ListBox1->Items().Get(1), pbe);

    // Delete: the family of the new name goes, the first one stays.
    Antworten({IDYES});
    f.Lschen1Click();
    EXPECT_FALSE(f.ProjektOffen);
    EXPECT_FALSE(fs::exists(ordner / (utf8Neu + ".pbe")));
    EXPECT_FALSE(fs::exists(ordner / (utf8Neu + ".pbt")));
    EXPECT_TRUE(fs::exists(ordner / (utf8 + ".pbe")));
    EXPECT_EQ(f.ListBox1->Items().Get(0), pbe);
    // Nothing on the disk carries a name in Windows-1252 bytes.
    for (const auto& e : fs::directory_iterator(ordner)) {
        std::string ansi;
        EXPECT_TRUE(PfadAusSystem(e.path().filename().string(), ansi)) << e.path();
    }
}

#endif
