/*
 * Pins down the catalogue key types and the name-list pointer: the raw memory image of a new key,
 * equality and order of material keys, the air-layer and system-material checks, the order of type
 * numbers, and how TNamensZeiger sorts and compares records. Keys come from a helper that sets
 * every key part, so each case states exactly the fields it compares. A small local record with
 * key, name and optional type number lets the name-pointer tests run without a catalogue file.
 */
#include "model/schluessel.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets database, group, subgroup and number; the running id defaults to -1, and the ordering cases
// show it never takes part in equality or order.
TBaustoffSchluessel Schluessel(int16_t db, int16_t gruppe, int16_t ug, int16_t nr,
                               int32_t lfd = -1) {
    TBaustoffSchluessel s;
    s.Datenbank = db;
    s.Gruppe = gruppe;
    s.Untergruppe = ug;
    s.Nummer = nr;
    s.LaufendeNummer = lfd;
    return s;
}

// Only the running id and the group are set; the raw 12-byte image is compared with a fixed byte
// table, so any change of field order, width, padding or byte order in the key fails here.
TEST(Katalogschluessel, NeuerSchluesselIstUeberallMinusEinsImBildVonZwoelfBytes) {
    TBauteilSchluessel s;
    s.LaufendeNummer = 0x01020304;
    s.Gruppe = 0x0506;
    unsigned char bild[12];
    std::memcpy(bild, &s, 12);
    const unsigned char erwartet[12] = {0xFF, 0xFF, 0x06, 0x05, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(0, std::memcmp(bild, erwartet, 12));
}

TEST(Katalogschluessel, GleichheitUndOrdnung) {
    struct Fall {
        TBaustoffSchluessel a, b;
        bool gleich, kleiner, groesser;
    };
    const Fall faelle[] = {
        // only the running id differs: equal, neither less
        {Schluessel(1, 2, 3, 4, 10), Schluessel(1, 2, 3, 4, 99), true, false, false},
        {Schluessel(1, 2, 3, 4), Schluessel(2, 2, 3, 4), false, true, false},
        {Schluessel(1, 2, 3, 4), Schluessel(1, 2, 3, 5), false, true, false},
        // DIN before user within one group and subgroup, whatever the numbers
        {Schluessel(0, 5, 1, 9), Schluessel(2, 5, 1, 1), false, true, false},
        {Schluessel(3, 5, 1, 0), Schluessel(2, 5, 1, 7), false, false, true},
        // group decides before subgroup, subgroup before catalogue
        {Schluessel(3, 1, 9, 9), Schluessel(0, 2, 0, 0), false, true, false},
        {Schluessel(3, 4, 1, 9), Schluessel(0, 4, 2, 0), false, true, false},
        // signed comparison: -1 sorts before 0
        {Schluessel(-1, -1, -1, -1), Schluessel(0, 0, 0, 0), false, true, false},
        {Schluessel(1, 2, 3, 4), Schluessel(1, 2, -3, 4), false, false, true},
    };
    // Each case runs both ways: b == a must agree with a == b, and b < a must give the expected
    // groesser, so a case marked gleich must have kleiner and groesser both false.
    for (const auto& f : faelle) {
        // The trace label is the case's index in the table, taken by pointer difference.
        SCOPED_TRACE(std::to_string(&f - faelle));
        EXPECT_EQ(f.a == f.b, f.gleich);
        EXPECT_EQ(f.b == f.a, f.gleich);
        EXPECT_EQ(f.a < f.b, f.kleiner);
        EXPECT_EQ(f.b < f.a, f.groesser);
    }
}

TEST(Katalogschluessel, LuftschichtenUndSystembaustoffe) {
    struct Fall {
        int16_t db, gruppe, nummer;
        bool system;
        int16_t luftschicht;
        bool schwach;
    };
    // Columns are database, group and number, then the expected system flag, air-layer result and
    // weak-ventilation flag; e.g. (0, 9, 5) gives air layer 5 but (1, 9, 5) gives 0, and (0, 9, 7)
    // and (0, 9, 9) are also weakly ventilated while (0, 9, 5) is not.
    const Fall faelle[] = {
        {0, 9, 5, true, 5, false},  {1, 9, 5, true, 0, false},   {0, 9, 2, true, 0, false},
        {0, 9, 10, true, 0, false}, {0, 9, 3, true, 3, false},   {0, 9, 6, true, 6, false},
        {0, 9, 7, true, 7, true},   {0, 9, 9, true, 9, true},    {2, 9, 8, true, 0, false},
        {0, 8, 5, false, 0, false}, {0, 13, 5, true, 0, false},  {0, 14, 7, false, 0, false},
        {0, 10, 7, true, 0, false}, {0, -9, 7, false, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(&f - faelle));
        // Subgroup is fixed at 0 and the running id stays -1, so only database, group and number
        // vary between cases.
        const TBaustoffSchluessel s = Schluessel(f.db, f.gruppe, 0, f.nummer);
        EXPECT_EQ(s.IsSystemBaustoff(), f.system);
        EXPECT_EQ(s.IsLuftschichtNachEN6946(), f.luftschicht);
        EXPECT_EQ(s.IsSchwachBeluefteteLuftschichtNachEN6946(), f.schwach);
    }
}

TEST(TypNummer, OrdnungNachArtDannNummer) {
    // The expected order places TTypNummer::Fenster as kind 10; the duplicate {2, 5} checks that
    // equal entries both survive, and {2, -1} before {2, 5} that the number compares signed.
    std::vector<TTypNummer> v = {{TTypNummer::Fenster, 1}, {2, 5}, {2, -1}, {0, 7}, {2, 5}};
    std::sort(v.begin(), v.end());
    const std::vector<TTypNummer> erwartet = {{0, 7}, {2, -1}, {2, 5}, {2, 5}, {10, 1}};
    EXPECT_EQ(v, erwartet);
    // Kind is compared with kind and number with number, so swapping them makes a different value,
    // and nothing is less than itself.
    EXPECT_FALSE(TTypNummer(2, 5) == TTypNummer(5, 2));
    EXPECT_FALSE(TTypNummer(2, 5) < TTypNummer(2, 5));
}

// A catalogue record as the name lists see it: key at 0, name at 12, its own equality.
struct TElement {
    TFensterSchluessel Schluessel;
    char Name[30] = {};
    int16_t TypNummer = -1;

    // At most 29 bytes are copied, so the zeroed last byte always terminates the name; keys differ
    // only by the given number.
    TElement(const char* name, int16_t nummer, int16_t typ = -1) : TypNummer(typ) {
        std::strncpy(Name, name, sizeof Name - 1);
        Schluessel.Datenbank = 2;
        Schluessel.Gruppe = 1;
        Schluessel.Untergruppe = 0;
        Schluessel.Nummer = nummer;
    }
    // With a type number set the key is ignored; otherwise the key decides, and the name never
    // does, which the name-pointer equality test relies on.
    bool operator==(const TElement& o) const {
        return TypNummer != -1 ? TypNummer == o.TypNummer : Schluessel == o.Schluessel;
    }
};

TEST(Namensliste, NamenOhneGrossKleinschreibungDannSchluessel) {
    // Windows-1252: \xD6 = Ö, \xF6 = ö, \xE4 = ä, \xDF = ß
    TElement holz("Holzfenster", 3), HOLZ("HOLZFENSTER", 1), oel("\xD6lfarbe", 1), putz("Putz", 1),
        aerger("\xE4rger", 1), masse("Ma\xDF", 1), mast("Mast", 1);
    using Z = TNamensZeiger<TElement>;
    std::vector<Z> liste = {Z(&putz), Z(&holz), Z(&mast), Z(&oel), Z(&HOLZ), Z(&masse), Z(&aerger)};
    // stable_sort alone would keep holz ahead of HOLZ, since holz comes first in the input; HOLZ
    // ends up first only because the comparison falls back to the key.
    std::stable_sort(liste.begin(), liste.end());
    std::vector<std::string> namen;
    for (const Z& z : liste)
        namen.push_back(z.Zeiger->Name);
    // "Holzfenster" and "HOLZFENSTER" are equal by name: the smaller key (number 1) first.
    // ä sorts as a, Ö as o, ß as ss (Maß before Mast).
    const std::vector<std::string> erwartet = {"\xE4rger", "HOLZFENSTER", "Holzfenster", "Ma\xDF",
                                               "Mast",     "\xD6lfarbe",  "Putz"};
    EXPECT_EQ(namen, erwartet);

    // Names equal up to case compare as 0, umlauts included.
    EXPECT_EQ(NamenVergleichen("Holzfenster", "hOLZFENSTER"), 0);
    EXPECT_EQ(NamenVergleichen("\xD6l", "\xF6L"), 0);
    EXPECT_NE(NamenVergleichen("\xD6l", "Ol"), 0); // umlaut ties stay apart, by one rule
    // Ö against O and ö against o fall the same side, so the umlaut rule does not depend on case.
    EXPECT_EQ(NamenVergleichen("\xD6l", "Ol") > 0, NamenVergleichen("\xF6l", "ol") > 0);
}

TEST(Namensliste, GleichheitIstDieDesElements) {
    TElement a("A", 1), b("B", 1), c("A", 2), t1("X", 5, 7), t2("Y", 6, 7);
    using Z = TNamensZeiger<TElement>;
    EXPECT_TRUE(Z(&a) == Z(&b));   // same key, different names
    EXPECT_FALSE(Z(&a) == Z(&c));  // same name, different key
    EXPECT_TRUE(Z(&t1) == Z(&t2)); // type numbers decide when set
    // An empty pointer equals no element and sorts before a set one.
    EXPECT_FALSE(Z() == Z(&a));
    EXPECT_TRUE(Z() < Z(&a));
    EXPECT_FALSE(Z(&a) < Z());
}

} // namespace
