// The lock between running programs: a second holder, in this program or in another one, waits
// until the first lets go and gives up after its waiting time; the write count survives in the
// lock file.
#include "platform/kern/dateisperre.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(DateiSperre, ZweiterHalterWartetBisDerErsteLoslaesst) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    {
        TDateiSperre erste(pfad);
        ASSERT_TRUE(erste.Gehalten());
        TDateiSperre zweite(pfad, 50);
        EXPECT_FALSE(zweite.Gehalten());
        EXPECT_EQ(zweite.Fehlernummer(), EWOULDBLOCK);
        EXPECT_EQ(zweite.Zustand(), TSperrZustand::Besetzt);
    }
    TDateiSperre dritte(pfad, 50);
    EXPECT_TRUE(dritte.Gehalten());
}

TEST(DateiSperre, GiltZwischenProzessen) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    int hin[2];
    ASSERT_EQ(::pipe(hin), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The child holds the lock until the parent has tried it.
        TDateiSperre s(pfad);
        char c = s.Gehalten() ? 'j' : 'n';
        (void)!::write(hin[1], &c, 1);
        ::usleep(300000);
        ::_exit(s.Gehalten() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(hin[0], &c, 1), 1);
    ASSERT_EQ(c, 'j');
    EXPECT_EQ(TDateiSperre(pfad, 20).Zustand(), TSperrZustand::Besetzt);
    // Waits for the child's release.
    TDateiSperre wartet(pfad, 5000);
    EXPECT_TRUE(wartet.Gehalten());
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(hin[0]);
    ::close(hin[1]);
}

TEST(DateiSperre, GenerationZaehltUeberHalterHinweg) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("daten.dat.sperre");
    {
        TDateiSperre s(pfad);
        EXPECT_EQ(s.Generation(), 0u);
        EXPECT_TRUE(s.GenerationErhoehen());
        EXPECT_TRUE(s.GenerationErhoehen());
    }
    TDateiSperre s(pfad);
    EXPECT_EQ(s.Generation(), 2u);
}

TEST(DateiSperre, OhneSchreibbarenOrdnerNichtGehalten) {
    TDateiSperre s("/proc/gibt/es/nicht.sperre", 10);
    EXPECT_FALSE(s.Gehalten());
    EXPECT_NE(s.Fehlernummer(), 0);
    EXPECT_EQ(s.Generation(), 0u);
}

namespace {

namespace fs = std::filesystem;

struct TUngeeignet {
    const char* name;
    void (*anlegen)(const TTestVerzeichnis& dir, const std::string& sperre);
    TSperrMangel mangel;
};

const TUngeeignet kUngeeignet[] = {
    {"benannte Pipe",
     [](const TTestVerzeichnis&, const std::string& s) { ASSERT_EQ(::mkfifo(s.c_str(), 0644), 0); },
     TSperrMangel::KeineDatei},
    {"Verweis auf eine Datei",
     [](const TTestVerzeichnis&, const std::string& s) {
         ASSERT_EQ(::symlink("bt_anw.dat", s.c_str()), 0);
     },
     TSperrMangel::Verweis},
    {"Verweis ins Leere",
     [](const TTestVerzeichnis& dir, const std::string& s) {
         ASSERT_EQ(::symlink(dir.Datei("anderswo/neu.dat").c_str(), s.c_str()), 0);
     },
     TSperrMangel::Verweis},
    {"Ordner", [](const TTestVerzeichnis&, const std::string& s) { fs::create_directory(s); },
     TSperrMangel::Ordner},
    {"zweiter Name einer Datei",
     [](const TTestVerzeichnis& dir, const std::string& s) {
         ASSERT_EQ(::link(dir.Datei("bt_anw.dat").c_str(), s.c_str()), 0);
     },
     TSperrMangel::WeitererName},
};

} // namespace

