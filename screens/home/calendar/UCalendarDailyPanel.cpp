/*
 * Shows one month on the daily tab: head, calendar grid, today card and the list of pictures. A
 * month arrives either from a calendar tap, as a notification, or from the page being enabled,
 * which picks the current month; both ways end in ShowCalendar. That fills the head, draws the
 * calendar through DisplayCalendar and rebuilds the list. Day texts and checks are pooled, so a
 * new month hides the old ones first and then takes them again. Ring and checks follow one frame
 * later, when the grid has given the days their positions, and a ticket drops that step if another
 * month was drawn in between.
 */
#include "screens/home/calendar/UCalendarDailyPanel.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "screens/home/daily/DailyHooks.h"
#include "screens/home/daily/DailyPool.h"
#include "screens/home/daily/DailyRules.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {

// Serves both as translation terms and as the text shown when a translation is missing. Sunday is
// first, which must agree with GetWeekDay, where 0 leaves no blank before day 1.
const char* const kWeekDays[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
// Together with the owner this names the listener, so adding and removing must use the same
// string.
const char* const kListenName = "UCalendarDailyPanel.ShowCalendar";

void SetOn(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetAlpha(engine::Graphic* g, float a) {
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

}  // namespace

// A missing picture is passed over, so the list may hold fewer entries than the month has places.
void UCalendarDailyScroll::AddPicture(const CGraphDataPtr& picture, int position) {
    if (picture) AddDay(picture, daily_rules::DailyLabel(picture->GraphID, position));
}

int UCalendarDailyPanel::GetWeekDay(int year, int month, int day) {
    return daily_rules::WeekDay(year, month, day);
}

// The callback holds a ref instead of the bare pointer, so an event that comes after the page is
// destroyed is ignored.
void UCalendarDailyPanel::Listen() {
    engine::Ref<UCalendarDailyPanel> self(this);
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::KeyShowCalendar, {this, kListenName, [self](const Torvesk::Notification& n) {
                                        if (self) self->DoEventShowCalendarDaily(n);
                                    }});
}

void UCalendarDailyPanel::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::KeyShowCalendar,
                                                      {this, kListenName, nullptr});
}

// Opening the page without a calendar tap shows the current month.
void UCalendarDailyPanel::OnEnable() {
    if (pending_) return;  // the calendar's month follows
    const CalendarDate today = CalendarToday();
    ShowCalendar(today.year, today.month);
}

// An event without a year or a month is ignored. Otherwise the page is switched on before the
// month is drawn, because the marks are placed by a routine that needs an active object.
void UCalendarDailyPanel::DoEventShowCalendarDaily(const Torvesk::Notification& n) {
    if (!n.Has("year") || !n.Has("month")) return;
    const int year = n.GetInt("year"), month = n.GetInt("month");
    if (!gameObject()->activeSelf()) {
        // Set just around the activation: OnEnable would otherwise build the current month first,
        // and the tapped month would replace it at once.
        pending_ = true;
        gameObject()->SetActive(true);
        pending_ = false;
    }
    ShowCalendar(year, month);
}

