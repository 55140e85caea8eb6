// viruzo started by a user without a home folder whose private stand-in in the temporary
// folder is refused (the temporary folder not writable): the start says that the user's data
// cannot be kept, the user's catalogues are not taken from the program's folder, an insert is
// refused with that reason, and nothing is written into the current folder or the program's.
// A home folder that is named (HOME, the user database) but does not exist counts as none: the
// start names it and says where the user's data is kept instead, or that it cannot be kept.
#include "main/shell/katalog_start.h"
#include "main/shell/tests/shell_umgebung.h"
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "testing/prozess_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets (or with null unsets) environment variables while it lives.
class TUmgebungsvariablen {
public:
    void Setzen(const char* name, const char* wert) {
        if (alt_.find(name) == alt_.end()) {
            const char* v = std::getenv(name);
            alt_[name] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        if (wert) {
            ::setenv(name, wert, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~TUmgebungsvariablen() {
        for (const auto& [name, wert] : alt_) {
            if (wert) {
                ::setenv(name.c_str(), wert->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> alt_;
};

// The start notices of a missing home folder (UTF-8).
std::vector<std::string> HeimordnerHinweise(const TMessageBoxProtokoll& boxen) {
    std::vector<std::string> t;
    for (const auto& a : boxen.Aufrufe()) {
        if (AnsiNachUtf8(a.caption) == "Kein Heimordner") {
            t.push_back(AnsiNachUtf8(a.text));
        }
    }
    return t;
}

} // namespace

// HOME names a folder that is not there: one notice at start names it and the private
// stand-in in the temporary folder that keeps the user's data until the machine restarts, or
// says that the data cannot be kept when the stand-in is refused too (something else has its
// name). The missing folder is not created, and the user's catalogues lie in the stand-in.
TEST(FehlenderHeimordnerStart, WirdBeimStartGenannt) {
    // The sample project is copied once, before TMPDIR changes.
    const std::string projekt = BeispielProjekt();
    for (const bool ersatz : {true, false}) {
        SCOPED_TRACE(ersatz ? "mit Ersatzordner" : "ohne Ersatzordner");
        TShellUmgebung u;
        const std::string heim = u.verzeichnis.Datei("weg/heim");
        const std::string tmp = u.verzeichnis.Datei("tmp");
        fs::create_directory(tmp);
        const std::string stellvertreter = tmp + "/kolviren-heim-" + std::to_string(::getuid());
        if (!ersatz) {
            TextAlsDatei(stellvertreter, "belegt");
        }
        TUmgebungsvariablen env;
        env.Setzen("HOME", heim.c_str());
        env.Setzen("XDG_DATA_HOME", nullptr);
        env.Setzen("XDG_CONFIG_HOME", nullptr);
        env.Setzen("TMPDIR", tmp.c_str());
        TMessageBoxProtokoll boxen;
        {
            TGestarteteShell shell(projekt);
            const std::vector<std::string> hinweise = HeimordnerHinweise(boxen);
            ASSERT_EQ(hinweise.size(), 1u);
            const std::string& text = hinweise[0];
            EXPECT_EQ(text.rfind("Ihr Heimordner " + heim + " ist nicht vorhanden.", 0), 0u)
                << text;
            if (ersatz) {
                EXPECT_NE(text.find(stellvertreter +
                                    "/.local/share/kolviren\ngespeichert und "
                                    "gehen verloren, wenn der Rechner neu startet"),
                          std::string::npos)
                    << text;
                ASSERT_NE(BaustoffKatalog, nullptr);
                EXPECT_EQ(BaustoffKatalog->Pfad[2].rfind(stellvertreter + "/", 0), 0u)
                    << BaustoffKatalog->Pfad[2];
            } else {
                EXPECT_NE(text.find("können nicht gespeichert werden"), std::string::npos) << text;
                ASSERT_NE(BaustoffKatalog, nullptr);
                EXPECT_TRUE(BaustoffKatalog->Pfad[2].empty()) << BaustoffKatalog->Pfad[2];
            }
            EXPECT_NE(text.find("Legen Sie den Heimordner an"), std::string::npos) << text;
        }
        EXPECT_FALSE(fs::exists(u.verzeichnis.Datei("weg")));
    }
}

// A service user whose entry in the user database names a home folder that does not exist
// ("nobody" with "/nonexistent"), started without HOME: the same notice names that folder.
// A suite of its own, as the other test of another user: the child is forked before this
// process has painted anything (a child forked after painting waits for the painter's threads,
// which it does not have).
TEST(HeimordnerDerBenutzerdatenbankFehltStart, WirdBeimStartGenannt) {
    const passwd* pw = ::getpwnam("nobody");
    if (::geteuid() != 0 || !pw || !pw->pw_dir || pw->pw_dir[0] != '/' || fs::exists(pw->pw_dir)) {
        GTEST_SKIP() << "needs root and a user whose home folder does not exist";
    }
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    const std::string heim = pw->pw_dir;
    TShellUmgebung u;
    ASSERT_EQ(::chmod(u.verzeichnis.Pfad().c_str(), 0755), 0);
    const std::string arbeit = u.verzeichnis.Datei("arbeit");
    const std::string tmp = u.verzeichnis.Datei("tmp");
    fs::create_directory(arbeit);
    fs::create_directory(tmp);
    ASSERT_EQ(::chmod(arbeit.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(tmp.c_str(), 0777), 0);
    for (const std::string& o : {u.konfig, u.daten, u.verzeichnis.Datei("cache")}) {
        fs::create_directories(o);
        ASSERT_EQ(::chmod(o.c_str(), 0777), 0);
    }
    const std::string projekt = BeispielProjekt();
    ASSERT_EQ(::chmod(fs::path(projekt).parent_path().c_str(), 0755), 0);
    const std::string stellvertreter = tmp + "/kolviren-heim-" + std::to_string(uid);
    const int ausgang = AlsBenutzer(uid, gid, [&] {
        if (::chdir(arbeit.c_str()) != 0) {
            return 90;
        }
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            ::unsetenv(v);
        }
        ::setenv("TMPDIR", tmp.c_str(), 1);
        int ergebnis = 0;
        {
            TMessageBoxProtokoll boxen;
            TGestarteteShell shell(projekt);
            const std::vector<std::string> hinweise = HeimordnerHinweise(boxen);
            if (hinweise.size() != 1) {
                ergebnis = 10;
            } else if (hinweise[0].rfind("Ihr Heimordner " + heim + " ist nicht vorhanden.", 0) !=
                           0 ||
                       hinweise[0].find(stellvertreter) == std::string::npos) {
                ergebnis = 11;
            } else if (!BaustoffKatalog ||
                       BaustoffKatalog->Pfad[2].rfind(stellvertreter + "/", 0) != 0) {
                ergebnis = 12;
            }
        }
        return ergebnis != 0 ? ergebnis : ::testing::Test::HasFailure() ? 20 : 0;
    });
    EXPECT_EQ(ausgang, 0);
    EXPECT_FALSE(fs::exists(heim));
    EXPECT_TRUE(fs::is_empty(arbeit));
    fs::remove_all(stellvertreter);
}

TEST(OhneBenutzerordnerStart, NichtsImArbeitsordnerUndKatalogeVerweigertMitGrund) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as a user the user database does not know";
    }
    TShellUmgebung u;
    ASSERT_EQ(::chmod(u.verzeichnis.Pfad().c_str(), 0755), 0);
    const std::string arbeit = u.verzeichnis.Datei("arbeit");
    const std::string tmp = u.verzeichnis.Datei("tmp");
    fs::create_directory(arbeit);
    fs::create_directory(tmp);
    ASSERT_EQ(::chmod(arbeit.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(tmp.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(u.daten.c_str(), 0777), 0);
    // The sample project, copied before TMPDIR changes, readable for the other user.
    const std::string projekt = BeispielProjekt();
    ASSERT_EQ(::chmod(fs::path(projekt).parent_path().c_str(), 0755), 0);
    const int ausgang = OhneHeim(arbeit, tmp, [&] {
        int ergebnis = 0;
        {
            TMessageBoxProtokoll boxen;
            TGestarteteShell shell(projekt);
            bool gesagt = false;
            for (const auto& a : boxen.Aufrufe()) {
                gesagt = gesagt || AnsiNachUtf8(a.text).find("können nicht gespeichert werden") !=
                                       std::string::npos;
            }
            if (!gesagt) {
                ergebnis = 10;
            } else if (!BauteilKatalog || !BauteilKatalog->Pfad[1].empty() ||
                       !BaustoffKatalog->Pfad[2].empty() || !FensterKatalog->Pfad[2].empty()) {
                ergebnis = 11;
            } else {
                TRBauteil* t = EinschichtigeWand(0, "Wand");
                if (BauteilKatalog->Einfuegen(t) != 0 ||
                    BauteilKatalog->LetzterFehler.Grund != TFehlerGrund::KeinBenutzerordner) {
                    ergebnis = 12;
                }
                delete t;
            }
        }
        // A box or dialog nobody expected in the child fails the test here.
        return ergebnis != 0 ? ergebnis : ::testing::Test::HasFailure() ? 20 : 0;
    });
    EXPECT_EQ(ausgang, 0);
    EXPECT_TRUE(fs::is_empty(arbeit));
    EXPECT_TRUE(fs::is_empty(tmp));
    for (const char* n : {"bs_anw.dat", "bt_anw.dat", "fnst_anw.dat", "formel.dat", "datei.ini"}) {
        EXPECT_FALSE(fs::exists(u.daten + "/" + n)) << n;
    }
}
