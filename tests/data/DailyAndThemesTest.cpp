/*
 * Checks the daily picture calendar, the themes, the popups and the app version rule, all reached
 * through static state of DataManager. A test first creates a harness, then sets the clock or the
 * tables, and only then asks its questions, since the calendar's answers depend on today's date.
 * Changes are followed to their effects: notifications, upload reasons, stored preferences and,
 * after a restart, the reloaded records. Listeners and the upload hook refer to local variables of
 * a test, so they are taken away before those variables end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;

namespace {
// Ids are built as digits of the date: year 2026, month 2 and picture 1 give 2026 * 10000 + 2 *
// 100 + 1 = 20260201. The day argument is not a date but the number of completions that earns the
// month's reward; the number of pictures decides how far into the month the calendar reaches.
DMonthDailyPtr Month(int year, int month, int pictures, int day = 20) {
    auto m = std::make_shared<DMonthDaily>();
    m->Year = std::to_string(year);
    m->Month = std::to_string(month);
    m->Day = day;
    for (int d = 1; d <= pictures; ++d) {
        auto g = std::make_shared<CGraphData>();
        g->GraphID = std::to_string(year * 10000 + month * 100 + d);
        m->ListGraph.push_back(g);
    }
    return m;
}
// Noon local time of a date, so that the tests do not depend on the time zone.
std::int64_t Noon(int y, int m, int d) {
    return WallClock::FromLocal(y, m, d, 12);
}
}  // namespace

TEST(Daily, AdGateOpensCurrentAndPreviousMonth) {
    DataHarness h;
    // On 10 January 2024 the previous month is December 2023, so 20231205 is free across the turn
    // of the year while 20231105 needs an ad. A future month such as 20250101, and an id that is
    // no date, need none.
    struct Case {
        int y, m, d;
        const char* id;
        bool needsAd;
    } cases[] = {
        {2024, 1, 10, "20231205", false},   {2024, 1, 10, "20231105", true},
        {2024, 1, 10, "20230301", true},    {2024, 5, 10, "20240401", false},
        {2024, 5, 10, "20240301", true},    {2024, 5, 10, "20250101", false},
        {2024, 5, 10, "not-a-date", false},
    };
    for (auto& c : cases) {
        h.wall().SetUnix(Noon(c.y, c.m, c.d));
        EXPECT_EQ(DataManager::IsMonthDailyImageNeedAds(c.id), c.needsAd) << c.id;
    }
    // The clock still stands at 10 May 2024, where this id needed an ad in the table above. Any
    // progress, here 1 percent, lifts that.
    DataManager::CreateGraphData("20230301")->CompletePercent = 0.01f;
    EXPECT_FALSE(DataManager::IsMonthDailyImageNeedAds("20230301"))
        << "a started picture stays open";
}

TEST(Daily, MonthRulesCompletionsAndRewards) {
    DataHarness h;
    h.wall().SetUnix(Noon(2026, 3, 15));
    DataManager::MDData->ListData = {Month(2026, 1, 31), Month(2026, 2, 10), Month(2026, 3, 31),
                                     Month(2026, 4, 30)};
    EXPECT_EQ(DataManager::GetTodayMonthDaily()->Month, "3") << "a future month is skipped";
    EXPECT_EQ(DataManager::MDData->GetCurrentMonthDay(), 15);
    // The day is capped by the number of pictures: on the 15th a month of 10 pictures gives 10,
    // where 31 pictures gave 15.
    DataManager::MDData->ListData[2] = Month(2026, 3, 10);
    EXPECT_EQ(DataManager::MDData->GetCurrentMonthDay(), 10);
    // Index 2 is March, so today's month is now missing from the calendar; the answer becomes 0
    // and a log line names the month.
    DataManager::MDData->ListData.erase(DataManager::MDData->ListData.begin() + 2);
    LogCapture log;
    EXPECT_EQ(DataManager::MDData->GetCurrentMonthDay(), 0);
    EXPECT_TRUE(log.Contains("GetCurrentMonthDay 2026 3 find null"));

    auto feb = DataManager::MDData->GetMonthDaily(2026, 2);
    // Lowers the reward threshold from 20 to 2, so that two completions are enough.
    feb->Day = 2;
    int events = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
        Torvesk::CWOnNotificationDelegate::Anonymous(
            [&](const Torvesk::Notification&) { ++events; }));
    // The result is the number of pictures completed in the month, so repeating an id gives 1
    // again.
    EXPECT_EQ(DataManager::AddMonthDailyComplete(*feb, "20260201"), 1);
    EXPECT_EQ(DataManager::AddMonthDailyComplete(*feb, "20260201"), 1);
    EXPECT_EQ(events, 1) << "a second completion of one picture changes nothing";
    EXPECT_FALSE(DataManager::IsThisMonthDailyCompleteNotGetReward(*feb));
    DataManager::AddMonthDailyComplete(*feb, "20260202");
    EXPECT_TRUE(DataManager::IsThisMonthDailyCompleteNotGetReward(*feb));
    EXPECT_TRUE(DataManager::IsMonthDailyCompleteNotGetReward());
    std::vector<std::string> reasons;
    DataManager::UploadUserData = [&](const std::string& r) { reasons.push_back(r); };
    // The key is the year followed by the month without a leading zero. Recording it twice uploads
    // once.
    DataManager::RecordMonthDailyReward("20262");
    DataManager::RecordMonthDailyReward("20262");
    DataManager::UploadUserData = nullptr;
    EXPECT_FALSE(DataManager::IsThisMonthDailyCompleteNotGetReward(*feb));
    EXPECT_EQ(reasons, (std::vector<std::string>{"RecordMonthDailyReward"}));
    // The listener counts into a local variable, so it must be gone before the test ends.
    Torvesk::CWNotificationDelegateCenter::removeAllEventListener();

    h.RestartGame();
    EXPECT_EQ(DataManager::SMDData->FindData(2026, 2)->ListCompleteID.size(), 2u)
        << "completions are stored";
}

// The completion sends a notification while it is being recorded, and a listener may change or
// replace the very record it concerns. The result has to be 1 whatever the listener does, so it
// must not be read from the record again through a stale reference.
TEST(Daily, ACompletionListenerMayChangeTheRecords) {
    DataHarness h;
    auto feb = Month(2026, 2, 10);
    struct Case {
        const char* what;
        std::function<void()> listener;
    } cases[] = {
        {"adds month records",
         [] {
             // A hundred additions make a growing array move its elements, so a reference kept
             // across the notification would dangle.
             for (int y = 3000; y < 3100; ++y)
                 DataManager::SMDData->ListData.push_back({y, 1, 1, {}});
         }},
        {"replaces the store", [] { DataManager::SMDData = std::make_shared<SMonthDaily>(); }},
        {"empties the month", [] { DataManager::SMDData->FindData(2026, 2)->ListCompleteID = {}; }},
    };
    for (auto& c : cases) {
        // A new store for each case, so that the count starts from zero and the expected result is
        // 1.
        DataManager::SMDData = std::make_shared<SMonthDaily>();
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
            Torvesk::CWOnNotificationDelegate::Anonymous(
                [&](const Torvesk::Notification&) { c.listener(); }));
        EXPECT_EQ(DataManager::AddMonthDailyComplete(*feb, "20260201"), 1) << c.what;
        // The listener refers to this round's case; left in place, it would also run in the next
        // round.
        Torvesk::CWNotificationDelegateCenter::removeAllEventListener();
    }
}

TEST(Daily, ServerCalendarUpdateNeedsAndTestDay) {
    DataHarness h;
    h.wall().SetUnix(Noon(2026, 3, 15));
    EXPECT_FALSE(DataManager::MDData->NeedUpdateFromServer())
        << "the built-in calendar covers today";
    DataManager::MDData->ListData.clear();
    EXPECT_TRUE(DataManager::MDData->NeedUpdateFromServer()) << "an empty calendar";
    EXPECT_FALSE(DataManager::MonthDaily_RequestServerData("{broken"));
    // The test day wraps after 31 and starts again at 1, not at 0.
    DataManager::MDData->tempDay = 31;
    DataManager::MDData->TestAddDay();
    EXPECT_EQ(DataManager::MDData->tempDay, 1);
    // The new calendar has 15 pictures for March 2026, which is just enough for the clock's 15
    // March.
    EXPECT_TRUE(DataManager::MonthDaily_RequestServerData(
        R"({"ListData":[{"Year":"2026","Month":"3","Day":20,"ListGraph":[)"
        R"({"GraphID":"20260301"},{"GraphID":"20260302"},{"GraphID":"20260303"},{"GraphID":"20260304"},)"
        R"({"GraphID":"20260305"},{"GraphID":"20260306"},{"GraphID":"20260307"},{"GraphID":"20260308"},)"
        R"({"GraphID":"20260309"},{"GraphID":"20260310"},{"GraphID":"20260311"},{"GraphID":"20260312"},)"
        R"({"GraphID":"20260313"},{"GraphID":"20260314"},{"GraphID":"20260315"}]}],"Version":4})"));
    EXPECT_EQ(DataManager::MDData->tempDay, 1) << "the test day survives a new calendar";
    EXPECT_FALSE(DataManager::MDData->NeedUpdateFromServer()) << "the newest month covers today";
    // One day later the 15 pictures no longer reach today, so new data is wanted.
    h.wall().SetUnix(Noon(2026, 3, 16));
    EXPECT_TRUE(DataManager::MDData->NeedUpdateFromServer());
    EXPECT_EQ(DataManager::IsMonthDailyGraph("20260302")->Month, "3");
}

namespace {
// The themes keep the order of the argument, and every one costs 100, so in these tests only the
// cost type tells a free theme from a bought one.
std::shared_ptr<ThemeDataMananger> Themes(
    int version, std::vector<std::pair<std::string, ThemeCostType>> themes) {
    auto table = std::make_shared<ThemeDataMananger>();
    table->Version = version;
    for (auto& [id, cost] : themes) {
        auto t = std::make_shared<ThemeData>();
        t->ID = id;
        t->CostType = cost;
        t->CostValue = 100;
        table->ListTheme.push_back(t);
    }
    return table;
}
}  // namespace

TEST(Themes, UnlockRuleAndShowNew) {
    DataHarness h;
    DataManager::ThemeManager =
        Themes(1, {{"A", ThemeCostType::None}, {"B", ThemeCostType::Token}});
    // A theme without a cost type is open from the start, one that costs tokens is closed until
    // bought, and an unknown id is closed.
    EXPECT_TRUE(DataManager::IsUnLockTheme("A"));
    EXPECT_FALSE(DataManager::IsUnLockTheme("B"));
    EXPECT_FALSE(DataManager::IsUnLockTheme("missing"));
    std::vector<std::string> reasons;
    DataManager::UploadUserData = [&](const std::string& r) { reasons.push_back(r); };
    std::string unlocked;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ThemeUnlock,
        Torvesk::CWOnNotificationDelegate::Anonymous(
            [&](const Torvesk::Notification& n) { unlocked = n.GetString("id"); }));
    DataManager::UnlockTheme("B");
    DataManager::UnlockTheme("B");
    DataManager::UploadUserData = nullptr;
    Torvesk::CWNotificationDelegateCenter::removeAllEventListener();
    EXPECT_TRUE(DataManager::IsUnLockTheme("B"));
    EXPECT_EQ(unlocked, "B");
    // A second unlock of a bought theme changes nothing: it is listed and uploaded once.
    EXPECT_EQ(std::count(DataManager::gameData->ListThemeBuyRecord.begin(),
                         DataManager::gameData->ListThemeBuyRecord.end(), "B"),
              1);
    EXPECT_EQ(reasons.size(), 1u);

    // The stored player record is noted first, to show that a table with the version already in
    // use changes nothing on disk.
    std::string gd = h.prefs().GetString("gd");
    DataManager::ChangeThemeManager(Themes(1, {{"X", ThemeCostType::None}}));
    EXPECT_EQ(DataManager::GetThemeData("X"), nullptr) << "a table of the same version is ignored";
    EXPECT_EQ(h.prefs().GetString("gd"), gd);
    DataManager::ChangeThemeManager(Themes(
        2, {{"A", ThemeCostType::None}, {"B", ThemeCostType::Token}, {"C", ThemeCostType::None}}));
    // When a newer table comes in, the themes known before it are listed as already shown. C is
    // missing from the list and so counts as new.
    EXPECT_EQ(DataManager::gameData->ListThemeShowNew, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(DataManager::HasThemeShowNewBefore("C"));
    EXPECT_EQ(DataManager::GetLatestTheme()->ID, "C");

    EXPECT_TRUE(DataManager::DoesThemeHasRedDot());
    // The table has three themes, and three seen ids turn the dot off, although old1 and old2 are
    // not in the table.
    for (const char* id : {"A", "old1", "old2"}) DataManager::RecordThemeRedDot(id);
    EXPECT_FALSE(DataManager::DoesThemeHasRedDot()) << "seen ids are counted, not matched";
}

TEST(Themes, PopupsAndUpdateCheck) {
    DataHarness h;
    auto popups = std::make_shared<PopupDataManager>();
    popups->Version = 7;
    h.prefs().SetInt("ppthemecount_7", 3);
    DataManager::ChangePopupManager(popups);
    // A new popup table resets the counter of its version from 3 to 0. The default of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(h.prefs().GetInt("ppthemecount_7", -1), 0);
    EXPECT_NE(h.prefs().GetString("popup").find("\n"), std::string::npos) << "stored indented";

    // An app at the current version needs nothing. Below it, the supported version decides: 1.5
    // against a supported 1.5 is only advised to update, against 1.6 it is forced. An app version
    // that is no number is forced too.
    struct Case {
        const char* app;
        float current, supported;
        VersionResult result;
    } cases[] = {
        {"1.5", 1.6f, 1.4f, VersionResult::SuggestTips},
        {"1.5", 1.6f, 1.5f, VersionResult::SuggestTips},
        {"1.5", 1.6f, 1.6f, VersionResult::ForceUpdate},
        {"1.6", 1.6f, 1.4f, VersionResult::None},
        {"x", 1.6f, 1.4f, VersionResult::ForceUpdate},
    };
    EXPECT_EQ(DataManager::CheckVersionController(), VersionResult::None);
    for (auto& c : cases) {
        DataManager::AppVersion = c.app;
        DataManager::gameData->vc = VersionControll{c.current, "", false, c.supported};
        EXPECT_EQ(DataManager::CheckVersionController(), c.result) << c.app << " " << c.supported;
    }
    // AppVersion is static, so the unreadable version of the last case is not left in it.
    DataManager::AppVersion = "1.0";
}

TEST(Daily, DebugDateStandsInForTodayWhenSwitchedOn) {
    DataHarness h;
    h.wall().SetUnix(Noon(2026, 3, 15));
    DataManager::MDData->ListData = {Month(2026, 1, 31), Month(2026, 3, 31)};
    auto* config = GameObject::Create("GConfigure")->AddComponent<GConfigure>();
    config->Year = 2026;
    config->Month = 1;
    config->Day = 9;
    // The debug date is filled in but not switched on, so the clock's March still counts.
    EXPECT_EQ(DataManager::GetTodayMonthDaily()->Month, "3");
    config->Flag_DebugMonthNewest = true;
    EXPECT_EQ(DataManager::GetTodayMonthDaily()->Month, "1");
    EXPECT_EQ(DataManager::MDData->GetCurrentMonthDay(), 9);
    EXPECT_TRUE(DataManager::MDData->IsCurrentMonth(*DataManager::MDData->ListData[0]));
    // Today's value, and with it the shown-so-far and the server rules, read the same date.
    EXPECT_EQ(MonthDailyData::GetTodayValue(), 20260109);
    // Dates are compared as numbers: 20260110 is above today's 20260109, so there is nothing new
    // to show.
    DataManager::MDData->LastShowValue = 20260110;
    EXPECT_FALSE(DataManager::MDData->NeedUpdateUI()) << "shown after the debug date";
    DataManager::MDData->ListData.back() = Month(2026, 3, 10);
    EXPECT_FALSE(DataManager::MDData->NeedUpdateFromServer())
        << "ten March days are behind 15 March but not behind the debug date";
    // The shown value follows today's value even downwards, from 20260110 to 20260109.
    DataManager::MDData->UpdateShowValue();
    EXPECT_EQ(DataManager::MDData->LastShowValue, 20260109);
}
