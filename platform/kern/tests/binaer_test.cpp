#include "platform/kern/binio.h"
#include "platform/kern/dateisperre.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

#pragma pack(push, 1)
struct TBeispielSatz {
    std::int16_t anzahl;
    double wert;
    char name[5];
};
#pragma pack(pop)
static_assert(sizeof(TBeispielSatz) == 15);

TEST(BinaerLesen, LesenUeberDasEndeWirdGemeldetUndFuelltNichts) {
    TBinaerSchreiber s;
    TBeispielSatz a{3, 2.5, "abcd"};
    s.Schreibe(a);
    s.Schreibe(std::int16_t(-2));
    TBinaerLeser l(s.Daten().substr(0, s.Groesse() - 1));

    TBeispielSatz b{};
    ASSERT_TRUE(l.Lies(b));
    EXPECT_EQ(b.anzahl, 3);
    EXPECT_EQ(b.wert, 2.5);
    EXPECT_STREQ(b.name, "abcd");

    std::int16_t rest = 77;
    EXPECT_FALSE(l.Lies(rest));
    EXPECT_EQ(rest, 77);
    EXPECT_TRUE(l.Fehler());
    EXPECT_EQ(l.Position(), sizeof(TBeispielSatz));
    EXPECT_EQ(l.Rest(), 1u);
    EXPECT_FALSE(l.Ueberspringen(2));
}

TEST(AtomarSpeichern, ErsetztDieDateiGanz) {
    TTestVerzeichnis tmp;
    std::string pfad = tmp.Datei("projekt.pbt");
    TextAlsDatei(pfad, "alt und lang");
    ASSERT_TRUE(AtomarSpeichern(pfad, "neu", 3));
    EXPECT_EQ(DateiAlsText(pfad), "neu");
    std::string inhalt;
    ASSERT_TRUE(DateiInhaltLesen(pfad, inhalt));
    EXPECT_EQ(inhalt, "neu");
    EXPECT_FALSE(DateiInhaltLesen(tmp.Datei("fehlt"), inhalt));
}

// A save whose writes fail leaves the old file as it was and reports the failure. Writes are
// made to fail by a file-size limit, which holds for every user, root included.
TEST(AtomarSpeichern, FehlgeschlagenesSchreibenLaesstAlteDateiStehen) {
    TTestVerzeichnis tmp;
    std::string pfad = tmp.Datei("katalog.dat");
    TextAlsDatei(pfad, "alter Inhalt");

    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = alt;
    eng.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    std::string gross(4096, 'x');
    bool ergebnis = AtomarSpeichern(pfad, gross.data(), gross.size());
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal_vorher);

    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(DateiAlsText(pfad), "alter Inhalt");
    // No temporary file is left behind.
    int dateien = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(tmp.Pfad())) {
        ++dateien;
    }
    EXPECT_EQ(dateien, 1);
}

