#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/FillMask.h"

TEST(FillMask, RevealGrowsToCoverTheRegionAndQuickFillCallsBackAtOnce) {
    engine::test::Harness h;
    EXPECT_FLOAT_EQ(FillMask::TargetScale(256 * 256, 512), 1.15f);
    auto* mask = engine::GameObject::Create("FillMask")->AddComponent<FillMask>();
    int calls = 0;
    mask->StartMask(
        100 * 100, engine::Color::white(), [&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mask->gameObject()->activeSelf());

    mask->gameObject()->SetActive(true);
    mask->HasBackground = true;
    mask->StartMask(
        512 * 512, engine::Color::white(), [&] { ++calls; }, false);
    EXPECT_TRUE(mask->CutOutEnabled);
    h.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(mask->Scale, 0.5f);
    h.StepSeconds(0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(mask->Scale, 0) << "the circle resets unless masks are kept";
}

TEST(ColorButton, RingTiming) {
    EXPECT_FLOAT_EQ(ColorButton::RingValue(1, 4), 0.75f);
    EXPECT_FLOAT_EQ(ColorButton::RingValue(0, 0), 0);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-1.0f), 0.25f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.2f), 0.25f) << "0.05 s is under 0.15 s";
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.8f), 0.2f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-4.0f), 0.5f);
}
