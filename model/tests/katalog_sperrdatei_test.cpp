// The lock file beside a user's catalogue: an odd file in its place (a pipe, a symbolic link,
// a folder) neither hangs the program nor is written through, and the save is refused with the
// lock file named; a catalogue that is itself a link is locked beside the file it points to,
// so that two folders sharing one file keep every insert of two processes; a file system
// that cannot lock saves as before there were locks and says so once; a lock held by another
// program refuses the change at once with a German reason; without a folder for the user's
// data nothing is written, least of all into the current folder.
#include "model/dateifehler.h"
#include "model/drawings/layout_grafik.h"
#include "model/formel.h"
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/dateisperre.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Inserts a component type into the user's file of the catalogue; true when it is the
// catalogue's then.
bool Einfuegen(TBauteilDatei& d, const std::string& name) {
    TRBauteil* t = EinschichtigeWand(0, name.c_str());
    if (d.Einfuegen(t)) {
        return true;
    }
    delete t;
    return false;
}

std::multiset<std::string> Namen(const std::string& programm, const std::string& benutzer) {
    TBauteilDatei d(programm, benutzer);
    EXPECT_EQ(d.Oeffnen(2), 0);
    std::multiset<std::string> n;
    for (const auto* e : d.Liste) {
        n.insert(e->Name);
    }
    return n;
}

std::set<std::int32_t> Ids(const std::string& programm, const std::string& benutzer,
                           std::size_t* anzahl) {
    TBauteilDatei d(programm, benutzer);
    EXPECT_EQ(d.Oeffnen(2), 0);
    std::set<std::int32_t> ids;
    for (const auto* e : d.Liste) {
        ids.insert(e->Schluessel.LaufendeNummer);
    }
    *anzahl = std::size_t(d.Liste.GetItemsInContainer());
    return ids;
}

struct TUngeeignet {
    const char* name;
    void (*anlegen)(const std::string& ordner, const std::string& sperre);
};

const TUngeeignet kUngeeignet[] = {
    {"benannte Pipe",
     [](const std::string&, const std::string& s) { ASSERT_EQ(::mkfifo(s.c_str(), 0644), 0); }},
    // The user's other catalogue: its first bytes must not become a write count.
    {"Verweis auf den Baustoffkatalog",
     [](const std::string& o, const std::string& s) {
         TextAlsDatei(o + "/bs_anw.dat", "Baustoffe des Benutzers, nicht zu überschreiben");
         ASSERT_EQ(::symlink("bs_anw.dat", s.c_str()), 0);
     }},
    {"Verweis ins Leere",
     [](const std::string& o, const std::string& s) {
         fs::create_directory(o + "/woanders");
         ASSERT_EQ(::symlink((o + "/woanders/entsteht.dat").c_str(), s.c_str()), 0);
     }},
    {"Ordner", [](const std::string&, const std::string& s) { fs::create_directory(s); }},
};

} // namespace

TEST(KatalogSperrdatei, UngeeigneteSperrdateiHaengtNichtUndWirdGenannt) {
    for (const TUngeeignet& fall : kUngeeignet) {
        SCOPED_TRACE(fall.name);
        TTestVerzeichnis dir;
        const std::string benutzer = dir.Datei("benutzer");
        fs::create_directory(benutzer);
        {
            // A file with one type, written while the lock file was still a plain one.
            TBauteilDatei d(dir.Pfad(), benutzer);
            ASSERT_EQ(d.Oeffnen(2), 0);
            ASSERT_TRUE(Einfuegen(d, "Vorher"));
        }
        fs::remove(benutzer + "/bt_anw.dat.sperre");
        fall.anlegen(benutzer, benutzer + "/bt_anw.dat.sperre");
        const auto vorher = OrdnerBestand(dir.Pfad());
        TBauteilDatei d(dir.Pfad(), benutzer);
        ASSERT_EQ(d.Oeffnen(2), 0);
        EXPECT_FALSE(Einfuegen(d, "Neu"));
        EXPECT_EQ(d.LetzterFehler.Grund, TFehlerGrund::Sperrdatei);
        EXPECT_EQ(d.Speichern(2), 0);
        EXPECT_FALSE(d.Abgleichen());
        const std::string text = AnsiNachUtf8(DateiFehlerText(d.LetzterFehler));
        EXPECT_NE(text.find("Sperrdatei „" + benutzer + "/bt_anw.dat.sperre“"), std::string::npos)
            << text;
        EXPECT_EQ(OrdnerBestand(dir.Pfad()), vorher);
    }
}