TEST(AtomarSpeichern, NichtBeschreibbarerOrdnerMeldetFehler) {
    TTestVerzeichnis tmp;
    std::string pfad = tmp.Datei("fehlt/katalog.dat");
    EXPECT_FALSE(AtomarSpeichern(pfad, "x", 1));
    if (geteuid() != 0) {
        std::string datei = tmp.Datei("datei.dat");
        TextAlsDatei(datei, "alt");
        std::filesystem::permissions(tmp.Pfad(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
        EXPECT_FALSE(AtomarSpeichern(datei, "neu", 3));
        EXPECT_EQ(DateiAlsText(datei), "alt");
    }
}

// A read-only target is refused and stays as it was; a writable one with its own permission
// bits keeps them when it is replaced.
TEST(AtomarSpeichern, SchreibgeschuetztesZielWirdNichtErsetzt) {
    namespace fs = std::filesystem;
    TTestVerzeichnis tmp;
    const std::string pfad = tmp.Datei("projekt.pbt");
    TextAlsDatei(pfad, "alt");
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int fehler = 0;
    EXPECT_FALSE(AtomarSpeichern(pfad, "neu", 3, &fehler));
    EXPECT_EQ(fehler, EACCES);
    EXPECT_EQ(DateiAlsText(pfad), "alt");
    EXPECT_EQ(fs::status(pfad).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const fs::perms eigene = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(pfad, eigene);
    ASSERT_TRUE(AtomarSpeichern(pfad, "neu", 3, &fehler));
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(DateiAlsText(pfad), "neu");
    EXPECT_EQ(fs::status(pfad).permissions(), eigene);
}

// A loop of symbolic links names no file: the save fails with ELOOP and both links stay.
TEST(AtomarSpeichern, VerweisschleifeMeldetFehler) {
    namespace fs = std::filesystem;
    TTestVerzeichnis tmp;
    const std::string a = tmp.Datei("a.pbt"), b = tmp.Datei("b.pbt");
    fs::create_symlink("b.pbt", a);
    fs::create_symlink("a.pbt", b);
    int fehler = 0;
    EXPECT_FALSE(AtomarSpeichern(a, "neu", 3, &fehler));
    EXPECT_EQ(fehler, ELOOP);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(a)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(b)));
    // A link to a real file is still written through.
    const std::string echt = tmp.Datei("echt.pbt"), verweis = tmp.Datei("verweis.pbt");
    TextAlsDatei(echt, "alt");
    fs::create_symlink("echt.pbt", verweis);
    ASSERT_TRUE(AtomarSpeichern(verweis, "neu", 3));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(verweis)));
    EXPECT_EQ(DateiAlsText(echt), "neu");
}

// Another save of the same target that is still writing keeps its temporary file, so that its
// rename succeeds; what a killed save left behind is removed, and a link of that name stays.
TEST(AtomarSpeichern, NurVerlasseneTemporaereDateienWerdenEntfernt) {
    TTestVerzeichnis dir;
    const std::string ziel = dir.Datei("bt_anw.dat");
    TextAlsDatei(ziel, "alt");
    const std::string laufend = dir.Datei(".bt_anw.dat.Lauf01");
    const std::string verlassen = dir.Datei(".bt_anw.dat.Rest01");
    const std::string verweis = dir.Datei(".bt_anw.dat.Link01");
    TextAlsDatei(verlassen, "halb");
    ASSERT_EQ(::symlink("bt_anw.dat", verweis.c_str()), 0);
    int hin[2];
    int zurueck[2];
    ASSERT_EQ(::pipe(hin), 0);
    ASSERT_EQ(::pipe(zurueck), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // A save in another program, between making its temporary file and its rename.
        const int fd = ::open(laufend.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        const bool gut = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(fd, "anderes", 7) == 7;
        char c = gut ? 'j' : 'n';
        (void)!::write(hin[1], &c, 1);
        (void)!::read(zurueck[0], &c, 1);
        ::_exit(gut && ::rename(laufend.c_str(), ziel.c_str()) == 0 ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(hin[0], &c, 1), 1);
    ASSERT_EQ(c, 'j');
    EXPECT_TRUE(AtomarSpeichern(ziel, "neu", 3));
    EXPECT_EQ(DateiAlsText(ziel), "neu");
    EXPECT_TRUE(std::filesystem::exists(laufend));
    EXPECT_FALSE(std::filesystem::exists(verlassen));
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    (void)!::write(zurueck[1], "x", 1);
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other save's rename";
    EXPECT_EQ(DateiAlsText(ziel), "anderes");
    for (int fd : {hin[0], hin[1], zurueck[0], zurueck[1]}) {
        ::close(fd);
    }
}

namespace {

// Sets the hook before the rename for the time of a test.
class TVorUmbenennen {
public:
    explicit TVorUmbenennen(TVorUmbenennenHaken haken)
        : vorher_(VorUmbenennenHakenSetzen(std::move(haken))) {}
    ~TVorUmbenennen() { VorUmbenennenHakenSetzen(std::move(vorher_)); }
    TVorUmbenennen(const TVorUmbenennen&) = delete;
    TVorUmbenennen& operator=(const TVorUmbenennen&) = delete;

private:
    TVorUmbenennenHaken vorher_;
};

std::vector<std::string> Namen(const std::string& ordner) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        n.push_back(e.path().filename().string());
    }
    std::sort(n.begin(), n.end());
    return n;
}

} // namespace

