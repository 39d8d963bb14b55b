// The tool buttons follow the counts and the tutorial; the toggle scales them away and back.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "screens/painting/ToolBtn.h"
#include "tests/engine/ui/UITestScene.h"

// The kinds below fix the indexes the checks use: 0 hint, 1 bucket, 2 dropper, 3 brush.
TEST(ToolBtn, CountsRefreshAndTheTutorialHidesTheBrushAndAreaFill) {
    engine::test::UIScene scene;
    DataManager::LoadData();
    std::vector<engine::Ref<ToolBtn>> buttons;
    for (ToolType t : {ToolType::Hint, ToolType::Bucket, ToolType::Dropper, ToolType::Brush}) {
        auto* o = scene.Box("Btn", nullptr, {100, 100})->gameObject();
        auto* b = o->AddComponent<ToolBtn>();
        b->tool = t;
        b->TextValue = engine::AddLabel(o, "", 30);
        buttons.emplace_back(b);
    }
    ASSERT_FALSE(DataManager::IsCompleteGameGuide());
    DataManager::SetToolCount(ToolType::Hint, 6);
    // The label was created empty, so the 7 (6 set, plus 1) can only come from the button
    // refreshing itself.
    DataManager::ChangeToolCount(ToolType::Hint, 1);
    EXPECT_EQ(buttons[0]->TextValue->text(), "7");
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf()) << "area fill hidden in the tutorial";
    EXPECT_FALSE(buttons[3]->gameObject()->activeSelf()) << "brush hidden in the tutorial";
    DataManager::CompleteGameGuide();
    // The tutorial is over by now, so the next count change must also bring the brush button back,
    // with 1 + 1 = 2 on it.
    DataManager::SetToolCount(ToolType::Brush, 1);
    DataManager::ChangeToolCount(ToolType::Brush, 1);
    EXPECT_TRUE(buttons[3]->gameObject()->activeSelf());
    EXPECT_EQ(buttons[3]->TextValue->text(), "2");

    auto* toggle =
        scene.Box("Switch", nullptr, {80, 80})->gameObject()->AddComponent<ToolBtnSwitch>();
    toggle->ListBtn = buttons;
    toggle->OnClick();
    // The scaling away has to be finished within these 0.6 s, since the scale is compared with
    // exactly 0.
    scene.harness.StepSeconds(0.6);
    EXPECT_FALSE(toggle->flag_status);
    for (auto& b : buttons) {
        EXPECT_TRUE(b->gameObject()->activeSelf()) << "hidden buttons stay active";
        EXPECT_FLOAT_EQ(engine::RectOf(b.Get())->localScale().x, 0);
    }
    EXPECT_NEAR(engine::RectOf(toggle)->localRotation(), -60, 0.01);
    // Hiding works by scale and leaves the objects active, so a count change still reaches a
    // hidden button: 7 - 4 = 3.
    DataManager::ChangeToolCount(ToolType::Hint, -4);
    EXPECT_EQ(buttons[0]->TextValue->text(), "3") << "counts still refresh";
    toggle->ShowBtn();
    scene.harness.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(engine::RectOf(buttons[0].Get())->localScale().x, 1);
    EXPECT_NEAR(engine::RectOf(toggle)->localRotation(), 0, 0.01);
}