TEST(DateiSperre, UngeeigneteSperrdateiWirdAbgelehntUndNichtsVeraendert) {
    for (const TUngeeignet& fall : kUngeeignet) {
        SCOPED_TRACE(fall.name);
        TTestVerzeichnis dir;
        TextAlsDatei(dir.Datei("bt_anw.dat"), "Bauteiltypen des Benutzers");
        fs::create_directory(dir.Datei("anderswo"));
        const std::string pfad = dir.Datei("bt_anw.dat.sperre");
        fall.anlegen(dir, pfad);
        const auto vorher = OrdnerBestand(dir.Pfad());
        {
            // A pipe must neither block the opening nor the reading of the count.
            TDateiSperre s(pfad, 50);
            EXPECT_FALSE(s.Gehalten());
            EXPECT_EQ(s.Zustand(), TSperrZustand::Ungeeignet);
            EXPECT_EQ(s.Mangel(), fall.mangel);
            EXPECT_NE(s.Fehlernummer(), 0);
            EXPECT_EQ(s.Pfad(), pfad);
            EXPECT_EQ(s.Generation(), 0u);
            EXPECT_FALSE(s.GenerationErhoehen());
            EXPECT_EQ(SperrGeneration(pfad), 0u);
        }
        EXPECT_EQ(OrdnerBestand(dir.Pfad()), vorher);
    }
}

TEST(DateiSperre, FremdeSperrdateiNurMitSchreibrechtDerGruppe) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to give a file to another user";
    }
    struct {
        mode_t modus;
        gid_t gruppe;
        bool genommen;
    } const faelle[] = {
        {0644, ::getegid(), false},
        {0666, 4243, false}, // writable by all, but not by a group of this user
        {0664, ::getegid(), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.modus);
        TTestVerzeichnis dir;
        const std::string pfad = dir.Datei("bs_anw.dat.sperre");
        TextAlsDatei(pfad, "");
        ASSERT_EQ(::chown(pfad.c_str(), 4242, f.gruppe), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), f.modus), 0);
        TDateiSperre s(pfad, 50);
        EXPECT_EQ(s.Gehalten(), f.genommen);
        if (!f.genommen) {
            EXPECT_EQ(s.Mangel(), TSperrMangel::Fremd);
        }
        struct stat st {};
        ::stat(pfad.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, f.modus) << "another user's lock file is not changed";
    }
}

// A new lock file gets what the umask gives, as any new file; only in a team folder (setgid,
// writable for its group, not sticky) may the group write it where the umask lets it read.
TEST(DateiSperre, NeueSperrdateiFolgtDerUmask) {
    struct {
        mode_t ordner;
        mode_t umaske;
        mode_t erwartet;
    } const faelle[] = {
        {0755, 022, 0644}, {0700, 077, 0600},  {02775, 022, 0664}, {02770, 077, 0600},
        {0777, 022, 0644}, {01777, 022, 0644}, {03775, 077, 0600}, {03775, 022, 0644},
        {0770, 022, 0644}, {0777, 077, 0600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ordner) + " " + std::to_string(f.umaske));
        TTestVerzeichnis dir;
        const std::string ordner = dir.Datei("gruppe");
        fs::create_directory(ordner);
        ASSERT_EQ(::chmod(ordner.c_str(), f.ordner), 0);
        const mode_t vorher = ::umask(f.umaske);
        {
            TDateiSperre s(ordner + "/bs_anw.dat.sperre");
            EXPECT_TRUE(s.Gehalten());
        }
        ::umask(vorher);
        struct stat st {};
        ASSERT_EQ(::stat((ordner + "/bs_anw.dat.sperre").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, f.erwartet);
    }
}

// A lock file that its owner made before keeps its mode, but in a team folder its group may
// write it once it may read it; one its group may not read stays the owner's alone.
TEST(DateiSperre, EigeneSperrdateiImGruppenordnerFuerDieGruppeDieSieLesenDarf) {
    struct {
        mode_t ordner;
        mode_t vorher;
        mode_t erwartet;
    } const faelle[] = {
        {02775, 0600, 0600}, {02775, 0640, 0660}, {02775, 0604, 0604},
        {0775, 0640, 0640},  {03775, 0640, 0640}, {0777, 0600, 0600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ordner) + " " + std::to_string(f.vorher));
        TTestVerzeichnis dir;
        const std::string ordner = dir.Datei("gruppe");
        fs::create_directory(ordner);
        ASSERT_EQ(::chmod(ordner.c_str(), f.ordner), 0);
        const std::string pfad = ordner + "/fs_anw.dat.sperre";
        TextAlsDatei(pfad, "");
        ASSERT_EQ(::chmod(pfad.c_str(), f.vorher), 0);
        TDateiSperre s(pfad);
        ASSERT_TRUE(s.Gehalten());
        struct stat st {};
        ::stat(pfad.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, f.erwartet);
    }
}

