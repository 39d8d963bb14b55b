/*
 * Checks the ring's share and its run-down time on plain numbers, with no scene.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "screens/painting/ColorButton.h"

TEST(ColorButton, RingTiming) {
    EXPECT_FLOAT_EQ(ColorButton::RingValue(1, 4), 0.75f);
    EXPECT_FLOAT_EQ(ColorButton::RingValue(0, 0), 0);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-1.0f), 0.25f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.2f), 0.25f) << "0.05 s is under 0.15 s";
    // A quarter of the change: 0.8 / 4 = 0.2; below, 4 / 4 = 1 stops at 0.5.
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.8f), 0.2f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-4.0f), 0.5f);
}
