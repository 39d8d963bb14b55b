/*
 * Builds the daily tab or one of its parts on a World's canvas and checks the month list, its
 * pinned header, the month header and today's card. The list shows months newest first up to
 * today; today's picture goes to the card and the earlier ones to the grid in the month's view.
 * Views are bound as months come into sight, so the tests scroll to a later entry before asking
 * for its view. The DailyHooks handler is static and is cleared by the test that sets it.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/daily/DailyHooks.h"
#include "screens/home/daily/DailyTemplates.h"
#include "screens/home/daily/UAMontyDailyScroll.h"
#include "tests/screens/home/daily/DailyTestSupport.h"

using namespace daily_test;

namespace {

// BuildDailyTab hands back the list through its second argument. Activating the root fills the
// list, so the clock and the table must be set before a Tab is made.
struct Tab {
    UAMontyDailyScroll* list = nullptr;
    engine::GameObject* root = nullptr;
    explicit Tab(World& w) {
        root = DailyTemplates::BuildDailyTab(w.canvas, &list);
        root->SetActive(true);
        w.h.Step();
    }
    std::vector<std::string> Months() const {
        std::vector<std::string> out;
        for (auto& m : list->ListData) out.push_back(m->Year + "-" + m->Month);
        return out;
    }
    OneMonthItem* View(size_t i) const {
        // Null if the month has no bound view or the view is of another type; an index past the
        // list throws.
        return dynamic_cast<OneMonthItem*>(list->ListItemBound.at(i)->ItemObject.Get());
    }
    // Scrolls so that month i's top edge is `below` under the list's top edge.
    void ScrollTo(size_t i, float below) {
        // UpPos falls below zero down the list while the offset grows: an UpPos of -2000 with 60
        // below gives an offset of 1940. Refresh then binds the views at once, without a frame.
        list->SetContextOffset(-list->ListItemBound.at(i)->UpPos - below);
        list->Refresh();
    }
};

// The day labels of a month view's grid, newest first.
std::vector<int> Days(OneMonthItem* view) {
    std::vector<int> out;
    for (auto& p : view->Scroll->ListData) out.push_back(view->Scroll->DayOf(p));
    return out;
}

std::vector<int> Countdown(int from) {
    std::vector<int> out;
    for (int d = from; d >= 1; --d) out.push_back(d);
    return out;
}

}  // namespace

TEST(MonthList, NewestFirstUpToTodayInTheLocalTimeZone) {
    // Declared first so that the zone holds before World works with local time and is restored
    // after everything else is destroyed.
    Zone zone("Asia/Shanghai");
    World w(2026, 3, 1);
    // In UTC this instant is still the 14th, so the card's "20260315" proves that the local date
    // is used.
    w.h.wall().SetUnix(1773505800);  // 2026-03-14T16:30:00Z, 00:30 on the 15th in Shanghai
    w.FullYearStart();
    Tab tab(w);
    EXPECT_EQ(tab.Months(), (std::vector<std::string>{"2026-3", "2026-2", "2026-1"}))
        << "April lies after today";
    OneMonthItem* march = tab.View(0);
    ASSERT_TRUE(march);
    EXPECT_TRUE(march->ScriptToday->gameObject()->activeSelf());
    ASSERT_TRUE(march->ScriptToday->Picture());
    EXPECT_EQ(march->ScriptToday->Picture()->GraphID, "20260315");
    EXPECT_EQ(march->ScriptToday->TextDaily->text(), "15");
    EXPECT_EQ(march->ScriptToday->Month_Localize->Term, "m3l");
    EXPECT_EQ(Days(march), Countdown(14));
    ASSERT_GT(march->Scroll->OnceShowCount, 0) << "the visible cells are bound";
    // Entry 0 is the newest picture after the card's, hence 14 and not 15.
    auto* first = dynamic_cast<MainGraphItem*>(march->Scroll->ListItemBound[0]->ItemObject.Get());
    ASSERT_TRUE(first && first->MonthRoot) << (first ? first->gameObject()->name() : "");
    EXPECT_TRUE(first->MonthRoot->activeInHierarchy());
    EXPECT_EQ(first->TextDaily->text(), "14") << "the newest cell shows the highest day";
    w.h.Step(30);
    ASSERT_TRUE(first->MonthRoot);
    EXPECT_TRUE(first->MonthRoot->activeInHierarchy()) << "the label stays";

    tab.ScrollTo(1, 0);
    OneMonthItem* february = tab.View(1);
    ASSERT_TRUE(february);
    EXPECT_FALSE(february->ScriptToday->gameObject()->activeSelf());
    EXPECT_EQ(Days(february), Countdown(28));
}

TEST(MonthList, PastMonthsListEveryPictureAndTheFirstOfAMonthOnlyTheCard) {
    World w(2026, 3, 1);
    // February's target is smaller than its pictures: all of them still show.
    DataManager::MDData->ListData = {Month(2026, 2, 28, 20), Month(2026, 3, 31, 31)};
    Tab tab(w);
    OneMonthItem* march = tab.View(0);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->ScriptToday->Picture()->GraphID, "20260301");
    EXPECT_TRUE(march->Scroll->ListData.empty());
    tab.ScrollTo(1, 0);
    EXPECT_EQ(Days(tab.View(1)), Countdown(28));
}

TEST(MonthList, APinnedHeaderStaysUnderTheTopBarUntilTheNextMonthPushesIt) {
    World w(2026, 3, 15);
    w.FullYearStart();
    Tab tab(w);
    OneMonthItem* march = tab.View(0);
    ASSERT_TRUE(march);
    EXPECT_EQ(tab.list->PinnedMonth(), nullptr);
    EXPECT_EQ(march->ScriptHead->gameObject()->Parent(), march->gameObject());

    // Scrolled 400 past its top, March's header leaves its own block and hangs under
    // TopHeadContext.
    tab.list->SetContextOffset(400);
    tab.list->Refresh();
    EXPECT_EQ(tab.list->PinnedMonth(), march);
    EXPECT_EQ(march->ScriptHead->gameObject()->Parent(), tab.list->TopHeadContext->gameObject());
    EXPECT_FLOAT_EQ(tab.list->TopHeadContext->anchoredPosition().y, 0);

    tab.ScrollTo(1, 60);  // February's top 60 under the frame: March's header rides up by 100
    EXPECT_EQ(tab.list->PinnedMonth(), march);
    EXPECT_FLOAT_EQ(tab.list->TopHeadContext->anchoredPosition().y,
                    DailyTemplates::kHeadHeight - 60);

    tab.ScrollTo(1, -10);  // February's top under the top bar: its header takes the frame
    OneMonthItem* february = tab.View(1);
    EXPECT_EQ(tab.list->PinnedMonth(), february);
    EXPECT_EQ(march->ScriptHead->gameObject()->Parent(), march->gameObject())
        << "March's header is back in its block";

    // Back at the top no header is pinned, so the frame hides and February's header returns to its
    // own view.
    tab.list->SetContextOffset(0);
    tab.list->Refresh();
    EXPECT_EQ(tab.list->PinnedMonth(), nullptr);
    EXPECT_EQ(february->ScriptHead->gameObject()->Parent(), february->gameObject());
    EXPECT_FALSE(tab.list->TopHeadFrameRoot->gameObject()->activeSelf());
}

TEST(MonthList, ANewerTableRebuildsTheList) {
    World w(2026, 3, 15);
    w.FullYearStart();
    Tab tab(w);
    ASSERT_EQ(tab.Months().size(), 3u);
    DataManager::MDData->LastShowValue = 0;
    MonthDailyData newer;
    newer.Version = 9;
    newer.ListData = {Month(2025, 12, 31, 31), Month(2026, 1, 31, 31), Month(2026, 2, 28, 28),
                      Month(2026, 3, 31, 31)};
    ASSERT_TRUE(DataManager::MonthDaily_RequestServerData(newer.ToJson().dump()));
    // Read without a frame step in between: the rebuild happens inside the call that takes the
    // newer data.
    EXPECT_EQ(tab.Months(), (std::vector<std::string>{"2026-3", "2026-2", "2026-1", "2025-12"}));
}

TEST(MonthHead, CountBarAndGiftFollowTheMonth) {
    World w(2026, 3, 15);
    w.FullYearStart();
    auto jan = DataManager::MDData->ListData[0];
    UMonthHead* head = DailyTemplates::BuildMonthHead(w.canvas, 1080);
    // The hook writes here through a reference, so it must be reset before this goes out of scope.
    DMonthDailyPtr asked;
    DailyHooks::ShowMonthReward = [&](const DMonthDailyPtr& m) { asked = m; };
    head->InitMonthHead(jan);
    EXPECT_EQ(head->TextComplte->text(), "0/31");
    EXPECT_TRUE(head->btnGift->activeSelf());
    EXPECT_FALSE(head->Tips->activeSelf());

    w.Complete(jan, 31);
    head->ReflashUI();
    EXPECT_EQ(head->TextComplte->text(), "31/31");
    EXPECT_FLOAT_EQ(head->Bar->fillAmount(), 1);
    EXPECT_TRUE(head->btnGift->activeSelf());
    EXPECT_TRUE(head->Tips->activeSelf()) << "the reward waits";
    head->OnClickMonthReward();
    EXPECT_EQ(asked, jan);

    // The tip grants and records the reward, then tells the headers.
    DataManager::RecordMonthDailyReward(jan->GeneralMonthDailyID());
    // This message, not a ReflashUI call, brings the header up to date: the closed gift and its
    // tip give way to the opened gift.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Msg_UpdateMonthDailyPerMonthValue);
    EXPECT_FALSE(head->btnGift->activeSelf());
    EXPECT_FALSE(head->Tips->activeSelf());
    EXPECT_TRUE(head->btnOpenGift->activeSelf());

    // No pictures and a target of 0 test the bar's division and the gift at once: the fill stays 0
    // and all three gift objects are hidden.
    auto empty = Month(2026, 2, 0, 0);
    head->InitMonthHead(empty);
    EXPECT_EQ(head->TextComplte->text(), "0/0");
    EXPECT_FLOAT_EQ(head->Bar->fillAmount(), 0);
    EXPECT_FALSE(head->btnGift->activeSelf() || head->btnOpenGift->activeSelf() ||
                 head->Tips->activeSelf())
        << "a month without a target has no gift";
    DailyHooks::ShowMonthReward = nullptr;
}

TEST(UMonthToday, WithoutAPictureLogsAndKeepsItsPicture) {
    World w(2026, 3, 15);
    w.FullYearStart();
    engine::LogCapture log;
    UMonthToday* today = DailyTemplates::BuildMonthToday(w.canvas, 1080);
    auto march = DataManager::MDData->ListData[2];
    MonthDailyData::SetCurrentDay(today, march);
    ASSERT_TRUE(today->Picture());
    EXPECT_EQ(today->Picture()->GraphID, "20260315");
    // The card already shows the 15th; a null picture is logged and leaves that one in place.
    today->Init(nullptr, "0", "m3l");
    EXPECT_TRUE(log.Contains("UMonthToday init null"));
    EXPECT_EQ(today->Picture()->GraphID, "20260315");
}