// If the month has no data, the page keeps what it showed before. Otherwise shown_ changes first,
// then the head, the calendar and the list.
void UCalendarDailyPanel::ShowCalendar(int year, int month) {
    const CalendarDate today = CalendarToday();
    MonthDailyData* table = DataManager::MDData.get();
    DMonthDailyPtr data = table ? table->GetMonthDaily(year, month) : nullptr;
    if (!data) {
        engine::Log::Info("最新的数据还没有");
        return;
    }
    shown_ = data;
    if (auto* head = monthHead.Get()) {
        head->data = data;
        head->ReflashUI();
    }
    const int count = data->GetListGraphCount();
    const bool current = year == today.year && month == today.month;
    daily_rules::PageDays page = daily_rules::MonthPageDays(current, today.day, count);
    if (auto* card = monthToday.Get()) SetOn(card->gameObject(), current);
    // The calendar marks the real day even when fewer pictures are listed.
    DisplayCalendar(year, month, current ? today.day : page.day, current);
    if (page.clamped)
        engine::Log::Error("超过了当前天数 currentDay:" + std::to_string(today.day) +
                           " >= dailyData.ListGraph.Count:" + std::to_string(count));
    UCalendarDailyScroll* grid = graphScroll.Get();
    if (!grid) return;
    grid->CleanDays();
    // Walks backwards so that the newest picture comes first. In the current month with a count of
    // 10, index 9 goes to the today card with the label 10, and indexes 8 to 0 go to the list as
    // days 9 to 1. In another month the list gets all ten.
    for (int index = page.count - 1; index >= 0; --index) {
        CGraphDataPtr picture = data->GetGraphData(index);
        if (current && index == page.count - 1) {
            if (auto* card = monthToday.Get())
                card->Init(picture, std::to_string(page.count), "m" + data->Month + "l");
            continue;
        }
        grid->AddPicture(picture, index + 1);
    }
    auto* card = monthToday ? engine::RectOf(monthToday.Get()) : nullptr;
    auto* block = calendarRoot.Get();
    // The pictures start below whatever rides at the top of the list: the today card in the
    // current month, otherwise the calendar block. A block 600 high at -20 gives 600 + 20 + 10 =
    // 630.
    if (current && card)
        grid->TopPadding = card->rect().height + std::abs(card->anchoredPosition().y) + 10;
    else if (block)
        grid->TopPadding = block->rect().height + std::abs(block->anchoredPosition().y) + 10;
    grid->BottomPadding = DailyHooks::Bottom();
    // Pictures and paddings are in place before the list is built. The offset then goes back to 0,
    // so a new month does not open at the last one's scroll position.
    grid->InitData();
    grid->SetContextOffset(0);
    grid->OnValueChange();
    engine::Log::Info("UCalendarDailyPanel: " + data->Year + "-" + data->Month + ", " +
                      std::to_string(page.count) + " pictures");
}

void UCalendarDailyPanel::CleanCalendar() {
    // Makes a mark routine that is still waiting out of date, so it cannot put the old month's
    // checks on the new days.
    ++ticket_;
    for (auto& d : _listDay)
        if (auto* t = d.Get()) SetOn(t->gameObject(), false);
    for (auto& c : _listCheck) SetOn(c.Get(), false);
}

// May return null, which the callers check. The texts go under the grid's object, so the layout
// places them.
engine::Text* UCalendarDailyPanel::CreateDay() {
    return daily_pool::TakeText(_listDay, dayTemplate, dayParent.Get());
}

// Checks have their own parent outside the grid, so they take up no day cells.
engine::GameObject* UCalendarDailyPanel::CreateCheck() {
    return daily_pool::Take(_listCheck, checkTemplate, checkParent.Get());
}