TEST(KatalogSperrdatei, GruendeDerSperreAufDeutsch) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("bt_anw.dat.sperre");
    ASSERT_EQ(::symlink("bt_anw.dat", pfad.c_str()), 0);
    TDateiSperre verweis(pfad, 10);
    TDateiSperre ohneOrt("", 10);
    const std::string fehlt = dir.Datei("fehlt/bt_anw.dat.sperre");
    TDateiSperre ohneOrdner(fehlt, 10);
    struct {
        const TDateiSperre* sperre;
        TFehlerGrund grund;
        const char* text;
    } const faelle[] = {
        {&verweis, TFehlerGrund::Sperrdatei, "ist eine symbolische Verknüpfung"},
        {&ohneOrt, TFehlerGrund::KeinBenutzerordner, "Ihre eigenen Daten können nicht"},
        {&ohneOrdner, TFehlerGrund::OrdnerFehlt, "der Ordner ist nicht vorhanden."},
    };
    for (const auto& f : faelle) {
        const TDateiFehler fehler = TDateiFehler::AusSperre(*f.sperre);
        EXPECT_EQ(fehler.Grund, f.grund);
        const std::string text = AnsiNachUtf8(DateiFehlerText(fehler));
        EXPECT_NE(text.find(f.text), std::string::npos) << text;
        EXPECT_EQ(text.find("(2)"), std::string::npos) << text;
    }
    // Not the lock file but its folder is missing: the lock file is not blamed.
    EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(TDateiFehler::AusSperre(ohneOrdner))).find("Sperrdatei"),
              std::string::npos);
    if (::geteuid() == 0) {
        // Made by another user whose umask kept the group out.
        const std::string fremd = dir.Datei("fs_anw.dat.sperre");
        TextAlsDatei(fremd, "");
        ASSERT_EQ(::chown(fremd.c_str(), 4242, 4242), 0);
        ASSERT_EQ(::chmod(fremd.c_str(), 0644), 0);
        const std::string text =
            AnsiNachUtf8(DateiFehlerText(TDateiFehler::AusSperre(TDateiSperre(fremd, 10))));
        EXPECT_NE(text.find("Sperrdatei „" + fremd + "“ gehört einem anderen Benutzer"),
                  std::string::npos)
            << text;
    }
    TDateiSperre frei(dir.Datei("frei.sperre"));
    EXPECT_FALSE(TDateiFehler::AusSperre(frei).Fehlerhaft());
}

// Held by another process: the change returns with its own reason, nothing is written, and
// the window can say so in German.
TEST(KatalogSperrdatei, VonAnderemProgrammGehaltenAendertNichtsUndSagtWarum) {
    TTestVerzeichnis dir;
    {
        TBauteilDatei d(dir.Pfad(), dir.Pfad());
        ASSERT_EQ(d.Oeffnen(2), 0);
        ASSERT_TRUE(Einfuegen(d, "Vorher"));
    }
    TBauteilDatei d(dir.Pfad(), dir.Pfad());
    {
        TFremdeSperre fremd(SperrDateiZu(dir.Datei("bt_anw.dat")));
        ASSERT_TRUE(fremd.Gehalten());
        const auto vorher = OrdnerBestand(dir.Pfad());
        ASSERT_EQ(d.Oeffnen(2), 0);
        EXPECT_FALSE(Einfuegen(d, "Neu"));
        EXPECT_EQ(d.LetzterFehler.Grund, TFehlerGrund::AnderesProgramm);
        const std::string text = AnsiNachUtf8(DateiFehlerText(d.LetzterFehler));
        EXPECT_NE(text.find("von einem anderen laufenden Programm geändert"), std::string::npos)
            << text;
        EXPECT_EQ(text.find("Resource"), std::string::npos) << text;
        EXPECT_EQ(OrdnerBestand(dir.Pfad()), vorher);
    }
    EXPECT_TRUE(Einfuegen(d, "Neu"));
}

