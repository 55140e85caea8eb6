// The grids of the ventilation tables: the remaining heat demand q of C.2-3d and C.2-3f and the
// area of C.2-2, on tables filled with a pattern (cell = 100 · row + column).
#include "plant_tables/lueftung.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Fills a table of the packed object, reached through its address (a packed member cannot be
// bound to a reference).
void Muster(void* ort, std::size_t groesse, std::size_t zeilengroesse) {
    std::vector<double> t(groesse / sizeof(double));
    const std::size_t spalten = zeilengroesse / sizeof(double);
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i] = 100.0 * static_cast<double>(i / spalten) + static_cast<double>(i % spalten);
    }
    std::memcpy(ort, t.data(), groesse);
}
#define MUSTER(feld) Muster(&(feld), sizeof(feld), sizeof((feld)[0]))

// Columns hold q = 80, 70, 60, 50, 40, 30, 20, 15; between them the line runs from the upper
// grid point towards the lower one. An odd b averages rows b/2 and b/2 + 1 of the row group a.
TEST(LueftungRaster, RestheizwaermeC2_3dUndC2_3f) {
    struct Fall {
        short a, b;
        double q;
        double erwartet;
        bool begrenzt;
    };
    const Fall faelle[] = {
        {0, 0, 80, 0, false},      {0, 0, 75, 0.5, false},   {0, 0, 70, 1, false},
        {0, 0, 65, 1.5, false},    {0, 0, 25, 5.5, false},   {0, 0, 20, 6, false},
        {0, 0, 17.5, 6.5, false},  {0, 0, 15, 7, false},     {0, 0, 14, 7, true},
        {0, 0, -1e9, 7, true},     {0, 0, 80.5, 0, true},    {0, 0, 1e9, 0, true},
        {0, 2, 65, 101.5, false},  {0, 6, 65, 301.5, false}, {1, 0, 65, 401.5, false},
        {3, 6, 65, 1501.5, false}, {0, 1, 65, 51.5, false},  {0, 5, 15, 257, false},
        {2, 3, 90, 950, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "a " << f.a << " b " << f.b << " q " << f.q);
        TLueftungsanlagen l;
        MUSTER(l.TabC2_3d);
        MUSTER(l.TabC2_3f);
        EXPECT_DOUBLE_EQ(l.GetTabC2_3d(f.a, f.b, f.q), f.erwartet);
        EXPECT_EQ(l.Begrenzt_C2_3d, f.begrenzt ? 1 : 0);
        EXPECT_EQ(l.Begrenzt_C2_3f, 0);
        EXPECT_EQ(l.BereichVerlassen, f.begrenzt ? 1 : 0);
        EXPECT_DOUBLE_EQ(l.GetTabC2_3f(f.a, f.b, f.q), f.erwartet);
        EXPECT_EQ(l.Begrenzt_C2_3f, f.begrenzt ? 1 : 0);
    }
    // The heating register has two row groups more than the heat pump.
    TLueftungsanlagen l;
    MUSTER(l.TabC2_3f);
    EXPECT_DOUBLE_EQ(l.GetTabC2_3f(5, 6, 65), 2301.5);
    EXPECT_FALSE(WertVorhanden(l.GetTabC2_3d(4, 0, 65)));
}

TEST(LueftungRaster, VerteilungC2_2UeberDieFlaeche) {
    struct Fall {
        short a, b;
        double A_N;
        double erwartet;
        bool begrenzt;
    };
    const Fall faelle[] = {
        {0, 0, 100, 0, false},    {0, 0, 125, 0.5, false}, {0, 0, 150, 1, false},
        {0, 0, 250, 2.5, false},  {0, 0, 400, 3.5, false}, {0, 0, 500, 4, false},
        {0, 0, 501, 4, true},     {0, 0, 99, 0, true},     {1, 3, 175, 1001.5, false},
        {2, 6, 300, 2003, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "a " << f.a << " b " << f.b << " A_N " << f.A_N);
        TLueftungsanlagen l;
        MUSTER(l.TabC2_2);
        EXPECT_DOUBLE_EQ(l.GetTabC2_2(f.a, f.b, f.A_N), f.erwartet);
        EXPECT_EQ(l.Begrenzt_C2_2, f.begrenzt ? 1 : 0);
        EXPECT_EQ(l.BereichVerlassen, f.begrenzt ? 1 : 0);
    }
    // The flag stays set; each call still finds its own bracket.
    TLueftungsanlagen l;
    MUSTER(l.TabC2_2);
    l.GetTabC2_2(0, 0, 50);
    EXPECT_DOUBLE_EQ(l.GetTabC2_2(0, 0, 250), 2.5);
    EXPECT_EQ(l.Begrenzt_C2_2, 1);
}

} // namespace
