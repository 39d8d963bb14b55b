/*
 * Starts the game's registered scenes in a test engine and checks what exists afterwards. Each
 * test builds its own Harness, registers the scenes before loading one by index, and steps frames
 * so that the components can start. Index 1 goes straight to the main scene, while index 0 takes
 * the boot path that leads to it. The checks read singletons and static data, some of which
 * outlives a Harness.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Scenes.h"
#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DailyManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Templates.h"
#include "framework/CWAndroid.h"
#include "screens/account/SettingManager.h"
#include "sdk/FirebaseApp.h"
#include "sdk/LoginSdk.h"
#include "services/CWAdsMediation.h"
#include "services/CWFirebase.h"
#include "services/TKAnalytics.h"
#include "shell/DebugModeManager.h"
#include "shell/LoadManager.h"
#include "shell/TKAudio.h"
#include "shell/p13.h"

TEST(MainScene, HoldsTheGameDataComponents) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(1);
    h.Step();
    // ASSERT rather than EXPECT guards the instances that are dereferenced further down, so a
    // missing one ends the test instead of crashing it.
    ASSERT_TRUE(GConfigure::ShareInstance);
    ASSERT_TRUE(DailyManager::ShareInstance);
    EXPECT_TRUE(AutoSaveManager::Instance);
    ASSERT_TRUE(TKGameManager::ShareInstance);
    EXPECT_FALSE(TKGameManager::ShareInstance->HasServer()) << "no server unless configured";
    EXPECT_EQ(DailyManager::ShareInstance->ListOrdinary.size(), 30u)
        << "the daily-gift tables load";
    EXPECT_EQ(DailyManager::ShareInstance->ListPremuim.size(), 30u);

    GConfigure& config = *GConfigure::ShareInstance;
    EXPECT_FALSE(DataManager::DebugDate()) << "the debug date is off by default";
    // The fields change on the live component after the scene has started, so the date must be
    // read from them at call time, not cached at load.
    config.Flag_DebugMonthNewest = true;
    config.Year = 2030;
    config.Month = 4;
    config.Day = 9;
    ASSERT_TRUE(DataManager::DebugDate());
    EXPECT_EQ(CalendarToday().year, 2030) << "the debug date reaches the calendar";

    engine::GameObject* debug = h.engine().Scenes().ActiveScene()->Find("DebugModeManager");
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->GetComponent<DebugModeManager>()->root);
    // Comparing with Allowed() instead of a fixed value lets the check hold with the switch on or
    // off.
    EXPECT_EQ(engine::Templates::Get().IsRegistered(DebugModeManager::kCanvasTemplate),
              DebugModeManager::Allowed())
        << "the canvas exists only behind its switch";
    EXPECT_EQ(h.engine().Prefs().GetInt("p13"), 1) << "the one-time clean-up ran";
}

TEST(BootScene, StartsTheAudioPlayerAndTheRecommenderAsModules) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    // Only scene 0 was loaded, so TKGameManager existing after these six seconds shows that the
    // main scene came up by itself.
    h.StepSeconds(6);
    EXPECT_TRUE(Torvesk::TKAudio::Instance);
    ASSERT_TRUE(PaitingRecommendationSystem::RecommendationSystem::Instance);
    EXPECT_TRUE(TKGameManager::ShareInstance) << "the main scene follows the modules";
}

TEST(BootScene, AsksForThePhonePluginWhenStarted) {
    engine::test::Harness h;
    // The capture starts before the scene loads, so that the call made during start-up is counted.
    engine::LogCapture log;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    h.Step(2);
    engine::GameObject* tools = h.engine().Scenes().ActiveScene()->Find("StartupTools");
    ASSERT_TRUE(tools);
    auto* bridge = tools->GetComponent<CWAndroid>();
    ASSERT_TRUE(bridge);
    EXPECT_EQ(log.Count(CWAndroid::ClassName + ".getInstance(StartupTools)"), 1);
    EXPECT_FALSE(bridge->plunginObject) << "no plugin on the desktop";
}

// The settings page's web rows open the addresses the deployment's config gives, and nothing
// where it gives none.
TEST(BootScene, SettingsWebRowsTakeTheirAddressesFromTheConfig) {
    engine::test::Harness h;
    const auto file = h.dataDir() / "config.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << R"({"PrivacyPolicyURL": "https://example.org/privacy"})";
    engine::Config::SetCurrent(engine::Config::Load(file));
    // Static state from an earlier test would otherwise remain: flaginit could already be true,
    // and old rows would add to the count.
    LoadManager::Reset();
    SettingManager::ListData.clear();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    h.Step(2);
    ASSERT_TRUE(LoadManager::flaginit);
    int web = 0;
    for (const auto& row : SettingManager::ListData) {
        if (row.ClickType != SettingClickType::URL) continue;
        ++web;
        EXPECT_EQ(row.Data, row.TitleName == "set_privacy" ? "https://example.org/privacy" : "")
            << row.TitleName;
    }
    // Without this count, an empty list would pass, since the loop would check nothing.
    EXPECT_EQ(web, 4);
    // The current config is shared by the whole process, so the test address must not carry over.
    engine::Config::SetCurrent({});
}

TEST(BootScene, StartsTheOnlineServicesForTheWholeRun) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    h.Step(30);
    sdk::FirebaseApp::Get().WaitIdle();
    h.StepSeconds(6);
    ASSERT_TRUE(CWAdsMediation::ShareInstance);
    EXPECT_EQ(CWAdsMediation::ShareInstance->ListRewardVideo.size(), 1u);
    ASSERT_TRUE(TKAnalytics::instance);
    EXPECT_EQ(TKAnalytics::instance->ListAnalytics.size(), 1u);
    EXPECT_TRUE(CWFirebase::IsFireBaseInit());
    // Exactly one activation is expected, even after the boot scene has given way to the main one.
    EXPECT_EQ(sdk::LoginSdk::Get().activations(), 1);
}
