// The user's folders when the environment lacks HOME or names relative XDG folders: they come
// from the user database's home folder and never from the current folder.
#include "platform/kern/profile.h"
#include "testing/test_hilfen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets (or with null unsets) environment variables while it lives.
class TUmgebung {
public:
    void Setzen(const char* name, const char* wert) {
        if (std::none_of(alt_.begin(), alt_.end(),
                         [&](const auto& a) { return a.first == name; })) {
            const char* v = std::getenv(name);
            alt_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        if (wert) {
            setenv(name, wert, 1);
        } else {
            unsetenv(name);
        }
    }
    ~TUmgebung() {
        for (const auto& [name, wert] : alt_) {
            if (wert) {
                setenv(name.c_str(), wert->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> alt_;
};

// Runs in another folder while it lives.
class TArbeitsordner {
public:
    explicit TArbeitsordner(const std::string& ordner) : alt_(fs::current_path()) {
        fs::current_path(ordner);
    }
    ~TArbeitsordner() { fs::current_path(alt_); }

private:
    fs::path alt_;
};

} // namespace

TEST(OhneHeimordner, OrdnerAusDerBenutzerdatenbankNieImArbeitsordner) {
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_TRUE(pw && pw->pw_dir && pw->pw_dir[0] == '/');
    const std::string heim = pw->pw_dir;

    TTestVerzeichnis dir;
    TTestVerzeichnis anna;
    const std::string annaHeim = anna.Pfad();
    TArbeitsordner arbeit(dir.Pfad());
    TUmgebung umgebung;
    umgebung.Setzen("KV_KONFIG_VERZEICHNIS", nullptr);
    WindowsVerzeichnisSetzen("");

    struct Fall {
        const char* home;
        const char* daten;  // XDG_DATA_HOME
        const char* konfig; // XDG_CONFIG_HOME
        std::string datenOrdner, konfigOrdner;
    } const faelle[] = {
        // Nothing set: the user database's home folder.
        {nullptr, nullptr, nullptr, heim + "/.local/share/kolviren", heim + "/.config/kolviren"},
        {"", "", "", heim + "/.local/share/kolviren", heim + "/.config/kolviren"},
        // Relative folders would be the current folder's: they are not taken.
        {".", "daten", "./konfig", heim + "/.local/share/kolviren", heim + "/.config/kolviren"},
        {annaHeim.c_str(), nullptr, nullptr, annaHeim + "/.local/share/kolviren",
         annaHeim + "/.config/kolviren"},
        {nullptr, "/srv/d", "/srv/k", "/srv/d/kolviren", "/srv/k/kolviren"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.home ? f.home : "(kein HOME)") + " " +
                     (f.daten ? f.daten : "(kein XDG_DATA_HOME)"));
        umgebung.Setzen("HOME", f.home);
        umgebung.Setzen("XDG_DATA_HOME", f.daten);
        umgebung.Setzen("XDG_CONFIG_HOME", f.konfig);
        EXPECT_EQ(BenutzerDatenVerzeichnis(), f.datenOrdner);
        EXPECT_EQ(WindowsVerzeichnis(), f.konfigOrdner);
        EXPECT_EQ(ProfilPfad("gebplan.ini"), f.konfigOrdner + "/gebplan.ini");
        EXPECT_EQ(HeimVerzeichnis(), f.home && f.home[0] == '/' ? f.home : heim);
        // With a home folder no stand-in is made.
        EXPECT_EQ(ErsatzHeimVerzeichnis(), "");
    }
    // Nothing was put into the folder the program was started from.
    EXPECT_TRUE(fs::is_empty(dir.Pfad()));
}

// A home folder that is named but does not exist counts as none: the user's folders lie in the
// private stand-in of the temporary folder, and nothing is made where the home folder should be.
TEST(OhneHeimordner, GenannterAberFehlenderHeimordner) {
    TTestVerzeichnis dir;
    TUmgebung umgebung;
    umgebung.Setzen("KV_KONFIG_VERZEICHNIS", nullptr);
    umgebung.Setzen("XDG_DATA_HOME", nullptr);
    umgebung.Setzen("XDG_CONFIG_HOME", nullptr);
    umgebung.Setzen("TMPDIR", dir.Pfad().c_str());
    WindowsVerzeichnisSetzen("");
    const std::string heim = dir.Pfad() + "/weg/heim";
    umgebung.Setzen("HOME", heim.c_str());
    EXPECT_EQ(GenannterHeimordner(), heim);
    EXPECT_EQ(HeimVerzeichnis(), "");
    const std::string ersatz = dir.Pfad() + "/kolviren-heim-" + std::to_string(::getuid());
    EXPECT_EQ(ErsatzHeimVerzeichnis(), ersatz);
    EXPECT_EQ(BenutzerDatenVerzeichnis(), ersatz + "/.local/share/kolviren");
    EXPECT_EQ(WindowsVerzeichnis(), ersatz + "/.config/kolviren");
    EXPECT_FALSE(fs::exists(dir.Pfad() + "/weg"));
    // A file in the home folder's place is no folder either.
    std::ofstream(dir.Pfad() + "/datei") << "x";
    umgebung.Setzen("HOME", (dir.Pfad() + "/datei").c_str());
    EXPECT_EQ(HeimVerzeichnis(), "");
    EXPECT_EQ(BenutzerDatenVerzeichnis(), ersatz + "/.local/share/kolviren");
}

// The folder of the locks of this machine depends on the user alone: a program started from the
// desktop, one from a terminal or over ssh without a runtime folder in its environment, and one
// with another temporary or home folder all find the same one, the user's alone.
TEST(OhneHeimordner, RechnerSperrordnerHaengtNichtAnDerUmgebung) {
    TTestVerzeichnis dir;
    const std::string uid = std::to_string(::getuid());
    const std::string laufzeit = "/run/user/" + uid;
    struct stat lz {};
    const bool mitLaufzeit = ::lstat(laufzeit.c_str(), &lz) == 0 && S_ISDIR(lz.st_mode) &&
                             lz.st_uid == ::getuid() && (lz.st_mode & 0077) == 0;
    const std::string erwartet =
        (mitLaufzeit ? laufzeit : "/tmp/kolviren-" + uid) + "/kolviren/sperren";
    for (const char* o : {"a", "b"}) {
        fs::create_directory(dir.Pfad() + "/" + o);
        fs::permissions(dir.Pfad() + "/" + o, fs::perms::owner_all);
    }
    const std::string a = dir.Pfad() + "/a";
    const std::string b = dir.Pfad() + "/b";
    struct {
        const char* laufzeit;
        const char* tmp;
        const char* heim;
    } const faelle[] = {
        {a.c_str(), a.c_str(), a.c_str()},
        {b.c_str(), nullptr, b.c_str()},
        {nullptr, b.c_str(), nullptr},
        {nullptr, nullptr, a.c_str()},
    };
    TUmgebung umgebung;
    for (const auto& f : faelle) {
        umgebung.Setzen("XDG_RUNTIME_DIR", f.laufzeit);
        umgebung.Setzen("TMPDIR", f.tmp);
        umgebung.Setzen("HOME", f.heim);
        SCOPED_TRACE(std::string(f.laufzeit ? f.laufzeit : "-") + " " + (f.tmp ? f.tmp : "-"));
        const std::string ordner = RechnerSperrVerzeichnis();
        EXPECT_EQ(ordner, erwartet);
        struct stat st {};
        ASSERT_EQ(::lstat(ordner.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 07777, mode_t(0700));
    }
    // Nothing was put into the folders of the environment.
    EXPECT_TRUE(fs::is_empty(a));
    EXPECT_TRUE(fs::is_empty(b));
}
