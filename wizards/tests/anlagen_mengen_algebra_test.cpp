// The plant flag set: intersection, union, complement, counts without 60a/61a and the k-th
// element.
#include "wizards/anlagen_menge.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

TBoolMenge Menge(std::initializer_list<int> indizes) {
    TBoolMenge m;
    for (int i : indizes) {
        m.Element[i] = 1;
    }
    return m;
}

void ErwarteMenge(const TBoolMenge& m, std::initializer_list<int> indizes) {
    TBoolMenge soll = Menge(indizes);
    for (int i = 0; i < TBoolMenge::AnzahlAnlagen; ++i) {
        EXPECT_EQ(m.Element[i], soll.Element[i]) << "element " << i;
    }
}

} // namespace

TEST(TBoolMenge, NeueMengeIstLeerUndIndexNullNurUeberAnzahlUnterscheidbar) {
    TBoolMenge leer;
    EXPECT_EQ(leer.Groesse, 73);
    EXPECT_EQ(leer.Anzahl(), 0);
    EXPECT_EQ(leer.Index(0), 0);
    TBoolMenge nullMenge = Menge({0});
    EXPECT_EQ(nullMenge.Index(0), 0);
    EXPECT_EQ(nullMenge.Anzahl(), 1);
}

TEST(TBoolMenge, SchnittVereinigungUndKomplement) {
    TBoolMenge a = Menge({1, 5, 59, 72});
    TBoolMenge b = Menge({5, 6, 72});

    TBoolMenge s = a;
    TBoolMenge& r = s * b;
    EXPECT_EQ(&r, &s); // stored in the left set, no new set
    ErwarteMenge(s, {5, 72});

    TBoolMenge v = a;
    v += b;
    ErwarteMenge(v, {1, 5, 6, 59, 72});

    // The complement of b, whatever the left set held before.
    TBoolMenge k = Menge({0, 1, 2, 3});
    k -= b;
    EXPECT_EQ(k.Anzahl(), 70);
    EXPECT_FALSE(k.Element[5]);
    EXPECT_TRUE(k.Element[0]);
    EXPECT_TRUE(k.Element[1]);

    // a -= a is the complement of a's former content.
    TBoolMenge c = a;
    c -= c;
    EXPECT_EQ(c.Anzahl(), 69);
    EXPECT_FALSE(c.Element[59]);
    EXPECT_TRUE(c.Element[0]);
}

TEST(TBoolMenge, SelbstschnittUndSelbstzuweisungAendernNichts) {
    TBoolMenge a = Menge({3, 10, 60});
    const TBoolMenge vorher = a;
    a* a;
    EXPECT_TRUE(a == vorher);
    TBoolMenge& b = a;
    a = b;
    EXPECT_TRUE(a == vorher);
    a += a;
    EXPECT_TRUE(a == vorher);
}

TEST(TBoolMenge, ZuweisungKopiertDieElementeNichtDieGroesse) {
    TBoolMenge a = Menge({7});
    TBoolMenge b;
    b.Groesse = 73;
    a.Groesse = 73;
    b = a;
    EXPECT_TRUE(b.Element[7]);
    EXPECT_TRUE(b == a);
    TBoolMenge c = Menge({8});
    EXPECT_FALSE(c == a);
}

TEST(TBoolMenge, AnzahlOhne60a61a) {
    struct Fall {
        std::initializer_list<int> menge;
        int anzahl;
        int ohne;
    };
    const Fall faelle[] = {
        {{59, 60}, 2, 1}, {{60}, 1, 1},     {{59, 60, 61, 62}, 4, 2},    {{61, 62}, 2, 1},
        {{62}, 1, 1},     {{59, 61}, 2, 2}, {{0, 59, 60, 62, 72}, 5, 4}, {{}, 0, 0},
    };
    for (const Fall& f : faelle) {
        TBoolMenge m = Menge(f.menge);
        EXPECT_EQ(m.Anzahl(), f.anzahl);
        EXPECT_EQ(m.Anzahlohne60a61a(), f.ohne);
    }
    TBoolMenge alle;
    alle -= TBoolMenge();
    EXPECT_EQ(alle.Anzahl(), 73);
    EXPECT_EQ(alle.Anzahlohne60a61a(), 71);
}

TEST(TBoolMenge, IndexDesKtenElements) {
    TBoolMenge m = Menge({3, 10});
    const struct {
        int k;
        int index;
    } faelle[] = {{0, 3}, {1, 10}, {2, 0}, {-1, 0}, {-7, 0}, {73, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(m.Index(f.k), f.index) << "k = " << f.k;
    }
    TBoolMenge alle;
    alle -= TBoolMenge();
    for (int k = 0; k < 73; ++k) {
        EXPECT_EQ(alle.Index(k), k);
    }
    EXPECT_EQ(Menge({72}).Index(0), 72);
}

TEST(TBoolMenge, GroesseAusFremdemAbbildLaeuftNieUeberDieElemente) {
    TBoolMenge m = Menge({1, 2});
    m.Groesse = 100000;
    EXPECT_EQ(m.Anzahl(), 2);
    m.Groesse = -5;
    EXPECT_EQ(m.Anzahl(), 0);
    EXPECT_EQ(m.Index(0), 0);
}
