/*
 * Drives the calendar's views on a canvas and checks what they show: a year's twelve month cells,
 * the panel that slides in with its years, and the month page that a calendar tap opens. A test
 * first builds a World, which fixes the clock and holds the canvas, then fills the month table and
 * creates the view. The steps between an action and its checks let layout, binding and animation
 * run. GConfigure::ShareInstance and UCalendarMonthItem::CloseCalendar are static, so a test that
 * sets one clears it at its end.
 */
#include <gtest/gtest.h>

#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/calendar/CalendarTemplates.h"
#include "screens/home/calendar/UCalendarDailyPanel.h"
#include "screens/home/calendar/UCalendarPanel.h"
#include "tests/screens/home/daily/DailyTestSupport.h"

using namespace daily_test;
using Torvesk::CWNotificationDelegateCenter;

namespace {

// The year number is set before Show, and the four frames after it let the cells lay themselves
// out before a test reads them.
struct Year {
    UCalendarYearItem* item = nullptr;
    Year(World& w, int year) {
        CalendarTemplates::Register();
        engine::GameObject* o =
            engine::Templates::Get().Instantiate(CalendarTemplates::kYearItem, w.canvas);
        item = o->GetComponent<UCalendarYearItem>();
        engine::RectOf(o)->SetSizeDelta({1080, 1500});
        item->Data = year;
        item->Show();
        w.h.Step(4);
    }
    UCalendarMonthItem* Month(int m) const { return item->_monthItems.at(m - 1).Get(); }
};

// The day numbers' alphas from day `from` on.
std::vector<float> Alphas(UCalendarMonthItem* cell) {
    std::vector<float> out;
    // Blank cells before the 1st are active too but have empty text; leaving them out makes index
    // d - 1 belong to day d, so August gives 31 values from 37 active cells.
    for (engine::Text* t : cell->ActiveDays())
        if (!t->text().empty()) out.push_back(t->color().a);
    return out;
}

}  // namespace

TEST(Calendar, MonthCellsOpenColourDimAndMark) {
    World w(2026, 3, 15);
    w.FullYearStart();
    auto months = DataManager::MDData->ListData;
    w.Complete(months[0], 31);  // January, all done
    w.Complete(months[1], 3);   // three days of February
    // A target of one makes the single completion below enough for April's reward, although the
    // month lies after today.
    months[3]->Day = 1;
    DataManager::AddMonthDailyComplete(*months[3], months[3]->ListGraph[0]->GraphID);
    Year year(w, 2026);
    ASSERT_TRUE(year.item->Layered());

    UCalendarMonthItem* jan = year.Month(1);
    ASSERT_TRUE(jan->LaidOut());
    EXPECT_TRUE(jan->IsOpen()) << "the table's first month opens";
    EXPECT_TRUE(jan->completeMask->activeSelf());
    EXPECT_EQ(jan->ActiveChecks(), 0) << "a completed month has its mask, no checks";
    EXPECT_TRUE(jan->btnClick->interactable());
    EXPECT_EQ(jan->textProgress->text(), "31/31");
    EXPECT_TRUE(jan->Tips->activeSelf());

    UCalendarMonthItem* feb = year.Month(2);
    EXPECT_FALSE(feb->completeMask->activeSelf());
    EXPECT_EQ(feb->ActiveChecks(), 3);
    EXPECT_EQ(feb->textProgress->text(), "3/28");
    EXPECT_EQ(feb->ActiveDays().front()->text(), "1") << "February 2026 starts on a Sunday";

    UCalendarMonthItem* mar = year.Month(3);
    EXPECT_TRUE(mar->highLightToday->activeSelf());
    const std::vector<float> alphas = Alphas(mar);
    ASSERT_EQ(alphas.size(), 31u);
    for (int d = 1; d <= 31; ++d) EXPECT_FLOAT_EQ(alphas[d - 1], d > 15 ? 0.5f : 1.0f) << d;

    UCalendarMonthItem* apr = year.Month(4);
    EXPECT_FALSE(apr->IsOpen());
    EXPECT_FALSE(apr->btnClick->interactable());
    EXPECT_FALSE(apr->textProgress->gameObject()->activeSelf());
    EXPECT_FALSE(apr->highLightToday->activeSelf());
    for (float a : Alphas(apr)) EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(apr->Tips->activeSelf()) << "a waiting reward shows even on a closed month";

    UCalendarMonthItem* aug = year.Month(8);
    EXPECT_EQ(aug->ActiveDays().size(), 6u + 31u) << "six blanks before a Saturday";
    EXPECT_GT(aug->_sizeText, 0);
    EXPECT_TRUE(year.Month(5)->bgImage->color() == aug->bgImage->color());
    EXPECT_FALSE(jan->bgImage->color() == aug->bgImage->color()) << "open and closed colours";

    // Like parts of the twelve cells are drawn together.
    EXPECT_EQ(year.item->monthDayRootParent->gameObject()->ChildCount(), 12);
    // Each of the twelve cells gives three parts to this parent, against one day root each to the
    // other, hence 36 and 12.
    EXPECT_EQ(year.item->monthBtnParent->gameObject()->ChildCount(), 36);
    // A recycled view takes its parts back and lays its year out again.
    year.item->Hide(true);
    EXPECT_EQ(year.item->monthDayRootParent->gameObject()->ChildCount(), 0);
    EXPECT_EQ(jan->dayRoot->gameObject()->Parent(), jan->childRoot->gameObject());
}

