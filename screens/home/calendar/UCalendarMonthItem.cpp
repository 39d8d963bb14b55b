/*
 * Draws one month of the calendar: its name, progress, day numbers, checks and today's ring. The
 * work runs in three steps a frame apart: InitMonthItem stores the month, Layout sizes and fills
 * the cell once its own size is known, and PlaceChecks sets ring and checks once the grid has
 * positioned the days. The steps share a ticket, so a new month or a disabled cell cancels what is
 * still waiting. A tap on an open month sends its year and month as a notification and then closes
 * the calendar.
 */
#include "screens/home/calendar/UCalendarMonthItem.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "framework/TKDateTime.h"
#include "screens/home/daily/DailyPool.h"
#include "screens/home/daily/DailyRules.h"

namespace {

void SetAlpha(engine::Graphic* g, float a) {
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

// Centred on its parent at a fixed size, so that it keeps that size in another parent.
void Fix(engine::RectTransform* rt, engine::Vector2 size) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(size);
}

void SetOn(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

int UCalendarMonthItem::GetWeekDay(int year, int month, int day) {
    return daily_rules::WeekDay(year, month, day);
}

// May be called again on the same cell, so everything that depends on the month is hidden first.
// An inactive cell stops after that and gets no layout; it has to be initialised again once it is
// active.
void UCalendarMonthItem::InitMonthItem(int year, int month) {
    _year = year;
    _month = month;
    laidOut_ = false;
    if (auto* text = textMonth.Get())
        if (auto* term = text->gameObject()->GetComponent<Localize>())
            term->SetTerm("m" + std::to_string(month));
    SetOn(highLightToday.Get(), false);
    SetOn(completeMask.Get(), false);
    SetOn(Tips.Get(), false);
    if (!gameObject()->activeInHierarchy()) return;
    // A second call within the same frame takes a higher ticket, so the first routine finds a
    // mismatch and does nothing.
    const int ticket = ++layoutTicket_;
    engine::Ref<UCalendarMonthItem> self(this);
    StartRoutine([](engine::Ref<UCalendarMonthItem> s, int t) -> engine::Routine {
        co_await engine::NextFrame();
        if (s && s->layoutTicket_ == t) s->Layout();
    }(self, ticket));
}

// Needs the cell's final size, which is why it runs a frame after InitMonthItem. It decides
// whether the month is open before it colours the texts, and fills the days before it fits the
// font.
void UCalendarMonthItem::Layout() {
    auto* own = engine::RectOf(this);
    if (!own) return;
    const engine::Vector2 size = own->rect().size();
    // Button and mask were stretched over the cell; a fixed size lets them keep covering it under
    // a different parent.
    for (engine::GameObject* o : {btnClick ? btnClick->gameObject() : nullptr, completeMask.Get()})
        if (o) Fix(engine::RectOf(o), size);
    auto* days = dayRoot.Get();
    auto* child = childRoot.Get();
    if (days && child) Fix(days, child->rect().size());

    // Two dates are used: this one decides the ring and the dimmed days, while the clock's date
    // below decides whether the month is open.
    const CalendarDate ring = CalendarToday();
    const TKDateTime now = TKDateTime::Now();
    const CalendarDate real{now.Year(), now.Month(), now.Day()};
    MonthDailyData* table = DataManager::MDData.get();
    DMonthDailyPtr monthDaily = table ? table->GetMonthDaily(_year, _month) : nullptr;
    // The dot marks a month that is completed but whose reward has not been collected.
    if (monthDaily && monthDaily->Day > 0 &&
        DataManager::IsThisMonthDailyCompleteNotGetReward(*monthDaily))
        SetOn(Tips.Get(), true);
    const bool isCurrent = _year == ring.year && _month == ring.month;
    // Without the month table the month counts as closed.
    open_ = table && daily_rules::MonthOpen(_year, _month, real, table->GetEarliestYear(),
                                            table->GetYearStartMonth(_year));

    engine::Color dayColor = engine::Color::white();
    const MonthItemStatus wanted =
        open_ ? MonthItemStatus::ObtainableButIncomplete : MonthItemStatus::Unobtainable;
    // The first entry with the wanted status applies. If there is none, background and labels keep
    // their colours and the days are white.
    for (const auto& c : monthItemStatusConfigures) {
        if (c.status != wanted) continue;
        if (auto* bg = bgImage.Get()) bg->SetColor(c.bgColor);
        for (engine::Text* t : {textMonth.Get(), textProgress.Get()})
            if (t) t->SetColor(c.textColor);
        dayColor = c.textColor;
        break;
    }
    if (auto* button = btnClick.Get()) button->SetInteractable(open_);
    if (auto* progress = textProgress.Get()) {
        SetOn(progress->gameObject(), open_);
        // The lower limit of 0 keeps the range of the clamp valid, and the clamp keeps the count
        // within the month: 33 done of 31 shows 31/31.
        const int target = monthDaily ? std::max(0, monthDaily->Day) : 0;
        const int done =
            monthDaily ? std::clamp(DataManager::GetMonthComplete(monthDaily.get()), 0, target) : 0;
        progress->SetText(std::to_string(done) + "/" + std::to_string(target));
    }

    const int m = daily_rules::DaysInMonth(_year, _month);
    const int f = GetWeekDay(_year, _month, 1);
    const float w = days ? days->rect().width : 0, h = days ? days->rect().height : 0;
    // The cell size comes from the room, the number of days and the blanks before day 1, so a
    // month that needs more rows can be fitted too. Cells are square; the vertical gap is worked
    // out separately.
    const daily_rules::DayGrid grid = daily_rules::MonthDayGrid(w, h, m, f, spacingDay, paddingDay);
    if (auto* g = gridLayoutGroupMonth.Get()) {
        g->cellSize = {grid.cell, grid.cell};
        g->spacing = {static_cast<float>(spacingDay), static_cast<float>(grid.spacingY)};
        g->SetPadding({paddingDay, paddingDay, paddingDay, paddingDay});
        g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        g->SetConstraintCount(7);
    }
    // Texts and checks of the last month are switched off before new ones are taken, so a shorter
    // month leaves no extra days behind.
    for (auto& d : _listDay)
        if (auto* t = d.Get()) SetOn(t->gameObject(), false);
    for (auto& c : _listCheck) SetOn(c.Get(), false);
    int sibling = 0;
    // Empty texts from the same pool fill the weekdays before day 1, so a month starting on a
    // Tuesday gets 2.
    for (int i = 0; i < f; ++i) {
        engine::Text* blank = CreateDay();
        if (!blank) break;
        blank->SetText("");
        SetOn(blank->gameObject(), true);
        blank->gameObject()->SetSiblingIndex(sibling++);
    }
    // Assumed true until a day disproves it. A day without a picture or a record does so too,
    // therefore a month with days still to come does not count as complete.
    _completeMonth = true;
    checkDays_.clear();
    ringDay_.Reset();
    engine::Text* last = nullptr;
    for (int i = 1; i <= m; ++i) {
        engine::Text* t = CreateDay();
        if (!t) break;
        t->SetText(std::to_string(i));
        t->SetColor(dayColor);
        SetOn(t->gameObject(), true);
        t->gameObject()->SetSiblingIndex(sibling++);
        _maxTextWidth = std::max(_maxTextWidth, t->preferredWidth());
        // A closed month is dimmed as a whole. In the current month today keeps full strength and
        // the days after it are dimmed.
        const bool dim = !open_ || (isCurrent && i > ring.day);
        SetAlpha(t, dim ? 0.5f : 1.0f);
        if (isCurrent && i == ring.day) {
            SetOn(highLightToday.Get(), true);
            ringDay_ = t;
        }
        CGraphDataPtr picture = monthDaily ? monthDaily->GetGraphData(i - 1) : nullptr;
        GraphDataPtr record =
            picture ? DataManager::LoadGraphData(picture->GraphID, false) : nullptr;
        if (record && record->CompletePercent >= 1)
            checkDays_.emplace_back(t);
        else
            _completeMonth = false;
        last = t;
    }
    // The mask stands for the whole month, so the single checks are dropped.
    if (_completeMonth) {
        SetOn(completeMask.Get(), true);
        checkDays_.clear();
    }
    const float s0 = last ? static_cast<float>(last->fontSize()) : 10.0f;
    // One font size for the whole month, fitted to the cell and to the widest number, so that 8
    // and 28 look alike. The ring is 20 larger: a size of 24 gives a ring of 44.
    _sizeText = daily_rules::FitFontSize(s0, grid.cell, _maxTextWidth);
    for (auto& d : _listDay)
        if (auto* t = d.Get()) t->SetFontSize(static_cast<int>(_sizeText));
    if (auto* ring = highLightToday.Get())
        engine::RectOf(ring)->SetSizeDelta({_sizeText + 20, _sizeText + 20});
    laidOut_ = true;
    engine::Ref<UCalendarMonthItem> self(this);
    // Takes the current ticket without raising it, since this is still the same run. The month's
    // state goes in as parameters, because a coroutine must not rely on the captures of a
    // temporary lambda.
    StartRoutine([](engine::Ref<UCalendarMonthItem> s, int t) -> engine::Routine {
        co_await engine::NextFrame();
        if (s && s->layoutTicket_ == t) s->PlaceChecks();
    }(self, layoutTicket_));
}

// Rebuilds the day grid at once, so the positions read below belong to this month. World positions
// are used because ring and checks do not share the days' parent.
void UCalendarMonthItem::PlaceChecks() {
    if (auto* days = dayRoot.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(days);
    if (auto* anchor = anchorsHighLightToday.Get(); anchor && ringDay_) {
        const engine::Vector3 at = engine::RectOf(ringDay_.Get())->position();
        anchor->SetPosition({at.x, at.y, 0});
        if (auto* ring = highLightToday.Get()) engine::RectOf(ring)->SetPosition({at.x, at.y, 0});
    }
    // A complete month shows the mask instead of checks; its ring has already been placed above.
    if (_completeMonth) return;
    for (auto& d : checkDays_) {
        engine::Text* day = d.Get();
        if (!day) continue;
        engine::GameObject* check = CreateCheck();
        if (!check) break;
        SetOn(check, true);
        auto* rt = engine::RectOf(check);
        const engine::Vector3 at = engine::RectOf(day)->position();
        rt->SetPosition({at.x, at.y, 0});
        // A check is 10 larger than the font, so it stays smaller than the ring: 34 against 44 at
        // a font size of 24.
        rt->SetSizeDelta({_sizeText + 10, _sizeText + 10});
    }
}

// A closed month sends nothing. The month is announced before the calendar closes, and closing is
// skipped if no callback was set.
void UCalendarMonthItem::OnClick() {
    if (!open_) return;
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::KeyShowCalendar,
        Torvesk::MakeNotificationData({{"year", _year}, {"month", _month}}));
    if (CloseCalendar) CloseCalendar();
}

void UCalendarMonthItem::OnDisable() {
    // Cancels a layout or a placing of checks that is still waiting for its frame.
    ++layoutTicket_;
    for (auto& d : _listDay)
        if (auto* t = d.Get()) SetOn(t->gameObject(), false);
    for (auto& c : _listCheck) SetOn(c.Get(), false);
    for (auto& e : _listEmpty) SetOn(e.Get(), false);
    // Forgets the widest number, so the next layout after the cell is enabled measures afresh.
    _maxTextWidth = -1;
    laidOut_ = false;
}

// Goes under the day root, where the grid places it. The result may be null, and the loops in
// Layout stop there.
engine::Text* UCalendarMonthItem::CreateDay() {
    return daily_pool::TakeText(_listDay, dayTemplate, dayRoot.Get());
}

// Goes under the check root, outside the grid; its position is set by hand in PlaceChecks.
engine::GameObject* UCalendarMonthItem::CreateCheck() {
    return daily_pool::Take(_listCheck, checkTemplate, checkRoot.Get());
}

engine::GameObject* UCalendarMonthItem::CreateEmptyCell() {
    return daily_pool::Take(_listEmpty, emptyTemplate, dayRoot.Get());
}

// Follows the child order, which is the order on screen, and not the order of the pool. The blanks
// before day 1 are texts too, so a month of 31 days that starts on a Wednesday returns 34 entries.
std::vector<engine::Text*> UCalendarMonthItem::ActiveDays() const {
    std::vector<engine::Text*> out;
    if (!dayRoot) return out;
    engine::GameObject* root = dayRoot->gameObject();
    for (int i = 0; i < root->ChildCount(); ++i)
        if (auto* o = root->Child(i); o->activeSelf())
            if (auto* t = o->GetComponent<engine::Text>()) out.push_back(t);
    return out;
}

// Stays at 0 for a complete month, where the mask replaces the checks.
int UCalendarMonthItem::ActiveChecks() const {
    int n = 0;
    for (auto& c : _listCheck)
        if (c && c->activeSelf()) ++n;
    return n;
}
