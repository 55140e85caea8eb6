// viruzo as it is installed reads no variable of the tests: started with a test script, answers
// for its message boxes, a protocol file and a start picture in its environment, it does what
// it does without them. Its test program, started the same way, follows them, so the variables set
// here are the ones the tests drive it by.
#include "platform/system/prozess.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#if defined(KV_VIRUZO) && defined(KV_VIRUZO_TESTPROGRAMM)

namespace {

namespace fs = std::filesystem;

const char* const kUmgebung[] = {
    "HOME",           "XDG_DATA_HOME",   "XDG_CONFIG_HOME",       "XDG_RUNTIME_DIR",
    "XDG_CACHE_HOME", "QT_QPA_PLATFORM", "KV_KONFIG_VERZEICHNIS", "KV_PROGRAMM_VERZEICHNIS",
    "KV_STARTBILD",   "KV_STARTBILD_MS", "KV_TEST_ANTWORTEN",     "KV_TEST_PROTOKOLL",
    "KV_TEST_SKRIPT"};

// The text of a file, empty when there is none.
std::string Inhalt(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    std::string text(ein ? std::size_t(ein.tellg()) : 0, '\0');
    ein.seekg(0);
    ein.read(text.data(), std::streamsize(text.size()));
    return text;
}

class OhneTesthaken : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* o : {"home", "daten", "konfig", "laufzeit", "cache", "projekt"}) {
            fs::create_directories(Datei(o));
        }
        ProgrammUmgebungSetzen(verzeichnis_);
        // A file of the user that a script step "melde" would empty.
        TextAlsDatei(Datei("notizen.txt"), "Aufmaß Erdgeschoss\n");
    }

    void TearDown() override { LaufendeBeenden(programme_); }

    std::string Datei(const std::string& name) const { return verzeichnis_.Datei(name); }
    // A fresh copy of the sample project for each start, so that none finds another's autosave.
    std::string Projekt() {
        const std::string pfad = Datei("projekt/haus" + std::to_string(++projekte_) + ".pbt");
        fs::copy_file(fs::path(KV_BEISPIELE) / "einfamilienhaus.pbt", pfad);
        return pfad;
    }
    std::string Protokoll() const { return Datei("protokoll.txt"); }
    std::string Marke() const { return Datei("marke"); }

    // A script that marks, empties the user's file and ends the program.
    std::string SkriptDatei() {
        TextAlsDatei(Datei("skript.txt"),
                     "melde " + Marke() + "\nmelde " + Datei("notizen.txt") + "\nende\n");
        return Datei("skript.txt");
    }

    // Starts the program on datei with the variables of the tests set, the script skript (none
    // set when empty).
    TProzess& Starten(const std::string& programm, const std::string& skript,
                      const std::string& datei) {
        for (const char* v : {"KV_TEST_SKRIPT", "KV_TEST_ANTWORTEN", "KV_TEST_PROTOKOLL"}) {
            ::unsetenv(v);
        }
        if (!skript.empty()) {
            ::setenv("KV_TEST_SKRIPT", skript.c_str(), 1);
            ::setenv("KV_TEST_ANTWORTEN", "2", 1);
            ::setenv("KV_TEST_PROTOKOLL", Protokoll().c_str(), 1);
        }
        programme_.push_back(std::make_unique<TProzess>());
        EXPECT_TRUE(programme_.back()->Starten(programm, {datei}));
        return *programme_.back();
    }

    // True when the program ends within a minute.
    static bool Endet(TProzess& p) { return p.WartenBisEnde(60000); }

    TTestVerzeichnis verzeichnis_;
    TUmgebungGesichert umgebung_{kUmgebung};
    std::vector<std::unique_ptr<TProzess>> programme_;
    int projekte_ = 0;
};

// The script's steps that the test program takes: it marks, empties the file and ends.
TEST_F(OhneTesthaken, DasTestprogrammFolgtSkriptUndAntworten) {
    TProzess& p = Starten(KV_VIRUZO_TESTPROGRAMM, SkriptDatei(), Projekt());
    ASSERT_TRUE(Endet(p));
    EXPECT_EQ(p.ExitCode(), 0u);
    EXPECT_TRUE(fs::exists(Marke()));
    EXPECT_EQ(Inhalt(Datei("notizen.txt")), "");

    // A project name it refuses: the box is answered and written to the protocol.
    TProzess& q = Starten(KV_VIRUZO_TESTPROGRAMM, Datei("fehlt.txt"), Datei("haus.txt"));
    ASSERT_TRUE(Endet(q));
    EXPECT_EQ(q.ExitCode(), 0u);
    EXPECT_NE(Inhalt(Protokoll()), "");
}

// viruzo with each kind of script the variable may name: a script that would end it at once, a
// missing file, a named pipe (which would block a reader for ever) and an endless file. It
// starts, opens the project, and is still running a good while later; the user's file keeps its
// text, and nothing is marked, written to the protocol or pictured.
TEST_F(OhneTesthaken, ViruzoLaeuftMitJedemSkriptWieOhne) {
    const std::string fifo = Datei("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string skripte[] = {"", SkriptDatei(), Datei("fehlt.skript"), fifo, "/dev/zero"};
    for (const std::string& skript : skripte) {
        SCOPED_TRACE(skript.empty() ? std::string("ohne Variablen") : skript);
        // The test programs' start picture too, which would end the program at once.
        if (skript.empty()) {
            ::unsetenv("KV_STARTBILD");
        } else {
            ::setenv("KV_STARTBILD", Datei("bild.png").c_str(), 1);
            ::setenv("KV_STARTBILD_MS", "0", 1);
        }
        TProzess& q = Starten(KV_VIRUZO, skript, Projekt());
        ASSERT_TRUE(q.WartenBisBereit(60000));
        // Long enough for a script of 50 ms steps to have ended the program many times over.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_TRUE(q.Laeuft());
        EXPECT_FALSE(fs::exists(Marke()));
        EXPECT_EQ(Inhalt(Datei("notizen.txt")), "Aufmaß Erdgeschoss\n");
        EXPECT_FALSE(fs::exists(Protokoll()));
        EXPECT_FALSE(fs::exists(Datei("bild.png")));
        ::kill(pid_t(q.Pid()), SIGKILL);
        q.WartenBisEnde(5000);
    }

    // A project name it refuses: the box is the user's, not the variables'.
    TProzess& r = Starten(KV_VIRUZO, SkriptDatei(), Datei("haus.txt"));
    ASSERT_TRUE(Endet(r));
    EXPECT_EQ(r.ExitCode(), 0u);
    EXPECT_FALSE(fs::exists(Protokoll()));
}

// Nor does the program file name them: no code of the tests is linked in.
TEST_F(OhneTesthaken, ViruzoEnthaeltKeineTestvariable) {
    const std::string viruzo = Inhalt(KV_VIRUZO);
    const std::string testprogramm = Inhalt(KV_VIRUZO_TESTPROGRAMM);
    ASSERT_FALSE(viruzo.empty());
    for (const char* name :
         {"KV_TEST_SKRIPT", "KV_TEST_ANTWORTEN", "KV_TEST_PROTOKOLL", "KV_STARTBILD"}) {
        EXPECT_EQ(viruzo.find(name), std::string::npos) << name;
        EXPECT_NE(testprogramm.find(name), std::string::npos) << name;
    }
}

} // namespace

#endif
