/*
 * Checks rectangle size, containment that takes the left and top edge but not the right,
 * intersection, normalising of swapped corners, and the packed colour value with red in its lowest
 * byte.
 */
#include "platform/kern/geometrie.h"

#include <gtest/gtest.h>

TEST(Geometrie, RechteckUndFarbeWieImFenstersystem) {
    TRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20})); // right edge excluded
    EXPECT_EQ(r & TRect(100, 60, 200, 200), TRect(100, 60, 110, 70));
    EXPECT_EQ(r & TRect(200, 200, 300, 300), TRect());
    EXPECT_EQ(TRect(5, 5, 0, 0).Normalized(), TRect(0, 0, 5, 5));

    TColor c(0x12, 0x34, 0x56);
    EXPECT_EQ(c.GetValue(), 0x00563412u);
    EXPECT_EQ(c.Red(), 0x12);
    EXPECT_EQ(c.Blue(), 0x56);
    EXPECT_EQ(TColor::LtRed.GetValue(), 0x000000FFu);
}
