// Two running programs of one user on the same user's catalogue files, each with a catalogue
// object of its own: every insert, change and delete is applied to the file as it is then, so
// the file holds every insert, no deleted record comes back, running ids stay unique, and each
// catalogue follows what the other wrote. Once with two objects in this program, for each kind
// of catalogue, once with two processes.
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TBaustoffArt {
    using Datei = TBaustoffDatei;
    static constexpr int Index = 2;
    static constexpr int Slot = 2;
    static TBaustoff* Neu(const std::string& name) {
        return NeuerBaustoff(2, 1, 0, 0, name.c_str());
    }
};
struct TFensterArt {
    using Datei = TFensterDatei;
    static constexpr int Index = 2;
    static constexpr int Slot = 2;
    static TRFenster* Neu(const std::string& name) {
        return NeuesFenster(2, 0, 0, 0, name.c_str());
    }
};
struct TBauteilArt {
    using Datei = TBauteilDatei;
    static constexpr int Index = 2;
    static constexpr int Slot = 1;
    static TRBauteil* Neu(const std::string& name) { return EinschichtigeWand(0, name.c_str()); }
};

// The user's catalogue of a kind in one folder, as one program holds it.
template <class Art> struct TProgramm {
    typename Art::Datei datei;
    explicit TProgramm(const std::string& ordner) : datei(ordner + "/programm", ordner) {
        datei.Oeffnen(Art::Index);
    }
    auto* Finden(const std::string& name) const {
        decltype(datei.Liste[0]) gefunden = nullptr;
        for (auto* e : datei.Liste) {
            if (name == e->Name) {
                gefunden = e;
            }
        }
        return gefunden;
    }
    bool Einfuegen(const std::string& name) {
        auto* e = Art::Neu(name);
        if (datei.Einfuegen(e)) {
            return true;
        }
        delete e;
        return false;
    }
    bool Loeschen(const std::string& name) {
        auto* e = Finden(name);
        if (!e) {
            return false;
        }
        TISListImp<std::remove_pointer_t<decltype(e)>> liste;
        liste.OwnsElements(false);
        liste.Add(e);
        return datei.Loeschen(&liste, Art::Index) == 1;
    }
    bool Umbenennen(const std::string& name, const std::string& neu) {
        auto* e = Finden(name);
        if (!e) {
            return false;
        }
        TextKopieren(e->Name, sizeof e->Name, neu.c_str());
        return datei.Aendern(e) == 1;
    }
    std::multiset<std::string> Namen() const {
        std::multiset<std::string> n;
        for (const auto* e : datei.Liste) {
            n.insert(e->Name);
        }
        return n;
    }
};

// Names and running ids of the user's file as a fresh catalogue reads it.
template <class Art> struct TDateiInhalt {
    std::multiset<std::string> namen;
    std::vector<std::int32_t> ids;
    std::int32_t zaehler = -1;
    explicit TDateiInhalt(const std::string& ordner) {
        typename Art::Datei d(ordner + "/programm", ordner);
        EXPECT_EQ(d.Oeffnen(Art::Index), 0);
        for (const auto* e : d.Liste) {
            namen.insert(e->Name);
            ids.push_back(e->Schluessel.LaufendeNummer);
        }
        zaehler = d.Zaehler[Art::Slot];
    }
    // Unique, and the next one the counter gives is new.
    bool IdsEindeutig() const {
        std::set<std::int32_t> s(ids.begin(), ids.end());
        return s.size() == ids.size() && (s.empty() || *s.rbegin() <= zaehler);
    }
};

template <class Art> class ZweiProgramme : public ::testing::Test {};
using Arten = ::testing::Types<TBaustoffArt, TFensterArt, TBauteilArt>;
TYPED_TEST_SUITE(ZweiProgramme, Arten);

} // namespace

