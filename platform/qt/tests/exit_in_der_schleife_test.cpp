// exit() from inside the message loop while the application object lives, as the window system
// library calls it when the display connection breaks: the process ends with that code, without
// a crash among the exit handlers and without leaving its message socket. A second process of
// this test program is the program that ends so.
#include "platform/system/prozess.h"
#include "testing/test_hilfen.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kSchleifenExitCode = 6;

// This test program once more, running only `test`, standard error into `fehler`; the wait
// status, or -1 when it could not be started.
int SchleifenKindLaufen(const std::string& test, const std::string& fehler) {
    const std::string selbst = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + test;
    std::string alle = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(selbst.c_str()), alle.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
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

// The program of the test below: a window on the screen, the message socket open, and exit()
// from a timer of the running loop.
TEST(ExitInDerSchleife, DISABLED_Kind) {
    ASSERT_TRUE(BusStarten("kind"));
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    QTimer::singleShot(20, [] { std::exit(kSchleifenExitCode); });
    QEventLoop schleife;
    schleife.exec();
    ADD_FAILURE() << "Die Schleife endete ohne exit()";
}

TEST(ExitInDerSchleife, EndetMitDemCodeOhneAbsturzUndOhneSocketdatei) {
    TTestVerzeichnis v;
    const std::string laufzeit = v.Datei("laufzeit");
    std::filesystem::create_directories(laufzeit);
    std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all);
    const char* vorher = std::getenv("XDG_RUNTIME_DIR");
    const std::string alt = vorher ? vorher : "";
    setenv("XDG_RUNTIME_DIR", laufzeit.c_str(), 1);
    const int status = SchleifenKindLaufen("ExitInDerSchleife.DISABLED_Kind", v.Datei("kind.err"));
    if (vorher) {
        setenv("XDG_RUNTIME_DIR", alt.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    const std::string fehler = DateiAlsText(v.Datei("kind.err"));
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFEXITED(status)) << fehler;
    EXPECT_EQ(WEXITSTATUS(status), kSchleifenExitCode) << fehler;
    EXPECT_EQ(fehler.find("Sanitizer"), std::string::npos) << fehler;
    EXPECT_EQ(fehler.find("runtime error"), std::string::npos) << fehler;
    int sockets = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(laufzeit)) {
        sockets += e.is_socket() ? 1 : 0;
    }
    EXPECT_EQ(sockets, 0);
}
