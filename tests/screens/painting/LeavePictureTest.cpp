// A built-in picture opened through the painting scene object, headless with a renderer: a
// fill tells the tutorial, the touch rewards and the hint's idle timer; leaving the picture
// records the play time once, stops the painting and drops the selected colour.
#include <gtest/gtest.h>

#include <filesystem>

#include "BuiltinPainting.h"
#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GameRecords.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/GameGuide.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/TouchGetRewardManager.h"

namespace fs = std::filesystem;
using namespace Calderwyn;

TEST(LeavePicture, AFillTellsItsListenersAndLeavingRecordsThePlayTimeOnce) {
    const std::string id = GeneratedBuiltinPicture();
    ASSERT_FALSE(id.empty());
    if (!fs::exists(BuiltinBundleFile(id)))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::test::Harness harness;
    AutoSaveManager* saver = StartBuiltinPainting(harness, 540, 960, "leave");
    ASSERT_NE(saver, nullptr);
    CWSVGManager* manager = InstantiateBuiltinPainting(CreateBuiltinPaintingCanvas());
    ASSERT_NE(manager, nullptr);
    GamePanel* hud = GamePanel::ShareInstance.Get();
    ASSERT_NE(hud, nullptr);

    // The tutorial waits on the tap step; any progress crosses its first analytics mark.
    GameGuide* guide = GameGuide::ShareInstance.Get();
    ASSERT_NE(guide, nullptr) << "the screen has its tutorial";
    guide->ListGuide_Progress = {0.0f, 1.0f};
    auto* rewards =
        engine::GameObject::Create("TouchRewards")->AddComponent<TouchGetRewardManager>();
    ToolGuide* hint = ToolGuide::ShareInstance.Get();
    ASSERT_NE(hint, nullptr) << "the screen has its tool guides";
    ASSERT_FALSE(DataManager::IsCompleteGameGuide());
    ASSERT_TRUE(DataManager::IsInGuideImage());

    ASSERT_TRUE(OpenBuiltinPicture(harness, *manager, id));
    ASSERT_TRUE(manager->Flag_Playing);
    const int goal = rewards->_Reward_Block;
    ASSERT_GE(goal, rewards->Reward_MinBlock) << "the opening drew the picture's first goal";
    ASSERT_GE(manager->NumberedGroups().size(), 2u);

    // Taps the first labelled region of the numbered colour `n`.
    auto tap = [&](size_t n) {
        SVGColorGroup* group = manager->NumberedGroups().at(n);
        manager->ChooseColor(group, false, false);
        for (const BlockPtr& b : group->ListBlock)
            if (b->dotRadius() > 0 && !b->IsDone()) return manager->TouchLayerPoint(b->dotPos());
        return false;
    };

    DataManager::SetGuide(static_cast<int>(UserGuideIndex::Guide_TapToPaintColor));
    harness.Step(30);
    ASSERT_TRUE(tap(0));
    EXPECT_EQ(DataManager::GetGuideIndex(), static_cast<int>(UserGuideIndex::Complete))
        << "the tap step's event finished the tutorial";
    EXPECT_EQ(guide->_IndexProgress, 1) << "the tutorial picture's progress was reported";
    EXPECT_EQ(rewards->_Reward_Block, goal - 1) << "the fill counts toward the next touch reward";
    EXPECT_DOUBLE_EQ(hint->FinderTimerStart, engine::Time::time()) << "the idle timer restarted";

    // A finished tutorial hears nothing of later fills.
    int heard = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_Guide, Torvesk::CWOnNotificationDelegate::Anonymous(
                                 [&](const Torvesk::Notification&) { ++heard; }));
    harness.Step(30);
    ASSERT_TRUE(tap(1));
    EXPECT_EQ(heard, 0);
    Torvesk::CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_Guide);
    EXPECT_EQ(rewards->_Reward_Block, goal - 2);

    // Three seconds and a bit of painting on the manual clock, then back.
    harness.StepSeconds(3.5);
    const int before = manager->graphData->PlayTime;
    const int painted = static_cast<int>(engine::Time::time() - manager->StartTime);
    ASSERT_GE(painted, 4);
    hud->OnClickBack();
    EXPECT_EQ(manager->graphData->PlayTime, before + painted);
    EXPECT_FALSE(saver->IsDirty()) << "saved at once";
    EXPECT_FALSE(manager->Flag_Playing);
    EXPECT_EQ(manager->GetCurrentSVGColorGroup(), nullptr);
    for (CWSVGIMAGE* image : manager->ListSVG) EXPECT_EQ(image->CurrentGroup, nullptr);

    // A second way back (the back key after the button) adds no time.
    harness.StepSeconds(2);
    hud->OnClickBack();
    EXPECT_EQ(manager->graphData->PlayTime, before + painted);

    ClearPaintingPrefabHooks();
    PaintingHooks::Clear();
    CWSVGManager::LoadPictureBundle = nullptr;
    GamePanel::UICanvas = nullptr;
}