// A file system without locks: every save works as before there were locks, and the user is
// told once that programs on other machines are not kept apart. The notice is known when the
// lock is taken, before the first change, and waits for the program to show it after the
// change: no box from inside a write. Nothing but the catalogue and its lock file appears.
TEST(KatalogSperrdatei, OhneSperrmoeglichkeitWirdGespeichertUndEinmalGesagt) {
    TTestVerzeichnis dir;
    const std::string benutzer = dir.Datei("benutzer");
    fs::create_directories(dir.Datei("laufzeit"));
    TLaufzeitOrdner laufzeit(dir.Datei("laufzeit"));
    const TSperrAufruf vorher = SperrAufrufSetzen([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    int gemeldet = 0;
    bool vorDerAenderung = false;
    const THinweisMelder melderVorher = SetHinweisMelder([&] {
        ++gemeldet;
        vorDerAenderung = !fs::exists(benutzer + "/bt_anw.dat");
    });
    TMessageBoxProtokoll boxen;
    {
        TBauteilDatei d(dir.Pfad(), benutzer);
        ASSERT_EQ(d.Oeffnen(2), 0);
        EXPECT_TRUE(Einfuegen(d, "Eins"));
        EXPECT_TRUE(Einfuegen(d, "Zwei"));
        TISListImp<TRBauteil> weg;
        weg.OwnsElements(false);
        for (auto* e : d.Liste) {
            if (std::string(e->Name) == "Eins") {
                weg.Add(e);
            }
        }
        EXPECT_EQ(d.Loeschen(&weg, 2), 1);
        EXPECT_EQ(d.Speichern(2), 1);
    }
    SperrAufrufSetzen(vorher);
    SetHinweisMelder(melderVorher);
    EXPECT_EQ(Namen(dir.Pfad(), benutzer), (std::multiset<std::string>{"Zwei"}));
    EXPECT_TRUE(boxen.Aufrufe().empty()) << "no box from inside a write";
    EXPECT_EQ(gemeldet, 1);
    EXPECT_TRUE(vorDerAenderung);
    VorgemerkteHinweiseZeigen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    EXPECT_NE(text.find(benutzer + "/bt_anw.dat.sperre"), std::string::npos) << text;
    EXPECT_NE(text.find("auf anderen Rechnern"), std::string::npos) << text;
    std::set<std::string> dateien;
    for (const auto& e : fs::directory_iterator(benutzer)) {
        dateien.insert(e.path().filename().string());
    }
    EXPECT_EQ(dateien, (std::set<std::string>{"bt_anw.dat", "bt_anw.dat.sperre"}));
}

// Two programs of this machine insert at once into a catalogue on a file system that cannot
// lock, one started with its own runtime and temporary folder in its environment, the other
// with none: the lock of this machine keeps them apart all the same, so every insert reported
// as made is in the file, and one not made is reported so, as refused by the other program.
TEST(KatalogSperrdatei, OhneSperrmoeglichkeitZweiProzesseVerlierenKeinenEintrag) {
    TTestVerzeichnis dir;
    const std::string benutzer = dir.Datei("benutzer");
    fs::create_directories(dir.Datei("laufzeit"));
    fs::create_directories(dir.Datei("anderswo"));
    fs::permissions(dir.Datei("anderswo"), fs::perms::owner_all);
    TLaufzeitOrdner laufzeit(dir.Datei("laufzeit"));
    {
        TBauteilDatei d(dir.Pfad(), benutzer);
        ASSERT_EQ(d.Oeffnen(2), 0);
        ASSERT_TRUE(Einfuegen(d, "Anfang"));
    }
    const TSperrAufruf vorher = SperrAufrufSetzen([](int, int) {
        errno = EOPNOTSUPP;
        return -1;
    });
    constexpr int Runden = 25;
    const char* namen[2] = {"a", "b"};
    pid_t kinder[2];
    for (int k = 0; k < 2; ++k) {
        kinder[k] = ::fork();
        ASSERT_GE(kinder[k], 0);
        if (kinder[k] == 0) {
            for (const char* v : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
                if (k == 0) {
                    ::setenv(v, dir.Datei("anderswo").c_str(), 1);
                } else {
                    ::unsetenv(v);
                }
            }
            // Each program writes the names of the inserts it reported as made.
            std::string gemacht;
            TBauteilDatei d(dir.Pfad(), benutzer);
            int ergebnis = d.Oeffnen(2) == 0 ? 0 : 2;
            for (int i = 0; i < Runden && ergebnis == 0; ++i) {
                const std::string name = namen[k] + std::to_string(i);
                if (Einfuegen(d, name)) {
                    gemacht += name + "\n";
                } else if (d.LetzterFehler.Grund != TFehlerGrund::AnderesProgramm) {
                    ergebnis = 3;
                }
            }
            TextAlsDatei(dir.Datei(std::string("gemacht_") + namen[k]), gemacht);
            ::_exit(ergebnis);
        }
    }
    for (pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    SperrAufrufSetzen(vorher);
    std::multiset<std::string> erwartet{"Anfang"};
    for (const char* n : namen) {
        std::istringstream zeilen(DateiAlsText(dir.Datei(std::string("gemacht_") + n)));
        for (std::string z; std::getline(zeilen, z);) {
            erwartet.insert(z);
        }
    }
    EXPECT_GT(erwartet.size(), std::size_t(Runden));
    EXPECT_EQ(Namen(dir.Pfad(), benutzer), erwartet);
    std::size_t anzahl = 0;
    EXPECT_EQ(Ids(dir.Pfad(), benutzer, &anzahl).size(), anzahl);
}

// Two users of one group share a team folder of catalogues (setgid, writable for the group);
// the first has umask 022, the second 077. Each inserts and changes records the other made, in
// turn; every change is kept, and the catalogue stays writable for the group. A folder that
// the group may write but that does not pass its group on is no team folder: there the files
// get what the first user's umask gives, and the second user is refused, nothing changed.
TEST(KatalogSperrdatei, GruppenordnerZweiBenutzerMitVerschiedenerUmask) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as two other users";
    }
    for (const mode_t modus : {mode_t(02770), mode_t(0770)}) {
        SCOPED_TRACE(modus);
        const bool gruppenordner = (modus & S_ISGID) != 0;
        TTestVerzeichnis dir;
        const gid_t gruppe = 4300;
        const std::string ordner = dir.Datei("gruppe");
        ASSERT_NO_FATAL_FAILURE(GruppenordnerAnlegen(dir, ordner, gruppe, modus));
        // Inserts neu and renames the record alt (when given); 0 when both are kept.
        auto runde = [&](mode_t umaske, const std::string& neu, const std::string& alt) {
            ::umask(umaske);
            TBauteilDatei d(dir.Pfad(), ordner);
            if (d.Oeffnen(2) != 0 || !Einfuegen(d, neu)) {
                return 1;
            }
            for (auto* e : d.Liste) {
                if (!alt.empty() && e->Name == alt) {
                    return d.Umbenennen(e, (alt + " neu").c_str()) == 1 ? 0 : 2;
                }
            }
            return alt.empty() ? 0 : 3;
        };
        EXPECT_EQ(AlsBenutzer(4301, gruppe, [&] { return runde(022, "A1", ""); }), 0);
        if (gruppenordner) {
            EXPECT_EQ(AlsBenutzer(4302, gruppe, [&] { return runde(077, "B1", "A1"); }), 0);
            EXPECT_EQ(AlsBenutzer(4301, gruppe, [&] { return runde(022, "A2", "B1"); }), 0);
            EXPECT_EQ(AlsBenutzer(4302, gruppe, [&] { return runde(077, "B2", "A2"); }), 0);
            EXPECT_EQ(Namen(dir.Pfad(), ordner),
                      (std::multiset<std::string>{"A1 neu", "B1 neu", "A2 neu", "B2"}));
        } else {
            EXPECT_EQ(AlsBenutzer(4302, gruppe, [&] { return runde(077, "B1", "A1"); }), 1);
            EXPECT_EQ(Namen(dir.Pfad(), ordner), (std::multiset<std::string>{"A1"}));
        }
        for (const char* name : {"/bt_anw.dat", "/bt_anw.dat.sperre"}) {
            SCOPED_TRACE(name);
            struct stat st {};
            ASSERT_EQ(::stat((ordner + name).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, gruppenordner ? mode_t(0664) : mode_t(0644));
            EXPECT_EQ(st.st_gid, gruppe);
        }
    }
}

// Two user folders share one catalogue through symbolic links; a process on each inserts.
// Both lock beside the shared file, so every insert is kept, ids stay unique and the links stay
// links. The child processes are this test program started again for one insert round.
TEST(KatalogSperrdatei, VerweisVonZweiOrdnernAufEineDateiZweiProzesse) {
    TTestVerzeichnis dir;
    const std::string gemeinsam = dir.Datei("gemeinsam");
    fs::create_directory(gemeinsam);
    for (const char* o : {"a", "b"}) {
        fs::create_directory(dir.Datei(o));
    }
    {
        TBauteilDatei d(dir.Pfad(), gemeinsam);
        ASSERT_EQ(d.Oeffnen(2), 0);
        ASSERT_TRUE(Einfuegen(d, "Anfang"));
    }
    ASSERT_EQ(::symlink((gemeinsam + "/bt_anw.dat").c_str(), dir.Datei("a/bt_anw.dat").c_str()), 0);
    ASSERT_EQ(::symlink("../gemeinsam/bt_anw.dat", dir.Datei("b/bt_anw.dat").c_str()), 0);
    constexpr int Runden = 15;
    pid_t kinder[2];
    const char* ordner[2] = {"a", "b"};
    for (int k = 0; k < 2; ++k) {
        const std::string o = dir.Datei(ordner[k]);
        const std::string programm = dir.Pfad();
        kinder[k] = ::fork();
        ASSERT_GE(kinder[k], 0);
        if (kinder[k] == 0) {
            ::setenv("KV_EINFUEGEN_ORDNER", o.c_str(), 1);
            ::setenv("KV_EINFUEGEN_PROGRAMM", programm.c_str(), 1);
            ::setenv("KV_EINFUEGEN_NAME", ordner[k], 1);
            ::setenv("KV_EINFUEGEN_RUNDEN", std::to_string(Runden).c_str(), 1);
            const char* argumente[] = {
                "katalogtest", "--gtest_filter=KatalogSperrdateiKind.RundenEinfuegen", nullptr};
            ::execv("/proc/self/exe", const_cast<char* const*>(argumente));
            ::_exit(127);
        }
    }
    for (pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::multiset<std::string> erwartet{"Anfang"};
    for (const char* o : ordner) {
        for (int i = 0; i < Runden; ++i) {
            erwartet.insert(std::string(o) + std::to_string(i));
        }
    }
    EXPECT_EQ(Namen(dir.Pfad(), gemeinsam), erwartet);
    std::size_t anzahl = 0;
    EXPECT_EQ(Ids(dir.Pfad(), gemeinsam, &anzahl).size(), anzahl);
    for (const char* o : ordner) {
        EXPECT_TRUE(fs::is_symlink(dir.Datei(std::string(o) + "/bt_anw.dat")));
        EXPECT_FALSE(fs::exists(dir.Datei(std::string(o) + "/bt_anw.dat.sperre")));
    }
    EXPECT_TRUE(fs::exists(gemeinsam + "/bt_anw.dat.sperre"));
}

// One process of the test above: inserts its rounds into the catalogue of its folder. Does
// nothing when the test program is not started for that.
TEST(KatalogSperrdateiKind, RundenEinfuegen) {
    const char* ordner = std::getenv("KV_EINFUEGEN_ORDNER");
    if (!ordner) {
        GTEST_SKIP() << "only as a process of VerweisVonZweiOrdnernAufEineDateiZweiProzesse";
    }
    const std::string name = std::getenv("KV_EINFUEGEN_NAME");
    const int runden = std::atoi(std::getenv("KV_EINFUEGEN_RUNDEN"));
    TBauteilDatei d(std::getenv("KV_EINFUEGEN_PROGRAMM"), ordner);
    ASSERT_EQ(d.Oeffnen(2), 0);
    for (int i = 0; i < runden; ++i) {
        // Another process may hold the lock for a moment: the refused insert is tried again.
        bool gut = false;
        for (int versuch = 0; versuch < 20 && !gut; ++versuch) {
            gut = Einfuegen(d, name + std::to_string(i));
            if (!gut) {
                ASSERT_EQ(d.LetzterFehler.Grund, TFehlerGrund::AnderesProgramm)
                    << AnsiNachUtf8(DateiFehlerText(d.LetzterFehler));
            }
        }
        ASSERT_TRUE(gut) << i;
    }
}

// No home folder and the stand-in refused (the temporary folder not writable, or the name
// taken by another user): the formulas, page settings and catalogue settings and the user's
// catalogues are refused with that reason, and nothing appears in the current folder.
TEST(KatalogSperrdatei, OhneHeimUndOhneErsatzNichtsImArbeitsordner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs to run as a user the user database does not know";
    }
    struct {
        const char* name;
        bool tmpSchreibbar;
        bool nameBelegt;
    } const faelle[] = {
        {"temporärer Ordner schreibgeschützt", false, false},
        {"Ersatzname von anderem Benutzer belegt", true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        ASSERT_EQ(::chmod(dir.Pfad().c_str(), 0755), 0);
        const std::string arbeit = dir.Datei("arbeit");
        const std::string tmp = dir.Datei("tmp");
        const std::string programm = dir.Datei("programm");
        for (const std::string& o : {arbeit, tmp, programm}) {
            fs::create_directory(o);
        }
        ASSERT_EQ(::chmod(arbeit.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(programm.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(tmp.c_str(), f.tmpSchreibbar ? 01777 : 0755), 0);
        if (f.nameBelegt) {
            const std::string belegt = tmp + "/kolviren-heim-4401";
            fs::create_directory(belegt);
            ASSERT_EQ(::chown(belegt.c_str(), 4402, 4402), 0);
            ASSERT_EQ(::chmod(belegt.c_str(), 0700), 0);
        }
        const auto tmpVorher = OrdnerBestand(tmp);
        const int ergebnis = OhneHeim(arbeit, tmp, [&] {
            if (!BenutzerDatenVerzeichnis().empty() || !WindowsVerzeichnis().empty()) {
                return 10;
            }
            // The formulas.
            TFormelSammlung formeln(BenutzerDatenVerzeichnis().c_str());
            formeln.Oeffnen();
            formeln.Einfuegen(TFormel("Flaeche", "a*b", "a;b"));
            if (formeln.Speichern() != 0 ||
                formeln.LetzterFehler().Grund != TFehlerGrund::KeinBenutzerordner) {
                return 11;
            }
            // Page settings for all projects and for the catalogue windows.
            TBtSeitenGroessen seite;
            seite.Lesen(true, false);
            if (seite.Schreiben(true, false) || seite.Schreiben(false, false)) {
                return 12;
            }
            // The user's catalogues: not in the program folder, refused with the reason.
            TBauteilDatei katalog(programm, BenutzerDatenVerzeichnis());
            katalog.OhneBenutzerordner();
            if (katalog.Oeffnen(2) != 0 || !katalog.Pfad[1].empty()) {
                return 13;
            }
            TRBauteil* t = EinschichtigeWand(0, "Wand");
            if (katalog.Einfuegen(t) != 0 ||
                katalog.LetzterFehler.Grund != TFehlerGrund::KeinBenutzerordner) {
                return 14;
            }
            delete t;
            if (katalog.Speichern(2) != 0) {
                return 15;
            }
            return 0;
        });
        EXPECT_EQ(ergebnis, 0);
        EXPECT_TRUE(fs::is_empty(arbeit));
        EXPECT_TRUE(fs::is_empty(programm));
        EXPECT_EQ(OrdnerBestand(tmp), tmpVorher);
    }
}
