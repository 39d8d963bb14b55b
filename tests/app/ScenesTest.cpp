#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DailyManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Templates.h"
#include "shell/DebugModeManager.h"
#include "shell/TKAudio.h"
#include "shell/p13.h"

TEST(MainScene, HoldsTheGameDataComponents) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(1);
    h.Step();
    ASSERT_TRUE(GConfigure::ShareInstance);
    ASSERT_TRUE(DailyManager::ShareInstance);
    EXPECT_TRUE(AutoSaveManager::Instance);
    ASSERT_TRUE(TKGameManager::ShareInstance);
    EXPECT_FALSE(TKGameManager::ShareInstance->HasServer()) << "no server unless configured";
    EXPECT_EQ(DailyManager::ShareInstance->ListOrdinary.size(), 7u) << "the daily-gift tables load";
    EXPECT_EQ(DailyManager::ShareInstance->ListPremuim.size(), 7u);

    GConfigure& config = *GConfigure::ShareInstance;
    EXPECT_FALSE(DataManager::DebugDate()) << "the debug date is off by default";
    config.Flag_DebugMonthNewest = true;
    config.Year = 2030;
    config.Month = 4;
    config.Day = 9;
    ASSERT_TRUE(DataManager::DebugDate());
    EXPECT_EQ(CalendarToday().year, 2030) << "the debug date reaches the calendar";

    engine::GameObject* debug = h.engine().Scenes().ActiveScene()->Find("DebugModeManager");
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->GetComponent<DebugModeManager>()->root);
    EXPECT_EQ(engine::Templates::Get().IsRegistered(DebugModeManager::kCanvasTemplate),
              DebugModeManager::Allowed())
        << "the canvas exists only behind its switch";
    EXPECT_EQ(h.engine().Prefs().GetInt("p13"), 1) << "the one-time clean-up ran";
}

TEST(BootScene, StartsTheAudioPlayerAndTheRecommenderAsModules) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    h.StepSeconds(6);
    EXPECT_TRUE(Torvesk::TKAudio::Instance);
    ASSERT_TRUE(PaitingRecommendationSystem::RecommendationSystem::Instance);
    EXPECT_TRUE(TKGameManager::ShareInstance) << "the main scene follows the modules";
}