// Two saves of one target: the second one, in another program, runs whole while the first one
// waits right before its rename, its temporary file written and synced. The second leaves that
// file alone, so both succeed and the target is the first one's, whole; nothing else stays.
TEST(AtomarSpeichern, ZweiSpeicherungenEinesZielsWaehrendDerErstenUmbenennung) {
    TTestVerzeichnis dir;
    const std::string ziel = dir.Datei("bs_anw.dat");
    TextAlsDatei(ziel, "alt");
    const std::string erste(100000, 'e');
    bool zweiteLief = false;
    int zweiteErgebnis = -1;
    TVorUmbenennen haken([&](const std::string& temporaer, const std::string& z) {
        if (zweiteLief) {
            return;
        }
        zweiteLief = true;
        EXPECT_EQ(z, ziel);
        EXPECT_EQ(DateiAlsText(temporaer), erste);
        const pid_t kind = ::fork();
        if (kind == 0) {
            int fehler = 0;
            const bool gut = AtomarSpeichern(ziel, "zweite", 6, &fehler);
            ::_exit(gut ? 0 : fehler == 0 ? 1 : fehler);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        zweiteErgebnis = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
        EXPECT_EQ(DateiAlsText(ziel), "zweite");
    });
    int fehler = -1;
    EXPECT_TRUE(AtomarSpeichern(ziel, erste.data(), erste.size(), &fehler));
    EXPECT_EQ(fehler, 0);
    EXPECT_TRUE(zweiteLief);
    EXPECT_EQ(zweiteErgebnis, 0) << "errno of the second save";
    EXPECT_EQ(DateiAlsText(ziel), erste);
    EXPECT_EQ(Namen(dir.Pfad()), std::vector<std::string>{"bs_anw.dat"});
}

// A temporary file taken away before the rename: the save makes another and succeeds; taken
// away each time, it fails naming another program, not a missing folder; with the folder gone
// it names that. The target stays whole either way.
TEST(AtomarSpeichern, WeggenommeneTemporaereDateiNenntDenWahrenGrund) {
    struct {
        const char* name;
        int wegnahmen;
        bool ordnerWeg;
        bool gelingt;
        int fehler;
    } const faelle[] = {
        {"einmal weggenommen", 1, false, true, 0},
        {"jedes Mal weggenommen", 1000, false, false, EWOULDBLOCK},
        {"Ordner weggenommen", 1000, true, false, ENOENT},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        const std::string ordner = dir.Datei("benutzer");
        std::filesystem::create_directory(ordner);
        const std::string ziel = ordner + "/bt_anw.dat";
        if (!f.ordnerWeg) {
            TextAlsDatei(ziel, "alt");
        }
        int rest = f.wegnahmen;
        TVorUmbenennen haken([&](const std::string& temporaer, const std::string&) {
            if (rest-- > 0) {
                if (f.ordnerWeg) {
                    std::filesystem::remove_all(ordner);
                } else {
                    std::filesystem::remove(temporaer);
                }
            }
        });
        int fehler = -1;
        EXPECT_EQ(AtomarSpeichern(ziel, "neu", 3, &fehler), f.gelingt);
        EXPECT_EQ(fehler, f.fehler);
        if (!f.ordnerWeg) {
            EXPECT_EQ(DateiAlsText(ziel), f.gelingt ? "neu" : "alt");
            EXPECT_EQ(Namen(ordner), std::vector<std::string>{"bt_anw.dat"});
        }
    }
}

// A save gives no right the user did not give: a new file gets what the umask gives, a
// replaced file keeps its mode. The one addition is the team folder (setgid and writable for
// its group, not sticky): there the group may write a file it may read, a new one and one its
// owner saves. Never a bit for others, never read, never more in a sticky folder. The lock
// file beside it follows the same rule.
TEST(AtomarSpeichern, RechteFolgenDerUmaskUndBleibenBeimErsetzen) {
    struct {
        mode_t ordner;
        mode_t neu022;  // a new file under umask 022
        mode_t neu077;  // a new file under umask 077
        mode_t aus0640; // a file 0640 of the owner, saved again
    } const faelle[] = {
        {0755, 0644, 0600, 0640},  {0777, 0644, 0600, 0640},  {01777, 0644, 0600, 0640},
        {0770, 0644, 0600, 0640},  {02770, 0664, 0600, 0660}, {02775, 0664, 0600, 0660},
        {03775, 0644, 0600, 0640}, {02755, 0644, 0600, 0640},
    };
    for (const auto& f : faelle) {
        for (const mode_t umaske : {mode_t(022), mode_t(077)}) {
            for (const mode_t alt : {mode_t(0), mode_t(0600), mode_t(0664), mode_t(0640)}) {
                SCOPED_TRACE("Ordner " + std::to_string(f.ordner) + " umask " +
                             std::to_string(umaske) + " vorher " + std::to_string(alt));
                TTestVerzeichnis dir;
                const std::string ordner = dir.Datei("gruppe");
                std::filesystem::create_directory(ordner);
                ASSERT_EQ(::chmod(ordner.c_str(), f.ordner), 0);
                // The data file and its lock file, by the same rule.
                const std::string ziel = ordner + "/bs_anw.dat";
                const std::string sperre = SperrDateiZu(ziel);
                if (alt) {
                    for (const std::string& d : {ziel, sperre}) {
                        TextAlsDatei(d, "alt");
                        ASSERT_EQ(::chmod(d.c_str(), alt), 0);
                    }
                }
                const mode_t vorher = ::umask(umaske);
                bool gehalten = false;
                bool gut = false;
                {
                    TDateiSperre s(sperre);
                    gehalten = s.Gehalten();
                    gut = AtomarSpeichern(ziel, "neu", 3);
                }
                ::umask(vorher);
                ASSERT_TRUE(gehalten);
                ASSERT_TRUE(gut);
                const mode_t erwartet = alt == 0640     ? f.aus0640
                                        : alt           ? alt
                                        : umaske == 022 ? f.neu022
                                                        : f.neu077;
                for (const std::string& d : {ziel, sperre}) {
                    SCOPED_TRACE(d);
                    struct stat st {};
                    ASSERT_EQ(::stat(d.c_str(), &st), 0);
                    EXPECT_EQ(st.st_mode & 07777, erwartet);
                }
                EXPECT_EQ(DateiAlsText(ziel), "neu");
            }
        }
    }
}

// A replaced file keeps its group; where the one who saves may not give it that group, the
// group the file gets instead is given no right. In a folder that its group may write, but
// without the setgid bit, nothing is widened for the group.
TEST(AtomarSpeichern, GruppeBleibtOderBekommtKeinRecht) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as another user";
    }
    TTestVerzeichnis dir;
    const std::string ordner = dir.Datei("gruppe");
    ASSERT_NO_FATAL_FAILURE(GruppenordnerAnlegen(dir, ordner, 4300, 0770));
    const std::string fremd = ordner + "/fremd.dat"; // a group the user is not in
    const std::string eigen = ordner + "/eigen.dat"; // the user's group
    const std::string neu = ordner + "/neu.dat";
    TextAlsDatei(fremd, "alt");
    TextAlsDatei(eigen, "alt");
    ASSERT_EQ(::chown(fremd.c_str(), 4301, 4399), 0);
    ASSERT_EQ(::chmod(fremd.c_str(), 0664), 0);
    ASSERT_EQ(::chown(eigen.c_str(), 4301, 4300), 0);
    ASSERT_EQ(::chmod(eigen.c_str(), 0640), 0);
    const int ergebnis = AlsBenutzer(4301, 4300, [&] {
        ::umask(022);
        return AtomarSpeichern(fremd, "neu", 3) && AtomarSpeichern(eigen, "neu", 3) &&
                       AtomarSpeichern(neu, "neu", 3)
                   ? 0
                   : 1;
    });
    ASSERT_EQ(ergebnis, 0);
    struct {
        const std::string& pfad;
        mode_t modus;
        gid_t gruppe;
    } const faelle[] = {{fremd, 0604, 4300}, {eigen, 0640, 4300}, {neu, 0644, 4300}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        struct stat st {};
        ASSERT_EQ(::stat(f.pfad.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, f.modus);
        EXPECT_EQ(st.st_gid, f.gruppe);
        EXPECT_EQ(st.st_uid, uid_t(4301));
    }
}
