// Helpers of the tests of locks and of the user's folders: another process that holds a lock,
// a child process run as a user without a home folder, and the state of a folder to compare.
#pragma once

#include "platform/kern/dateisperre.h"
#include "platform/kern/profile.h"
#include "testing/test_hilfen.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Another running program that holds the lock at sperrPfad until it ends.
class TFremdeSperre {
public:
    explicit TFremdeSperre(const std::string& sperrPfad) {
        int hin[2];
        int her[2];
        if (::pipe(hin) != 0 || ::pipe(her) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(hin[1]);
            ::close(her[0]);
            TDateiSperre sperre(sperrPfad, 0);
            const char gehalten = sperre.Gehalten() ? '1' : '0';
            char c = 0;
            if (::write(her[1], &gehalten, 1) == 1) {
                (void)!::read(hin[0], &c, 1);
            }
            ::_exit(0);
        }
        ::close(hin[0]);
        ::close(her[1]);
        los_ = hin[1];
        char c = 0;
        gehalten_ = ::read(her[0], &c, 1) == 1 && c == '1';
        ::close(her[0]);
    }
    ~TFremdeSperre() {
        ::close(los_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    TFremdeSperre(const TFremdeSperre&) = delete;
    TFremdeSperre& operator=(const TFremdeSperre&) = delete;
    bool Gehalten() const { return gehalten_; }

private:
    pid_t pid_ = -1;
    int los_ = -1;
    bool gehalten_ = false;
};

// Runs fn in a child process as the user benutzer of the one group gruppe; the child's exit
// code (fn's result), 90 when it could not become that user, 98 without a child, 99 when the
// child did not end by itself.
template <class F> int AlsBenutzer(uid_t benutzer, gid_t gruppe, F fn) {
    const pid_t kind = ::fork();
    if (kind < 0) {
        return 98;
    }
    if (kind == 0) {
        const gid_t gruppen[] = {gruppe};
        if (::setgroups(1, gruppen) != 0 || ::setgid(gruppe) != 0 || ::setuid(benutzer) != 0) {
            ::_exit(90);
        }
        ::_exit(fn());
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind) {
        return 99;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// The folder ordner made below the test folder dir for the users of the group gruppe that
// AlsBenutzer runs: it belongs to root and that group and has the mode modus, and dir lets
// the other users pass.
inline void GruppenordnerAnlegen(const TTestVerzeichnis& dir, const std::string& ordner,
                                 gid_t gruppe, mode_t modus) {
    ASSERT_EQ(::chmod(dir.Pfad().c_str(), 0711), 0);
    std::filesystem::create_directory(ordner);
    ASSERT_EQ(::chown(ordner.c_str(), 0, gruppe), 0);
    ASSERT_EQ(::chmod(ordner.c_str(), modus), 0);
}

// Runs fn as a user without a home folder (no HOME, unknown to the user database) in the
// folder arbeit, with TMPDIR at tmp; the exit code as AlsBenutzer gives it.
template <class F> int OhneHeim(const std::string& arbeit, const std::string& tmp, F fn) {
    return AlsBenutzer(4401, 4400, [&] {
        if (::chdir(arbeit.c_str()) != 0) {
            return 90;
        }
        for (const char* v :
             {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "KV_KONFIG_VERZEICHNIS"}) {
            ::unsetenv(v);
        }
        ::setenv("TMPDIR", tmp.c_str(), 1);
        WindowsVerzeichnisSetzen("");
        return fn();
    });
}

// Everything below a folder as it stands: kind, permission bits, content or link target.
inline std::map<std::string, std::string> OrdnerBestand(const std::string& ordner) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> b;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string was = std::to_string(st.st_mode) + ":";
        if (S_ISLNK(st.st_mode)) {
            was += fs::read_symlink(e.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            was += DateiAlsText(e.path().string());
        }
        b[fs::relative(e.path(), ordner).string()] = was;
    }
    return b;
}

// The variables of the environment a test sets for the programs it starts: each taken away
// while the object lives and then given back as it was.
class TUmgebungGesichert {
public:
    template <std::size_t N> explicit TUmgebungGesichert(const char* const (&namen)[N]) {
        for (const char* v : namen) {
            namen_.push_back(v);
            if (const char* w = std::getenv(v)) {
                alt_[v] = w;
            }
            ::unsetenv(v);
        }
    }
    ~TUmgebungGesichert() {
        for (const std::string& v : namen_) {
            auto it = alt_.find(v);
            if (it != alt_.end()) {
                ::setenv(v.c_str(), it->second.c_str(), 1);
            } else {
                ::unsetenv(v.c_str());
            }
        }
    }
    TUmgebungGesichert(const TUmgebungGesichert&) = delete;
    TUmgebungGesichert& operator=(const TUmgebungGesichert&) = delete;

private:
    std::vector<std::string> namen_;
    std::map<std::string, std::string> alt_;
};

// The user's folders of the programs a test starts, below its folder v: home, daten, konfig,
// laufzeit (the owner's alone) and cache, which must exist; and no screen.
inline void ProgrammUmgebungSetzen(const TTestVerzeichnis& v) {
    std::filesystem::permissions(v.Datei("laufzeit"), std::filesystem::perms::owner_all);
    ::setenv("HOME", v.Datei("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", v.Datei("daten").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", v.Datei("konfig").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", v.Datei("laufzeit").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", v.Datei("cache").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Ends the programs a failed test left running, so that none outlives it.
template <class Programme> void LaufendeBeenden(const Programme& programme) {
    for (const auto& p : programme) {
        if (p->Laeuft()) {
            ::kill(pid_t(p->Pid()), SIGKILL);
            p->WartenBisEnde(5000);
        }
    }
}

// The runtime folder that the environment names (XDG_RUNTIME_DIR) for the time of a test; the
// locks of this machine do not depend on it.
class TLaufzeitOrdner {
public:
    explicit TLaufzeitOrdner(const std::string& ordner) {
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) {
            vorher_ = v;
            gesetzt_ = true;
        }
        ::setenv("XDG_RUNTIME_DIR", ordner.c_str(), 1);
    }
    ~TLaufzeitOrdner() {
        if (gesetzt_) {
            ::setenv("XDG_RUNTIME_DIR", vorher_.c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    TLaufzeitOrdner(const TLaufzeitOrdner&) = delete;
    TLaufzeitOrdner& operator=(const TLaufzeitOrdner&) = delete;

private:
    std::string vorher_;
    bool gesetzt_ = false;
};