TYPED_TEST(ZweiProgramme, JedeAenderungGiltDerDateiWieSieJetztIst) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    TProgramm<TypeParam> a(ordner);
    TProgramm<TypeParam> b(ordner);
    using Namen = std::multiset<std::string>;
    // Who does what, and what the file holds then.
    struct TSchritt {
        char wer;
        char was;    // + insert, - delete, = rename
        bool folgen; // the list followed the file before (the window came to the front)
        const char* name;
        const char* neu;
        Namen danach;
    };
    const TSchritt schritte[] = {
        {'a', '+', false, "A1", "", {"A1"}},
        {'b', '+', false, "B1", "", {"A1", "B1"}},
        {'a', '+', false, "A2", "", {"A1", "A2", "B1"}},
        // b learnt A1 with its own insert; a still holds it when b deletes it.
        {'b', '-', false, "A1", "", {"A2", "B1"}},
        {'a', '+', false, "A3", "", {"A2", "A3", "B1"}},
        {'a', '=', true, "B1", "B1 neu", {"A2", "A3", "B1 neu"}},
        // b still shows B1 by its old name; its rename of A2 keeps a's change of B1.
        {'b', '=', false, "A2", "A2 neu", {"A2 neu", "A3", "B1 neu"}},
        {'a', '-', true, "A2 neu", "", {"A3", "B1 neu"}},
        {'b', '+', false, "B2", "", {"A3", "B1 neu", "B2"}},
        {'a', '-', true, "B2", "", {"A3", "B1 neu"}},
        {'b', '+', false, "B3", "", {"A3", "B1 neu", "B3"}},
    };
    for (const TSchritt& s : schritte) {
        SCOPED_TRACE(std::string(1, s.wer) + s.was + s.name);
        TProgramm<TypeParam>& p = s.wer == 'a' ? a : b;
        if (s.folgen) {
            p.datei.Abgleichen();
        }
        const bool gut = s.was == '+'   ? p.Einfuegen(s.name)
                         : s.was == '-' ? p.Loeschen(s.name)
                                        : p.Umbenennen(s.name, s.neu);
        ASSERT_TRUE(gut);
        const TDateiInhalt<TypeParam> datei(ordner);
        EXPECT_EQ(datei.namen, s.danach);
        EXPECT_TRUE(datei.IdsEindeutig());
        // The one who wrote holds what the file holds.
        EXPECT_EQ(p.Namen(), s.danach);
    }
    // The other one follows the file when its window comes to the front.
    EXPECT_TRUE(a.datei.Abgleichen());
    EXPECT_FALSE(a.datei.Abgleichen());
    EXPECT_EQ(a.Namen(), (Namen{"A3", "B1 neu", "B3"}));
    EXPECT_EQ(b.Namen(), (Namen{"A3", "B1 neu", "B3"}));
}

// Two processes insert and delete in turn, as fast as they can, on one file.
TEST(ZweiProgramme, ZweiProzesseVerlierenNichtsUndErweckenNichts) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    constexpr int Runden = 30;
    // Each inserts its records; every third round it deletes the one it inserted before.
    auto geloescht = [](int i) { return i % 3 == 2; };
    pid_t kinder[2];
    for (int k = 0; k < 2; ++k) {
        kinder[k] = ::fork();
        ASSERT_GE(kinder[k], 0);
        if (kinder[k] == 0) {
            TProgramm<TBaustoffArt> p(ordner);
            bool gut = true;
            for (int i = 0; i < Runden && gut; ++i) {
                const std::string name = std::string(1, char('P' + k)) + std::to_string(i);
                gut = p.Einfuegen(name);
                if (gut && geloescht(i)) {
                    gut = p.Loeschen(std::string(1, char('P' + k)) + std::to_string(i - 1));
                }
            }
            ::_exit(gut ? 0 : 1);
        }
    }
    for (pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::multiset<std::string> erwartet;
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < Runden; ++i) {
            if (!geloescht(i + 1)) {
                erwartet.insert(std::string(1, char('P' + k)) + std::to_string(i));
            }
        }
    }
    const TDateiInhalt<TBaustoffArt> datei(ordner);
    EXPECT_EQ(datei.namen, erwartet);
    EXPECT_TRUE(datei.IdsEindeutig());
}
