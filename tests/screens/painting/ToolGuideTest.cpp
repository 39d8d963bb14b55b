// The tool guides: hidden buttons for a new player, the hint after idling, the bucket for a
// colour with many regions, the achievement skip, the stored record and bad stored values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/AchievementRecordManager.h"
#include "data/DataManager.h"
#include "engine/storage/Settings.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/ToolBtn.h"
#include "screens/painting/ToolGuide.h"
#include "services/cloud/VTCloudDataManager.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

// A scene with four guides, one per tool button. Tests address the buttons by their place in the
// rows: 0 hint, 1 bucket, 2 dropper, 3 brush.
struct Guides {
    engine::test::UIScene scene;
    engine::GameObject* object = nullptr;
    ToolGuide* guide = nullptr;
    engine::GameObject* toggle = nullptr;
    std::vector<ToolBtn*> buttons;
    Calderwyn::CWSVGManager* manager = nullptr;

    Guides() {
        DataManager::LoadData();
        // The tutorial hides some tool buttons by itself. With it completed, a hidden button in
        // these tests is the work of the guides.
        DataManager::CompleteGameGuide();
        manager = engine::GameObject::Create("M")->AddComponent<Calderwyn::CWSVGManager>();
        manager->Flag_Playing = true;
        toggle = scene.Box("Toggle", nullptr, {50, 50})->gameObject();
        object = engine::CreateUIObject("ToolGuide", scene.root);
        // The object stays inactive while the component is added and its list filled, so the guide
        // first becomes active, in Show, with all four entries in place.
        object->SetActive(false);
        guide = object->AddComponent<ToolGuide>();
        guide->BtnSwitch = toggle;
        // Each row gives an id, what triggers the guide and the trigger's threshold: seconds
        // without a fill for the hint, regions of one colour for the bucket.
        const std::tuple<const char*, EToolGuideTrigger, int> rows[] = {
            {"g_hint", EToolGuideTrigger::Touch_TimeOut, 20},
            {"g_bucket", EToolGuideTrigger::Color_Block_Sum, 30},
            {"g_dropper", EToolGuideTrigger::Pic_Click_Count, 5},
            {"g_brush", EToolGuideTrigger::Total_Block_Sum, 400}};
        for (auto [id, trigger, value] : rows) {
            auto* o = scene.Box(id, nullptr, {100, 100})->gameObject();
            auto* b = o->AddComponent<ToolBtn>();
            b->Btn = o->AddComponent<engine::Button>();
            buttons.push_back(b);
            ToolGuideData g;
            g.ID = id;
            g.Trigger = trigger;
            g.Value = value;
            g.Tool = b;
            g.GuideFrame = scene.Box("Frame", o, {10, 10})->gameObject();
            guide->ListData.push_back(g);
        }
    }
    // Switching off and on again makes the guide go through its activation once more, so a test
    // can call this after changing records or stored settings and see them read afresh.
    void Show() {
        object->SetActive(false);
        object->SetActive(true);
    }
    // Puts an achievement record with a value of 1 straight into the manager's list, as if the
    // tool had been used once. Call it before Show, because the tests expect the guide to take
    // these records in when it is shown.
    static void Used(const std::string& record) {
        auto data = std::make_shared<AchievementRecordData>();
        data->ID = record;
        data->ValueData = 1;
        DataManager::AchievementManager->ListRecordData.push_back(data);
    }
    // Returns the raw stored text, so that a test can check its format as well as its content.
    static std::string Stored() { return engine::Settings::Current()->GetString(ToolGuide::Key); }
};

}  // namespace

