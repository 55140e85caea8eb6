// Messages between two programs of the suite and the start of a program that reports when it
// is ready: a second process of this test program plays the other program.
#include "platform/qt/anwendung.h"
#include "platform/system/prozess.h"
#include "platform/system/tests/system_umgebung.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

constexpr char kName[] = "QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV";

std::string SelbstPfad() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

std::vector<std::string> KindArgumente(const char* test) {
    return {"--gtest_also_run_disabled_tests", std::string("--gtest_filter=") + test};
}

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class ProgrammNachrichten : public TSystemUmgebung {
protected:
    void SetUp() override {
        TSystemUmgebung::SetUp();
        setenv("KV_TEST_DATEI", Datei("empfangen.txt").c_str(), 1);
    }
    void TearDown() override {
        BusBeenden();
        unsetenv("KV_TEST_DATEI");
        TSystemUmgebung::TearDown();
    }
    std::string KindSocket(long pid) {
        return BusVerzeichnis() + "/kind-" + std::to_string(pid) + ".sock";
    }
};

} // namespace

// The other program: records every message it gets; wParam 0 ends it inside the handler,
// wParam 1 ends it after the answer.
TEST(ProgrammKind, DISABLED_Empfaenger) {
    ASSERT_TRUE(BusStarten("kind"));
    UINT nummer = RegisterWindowMessage(kName);
    QEventLoop schleife;
    std::string datei = std::getenv("KV_TEST_DATEI");
    BusEmpfaengerHinzufuegen([&](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        std::ofstream f(datei, std::ios::app);
        f << (msg == nummer ? std::string(kName) : std::to_string(msg)) << " " << w << " " << l
          << "\n";
        f.close();
        if (w == 0 && msg == nummer) {
            std::_Exit(7);
        }
        if (w == 1 && msg == nummer) {
            schleife.exit(0);
        }
        if (w == 2 && msg == nummer) {
            // A handler that waits for its user for a while, its loop running.
            QEventLoop frage;
            QTimer::singleShot(1500, &frage, &QEventLoop::quit);
            frage.exec();
            return 43;
        }
        return 42;
    });
    QTimer::singleShot(0, [] { ProzessBereitMelden(); });
    QTimer::singleShot(30000, [&] { schleife.exit(3); });
    EXPECT_EQ(schleife.exec(), 0);
    BusBeenden();
}

TEST(ProgrammKind, DISABLED_StirbtVorDemStart) {
    std::_Exit(3);
}

