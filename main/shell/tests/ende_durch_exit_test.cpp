// viruzo ended through exit() from inside its message loop, as the window system library does
// when the display connection breaks: the process ends with that exit code and without a crash
// among the exit handlers, its message socket is gone, and the autosave copy stays for the
// restore question at the next opening. A second process of this test program plays viruzo.
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/system/prozess.h"

#include <QTimer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kExitCodeNachExit = 5;

std::string ExitKindOrdner() {
    const char* o = std::getenv("KV_EXIT_KIND_ORDNER");
    return o ? o : "";
}

// This test program once more, running only `test`, with standard output and error into
// files; the wait status of its end, or -1 when it could not be started.
int ExitKindLaufen(const std::string& test, const std::string& ausgabe, const std::string& fehler) {
    const std::string selbst = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    std::string alle = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(selbst.c_str()), alle.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, selbst.c_str(), &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (r != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

// The viruzo of the test below: started on the project of the folder the parent names, with
// the parent's config and data folders; once the project is open, the autosave tick writes its
// copy (its path into autosave.txt) and exit() ends the process from a timer of the loop.
TEST(ViruzoEndeDurchExit, DISABLED_Kind) {
    const std::string o = ExitKindOrdner();
    ASSERT_FALSE(o.empty());
    WindowsVerzeichnisSetzen(o + "/konfig");
    RegistryPfadSetzen(o + "/konfig/registry.kvreg");
    ShellZustandZuruecksetzen();
    ProgrammPfadSetzen(o + "/daten");
    KommandozeileSetzen(o + "/x.pbt");
    TimerNurManuell(true);
    ASSERT_TRUE(BusStarten("viruzo"));
    gebplanApp app;
    QTimer warten;
    warten.callOnTimeout([&] {
        TProjektDialog* d = OffenerDialog();
        if (!d) {
            return;
        }
        warten.stop();
        if (TimerTicken(*d, ID_AUTOSAVE_TIMER) && d->AutosaveVorhanden) {
            TextAlsDatei(o + "/autosave.txt", d->AutosaveDatei);
        }
        std::exit(kExitCodeNachExit);
    });
    warten.start(10);
    app.Run();
    ADD_FAILURE() << "Die Schleife endete ohne exit()";
}

TEST(ViruzoEndeDurchExit, EndetOhneAbsturzUndLaesstDieSicherungskopie) {
    TShellUmgebung u;
    u.Gebplan("[Speichern]\nAuto=1\nIntervall=1\n");
    const std::string pfad = ProjektKopie(u, "x.pbt");
    const std::string laufzeit = u.verzeichnis.Datei("laufzeit");
    std::filesystem::create_directories(laufzeit);
    std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all);
    const char* laufzeitVorher = std::getenv("XDG_RUNTIME_DIR");
    const std::string laufzeitAlt = laufzeitVorher ? laufzeitVorher : "";
    setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
    setenv("KV_EXIT_KIND_ORDNER", u.verzeichnis.Pfad().c_str(), 1);
    const int status =
        ExitKindLaufen("ViruzoEndeDurchExit.DISABLED_Kind", u.verzeichnis.Datei("kind.out"),
                       u.verzeichnis.Datei("kind.err"));
    unsetenv("KV_EXIT_KIND_ORDNER");
    if (laufzeitVorher) {
        setenv("XDG_RUNTIME_DIR", laufzeitAlt.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    const std::string fehler = DateiAlsText(u.verzeichnis.Datei("kind.err"));
    ASSERT_NE(status, -1);
    EXPECT_FALSE(WIFSIGNALED(status)) << "Signal " << WTERMSIG(status) << "\n" << fehler;
    ASSERT_TRUE(WIFEXITED(status)) << fehler;
    EXPECT_EQ(WEXITSTATUS(status), kExitCodeNachExit)
        << fehler << DateiAlsText(u.verzeichnis.Datei("kind.out"));
    EXPECT_EQ(fehler.find("Sanitizer"), std::string::npos) << fehler;
    EXPECT_EQ(fehler.find("runtime error"), std::string::npos) << fehler;
    // The message socket went with the process.
    std::vector<std::string> sockets;
    for (const auto& e : std::filesystem::recursive_directory_iterator(laufzeit)) {
        if (e.is_socket()) {
            sockets.push_back(e.path().string());
        }
    }
    EXPECT_TRUE(sockets.empty()) << sockets.front();
    // The autosave copy stays, and the next opening of the project offers it.
    const std::string kopie = DateiAlsText(u.verzeichnis.Datei("autosave.txt"));
    ASSERT_FALSE(kopie.empty());
    EXPECT_TRUE(std::filesystem::exists(kopie)) << kopie;
    {
        TWiederherstellenAntwort antwort(103);
        TGestarteteShell shell(pfad);
        EXPECT_EQ(antwort.gefragt, 1);
        EXPECT_NE(OffenesProjekt, nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(kopie));
}
