#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "data/AutoSaveManager.h"
#include "data/DailyManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/testing/Harness.h"

TEST(MainScene, HoldsTheGameDataComponents) {
    engine::test::Harness h;
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(1);
    h.Step();
    ASSERT_TRUE(GConfigure::ShareInstance);
    ASSERT_TRUE(DailyManager::ShareInstance);
    EXPECT_TRUE(AutoSaveManager::Instance);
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
}
