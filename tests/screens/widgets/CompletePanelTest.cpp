// The finished-picture view: its square picture root, its ten spare images and the replay of a
// progress record's fill order.
#include <gtest/gtest.h>

#include "engine/ui/Templates.h"
#include "screens/widgets/CompletePanel.h"
#include "screens/widgets/WidgetTemplates.h"
#include "tests/painting/FixtureSprites.h"

using namespace painting_test;

TEST(CompletePanel, ReplaysTheFillOrderOfItsRecordWithoutChangingIt) {
    engine::test::UIScene scene;
    RegisterWidgetTemplates();
    engine::GameObject* o = engine::Templates::Get().Instantiate(kCompletePanel, scene.root);
    ASSERT_TRUE(o);
    auto* panel = o->GetComponent<CompletePanel>();
    ASSERT_TRUE(panel && panel->iHSVGImage);
    panel->GraphRoot->SetSizeDelta({700, 300});
    scene.harness.Step();
    EXPECT_FLOAT_EQ(panel->GraphRoot->rect().height, 700) << "the root is made square";
    ASSERT_EQ(panel->ListImage.size(), 10u);
    for (const auto& copy : panel->ListImage) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->gameObject()->activeSelf());
    }

    SpriteMaker pic;
    pic.Tri(-50, -50, kRed);  // region 0
    pic.Tri(20, 20, kBlue);   // region 1
    pic.Tri(60, 60, kBlack);  // region 2: line work, never faded
    Calderwyn::CWSVGImageInPanel* image = panel->iHSVGImage.Get();
    image->SetSprite(pic.Make());
    auto record = std::make_shared<GraphData>();
    record->ListBlock = {1};
    panel->FillGraph(record);
    scene.harness.Step();  // the read
    EXPECT_FALSE(image->Replaying()) << "the replay waits a frame after the read";
    scene.harness.Step();
    EXPECT_TRUE(image->Replaying());
    scene.harness.StepSeconds(7);
    EXPECT_TRUE(image->FindBlockWithID(1)->Flag_Color);
    EXPECT_FALSE(image->FindBlockWithID(0)->Flag_Color) << "only the painted region";

    // A record with nothing painted replays every region, and stays empty.
    auto fresh = std::make_shared<GraphData>();
    panel->FillGraph(fresh);
    scene.harness.Step(2);
    scene.harness.StepSeconds(7);
    EXPECT_TRUE(image->FindBlockWithID(0)->Flag_Color);
    EXPECT_TRUE(fresh->ListBlock.empty()) << "the player's progress is not touched";
}