TEST_F(ProgrammNachrichten, WartenAufBereitschaftEndetMitDemKind) {
    TProzess p;
    ASSERT_TRUE(p.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_StirbtVorDemStart")));
    EXPECT_FALSE(p.WartenBisBereit());
    EXPECT_FALSE(p.Laeuft());
    EXPECT_EQ(p.ExitCode(), 3u);
}

TEST_F(ProgrammNachrichten, EinFehlenderProgrammpfadStartetNichts) {
    TProzess p;
    EXPECT_FALSE(p.Starten(Datei("gibt_es_nicht"), {}));
    EXPECT_FALSE(p.Laeuft());
    TProzess q;
    EXPECT_FALSE(q.Starten("kv_kein_programm_dieses_namens", {}));
}

TEST_F(ProgrammNachrichten, RundspruchWirdBehandeltBestaetigtUndFremdesVerworfen) {
    ASSERT_TRUE(BusStarten("test"));
    UINT nummer = RegisterWindowMessage(kName);
    EXPECT_EQ(RegisterWindowMessage(kName), nummer);
    EXPECT_GE(nummer, 0xC000u);
    // This program's own receivers get the message directly.
    int hier = 0;
    int e = BusEmpfaengerHinzufuegen([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        hier += msg == nummer;
        return 0;
    });

    TProzess kind;
    ASSERT_TRUE(kind.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_Empfaenger")));
    ASSERT_TRUE(kind.WartenBisBereit());
    EXPECT_TRUE(kind.Laeuft());
    EXPECT_EQ(kind.ExitCode(), STILL_ACTIVE);
    std::string empfangen = Datei("empfangen.txt");

    // Malformed packets, an unknown number and a name the receiver never registered: each
    // connection is dropped without an answer, and nothing reaches the handler.
    auto fremd = [&](const std::string& bytes) {
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(KindSocket(kind.Pid())));
        EXPECT_TRUE(s.waitForConnected(2000));
        s.write(bytes.data(), qint64(bytes.size()));
        s.waitForBytesWritten(1000);
        while (s.state() == QLocalSocket::ConnectedState && s.waitForReadyRead(2000)) {
        }
        return s.readAll().size();
    };
    std::string paket(104, '\0');
    std::memcpy(paket.data(), "KVNB\1\0\0\0\1\0\0\0", 12);
    std::string unbekannt = paket;
    unbekannt[12] = 0x34; // number 0x1234
    unbekannt[13] = 0x12;
    std::string fremderName = paket;
    std::memcpy(fremderName.data() + 16, "FREMDE_NACHRICHT", 16);
    std::string falscheKennung = paket;
    falscheKennung[0] = 'X';
    falscheKennung[12] = char(0x89);
    falscheKennung[13] = char(0xD0);
    std::string kurz = paket.substr(0, 50);
    for (const std::string& b : {std::string(104, 'x'), unbekannt, fremderName, falscheKennung}) {
        EXPECT_EQ(fremd(b), 0);
    }
    {
        // A short packet waits for the rest, which never comes; the receiver stays usable.
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(KindSocket(kind.Pid())));
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(kurz.data(), qint64(kurz.size()));
        s.waitForBytesWritten(1000);
    }
    EXPECT_EQ(Lesen(empfangen), "");

    // The suite's fixed number and the registered name: handled before SendMessage returns.
    ::SendMessage(HWND_BROADCAST, WM_KV_BESCHREIBUNG_NEU, 0, 0);
    EXPECT_EQ(Lesen(empfangen), std::to_string(WM_KV_BESCHREIBUNG_NEU) + " 0 0\n");
    ::SendMessage(HWND_BROADCAST, nummer, 5, 9);
    EXPECT_EQ(Lesen(empfangen),
              std::to_string(WM_KV_BESCHREIBUNG_NEU) + " 0 0\n" + std::string(kName) + " 5 9\n");
    EXPECT_EQ(hier, 1);
    // A number outside the suite's stays in this program.
    ::SendMessage(HWND_BROADCAST, 0x0401, 1, 1);
    EXPECT_EQ(Lesen(empfangen).size(), std::string(std::to_string(WM_KV_BESCHREIBUNG_NEU) +
                                                   " 0 0\n" + std::string(kName) + " 5 9\n")
                                           .size());

    // The receiver ends inside its handler: handled all the same.
    ::SendMessage(HWND_BROADCAST, nummer, 0, 0);
    EXPECT_NE(Lesen(empfangen).find(std::string(kName) + " 0 0\n"), std::string::npos);
    EXPECT_TRUE(kind.WartenBisEnde(10000));
    EXPECT_EQ(kind.ExitCode(), 7u);
    // Its socket is left behind; the next broadcast finds nobody there and clears it.
    EXPECT_TRUE(std::filesystem::exists(KindSocket(kind.Pid())));
    ::SendMessage(HWND_BROADCAST, nummer, 1, 0);
    EXPECT_FALSE(std::filesystem::exists(KindSocket(kind.Pid())));
    EXPECT_EQ(hier, 3);
    BusEmpfaengerEntfernen(e);
}