TEST(ToolGuide, ANewPlayerSeesNoGuidedButtonUntilIdleAfterAFillPopsTheHint) {
    Guides g;
    g.Show();
    for (ToolBtn* b : g.buttons) EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(g.toggle->activeSelf());
    g.buttons[0]->Reflash();
    EXPECT_FALSE(g.buttons[0]->gameObject()->activeSelf()) << "Reflash keeps it hidden";

    g.guide->FinderHelper();
    // The hint waits 20 s. The first 19.9 s fall short, the second fill starts the count again,
    // and another 19.9 s fall short too, although 39.8 s have passed since the first fill. The
    // last 0.2 s bring the wait to 20.1 s.
    g.scene.harness.StepSeconds(19.9);
    EXPECT_FALSE(g.buttons[0]->gameObject()->activeSelf());
    g.guide->FinderHelper();  // another fill restarts the wait
    g.scene.harness.StepSeconds(19.9);
    EXPECT_FALSE(g.buttons[0]->gameObject()->activeSelf());
    g.scene.harness.StepSeconds(0.2);
    EXPECT_TRUE(g.buttons[0]->gameObject()->activeSelf()) << "20 s without a fill";
    g.buttons[0]->Reflash();
    EXPECT_TRUE(g.buttons[0]->gameObject()->activeSelf()) << "a showing guide's button stays";

    // While it shows, the bucket's trigger does nothing.
    g.guide->ColorBlockHelper(100);
    EXPECT_FALSE(g.buttons[1]->gameObject()->activeSelf());
    // Tapping the button is what completes a showing guide. Its id goes into the stored list, and
    // the next guide is free to appear.
    g.buttons[0]->Btn->onClick.Invoke();
    const nlohmann::json stored = nlohmann::json::parse(Guides::Stored());
    EXPECT_EQ(stored, (nlohmann::json{{"ListData", {"g_hint"}}}));
    EXPECT_NE(Guides::Stored().find('\n'), std::string::npos) << "pretty-printed";

    // The threshold of 30 is inclusive: 29 regions leave the bucket hidden, 30 show it. The
    // earlier call with 100 was not remembered, or the button would be visible by now.
    g.guide->ColorBlockHelper(29);
    EXPECT_FALSE(g.buttons[1]->gameObject()->activeSelf());
    g.guide->ColorBlockHelper(30);
    EXPECT_TRUE(g.buttons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(g.toggle->activeSelf());
}

TEST(ToolGuide, RecordsOfAllFourToolsCompleteEveryGuideButThreeDoNot) {
    {
        // The inner scope tears this first set of guides down before the second one is built.
        Guides g;
        for (const auto* r :
             {"achievement__usehint", "achievement__usecolor", "achievement__usedropper"})
            Guides::Used(r);
        g.Show();
        EXPECT_EQ(g.guide->GSaveData.ListData,
                  (std::vector<std::string>{"g_hint", "g_bucket", "g_dropper"}));
        EXPECT_FALSE(g.buttons[3]->gameObject()->activeSelf()) << "the brush still waits";
        EXPECT_FALSE(g.toggle->activeSelf());
    }
    Guides g;
    // Removes any list left under the key, so the four ids expected below come from the
    // achievement records alone.
    engine::Settings::Current()->DeleteKey(ToolGuide::Key);
    for (const auto* r : {"achievement__usebrush", "achievement__usehint", "achievement__usecolor",
                          "achievement__usedropper"})
        Guides::Used(r);
    g.Show();
    // The records were added with the brush first, yet the ids come out in the order of the guide
    // list.
    EXPECT_EQ(g.guide->GSaveData.ListData,
              (std::vector<std::string>{"g_hint", "g_bucket", "g_dropper", "g_brush"}));
    EXPECT_TRUE(g.toggle->activeSelf());
    for (ToolBtn* b : g.buttons) EXPECT_TRUE(b->gameObject()->activeSelf());
    // The static query takes a reward kind rather than a guide id. Diamonds belong to no tool
    // guide, so the answer for them is false even with every guide completed.
    EXPECT_TRUE(ToolGuide::IsCompleteGuideWithTool(E_AdsGetRewardType::ToolBrush));
    EXPECT_FALSE(ToolGuide::IsCompleteGuideWithTool(E_AdsGetRewardType::Diamond));
}

TEST(ToolGuide, UnknownCloudIdsCompleteNothingAndABadStoredValueIsKeptAside) {
    Guides g;
    g.Show();
    ASSERT_TRUE(VTCloudDataManager::SetToolGuideList);
    // Five ids are more than the four guides, so comparing the two list sizes would wrongly report
    // completion. Just g_hint matches a listed guide.
    VTCloudDataManager::SetToolGuideList({"old_1", "old_2", "old_3", "old_4", "g_hint"});
    EXPECT_FALSE(g.guide->IsCompleteGuide()) << "only listed guides count";
    EXPECT_TRUE(ToolGuide::IsCompleteGuideWithTool(E_AdsGetRewardType::ToolHint));
    g.Show();
    EXPECT_EQ(g.guide->GSaveData.ListData.size(), 5u) << "the others stay stored";
    EXPECT_FALSE(g.toggle->activeSelf());

    // The text is cut off in the middle of the array and cannot be parsed. The guide must start
    // from an empty list and keep the unreadable text under the key with ".corrupt" added.
    engine::Settings::Current()->SetString(ToolGuide::Key, "{\"ListData\": [1,");
    g.Show();
    EXPECT_TRUE(g.guide->GSaveData.ListData.empty());
    EXPECT_EQ(engine::Settings::Current()->GetString(ToolGuide::Key + ".corrupt"),
              "{\"ListData\": [1,");
    Guides none;
    // A check that all guides are done is trivially true for an empty list, so this case needs its
    // own answer.
    none.guide->ListData.clear();
    none.Show();
    EXPECT_FALSE(none.guide->IsCompleteGuide()) << "no guides: nothing is complete";
}