TEST(Calendar, TheDebugDateMovesTheRingNotWhatOpens) {
    World w(2026, 3, 15);
    w.FullYearStart();
    auto* config = engine::GameObject::Create("config")->AddComponent<GConfigure>();
    GConfigure::ShareInstance = config;
    // The flag puts the configured 10 February in place of the clock's 15 March for the ring and
    // the dimming, while opening still goes by the clock.
    config->Flag_DebugMonthNewest = true;
    config->Year = 2026;
    config->Month = 2;
    config->Day = 10;
    Year year(w, 2026);
    EXPECT_TRUE(year.Month(2)->highLightToday->activeSelf());
    EXPECT_FALSE(year.Month(3)->highLightToday->activeSelf());
    EXPECT_TRUE(year.Month(3)->IsOpen());
    EXPECT_FALSE(year.Month(4)->IsOpen());
    const std::vector<float> feb = Alphas(year.Month(2));
    // Index 9 is the 10th, the configured day, and index 10 is the 11th, the first dimmed one.
    EXPECT_FLOAT_EQ(feb[9], 1);
    EXPECT_FLOAT_EQ(feb[10], 0.5f);
    // The static would otherwise carry the configured date into later tests.
    GConfigure::ShareInstance.Reset();
}

TEST(CalendarPanel, YearsFromTheTableToNowSlideInAndAreKept) {
    // The table ends in April 2026, so the year 2027 in the list comes from the clock.
    World w(2027, 2, 1);
    w.FullYearStart();
    CalendarTemplates::Register();
    engine::GameObject* o =
        engine::Templates::Get().Instantiate(CalendarTemplates::kCalendarPanel, w.canvas);
    ASSERT_TRUE(o);
    auto* panel = o->GetComponent<UCalendarPanel>();
    w.h.Step();
    EXPECT_EQ(panel->calendarScroll->ListData, (std::vector<int>{2026, 2027}));
    EXPECT_EQ(UCalendarPanel::instance.Get(), panel);
    EXPECT_TRUE(panel->panelMask->activeSelf());
    // The content still lies to the right on the 1080 wide canvas while the delay runs; the next
    // second covers the rest of the wait and the whole slide.
    w.h.StepSeconds(0.2);
    EXPECT_GT(panel->content->anchoredPosition().x, 1000) << "waits 0.25 s on the first showing";
    w.h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(panel->content->anchoredPosition().x, 0);
    EXPECT_FALSE(panel->panelMask->activeSelf());

    // Closing deactivates the panel's object instead of destroying it, which is why the same
    // pointers are used again below. flagClosed stays set until the next showing clears it.
    panel->OnClickClosed();
    w.h.StepSeconds(0.8);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(panel->flagClosed);

    o->SetActive(true);
    w.h.StepSeconds(0.2);
    EXPECT_LT(panel->content->anchoredPosition().x, 1000) << "no wait the second time";
    w.h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(panel->content->anchoredPosition().x, 0);
    EXPECT_FALSE(panel->flagClosed);
    // The kept panel lays its years out again, with the cells it has.
    auto* year = dynamic_cast<UCalendarYearItem*>(
        panel->calendarScroll->ListItemBound.back()->ItemObject.Get());
    ASSERT_TRUE(year);
    // Still twelve after the second showing: the cells are reused and not added again.
    EXPECT_EQ(year->_monthItems.size(), 12u);
    ASSERT_TRUE(year->_monthItems[1]->LaidOut());
    EXPECT_EQ(year->_monthItems[1]->ActiveDays().size(), 1u + 28u) << "February 2027 from a Monday";
}

namespace {

// BuildMonthPage leaves the page inactive. It opens through a calendar message, or a test
// activates it directly to get the current month.
struct Page {
    UCalendarDailyPanel* page = nullptr;
    explicit Page(World& w) {
        CalendarTemplates::Register();
        page = CalendarTemplates::BuildMonthPage(w.canvas);
    }
    std::vector<int> Days() const {
        std::vector<int> out;
        for (auto& p : page->graphScroll->ListData) out.push_back(page->graphScroll->DayOf(p));
        return out;
    }
    // Reads the grid in child order, the seven weekday names before the day numbers. Inactive
    // cells are skipped, and each active child must carry a Text, as the pointer is used
    // unchecked.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        engine::GameObject* grid = page->dayParent->gameObject();
        for (int i = 0; i < grid->ChildCount(); ++i)
            if (grid->Child(i)->activeSelf())
                out.push_back(grid->Child(i)->GetComponent<engine::Text>()->text());
        return out;
    }
};

