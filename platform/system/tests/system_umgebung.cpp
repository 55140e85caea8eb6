/*
 * Points the XDG folders and TMPDIR of each test at subfolders of its own test directory. Their
 * previous values are kept in alt_, and TearDown puts them back or removes them. SetUp also clears
 * KV_KONFIG_VERZEICHNIS and resets the window folder and registry path settings. Child tests run
 * this program again from /proc/self/exe with a gtest filter. Because setenv changes environ, a
 * child inherits the fixture's folders and so uses the same registry file.
 */
#include "platform/system/tests/system_umgebung.h"

#include "platform/kern/profile.h"
#include "platform/system/registry.h"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
// The variables SetUp changes; each one is saved before every test and restored after it.
const char* const kVariablen[] = {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME",
                                  "KV_KONFIG_VERZEICHNIS"};
}

void TSystemUmgebung::SetUp() {
    for (const char* v : kVariablen) {
        if (const char* w = std::getenv(v)) {
            alt_[v] = w;
        }
    }
    std::filesystem::create_directories(Konfig());
    std::filesystem::create_directories(Laufzeit());
    std::filesystem::create_directories(Temp());
    // The runtime folder is made accessible to its owner only, as XDG_RUNTIME_DIR requires.
    std::filesystem::permissions(Laufzeit(), std::filesystem::perms::owner_all);
    setenv("XDG_CONFIG_HOME", Konfig().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Laufzeit().c_str(), 1);
    setenv("TMPDIR", Temp().c_str(), 1);
    setenv("XDG_CACHE_HOME", Cache().c_str(), 1);
    unsetenv("KV_KONFIG_VERZEICHNIS");
    WindowsVerzeichnisSetzen("");
    RegistryPfadSetzen("");
}

void TSystemUmgebung::TearDown() {
    // A variable that had no value before the test is unset again rather than left pointing at the
    // test's folder.
    for (const char* v : kVariablen) {
        auto it = alt_.find(v);
        if (it != alt_.end()) {
            setenv(v, it->second.c_str(), 1);
        } else {
            unsetenv(v);
        }
    }
}

int KindTestStarten(const std::string& name, const std::map<std::string, std::string>& umgebung) {
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {exe, "--gtest_also_run_disabled_tests",
                                     "--gtest_filter=" + name};
    std::vector<std::string> env;
    // Inherited variables are copied unless umgebung sets the same name. Those are appended
    // afterwards, so each name appears once.
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        std::string k = s.substr(0, s.find('='));
        if (!umgebung.count(k)) {
            env.push_back(s);
        }
    }
    for (const auto& [k, v] : umgebung) {
        env.push_back(k + "=" + v);
    }
    // argv and envp point into the strings of args and env, which live until posix_spawn returns.
    std::vector<char*> a, u;
    for (auto& s : args) {
        a.push_back(s.data());
    }
    a.push_back(nullptr);
    for (auto& s : env) {
        u.push_back(s.data());
    }
    u.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn reports failure through its return value, which is turned into -1 here.
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, a.data(), u.data()) != 0) {
        return -1;
    }
    return pid;
}

int KindTestAbwarten(int pid) {
    int status = 0;
    // A failed start's -1 falls under pid <= 0, and a child ended by a signal also yields -1.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int KindTestAusfuehren(const std::string& name,
                       const std::map<std::string, std::string>& umgebung) {
    return KindTestAbwarten(KindTestStarten(name, umgebung));
}
