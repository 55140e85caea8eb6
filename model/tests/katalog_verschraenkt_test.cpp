// Two running programs on one user's catalogue file, each in a process of its own that holds
// its catalogue between the steps, driven step by step: what one program confirmed reaches the
// file or is refused with a reason, what it only holds (a record recomputed for a view, an edit
// put back after a refusal or a cancel) never does, and no deleted record comes back.
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Its own namespace: the test sources are compiled several to a file.
namespace katalog_verschraenkt {
namespace {

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

struct TBaustoffArt {
    using Datei = TBaustoffDatei;
    using Satz = TBaustoff;
    static constexpr int Index = 2;
    static TBaustoff* Neu(const std::string& name) {
        TBaustoff* b = NeuerBaustoff(2, 1, 0, 0, name.c_str());
        b->Lambda = 0.5;
        return b;
    }
    static void Verderben(TBaustoff& b) { b.Lambda = kUnendlich; }
};
struct TFensterArt {
    using Datei = TFensterDatei;
    using Satz = TRFenster;
    static constexpr int Index = 2;
    static TRFenster* Neu(const std::string& name) {
        return NeuesFenster(2, 0, 0, 0, name.c_str());
    }
    static void Verderben(TRFenster& f) { f.U_w = kUnendlich; }
};
struct TBauteilArt {
    using Datei = TBauteilDatei;
    using Satz = TRBauteil;
    static constexpr int Index = 2;
    static TRBauteil* Neu(const std::string& name) { return EinschichtigeWand(0, name.c_str()); }
    static void Verderben(TRBauteil& t) {
        (*t.Flaechenanteile[0]->Schichten)[0]->Lambda = kUnendlich;
    }
};

// A program in a child process: it reads one command a line from its pipe, carries it out on
// its catalogue and answers one line: "1" done, or "0 <reason>".
template <class Art> class TProzess {
public:
    explicit TProzess(const std::string& ordner) {
        int hin[2];
        int her[2];
        if (::pipe(hin) != 0 || ::pipe(her) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(hin[1]);
            ::close(her[0]);
            Dienen(ordner, hin[0], her[1]);
            ::_exit(0);
        }
        ::close(hin[0]);
        ::close(her[1]);
        schreiben_ = hin[1];
        lesen_ = her[0];
        // Each program has read the file before the first step.
        bereit_ = Zeile(lesen_) == "bereit";
    }
    bool Bereit() const { return bereit_; }
    ~TProzess() {
        ::close(schreiben_);
        ::close(lesen_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    std::string Befehl(const std::string& befehl) {
        const std::string zeile = befehl + "\n";
        if (::write(schreiben_, zeile.data(), zeile.size()) != ssize_t(zeile.size())) {
            return "kein Prozess";
        }
        return Zeile(lesen_);
    }

private:
    static std::string Zeile(int fd) {
        std::string z;
        char c = 0;
        while (::read(fd, &c, 1) == 1 && c != '\n') {
            z += c;
        }
        return z;
    }
    using Satz = typename Art::Satz;
    static Satz* Finden(typename Art::Datei& d, const std::string& name) {
        for (Satz* e : d.Liste) {
            if (name == e->Name) {
                return e;
            }
        }
        return nullptr;
    }
    static std::string Antwort(int gut, const TDateiFehler& f) {
        return gut ? "1" : "0 " + std::to_string(int(f.Grund));
    }
    // Commands: + name (insert), - name (delete), = name neu (an editor's rename, checked
    // against the record as it opened), s name (a view recomputes the record in place),
    // r name neu (a save refused for its value, the editor's copy put back), c name neu (an
    // editor cancelled, its copy put back), f (the list follows the file).
    static void Dienen(const std::string& ordner, int ein, int aus) {
        typename Art::Datei d(ordner + "/programm", ordner);
        d.Oeffnen(Art::Index);
        if (::write(aus, "bereit\n", 7) != 7) {
            return;
        }
        for (;;) {
            const std::string z = Zeile(ein);
            if (z.empty()) {
                return;
            }
            const char was = z[0];
            const std::string rest = z.size() > 2 ? z.substr(2) : std::string();
            const auto trenner = rest.find('|');
            const std::string name = rest.substr(0, trenner);
            const std::string neu = trenner == std::string::npos ? "" : rest.substr(trenner + 1);
            std::string antwort = "0 fehlt";
            Satz* e = was == '+' || was == 'f' ? nullptr : Finden(d, name);
            if (was == '+') {
                Satz* n = Art::Neu(name);
                const int gut = d.Einfuegen(n);
                if (!gut) {
                    delete n;
                }
                antwort = Antwort(gut, d.LetzterFehler);
            } else if (was == 'f') {
                d.Abgleichen();
                antwort = "1";
            } else if (e && was == '-') {
                TISListImp<Satz> liste;
                liste.OwnsElements(false);
                liste.Add(e);
                antwort = Antwort(d.Loeschen(&liste, Art::Index), d.LetzterFehler);
            } else if (e && was == '=') {
                const std::string geoeffnet = d.Fassung(e);
                TextKopieren(e->Name, sizeof e->Name, neu);
                antwort = Antwort(d.Aendern(e, &geoeffnet), d.LetzterFehler);
            } else if (e && was == 's') {
                TextKopieren(e->Name, sizeof e->Name, "nur angezeigt");
                antwort = "1";
            } else if (e && (was == 'r' || was == 'c')) {
                const Satz sicherung(*e);
                TextKopieren(e->Name, sizeof e->Name, neu);
                antwort = "1";
                if (was == 'r') {
                    Art::Verderben(*e);
                    antwort = Antwort(d.Aendern(e), d.LetzterFehler);
                }
                *e = sicherung;
            }
            const std::string zeile = antwort + "\n";
            if (::write(aus, zeile.data(), zeile.size()) != ssize_t(zeile.size())) {
                return;
            }
        }
    }

    pid_t pid_ = -1;
    int schreiben_ = -1;
    int lesen_ = -1;
    bool bereit_ = false;
};

// Names and running ids of the file as a fresh catalogue reads it.
template <class Art> struct TInhalt {
    std::multiset<std::string> namen;
    bool eindeutig = true;
    explicit TInhalt(const std::string& ordner) {
        typename Art::Datei d(ordner + "/programm", ordner);
        EXPECT_EQ(d.Oeffnen(Art::Index), 0);
        std::set<std::int32_t> ids;
        for (const auto* e : d.Liste) {
            namen.insert(e->Name);
            eindeutig = ids.insert(e->Schluessel.LaufendeNummer).second && eindeutig;
        }
        EXPECT_TRUE(d.Hinweise.empty());
    }
};

std::string Grund(TFehlerGrund g) {
    return "0 " + std::to_string(int(g));
}

template <class Art> class Verschraenkt : public ::testing::Test {};
using Arten = ::testing::Types<TBaustoffArt, TFensterArt, TBauteilArt>;
TYPED_TEST_SUITE(Verschraenkt, Arten);

} // namespace

TYPED_TEST(Verschraenkt, NurBestaetigteAenderungenErreichenDieDatei) {
    using Namen = std::multiset<std::string>;
    const std::string geaendert = Grund(TFehlerGrund::InzwischenGeaendert);
    const std::string geloescht = Grund(TFehlerGrund::InzwischenGeloescht);
    const std::string unmoeglich = Grund(TFehlerGrund::WertUnmoeglich);
    struct TFall {
        const char* name;
        // Each step: who ('a' or 'b'), the command, the answer expected.
        std::vector<std::tuple<char, std::string, std::string>> schritte;
        Namen danach;
    };
    // Both programs start with R and S in the file, read before any step.
    const TFall faelle[] = {
        {"einfuegen/einfuegen", {{'a', "+ A", "1"}, {'b', "+ B", "1"}}, {"A", "B", "R", "S"}},
        {"loeschen/einfuegen", {{'a', "- R", "1"}, {'b', "+ B", "1"}}, {"B", "S"}},
        {"loeschen/aendern", {{'a', "- R", "1"}, {'b', "= R|R b", geloescht}}, {"S"}},
        {"aendern/aendern", {{'a', "= R|R a", "1"}, {'b', "= R|R b", geaendert}}, {"R a", "S"}},
        {"blatt/anderes",
         {{'b', "= R|R b", "1"}, {'a', "s R", "1"}, {'a', "= S|S a", "1"}},
         {"R b", "S a"}},
        // Refused for the change meanwhile, and refused for its value: the copy put back stays
        // in the program.
        {"abgelehnt/anderes",
         {{'b', "= R|R b", "1"}, {'a', "r R|R a", geaendert}, {'a', "= S|S a", "1"}},
         {"R b", "S a"}},
        {"wert-abgelehnt/anderes",
         {{'b', "= R|R b", "1"}, {'a', "r S|S x", unmoeglich}, {'a', "= S|S a", "1"}},
         {"R b", "S a"}},
        {"abgebrochen/anderes",
         {{'b', "= R|R b", "1"}, {'a', "c R|R a", "1"}, {'a', "+ T", "1"}},
         {"R b", "S", "T"}},
        {"loeschen/blatt/einfuegen",
         {{'b', "- R", "1"},
          {'a', "s R", "1"},
          {'a', "+ T", "1"},
          {'a', "f", "1"},
          {'a', "= S|S a", "1"}},
         {"S a", "T"}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TTestVerzeichnis dir;
        const std::string ordner = dir.Pfad();
        {
            typename TypeParam::Datei d(ordner + "/programm", ordner);
            d.Oeffnen(TypeParam::Index);
            for (const char* n : {"R", "S"}) {
                auto* e = TypeParam::Neu(n);
                ASSERT_EQ(d.Einfuegen(e), 1);
            }
        }
        TProzess<TypeParam> a(ordner);
        TProzess<TypeParam> b(ordner);
        ASSERT_TRUE(a.Bereit() && b.Bereit());
        for (const auto& [wer, befehl, erwartet] : fall.schritte) {
            SCOPED_TRACE(std::string(1, wer) + ": " + befehl);
            EXPECT_EQ((wer == 'a' ? a : b).Befehl(befehl), erwartet);
        }
        const TInhalt<TypeParam> datei(ordner);
        EXPECT_EQ(datei.namen, fall.danach);
        EXPECT_TRUE(datei.eindeutig);
    }
}

} // namespace katalog_verschraenkt
