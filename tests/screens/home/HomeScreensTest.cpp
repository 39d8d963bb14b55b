#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "screens/home/HomeLists.h"

TEST(UMonthToday, NoPictureIsLogged) {
    engine::test::Harness h;
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    auto* today = engine::GameObject::Create("today")->AddComponent<UMonthToday>();
    today->Init("", "5", "m5l");
    EXPECT_TRUE(log.Contains("UMonthToday init null"));
    EXPECT_EQ(today->MonthTerm, "m5l");
}

TEST(UMonthToday, TheCalendarFillsItWithTodaysPictureOfTheMonth) {
    engine::test::Harness h(1.0 / 60.0, engine::WallClock::FromLocal(2026, 3, 15, 12));
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    auto month = std::make_shared<DMonthDaily>();
    month->Year = "2026";
    month->Month = "3";
    for (int d = 1; d <= 31; ++d) {
        auto g = std::make_shared<CGraphData>();
        g->GraphID = std::to_string(20260300 + d);
        month->ListGraph.push_back(g);
    }
    DataManager::MDData = std::make_shared<MonthDailyData>();
    DataManager::MDData->ListData = {month};
    auto* today = engine::GameObject::Create("today")->AddComponent<UMonthToday>();

    MonthDailyData::SetCurrentDay(today, month);
    EXPECT_EQ(today->GraphID, "20260315");
    EXPECT_EQ(today->DayText, "15");
    EXPECT_EQ(today->MonthTerm, "m3l");

    // The current month missing from the calendar: day 0, no picture, both logged.
    auto other = std::make_shared<DMonthDaily>(*month);
    other->Month = "2";
    DataManager::MDData->ListData = {other};
    MonthDailyData::SetCurrentDay(today, month);
    EXPECT_EQ(today->DayText, "0");
    EXPECT_TRUE(log.Contains("SetCurrentDay error 0"));
    EXPECT_TRUE(log.Contains("UMonthToday init null"));

    MonthDailyData::SetCurrentDay(nullptr, month);
    MonthDailyData::SetCurrentDay(today, nullptr);
    EXPECT_EQ(today->DayText, "0") << "nothing without a widget or a month";
    DataManager::MDData = nullptr;
}