namespace {

// Runs fn in a child process as another user of the group with the umask umaske; its exit
// code 0 means success.
template <class F> int AlsBenutzer(uid_t benutzer, gid_t gruppe, mode_t umaske, F fn) {
    return ::AlsBenutzer(benutzer, gruppe, [&] {
        ::umask(umaske);
        return fn();
    });
}

} // namespace

// Two users of one group in a team folder: the lock file that the first user made with umask
// 022 may be taken by the second, whose umask is 077, and each sees the other's writes
// counted. Made by a user whose umask keeps the group out, it stays that user's alone.
TEST(DateiSperre, ZweiBenutzerEinerGruppeMitVerschiedenerUmask) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as two other users";
    }
    TTestVerzeichnis dir;
    const gid_t gruppe = 4300;
    const std::string ordner = dir.Datei("gruppe");
    ASSERT_NO_FATAL_FAILURE(GruppenordnerAnlegen(dir, ordner, gruppe, 02770));
    // 0 held and counted, 1 refused as another user's, 2 anything else.
    auto sperren = [](const std::string& pfad) {
        TDateiSperre s(pfad, 2000);
        return s.Zustand() == TSperrZustand::Gehalten && s.GenerationErhoehen()                ? 0
               : s.Zustand() == TSperrZustand::Ungeeignet && s.Mangel() == TSperrMangel::Fremd ? 1
                                                                                               : 2;
    };
    const std::string pfad = ordner + "/bt_anw.dat.sperre";
    for (const auto& [benutzer, umaske] :
         {std::pair<uid_t, mode_t>{4302, 022}, {4301, 077}, {4302, 022}}) {
        SCOPED_TRACE(benutzer);
        EXPECT_EQ(AlsBenutzer(benutzer, gruppe, umaske, [&] { return sperren(pfad); }), 0);
    }
    EXPECT_EQ(SperrGeneration(pfad), 3u);
    struct stat st {};
    ::stat(pfad.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0664));
    EXPECT_EQ(st.st_uid, uid_t(4302));
    EXPECT_EQ(st.st_gid, gruppe);

    const std::string eng = ordner + "/bs_anw.dat.sperre";
    EXPECT_EQ(AlsBenutzer(4301, gruppe, 077, [&] { return sperren(eng); }), 0);
    EXPECT_EQ(AlsBenutzer(4302, gruppe, 022, [&] { return sperren(eng); }), 1);
    ::stat(eng.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0600));
}

namespace {

// flock fails as on a file system without locks while it lives.
class TOhneDateisperren {
public:
    explicit TOhneDateisperren(int fehler)
        : vorher_(SperrAufrufSetzen([fehler](int, int) {
              errno = fehler;
              return -1;
          })) {}
    ~TOhneDateisperren() { SperrAufrufSetzen(vorher_); }
    TOhneDateisperren(const TOhneDateisperren&) = delete;
    TOhneDateisperren& operator=(const TOhneDateisperren&) = delete;

private:
    TSperrAufruf vorher_;
};

} // namespace