TEST_F(ProgrammNachrichten, DerOrdnerDerSocketsGehoertDemBenutzer) {
    std::string o = BusVerzeichnis();
    EXPECT_EQ(o, Laufzeit() + "/kolviren");
    EXPECT_EQ(std::filesystem::status(o).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::permissions(o, std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(BusVerzeichnis(), "");
}

// A program whose message loop runs reports itself ready without doing anything for it.
TEST(ProgrammKind, DISABLED_AnwendungMitSchleife) {
    TApplication app("kind");
    QTimer::singleShot(300, [] { PostQuitMessage(5); });
    std::_Exit(app.Run());
}

TEST_F(ProgrammNachrichten, DieSchleifeDesProgrammsMeldetBereitschaft) {
    TProzess p;
    ASSERT_TRUE(
        p.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_AnwendungMitSchleife")));
    EXPECT_TRUE(p.WartenBisBereit());
    EXPECT_TRUE(p.WartenBisEnde(20000));
    EXPECT_EQ(p.ExitCode(), 5u);
}

namespace {

// The children of this process that ended and were not reaped.
std::vector<long> ZombieKinder() {
    std::vector<long> z;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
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

bool Verschwunden(long pid) {
    for (int i = 0; i < 500; ++i) {
        if (!std::filesystem::exists("/proc/" + std::to_string(pid))) {
            return true;
        }
        ::usleep(10000);
    }
    return false;
}

} // namespace

TEST_F(ProgrammNachrichten, EinBeendetesKindWirdAuchOhneNachfrageAbgeholt) {
    // Nobody asks the first child anything after its start; the second one's object is gone
    // before it ends. Neither stays behind as a zombie, and the first one's state shows its end.
    TProzess p;
    ASSERT_TRUE(p.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_StirbtVorDemStart")));
    long zweiter = 0;
    {
        TProzess q;
        ASSERT_TRUE(
            q.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_StirbtVorDemStart")));
        zweiter = q.Pid();
    }
    EXPECT_TRUE(Verschwunden(p.Pid()));
    EXPECT_TRUE(Verschwunden(zweiter));
    EXPECT_TRUE(ZombieKinder().empty());
    EXPECT_FALSE(p.Laeuft());
    EXPECT_EQ(p.ExitCode(), 3u);
    EXPECT_TRUE(p.WartenBisEnde(0));
}

// A program that ends through the application's end (no destructors run).
TEST(ProgrammKind, DISABLED_EndetUeberProzessBeenden) {
    ASSERT_TRUE(BusStarten("kind"));
    ProzessBereitMelden();
    ProzessBeenden(4);
}

TEST_F(ProgrammNachrichten, KeineSocketdateiBleibtNachDemEnde) {
    ASSERT_TRUE(BusStarten("test"));
    const std::string eigener = BusVerzeichnis() + "/test-" + std::to_string(::getpid()) + ".sock";
    EXPECT_TRUE(std::filesystem::exists(eigener));
    BusBeenden();
    EXPECT_FALSE(std::filesystem::exists(eigener));

    TProzess kind;
    ASSERT_TRUE(kind.Starten(SelbstPfad(),
                             KindArgumente("ProgrammKind.DISABLED_EndetUeberProzessBeenden")));
    ASSERT_TRUE(kind.WartenBisEnde(20000));
    EXPECT_EQ(kind.ExitCode(), 4u);
    EXPECT_FALSE(std::filesystem::exists(KindSocket(kind.Pid())));
}

// Without a runtime directory: the fixed folder in the temporary folder only when it is the
// user's alone; one with the wrong mode, another owner or a link is refused for a private
// folder under the user's home.
TEST_F(ProgrammNachrichten, OhneLaufzeitordnerNurEinEigenerOrdner) {
    namespace fs = std::filesystem;
    const char* homeVorher = std::getenv("HOME");
    const std::string homeAlt = homeVorher ? homeVorher : "";
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", Datei("tmp").c_str(), 1);
    setenv("HOME", Datei("home").c_str(), 1);
    fs::create_directories(Datei("tmp"));
    fs::create_directories(Datei("home"));
    const std::string basis = Datei("tmp") + "/kolviren-" + std::to_string(::getuid());
    const std::string privat = Datei("home") + "/.cache/kolviren-bus-" + std::to_string(::getuid());

    EXPECT_EQ(BusVerzeichnis(), basis + "/kolviren");
    EXPECT_EQ(fs::status(basis).permissions() & fs::perms::all, fs::perms::owner_all);

    fs::permissions(basis, fs::perms::all);
    EXPECT_EQ(BusVerzeichnis(), privat + "/kolviren");
    EXPECT_EQ(fs::status(privat).permissions() & fs::perms::all, fs::perms::owner_all);

    fs::remove_all(basis);
    fs::create_directories(Datei("anderswo"));
    fs::permissions(Datei("anderswo"), fs::perms::owner_all);
    fs::create_directory_symlink(Datei("anderswo"), basis);
    EXPECT_EQ(BusVerzeichnis(), privat + "/kolviren");

    if (::geteuid() == 0) {
        fs::remove(basis);
        fs::create_directory(basis);
        fs::permissions(basis, fs::perms::owner_all);
        ASSERT_EQ(::chown(basis.c_str(), 4711, 4711), 0);
        EXPECT_EQ(BusVerzeichnis(), privat + "/kolviren");
    }
    // Messages work in the private folder.
    ASSERT_TRUE(BusStarten("test"));
    EXPECT_TRUE(fs::exists(privat + "/kolviren/test-" + std::to_string(::getpid()) + ".sock"));
    BusBeenden();
    setenv("HOME", homeAlt.c_str(), 1);
}

// A message goes only to the program it is addressed to; a stopped receiver is given up after
// the time limit, a receiver whose handler runs on is waited for.
TEST_F(ProgrammNachrichten, AdressierteNachrichtMitFrist) {
    ASSERT_TRUE(BusStarten("test"));
    const UINT nummer = RegisterWindowMessage(kName);
    TProzess a, b;
    ASSERT_TRUE(a.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_Empfaenger")));
    ASSERT_TRUE(a.WartenBisBereit());
    setenv("KV_TEST_DATEI", Datei("b.txt").c_str(), 1);
    ASSERT_TRUE(b.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_Empfaenger")));
    ASSERT_TRUE(b.WartenBisBereit());

    // The close message to the first ends it; the second runs on and got nothing.
    TZustellErgebnis r = AnProzessSenden(a.Pid(), nummer, 0, 0);
    EXPECT_EQ(r.zustand, TZustellung::Erledigt);
    EXPECT_TRUE(a.WartenBisEnde(10000));
    EXPECT_EQ(a.ExitCode(), 7u);
    EXPECT_TRUE(b.Laeuft());
    EXPECT_EQ(Lesen(Datei("b.txt")), "");
    EXPECT_EQ(AnProzessSenden(a.Pid(), nummer, 5, 0).zustand, TZustellung::NichtErreichbar);

    // A handler that runs longer than the limit, its loop running: waited for.
    r = AnProzessSenden(b.Pid(), nummer, 2, 0, 1000);
    EXPECT_EQ(r.zustand, TZustellung::Erledigt);
    EXPECT_EQ(r.ergebnis, 43);

    // Stopped: no answer within the limit, and the sender is free again.
    ASSERT_EQ(::kill(pid_t(b.Pid()), SIGSTOP), 0);
    r = AnProzessSenden(b.Pid(), nummer, 5, 6, 1000);
    EXPECT_EQ(r.zustand, TZustellung::KeineAntwort);
    ASSERT_EQ(::kill(pid_t(b.Pid()), SIGCONT), 0);
    r = AnProzessSenden(b.Pid(), nummer, 1, 0);
    EXPECT_EQ(r.zustand, TZustellung::Erledigt);
    EXPECT_TRUE(b.WartenBisEnde(10000));
}

// Connections that send nothing are dropped after their time; at most 16 are open at once.
TEST_F(ProgrammNachrichten, HalbOffeneVerbindungenWerdenBegrenztUndGeschlossen) {
    TProzess kind;
    ASSERT_TRUE(kind.Starten(SelbstPfad(), KindArgumente("ProgrammKind.DISABLED_Empfaenger")));
    ASSERT_TRUE(kind.WartenBisBereit());
    std::vector<std::unique_ptr<QLocalSocket>> offen;
    for (int i = 0; i < 20; ++i) {
        offen.push_back(std::make_unique<QLocalSocket>());
        offen.back()->connectToServer(QString::fromStdString(KindSocket(kind.Pid())));
        ASSERT_TRUE(offen.back()->waitForConnected(2000));
    }
    // The ones beyond the cap are closed at once.
    int zu = 0;
    for (int i = 16; i < 20; ++i) {
        zu += offen[i]->state() != QLocalSocket::ConnectedState ||
              offen[i]->waitForDisconnected(2000);
    }
    EXPECT_EQ(zu, 4);
    // The others after their time, without a packet.
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(offen[i]->state() != QLocalSocket::ConnectedState ||
                    offen[i]->waitForDisconnected(10000))
            << i;
    }
    // The receiver still answers.
    ASSERT_TRUE(BusStarten("test"));
    const UINT nummer = RegisterWindowMessage(kName);
    EXPECT_EQ(AnProzessSenden(kind.Pid(), nummer, 1, 0).zustand, TZustellung::Erledigt);
    EXPECT_TRUE(kind.WartenBisEnde(10000));
}