// The day counts only when currentMonth is set: it gets the ring, and the days after it are
// dimmed.
void UCalendarDailyPanel::DisplayCalendar(int year, int month, int day, bool currentMonth) {
    CleanCalendar();
    SetOn(currentDayHightlight.Get(), false);
    int sibling = 0;
    auto place = [&](const std::string& text, float alpha) -> engine::Text* {
        engine::Text* t = CreateDay();
        if (!t) return nullptr;
        SetOn(t->gameObject(), true);
        // The grid fills its cells in child order, and a reused text may sit anywhere among the
        // children, so its index is set anew.
        t->gameObject()->SetSiblingIndex(sibling++);
        auto* term = t->gameObject()->GetComponent<Localize>();
        // A reused text may have carried a weekday's term. Clearing it before the text is set
        // keeps the old name from coming back over a number.
        if (term) term->SetTerm("");
        t->SetText(text);
        SetAlpha(t, alpha);
        return t;
    };
    for (const char* name : kWeekDays) {
        engine::Text* t = place(LocalizationManager::GetTranslation(name).value_or(name), 1);
        if (!t) continue;
        auto* term = t->gameObject()->GetComponent<Localize>();
        if (!term) {
            term = AddTermText(t->gameObject());
        }
        // Weekday names keep their term, so the translation stays bound to the text.
        term->SetTerm(name);
    }
    const int f = GetWeekDay(year, month, 1);
    // Blanks push day 1 under its weekday: a month that starts on a Wednesday gets 3 of them.
    for (int i = 0; i < f; ++i) place("", 1);
    DMonthDailyPtr data =
        DataManager::MDData ? DataManager::MDData->GetMonthDaily(year, month) : nullptr;
    std::vector<engine::Ref<engine::Text>> done;
    engine::Ref<engine::Text> todayText;
    const int days = daily_rules::DaysInMonth(year, month);
    for (int i = 1; i <= days; ++i) {
        engine::Text* t = place(std::to_string(i), currentMonth && i > day ? 0.5f : 1.0f);
        if (!t) break;
        if (currentMonth && i == day) todayText = t;
        CGraphDataPtr picture = data ? data->GetGraphData(i - 1) : nullptr;
        GraphDataPtr record =
            picture ? DataManager::LoadGraphData(picture->GraphID, false) : nullptr;
        // Only a fully completed picture earns a check; a day without a picture or a record stays
        // bare.
        if (record && record->CompletePercent >= 1) done.emplace_back(t);
    }
    if (auto* grid = calendarGridLayoutGroup.Get()) {
        auto* rt = engine::RectOf(grid);
        const int columns = std::max(1, grid->constraintCount());
        const int children = rt->gameObject()->ChildCount();
        // Rounds up: 41 children in 7 columns give 47 / 7 = 6 rows. The lower limit of 1 on the
        // columns prevents a division by zero.
        const int rows = (children + columns - 1) / columns;
        const float available = rt->rect().height - static_cast<float>(grid->padding().vertical());
        if (static_cast<float>(rows) * grid->cellSize.y > available && rows > 0)
            grid->cellSize.y = available / static_cast<float>(rows);
    }
    const int ticket = ticket_;
    engine::Ref<UCalendarDailyPanel> self(this);
    if (!gameObject()->activeInHierarchy()) return;
    // The values are passed as parameters, not captured: a coroutine keeps copies of its
    // parameters, while captures would die with the temporary lambda at the end of this statement.
    StartRoutine([](engine::Ref<UCalendarDailyPanel> s, int t,
                    std::vector<engine::Ref<engine::Text>> marks,
                    engine::Ref<engine::Text> ring) -> engine::Routine {
        co_await engine::NextFrame();
        if (s && s->ticket_ == t) s->PlaceMarks(std::move(marks), ring);
    }(self, ticket, std::move(done), todayText));
}

// Forces the layout first, so that the days' positions are final. Ring and checks have other
// parents than the days, which is why world positions are copied. The side is the cell height less
// 5, so a height of 80 gives 75.
void UCalendarDailyPanel::PlaceMarks(std::vector<engine::Ref<engine::Text>> done,
                                     engine::Ref<engine::Text> today) {
    auto* grid = calendarGridLayoutGroup.Get();
    if (grid) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectOf(grid));
    const float side = (grid ? grid->cellSize.y : 60) - 5;
    if (auto* ring = currentDayHightlight.Get(); ring && today) {
        SetOn(ring, true);
        auto* rt = engine::RectOf(ring);
        rt->SetPosition(engine::RectOf(today.Get())->position());
        rt->SetSizeDelta({side, side});
    }
    for (auto& d : done) {
        if (!d) continue;
        engine::GameObject* check = CreateCheck();
        if (!check) break;
        SetOn(check, true);
        auto* rt = engine::RectOf(check);
        rt->SetPosition(engine::RectOf(d.Get())->position());
        rt->SetSizeDelta({side, side});
    }
}

// Counts the checks in use; pooled ones that are switched off are left out.
int UCalendarDailyPanel::ActiveChecks() const {
    int n = 0;
    for (auto& c : _listCheck)
        if (c && c->activeSelf()) ++n;
    return n;
}
