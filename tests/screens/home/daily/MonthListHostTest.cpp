// The month list against the content host on loopback: a list behind today asks for the month
// table when it shows, and the newer table rebuilds it.
#include <gtest/gtest.h>

#include "engine/core/Clocks.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/daily/DailyTemplates.h"
#include "screens/home/daily/UAMontyDailyScroll.h"
#include "tests/content/ContentTestSupport.h"
#include "tests/screens/home/daily/DailyTestSupport.h"

using daily_test::Month;

class MonthListHostTest : public ContentClientTest {};

TEST_F(MonthListHostTest, AListBehindTodayTakesTheHostsNewerTable) {
    engine::Log::SetEcho(false);
    h.wall().SetUnix(engine::WallClock::FromLocal(2026, 3, 15, 12));
    DataManager::MDData->ListData = {Month(2026, 1, 31, 31), Month(2026, 2, 28, 28)};
    DataManager::MDData->Version = 1;
    MonthDailyData newer;
    newer.Version = 9;
    newer.ListData = {Month(2026, 1, 31, 31), Month(2026, 2, 28, 28), Month(2026, 3, 31, 31)};
    server.Put("/MonthDaily/version", "9");
    server.Put("/MonthDaily/9", newer.ToJson().dump());

    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    engine::RectOf(canvas)->SetSizeDelta({1080, 1920});
    CoverPanelBuilder::RegisterTemplates();
    UAMontyDailyScroll* list = nullptr;
    engine::GameObject* tab = DailyTemplates::BuildDailyTab(canvas, &list);
    tab->SetActive(true);
    ASSERT_EQ(list->ListData.size(), 2u);

    Make();
    Settle();
    ASSERT_EQ(list->ListData.size(), 3u) << "the newer table rebuilt the list";
    EXPECT_EQ(list->ListData.front()->Month, "3");

    // Behind today again: showing the list asks the host.
    const size_t asked = Asked("/MonthDaily/version").size();
    DataManager::MDData->ListData.back()->ListGraph.resize(10);
    tab->SetActive(false);
    tab->SetActive(true);
    Settle();
    EXPECT_EQ(Asked("/MonthDaily/version").size(), asked + 1);
}
