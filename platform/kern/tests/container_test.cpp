/*
 * Tests the sorted lists and the vectors in container.h, using Satz's live count to see which
 * container deletes what it holds: the pointer list sorts, keeps equal keys behind existing ones
 * and owns its elements, the value list sorts and removes by value, and the pointer vector only
 * shares its elements.
 */
#include "platform/kern/container.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// Ordering and equality use only schluessel, so Find matches by key alone.
struct Satz {
    int schluessel;
    std::string name;
    static inline int lebend = 0;
    Satz(int s, std::string n) : schluessel(s), name(std::move(n)) { ++lebend; }
    ~Satz() { --lebend; }
    bool operator<(const Satz& o) const { return schluessel < o.schluessel; }
    bool operator==(const Satz& o) const { return schluessel == o.schluessel; }
};
} // namespace

TEST(SortierteListe, GleicheKommenHinterDieVorhandenenUndDieListeBesitzt) {
    {
        TISListImp<Satz> l;
        l.Add(new Satz(2, "b1"));
        l.Add(new Satz(1, "a"));
        l.Add(new Satz(2, "b2"));
        l.Add(new Satz(3, "c"));
        // Equal keys go behind existing ones: b3 follows a, b1, b2, at index 3.
        EXPECT_EQ(l.Add(new Satz(2, "b3")), 3);
        std::string folge;
        l.ForEach([&](const Satz& s) { folge += s.name + " "; });
        EXPECT_EQ(folge, "a b1 b2 b3 c ");

        Satz* b2 = l.FirstThat([](const Satz& s) { return s.name == "b2"; });
        ASSERT_NE(b2, nullptr);
        EXPECT_EQ(l.LastThat([](const Satz& s) { return s.schluessel == 2; })->name, "b3");
        // Destroy deletes the element, so lebend drops from 5 to 4.
        EXPECT_TRUE(l.Destroy(b2));
        EXPECT_EQ(l.GetItemsInContainer(), 4);
        EXPECT_EQ(Satz::lebend, 4);
        EXPECT_FALSE(l.Detach(b2)); // gone

        // After b2 is gone the order is a b1 b3 c, so index 3 is c.
        Satz* c = l[3];
        l.Detach(c);
        EXPECT_EQ(Satz::lebend, 4); // detached, not deleted
        delete c;
        Satz suchen(1, "");
        EXPECT_EQ(l.Find(&suchen)->name, "a");
    }
    EXPECT_EQ(Satz::lebend, 0);
}

TEST(SortierteListe, WerteListeUndVektoren) {
    TSListImp<int> w;
    for (int x : {5, 1, 3, 3}) {
        w.Add(x);
    }
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[3], 5);
    EXPECT_TRUE(w.HasMember(3));
    // In 1 3 3 5 the first 3 sits at index 1.
    EXPECT_EQ(w.Find(3), 1);
    EXPECT_TRUE(w.Detach(3));
    EXPECT_EQ(w.GetItemsInContainer(), 3);
    EXPECT_FALSE(w.Detach(4));

    TArrayAsVector<double> v;
    v.Add(1.0);
    v.Add(3.0);
    v.AddAt(2.0, 1);
    EXPECT_EQ(v[1], 2.0);
    // Index 9 lies past the three elements, so AddAt refuses.
    EXPECT_FALSE(v.AddAt(0.0, 9));

    {
        TIArrayAsVector<Satz> knoten;
        Satz a(1, "a"), b(2, "b");
        knoten.Add(&a);
        knoten.Add(&b);
        TIArrayAsVector<Satz> kopie = knoten; // shares, never owns
        EXPECT_EQ(kopie[1], &b);
    }
    EXPECT_EQ(Satz::lebend, 0);
}
