// Indexes from a project file are checked against the tables: an index outside a table gives
// no value and sets BereichVerlassen, and nothing outside the table is read.
#include "plant_tables/heizung.h"
#include "plant_tables/lueftung.h"
#include "plant_tables/trinkwarmwasser.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each call goes out of range on exactly one object. The flags of all three objects must add up to
// 1, so the lookup flags its own object and no other.
TEST(UngueltigeIndizes, GebenKeinenWert) {
    struct Fall {
        std::string name;
        // Every lambda touches only one of the three objects it is given.
        std::function<double(THeizung&, TTrinkwarmwasser&, TLueftungsanlagen&)> suche;
    };
    const Fall faelle[] = {
        {"C3_2ab a 2", [](auto& h, auto&, auto&) { return h.GetTabC3_2ab(0, 2, 0); }},
        {"C3_2ab b 4", [](auto& h, auto&, auto&) { return h.GetTabC3_2ab(1, 0, 4); }},
        {"C3_2ab b -1", [](auto& h, auto&, auto&) { return h.GetTabC3_2ab(0, 1, -1); }},
        {"C3_2c a -1", [](auto& h, auto&, auto&) { return h.GetTabC3_2c(-1, 3); }},
        {"C3_3 b 2", [](auto& h, auto&, auto&) { return h.GetTabC3_3(0, 2); }},
        {"C3_3 a 2", [](auto& h, auto&, auto&) { return h.GetTabC3_3(2, 0); }},
        {"C3_4b_oben -1", [](auto& h, auto&, auto&) { return h.GetTabC3_4b_oben(-1, true); }},
        {"C3_4b_unten -1",
         [](auto& h, auto&, auto&) { return h.GetTabC3_4b_unten(-32768, false); }},
        {"C3_4c b 2", [](auto& h, auto&, auto&) { return h.GetTabC3_4c(8, 2); }},
        {"C3_4c b -1", [](auto& h, auto&, auto&) { return h.GetTabC3_4c(5, -1); }},
        {"C3_4c Hilf b -1", [](auto& h, auto&, auto&) { return h.GetTabC3_4cHilfsenergie(6, -1); }},
        {"C1_2c 4", [](auto&, auto& t, auto&) { return t.GetTabC1_2c(4, 0); }},
        {"C1_2c Spalte 2", [](auto&, auto& t, auto&) { return t.GetTabC1_2c(0, 2); }},
        {"C1_2c -1", [](auto&, auto& t, auto&) { return t.GetTabC1_2c(-1, 1); }},
        {"C1_3a 6", [](auto&, auto& t, auto&) { return t.GetTabC1_3a(true, false, 6); }},
        {"C1_3a -1", [](auto&, auto& t, auto&) { return t.GetTabC1_3a(false, true, -1); }},
        {"C1_4b 5", [](auto&, auto& t, auto&) { return t.GetTabC1_4b(5, true); }},
        {"C1_4b -1", [](auto&, auto& t, auto&) { return t.GetTabC1_4b(-1, false); }},
        {"C1_4d 11", [](auto&, auto& t, auto&) { return t.GetTabC1_4d(11, true); }},
        {"C1_4d -1", [](auto&, auto& t, auto&) { return t.GetTabC1_4d(-1, false); }},
        {"C2_1 b 3", [](auto&, auto&, auto& l) { return l.GetTabC2_1(0, 3, 1); }},
        {"C2_1 b -1", [](auto&, auto&, auto& l) { return l.GetTabC2_1(0, -1, 0); }},
        {"C2_2 a 3", [](auto&, auto&, auto& l) { return l.GetTabC2_2(3, 0, 200); }},
        {"C2_2 b 7", [](auto&, auto&, auto& l) { return l.GetTabC2_2(0, 7, 200); }},
        {"C2_3a a 3", [](auto&, auto&, auto& l) { return l.GetTabC2_3a(3, 0); }},
        {"C2_3a b 7", [](auto&, auto&, auto& l) { return l.GetTabC2_3a(1, 7); }},
        {"C2_3a a -1", [](auto&, auto&, auto& l) { return l.GetTabC2_3a(-1, 0); }},
        {"C2_3b a 8", [](auto&, auto&, auto& l) { return l.GetTabC2_3b(8, 0); }},
        {"C2_3c a 4", [](auto&, auto&, auto& l) { return l.GetTabC2_3c(4, 0); }},
        {"C2_3c b -1", [](auto&, auto&, auto& l) { return l.GetTabC2_3c(0, -1); }},
        {"C2_3d a 4", [](auto&, auto&, auto& l) { return l.GetTabC2_3d(4, 0, 50); }},
        {"C2_3d b 7", [](auto&, auto&, auto& l) { return l.GetTabC2_3d(3, 7, 50); }},
        {"C2_3f a 6", [](auto&, auto&, auto& l) { return l.GetTabC2_3f(6, 0, 50); }},
        {"C2_3f b -2", [](auto&, auto&, auto& l) { return l.GetTabC2_3f(0, -2, 50); }},
        {"C2_4 7", [](auto&, auto&, auto& l) { return l.GetTabC2_4(7); }},
        {"C2_4 -1", [](auto&, auto&, auto& l) { return l.GetTabC2_4(-1); }},
    };
    for (const auto& f : faelle) {
        // Fresh objects at A_N 300 for each case, so all flags start at 0 and one case cannot
        // carry into the next.
        THeizung h(300);
        TTrinkwarmwasser t(300);
        TLueftungsanlagen l;
        EXPECT_FALSE(WertVorhanden(f.suche(h, t, l))) << f.name;
        EXPECT_EQ(h.BereichVerlassen + t.BereichVerlassen + l.BereichVerlassen, 1) << f.name;
    }
}

// Indexes the lookups define as giving 0 (generators without such a table, no heat exchanger)
// keep giving 0 and leave the flag clear.
TEST(UngueltigeIndizes, DefinierteNullBleibt) {
    // The area is the same 300 used above, so only the indexes differ from the failing cases.
    THeizung h(300);
    TTrinkwarmwasser t(300);
    TLueftungsanlagen l;
    // These indexes give exactly 0.0, not KeinWert.
    EXPECT_EQ(h.GetTabC3_4b_oben(5, false), 0.0);
    EXPECT_EQ(h.GetTabC3_4b_unten(9, true), 0.0);
    EXPECT_EQ(h.GetTabC3_4c(4, 0), 0.0);
    EXPECT_EQ(h.GetTabC3_4c(9, 1), 0.0);
    EXPECT_EQ(h.GetTabC3_4cHilfsenergie(7, 0), 0.0);
    // GetTabC1_3b has a table only for kind 0; any other kind returns 0 before any lookup is made.
    EXPECT_EQ(t.GetTabC1_3b(3), 0.0);
    // Without the expenditure factor, only indexes 2 and 3 have a formula. Index 7 falls to the
    // default branch and gives 0.
    EXPECT_EQ(t.GetTabC1_4d(7, false), 0.0);
    // Index 99 for the second argument still counts as a defined zero, not as an index error.
    EXPECT_EQ(l.GetTabC2_3a(0, 99), 0.0);
    EXPECT_EQ(l.GetTabC2_1(1, 99, 99), 0.0);
    // No call in this test may set any flag.
    EXPECT_EQ(h.BereichVerlassen + t.BereichVerlassen + l.BereichVerlassen, 0);
}

} // namespace
