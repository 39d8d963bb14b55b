#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/ToolGuide.h"

TEST(ToolGuide, RewardTypesMapToTheirToolsGuide) {
    engine::test::Harness h;
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolHint)) << "no guide";
    auto* guide = engine::GameObject::Create("ToolGuide")->AddComponent<ToolGuide>();
    for (int trigger : {1, 2, 3, 4}) guide->ListGuide.push_back({trigger});
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolHint)) << "nothing saved";
    guide->SavedComplete = std::set<int>{1, 4};
    EXPECT_TRUE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolHint));
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolFillColor));
    EXPECT_TRUE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolDropper));
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::ToolBrush));
    guide->SavedComplete->insert(0);
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(AdsGetRewardType::Diamond))
        << "trigger 0 has no guide";
}

TEST(ColorButton, RingTiming) {
    EXPECT_FLOAT_EQ(ColorButton::RingValue(1, 4), 0.75f);
    EXPECT_FLOAT_EQ(ColorButton::RingValue(0, 0), 0);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-1.0f), 0.25f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.2f), 0.25f) << "0.05 s is under 0.15 s";
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-0.8f), 0.2f);
    EXPECT_FLOAT_EQ(ColorButton::RingSeconds(-4.0f), 0.5f);
}
