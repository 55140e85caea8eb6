// The piece split of the long tables: row budgets by logo and margins, items that join a
// piece, items cut into full chunks.
#include "main/documents/proof/tabellen.h"

#include <gtest/gtest.h>

namespace {

TZeilenbudget Quer() {
    TZeilenbudget b;
    b.TextHoehe = 837; // landscape page with the default margins
    return b;
}

// Envelope table: head 10, per facade 2, closing 2.
std::vector<TTabellenStueck> Huelle(const std::vector<int>& zeilen, TZeilenbudget b = Quer()) {
    return TabellenSeitenAufteilen(zeilen, 10, 2, 2, b);
}

void Gleich(const TTabellenStueck& s, int erstes, int ende, int ersteZeile, int endZeile,
            int zeilen) {
    EXPECT_EQ(s.Erstes, erstes);
    EXPECT_EQ(s.Ende, ende);
    EXPECT_EQ(s.ErsteZeile, ersteZeile);
    EXPECT_EQ(s.EndZeile, endZeile);
    EXPECT_EQ(s.Zeilen, zeilen);
}

TEST(TabellenAufteilen, EineQuerseiteNimmtDreiundzwanzigZeilen) {
    // 21 elements and the facade's two rows fill a page exactly.
    auto s = Huelle({21});
    ASSERT_EQ(s.size(), 1u);
    Gleich(s[0], 0, 1, 0, 21, 23);
    // Two facades of 10: 12 + 12 > 23, the second opens a page.
    s = Huelle({10, 10});
    ASSERT_EQ(s.size(), 2u);
    Gleich(s[0], 0, 1, 0, 10, 12);
    Gleich(s[1], 1, 2, 0, 10, 12);
    // 10 + 9: 12 + 11 = 23 still fits.
    s = Huelle({10, 9});
    ASSERT_EQ(s.size(), 1u);
    Gleich(s[0], 0, 2, 0, 9, 23);
}

TEST(TabellenAufteilen, LangeFassadeWirdInVolleStueckeGeschnitten) {
    // 42 elements: two full chunks of 21; nothing is left, so the next facade opens a page.
    auto s = Huelle({42, 1});
    ASSERT_EQ(s.size(), 3u);
    Gleich(s[0], 0, 1, 0, 21, 23);
    Gleich(s[1], 0, 1, 21, 42, 23);
    Gleich(s[2], 1, 2, 0, 1, 3);
    // 22 elements: one full chunk and a rest of one row.
    s = Huelle({22});
    ASSERT_EQ(s.size(), 2u);
    Gleich(s[0], 0, 1, 0, 21, 23);
    Gleich(s[1], 0, 1, 21, 22, 3);
}

TEST(TabellenAufteilen, GeschnitteneFassadeFuelltDieSeiteVorher) {
    // 5 elements (7 rows), then 30: the first 14 rows fill the first page, then 16 follow.
    auto s = Huelle({5, 30});
    ASSERT_EQ(s.size(), 2u);
    Gleich(s[0], 0, 2, 0, 14, 23);
    Gleich(s[1], 1, 2, 14, 30, 18);
}

TEST(TabellenAufteilen, LeereFassadenZaehlenNicht) {
    auto s = Huelle({0, 3, 0});
    ASSERT_EQ(s.size(), 1u);
    Gleich(s[0], 0, 2, 0, 3, 5);
    // A long first item behind an empty one still fills the first piece.
    s = Huelle({0, 25});
    ASSERT_EQ(s.size(), 2u);
    Gleich(s[0], 1, 2, 0, 21, 23);
    Gleich(s[1], 1, 2, 21, 25, 6);
}

TEST(TabellenAufteilen, LogoKostetZeilen) {
    TZeilenbudget b = Quer();
    b.LogoInclude = 1;
    b.Logohoehe = 55; // 55 / 19 + 1 = 3 rows
    auto s = Huelle({18, 18}, b);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Zeilen, 20);
    // A logo on the first page only: later pieces get its rows back.
    b.Plazierung = 0;
    s = Huelle({10, 10, 21}, b);
    ASSERT_EQ(s.size(), 3u);
    Gleich(s[0], 0, 1, 0, 10, 12);
    Gleich(s[1], 1, 2, 0, 10, 12);
    Gleich(s[2], 2, 3, 0, 21, 23); // 21 elements would be cut with the logo's rows charged
    // An item is cut with the capacity in force when it starts.
    s = Huelle({50}, b);
    ASSERT_EQ(s.size(), 3u);
    Gleich(s[0], 0, 1, 0, 18, 20);
    Gleich(s[1], 0, 1, 18, 36, 20);
    Gleich(s[2], 0, 1, 36, 50, 16);
}

TEST(TabellenAufteilen, RaenderKostenZeilen) {
    TZeilenbudget b;
    b.TextHoehe = 762; // (800 - 762) / 19 = 2 rows
    auto s = Huelle({19, 1}, b);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Zeilen, 21);
}

TEST(TabellenAufteilen, BauteiluebersichtProTypEineZeile) {
    // Head 3, per item 1, closing 2: 30 rows per page.
    auto s = TabellenSeitenAufteilen({20, 9, 1}, 3, 1, 2, Quer());
    ASSERT_EQ(s.size(), 2u);
    Gleich(s[0], 0, 1, 0, 20, 21);
    Gleich(s[1], 1, 3, 0, 1, 12);
}

TEST(TabellenAufteilen, MehrAlsZehnStuecke) {
    std::vector<int> zeilen(30, 15);
    auto s = Huelle(zeilen);
    ASSERT_EQ(s.size(), 30u);
    for (int k = 0; k < 30; ++k) {
        Gleich(s[std::size_t(k)], k, k + 1, 0, 15, 17);
    }
}

} // namespace
