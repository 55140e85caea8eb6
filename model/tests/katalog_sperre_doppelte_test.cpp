// A catalogue whose lock another process holds, and a file whose records share running ids.
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/prozess_hilfen.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Collects the names as a multiset, so a name held by two records counts twice and the order of
// the list does not matter.
std::multiset<std::string> Namen(const TBaustoffDatei& d) {
    std::multiset<std::string> n;
    for (const TBaustoff* e : d.Liste) {
        n.insert(e->Name);
    }
    return n;
}

// Returns the first record of that name, or nullptr when none has it; the record stays owned by
// the catalogue's list.
TBaustoff* Finden(TBaustoffDatei& d, const std::string& name) {
    for (TBaustoff* e : d.Liste) {
        if (name == e->Name) {
            return e;
        }
    }
    return nullptr;
}

} // namespace

TEST(KatalogSperre, FremdeSperreLaesstLesenZuUndWeistAenderungenMitGrundAb) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    // p and q read the same program and user folders, so q's insert of X reaches the file but not
    // p's list until p syncs it.
    TBaustoffDatei p(ordner + "/programm", ordner);
    ASSERT_EQ(p.Oeffnen(2), 0);
    ASSERT_EQ(p.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "R")), 1);
    {
        TBaustoffDatei q(ordner + "/programm", ordner);
        ASSERT_EQ(q.Oeffnen(2), 0);
        ASSERT_EQ(q.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "X")), 1);
    }
    // The other process locks the user file's path with ".sperre" added, and keeps the lock until
    // halter is destroyed at the end of the test.
    TFremdeSperre halter(p.Pfad[2] + ".sperre");
    ASSERT_TRUE(halter.Gehalten());
    // The list follows the file although the lock is held.
    EXPECT_TRUE(p.Abgleichen());
    EXPECT_EQ(Namen(p), (std::multiset<std::string>{"R", "X"}));
    TBaustoff* r = Finden(p, "R");
    ASSERT_TRUE(r);
    TISListImp<TBaustoff> weg;
    // Not owning its elements, weg never deletes r, which still belongs to p.Liste.
    weg.OwnsElements(false);
    weg.Add(r);
    auto* y = NeuerBaustoff(2, 1, 0, 0, "Y");
    // Each change is refused with the reason, and nothing changes.
    const std::vector<std::pair<const char*, std::function<int()>>> aenderungen = {
        {"einfuegen", [&] { return p.Einfuegen(y); }},
        {"aendern", [&] { return p.Aendern(r); }},
        {"umbenennen", [&] { return p.Umbenennen(r, "R neu"); }},
        {"loeschen", [&] { return p.Loeschen(&weg, 2); }},
    };
    for (const auto& [was, aendern] : aenderungen) {
        SCOPED_TRACE(was);
        // A refused change returns 0, and the reason and the exact German text must be the same
        // for all four kinds of change.
        EXPECT_EQ(aendern(), 0);
        EXPECT_EQ(p.LetzterFehler.Grund, TFehlerGrund::AnderesProgramm);
        EXPECT_EQ(AnsiNachUtf8(DateiFehlerText(p.LetzterFehler)),
                  "Die Datei wird gerade von einem anderen laufenden Programm geändert; Ihre "
                  "Änderung wurde nicht gespeichert.");
    }
    // The insert was refused, so y never went to the catalogue and is still this test's to delete.
    delete y;
    // A fresh reader sees only what is on disk, so R and X alone prove that none of the four
    // changes was written.
    TBaustoffDatei frisch(ordner + "/programm", ordner);
    ASSERT_EQ(frisch.Oeffnen(2), 0);
    EXPECT_EQ(Namen(frisch), (std::multiset<std::string>{"R", "X"}));
}

TEST(KatalogDoppelteIds, JederEintragBleibtMitEigenerIdUndHinweis) {
    TTestVerzeichnis dir;
    const std::string ordner = dir.Pfad();
    {
        // A file as an older program or a hand edit leaves it: D1, D2 and D3 share id 4.
        TBaustoffDatei bau(ordner + "/programm", ordner);
        ASSERT_EQ(bau.Oeffnen(2), 0);
        for (int i = 1; i <= 3; ++i) {
            TBaustoff* b = NeuerBaustoff(2, 1, 0, i, ("D" + std::to_string(i)).c_str());
            // Nummer differs (1 to 3) but all three get running id 4.
            b->Schluessel.LaufendeNummer = 4;
            // Adding to Liste directly skips the id handling of Einfuegen, and Zaehler[2] = 5
            // matches the highest id written.
            bau.Liste.Add(b);
        }
        TBaustoff* e = NeuerBaustoff(2, 1, 0, 4, "E");
        e->Schluessel.LaufendeNummer = 5;
        bau.Liste.Add(e);
        bau.Zaehler[2] = 5;
        ASSERT_EQ(bau.Speichern(2), 1);
    }
    TBaustoffDatei a(ordner + "/programm", ordner);
    TBaustoffDatei b(ordner + "/programm", ordner);
    ASSERT_EQ(a.Oeffnen(2), 0);
    ASSERT_EQ(b.Oeffnen(2), 0);
    EXPECT_EQ(Namen(a), (std::multiset<std::string>{"D1", "D2", "D3", "E"}));
    std::set<std::int32_t> ids;
    for (const TBaustoff* e : a.Liste) {
        EXPECT_TRUE(ids.insert(e->Schluessel.LaufendeNummer).second) << e->Name;
    }
    // Three records share id 4 and all four ids come out unique, so at least two were renumbered;
    // one note each gives 2.
    ASSERT_EQ(a.Hinweise.size(), 2u);
    EXPECT_NE(AnsiNachUtf8(a.Hinweise[0]).find("laufende Nummer 4 hatte schon ein anderer"),
              std::string::npos)
        << AnsiNachUtf8(a.Hinweise[0]);
    // a deletes one of them, b (which read the file before) inserts: every other record
    // stays, and the deleted one does not come back.
    TISListImp<TBaustoff> weg;
    weg.OwnsElements(false);
    weg.Add(Finden(a, "D2"));
    ASSERT_EQ(a.Loeschen(&weg, 2), 1);
    // b still holds its list from before a's delete, and D2 must not be written back from that
    // stale copy.
    ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 9, "F")), 1);
    TBaustoff* d3 = Finden(b, "D3");
    ASSERT_TRUE(d3);
    ASSERT_EQ(b.Umbenennen(d3, "D3 neu"), 1);
    TBaustoffDatei frisch(ordner + "/programm", ordner);
    ASSERT_EQ(frisch.Oeffnen(2), 0);
    EXPECT_EQ(Namen(frisch), (std::multiset<std::string>{"D1", "D3 neu", "E", "F"}));
    // No notes now, so the file no longer holds ids shared by two records.
    EXPECT_TRUE(frisch.Hinweise.empty());
    ids.clear();
    for (const TBaustoff* e : frisch.Liste) {
        EXPECT_TRUE(ids.insert(e->Schluessel.LaufendeNummer).second) << e->Name;
    }
}
