#include "utilities/runden.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct RundungsFall {
    double x;
    int n;
    double erwartet;
};

// Exact results: the rounding steps are part of the rule.
TEST(Runden, DezimalstellenWieVorgeschrieben) {
    const RundungsFall faelle[] = {
        {2.5, 0, 3.0},           {-2.5, 0, -2.0},      {-0.125, 2, -0.12},
        {2.675, 2, 2.68},        {0.125, 2, 0.13},     {1.45, 1, 1.5},
        {1234.5678, -2, 1200.0}, {1250.0, -2, 1300.0}, {-1250.0, -2, -1200.0},
        {1234.5678, -1, 1230.0}, {0.0, 3, 0.0},        {0.6999, 3, 0.7},
        {12.3456, 0, 12.0},      {-7.5, 0, -7.0},      {1e6 + 0.4999, 0, 1e6},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(qks_round(f.x, f.n), f.erwartet) << "x=" << f.x << " n=" << f.n;
    }
}

TEST(Runden, OhneStellenIstFloorVonXPlusEinHalb) {
    for (double x : {-3.5, -3.49, -0.5, 0.49999, 0.5, 17.5, 1e9 + 0.5})
        EXPECT_EQ(qks_round(x, 0), std::floor(x + 0.5)) << x;
}

TEST(LineareInterpolation, GeradeDurchZweiPunkte) {
    struct Fall {
        double x, x0, x1, y0, y1, erwartet;
    };
    const Fall faelle[] = {
        {5, 0, 10, 1, 3, 2},    {20, 0, 10, 1, 3, 5},
        {-10, 0, 10, 1, 3, -1}, {0, 0, 10, 1, 3, 1},
        {10, 0, 10, 1, 3, 3},   {4, 4, 4, 7, 9, 0},
        {100, 4, 4, 7, 9, 0},   {15, 10, 20, 0.18, 0.17, 0.175},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(LineareInterpolation(f.x, f.x0, f.x1, f.y0, f.y1), f.erwartet, 1e-12)
            << f.x << " " << f.x0 << " " << f.x1;
}

} // namespace