void Tap(int year, int month) {
    CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::KeyShowCalendar,
        Torvesk::MakeNotificationData({{"year", year}, {"month", month}}));
}

}  // namespace

TEST(MonthPage, ACalendarTapShowsAPastMonthNewestFirst) {
    World w(2026, 3, 15);
    w.FullYearStart();
    w.Complete(DataManager::MDData->ListData[1], 2);
    Page p(w);
    // The page has to take the message below while its object is still inactive.
    EXPECT_FALSE(p.page->gameObject()->activeSelf());
    Tap(2026, 2);
    w.h.Step(2);
    ASSERT_TRUE(p.page->gameObject()->activeSelf()) << "the month page opens over the tab";
    ASSERT_TRUE(p.page->Shown());
    EXPECT_EQ(p.page->Shown()->Month, "2");
    EXPECT_FALSE(p.page->monthToday->gameObject()->activeSelf());
    std::vector<int> all;
    for (int d = 28; d >= 1; --d) all.push_back(d);
    EXPECT_EQ(p.Days(), all);
    EXPECT_GT(p.page->graphScroll->TopPadding, p.page->calendarRoot->rect().height)
        << "the list starts below the calendar";
    const std::vector<std::string> texts = p.Texts();
    ASSERT_EQ(texts.size(), 7u + 28u) << "February 2026 starts on a Sunday";
    EXPECT_EQ(texts[0], "Sun.");
    EXPECT_EQ(texts[6], "Sat.");
    EXPECT_EQ(texts[7], "1");
    EXPECT_EQ(p.page->ActiveChecks(), 2);
    EXPECT_EQ(p.page->monthHead->TextComplte->text(), "2/28");

    // Without "month" nothing changes.
    CWNotificationDelegateCenter::dispatchEvent(MsgEvent::KeyShowCalendar,
                                                Torvesk::MakeNotificationData({{"year", 2026}}));
    EXPECT_EQ(p.page->Shown()->Month, "2");
    p.page->OnClickBack();
    EXPECT_FALSE(p.page->gameObject()->activeSelf());
}

TEST(MonthPage, TheCurrentMonthPutsTodayInTheCard) {
    // With today on the 1st the card takes picture 1, and the list, which starts one day before
    // today, has none left.
    World w(2026, 3, 1);
    w.FullYearStart();
    Page p(w);
    p.page->gameObject()->SetActive(true);
    w.h.Step(2);
    EXPECT_EQ(p.page->Shown()->Month, "3");
    EXPECT_TRUE(p.page->monthToday->gameObject()->activeSelf());
    EXPECT_EQ(p.page->monthToday->Picture()->GraphID, "20260301");
    EXPECT_TRUE(p.Days().empty()) << "on the 1st only the card";
    EXPECT_TRUE(p.page->currentDayHightlight->activeSelf());
}

TEST(MonthPage, AShortListKeepsItsNewestPictureAndLabelsByPosition) {
    World w(2026, 3, 15);
    engine::LogCapture log;
    // Ten pictures against a 15th clamp the day to 10: the card takes the 10th and the list runs
    // from 9 down.
    auto march = Month(2026, 3, 10, 31);
    // Entry 4 is the fifth picture. Its id no longer ends in two digits, so the label falls back
    // to its position, 5.
    march->ListGraph[4]->GraphID = "2026031x";
    DataManager::MDData->ListData = {march};
    Page p(w);
    p.page->gameObject()->SetActive(true);
    w.h.Step(2);
    EXPECT_TRUE(log.Contains("超过了当前天数"));
    EXPECT_EQ(p.page->monthToday->Picture()->GraphID, "20260310");
    EXPECT_EQ(p.Days(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}))
        << "the id without a day is labelled by its place";
    // The calendar still dims by the real day.
    const std::vector<std::string> texts = p.Texts();
    EXPECT_EQ(texts.size(), 7u + 31u);

    Tap(2026, 5);  // not in the table: logged, the page keeps its month
    EXPECT_TRUE(log.Contains("最新的数据还没有"));
    EXPECT_EQ(p.page->Shown()->Month, "3");
}

TEST(MonthPage, ATappedOpenMonthPostsItAndClosesTheCalendar) {
    World w(2026, 3, 15);
    w.FullYearStart();
    Page p(w);
    Year year(w, 2026);
    int closed = 0;
    // The callback is static and captures a local by reference, so it must be cleared before this
    // test returns.
    UCalendarMonthItem::CloseCalendar = [&] { ++closed; };
    // OnClick is called directly, past the button's interactable state, so the refusal is
    // OnClick's own. The final count of 1 shows that this call did not close the calendar either.
    year.Month(4)->OnClick();
    EXPECT_FALSE(p.page->gameObject()->activeSelf()) << "a closed month cannot be tapped";
    year.Month(1)->OnClick();
    w.h.Step(2);
    EXPECT_TRUE(p.page->gameObject()->activeSelf());
    EXPECT_EQ(p.page->Shown()->Month, "1");
    EXPECT_EQ(closed, 1);
    UCalendarMonthItem::CloseCalendar = nullptr;
}