// Where the file system cannot lock, the lock of this machine keeps this user's programs on
// this machine apart, in one program and between two, also when the other program was started
// with another runtime and temporary folder in its environment, or with none (from a terminal,
// over ssh); the change goes on, and the
// user is told once per folder, with the lock file named, never while a lock is taken or held:
// the notice waits for the program to show it after the change.
TEST(DateiSperre, OhneSperrmoeglichkeitDieserRechnerGetrenntUndEinmalGesagt) {
    for (const int fehler : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(fehler);
        TTestVerzeichnis dir;
        fs::create_directory(dir.Datei("b"));
        fs::create_directory(dir.Datei("laufzeit"));
        fs::create_directory(dir.Datei("anderswo"));
        fs::permissions(dir.Datei("anderswo"), fs::perms::owner_all);
        TLaufzeitOrdner laufzeit(dir.Datei("laufzeit"));
        TOhneDateisperren ohne(fehler);
        int gemeldet = 0;
        const THinweisMelder melderVorher = SetHinweisMelder([&] { ++gemeldet; });
        TMessageBoxProtokoll boxen;
        for (const char* name : {"bs_anw.dat.sperre", "fs_anw.dat.sperre", "b/x.sperre"}) {
            TDateiSperre s(dir.Datei(name), 50);
            EXPECT_TRUE(s.Gehalten());
            EXPECT_EQ(s.Zustand(), TSperrZustand::OhneSperre);
            EXPECT_TRUE(s.NurAufDiesemRechner());
            EXPECT_EQ(s.Fehlernummer(), fehler);
            EXPECT_TRUE(s.GenerationErhoehen());
            EXPECT_EQ(s.Generation(), 1u);
            // A second holder of this program, and another program, wait and give up.
            TDateiSperre zweite(dir.Datei(name), 30);
            EXPECT_FALSE(zweite.Gehalten());
            EXPECT_EQ(zweite.Zustand(), TSperrZustand::Besetzt);
            for (const bool mitUmgebung : {true, false}) {
                const pid_t kind = ::fork();
                ASSERT_GE(kind, 0);
                if (kind == 0) {
                    for (const char* v : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
                        if (mitUmgebung) {
                            ::setenv(v, dir.Datei("anderswo").c_str(), 1);
                        } else {
                            ::unsetenv(v);
                        }
                    }
                    TDateiSperre andere(dir.Datei(name), 30);
                    ::_exit(andere.Zustand() == TSperrZustand::Besetzt ? 0 : 1);
                }
                int status = 0;
                ::waitpid(kind, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << name << " " << mitUmgebung;
            }
        }
        // Let go: the next one takes it.
        EXPECT_TRUE(TDateiSperre(dir.Datei("bs_anw.dat.sperre"), 30).NurAufDiesemRechner());
        EXPECT_TRUE(boxen.Aufrufe().empty()) << "no box while a lock is taken or held";
        // Once for the test folder (both paths lie in it), once for b.
        EXPECT_EQ(gemeldet, 2);
        SetHinweisMelder(melderVorher);
        VorgemerkteHinweiseZeigen();
        ASSERT_EQ(boxen.Aufrufe().size(), 2u);
        const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
        EXPECT_NE(text.find(dir.Datei("bs_anw.dat.sperre")), std::string::npos) << text;
        EXPECT_NE(text.find("auf diesem Rechner werden voneinander ferngehalten"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("auf anderen Rechnern"), std::string::npos) << text;
        EXPECT_NE(AnsiNachUtf8(boxen.Aufrufe()[1].text).find(dir.Datei("b/x.sperre")),
                  std::string::npos);
        VorgemerkteHinweiseZeigen();
        EXPECT_EQ(boxen.Aufrufe().size(), 2u) << "each notice shown once";
    }
}

// Without a folder for the locks of this machine (no runtime directory of the user's, the
// name in /tmp taken by another, no home folder in the user database), the change goes on as
// before there were locks, and the notice says that no programs are kept apart. Run as a user
// the user database does not know.
TEST(DateiSperre, OhneSperrmoeglichkeitUndOhneRechnerSperrordnerWeiterUndGesagt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as a user the user database does not know";
    }
    const uid_t benutzer = 4471;
    if (fs::exists("/run/user/" + std::to_string(benutzer))) {
        GTEST_SKIP() << "the user has a runtime directory";
    }
    TTestVerzeichnis dir;
    ASSERT_EQ(::chmod(dir.Pfad().c_str(), 0777), 0);
    const std::string belegt = "/tmp/kolviren-" + std::to_string(benutzer);
    std::error_code f;
    fs::remove_all(belegt, f);
    TextAlsDatei(belegt, "");
    TOhneDateisperren ohne(ENOLCK);
    const int ergebnis = AlsBenutzer(benutzer, 4470, [&] {
        if (!RechnerSperrVerzeichnis().empty()) {
            return 1;
        }
        TMessageBoxProtokoll boxen;
        {
            TDateiSperre s(dir.Datei("bt_anw.dat.sperre"), 50);
            TDateiSperre zweite(dir.Datei("bt_anw.dat.sperre"), 50);
            if (!s.Gehalten() || s.Zustand() != TSperrZustand::OhneSperre ||
                s.NurAufDiesemRechner() || !zweite.Gehalten()) {
                return 2;
            }
        }
        if (!boxen.Aufrufe().empty()) {
            return 3;
        }
        VorgemerkteHinweiseZeigen();
        if (boxen.Aufrufe().size() != 1 ||
            AnsiNachUtf8(boxen.Aufrufe()[0].text).find("nicht voneinander ferngehalten") ==
                std::string::npos) {
            return 4;
        }
        return 0;
    });
    fs::remove(belegt, f);
    EXPECT_EQ(ergebnis, 0);
}

// The lock of a file reached through symbolic links lies beside the file written in the end.
TEST(DateiSperre, SperrdateiNebenDemWirklichGeschriebenenZiel) {
    TTestVerzeichnis dir;
    fs::create_directories(dir.Datei("gemeinsam"));
    fs::create_directories(dir.Datei("a"));
    fs::create_directories(dir.Datei("b"));
    TextAlsDatei(dir.Datei("gemeinsam/bt_anw.dat"), "x");
    ASSERT_EQ(
        ::symlink(dir.Datei("gemeinsam/bt_anw.dat").c_str(), dir.Datei("a/bt_anw.dat").c_str()), 0);
    ASSERT_EQ(::symlink("../gemeinsam/bt_anw.dat", dir.Datei("b/bt_anw.dat").c_str()), 0);
    ASSERT_EQ(::symlink("../b/bt_anw.dat", dir.Datei("a/kette.dat").c_str()), 0);
    ASSERT_EQ(::symlink("schleife2", dir.Datei("schleife1").c_str()), 0);
    ASSERT_EQ(::symlink("schleife1", dir.Datei("schleife2").c_str()), 0);
    const std::string gemeinsam = dir.Datei("gemeinsam/bt_anw.dat.sperre");
    struct {
        std::string datei;
        std::string sperre;
    } const faelle[] = {
        {dir.Datei("gemeinsam/bt_anw.dat"), gemeinsam},
        {dir.Datei("a/bt_anw.dat"), gemeinsam},
        {dir.Datei("b/bt_anw.dat"), dir.Datei("b/../gemeinsam/bt_anw.dat.sperre")},
        {dir.Datei("a/kette.dat"), dir.Datei("a/../b/../gemeinsam/bt_anw.dat.sperre")},
        {dir.Datei("a/neu.dat"), dir.Datei("a/neu.dat.sperre")},
        {dir.Datei("schleife1"), dir.Datei("schleife1.sperre")},
        {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(SperrDateiZu(f.datei), f.sperre);
    }
    // Both paths take one lock.
    TDateiSperre a(SperrDateiZu(dir.Datei("a/bt_anw.dat")));
    ASSERT_TRUE(a.Gehalten());
    TDateiSperre b(SperrDateiZu(dir.Datei("b/bt_anw.dat")), 20);
    EXPECT_EQ(b.Zustand(), TSperrZustand::Besetzt);
}

TEST(DateiSperre, OhneOrtKeineDateiUndKeinHalt) {
    const std::string vorher = fs::current_path().string();
    TTestVerzeichnis dir;
    fs::current_path(dir.Pfad());
    {
        TDateiSperre s("");
        EXPECT_FALSE(s.Gehalten());
        EXPECT_EQ(s.Zustand(), TSperrZustand::KeinOrt);
    }
    EXPECT_EQ(SperrGeneration(""), 0u);
    EXPECT_TRUE(fs::is_empty(dir.Pfad()));
    fs::current_path(vorher);
}

// A lock file that the first user of a group made before, which the group may not write: the
// other user is refused with that reason (the lock file named by the caller). The owner's next
// lock lets the group write it where the group may read it, and only there.
TEST(DateiSperre, ZuEngeSperrdateiEinesAnderenBisZurNaechstenSperreIhresEigentuemers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as two other users";
    }
    for (const auto& [modus, danach] : {std::pair<mode_t, int>{0640, 0}, {0600, 1}}) {
        SCOPED_TRACE(modus);
        TTestVerzeichnis dir;
        const gid_t gruppe = 4300;
        const std::string ordner = dir.Datei("gruppe");
        ASSERT_NO_FATAL_FAILURE(GruppenordnerAnlegen(dir, ordner, gruppe, 02770));
        const std::string pfad = ordner + "/bs_anw.dat.sperre";
        TextAlsDatei(pfad, "");
        ASSERT_EQ(::chown(pfad.c_str(), 4301, gruppe), 0);
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        // 0 held, 1 refused as another user's, 2 anything else.
        auto versuch = [&] {
            TDateiSperre s(pfad, 100);
            return s.Zustand() == TSperrZustand::Gehalten ? 0
                   : s.Zustand() == TSperrZustand::Ungeeignet &&
                           s.Mangel() == TSperrMangel::Fremd && s.Pfad() == pfad
                       ? 1
                       : 2;
        };
        EXPECT_EQ(AlsBenutzer(4302, gruppe, 022, versuch), 1);
        EXPECT_EQ(AlsBenutzer(4301, gruppe, 077, versuch), 0);
        EXPECT_EQ(AlsBenutzer(4302, gruppe, 022, versuch), danach);
    }
}
