/*
 * Fills a month's header from its data: name, year, progress count, bar and gift state.
 * OneMonthItem sets data and calls ReflashUI, and the per-month value event calls it again between
 * Awake and OnDestroy, so progress and gift update without rebuilding the list. Taps go out
 * through DailyHooks.
 */
#include "screens/home/daily/UMonthHead.h"

#include "data/DataManager.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "screens/home/daily/DailyHooks.h"
#include "screens/home/daily/DailyRules.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {
// Tolerates a null object, so a header built without some of its parts still refreshes.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UMonthHead::Awake() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
                                                   {this, &UMonthHead::doEventReflash});
}

void UMonthHead::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
                                                      {this, &UMonthHead::doEventReflash});
}

// Can run from the event before a month is set, in which case it leaves the header as it is.
void UMonthHead::ReflashUI() {
    if (!data) return;
    const std::string term = "m" + data->Month;
    engine::Text* month = TextMonth.Get();
    engine::Text* year = TextYear.Get();
    if (month) {
        // Set at once too: the year is placed after the name's width.
        month->SetText(LocalizationManager::GetTranslation(term).value_or(term));
        if (auto* localize = month->gameObject()->GetComponent<Localize>()) localize->SetTerm(term);
    }
    if (month && year) {
        auto* mrt = engine::RectOf(month);
        auto* yrt = engine::RectOf(year);
        // The row flows from left to right, each part placed 5 after the one before: a name at 40
        // and 200 wide puts the year at 245, and a year 90 wide puts the calendar at 340. The
        // year's text must be set before its width is read.
        yrt->SetAnchoredPositionX(mrt->anchoredPosition().x + month->preferredWidth() + 5);
        year->SetText(data->Year);
        if (auto* calendar = rectBtnCalendar.Get())
            calendar->SetAnchoredPositionX(yrt->anchoredPosition().x + year->preferredWidth() + 5);
    }
    const daily_rules::HeadState s = daily_rules::MonthHeadState(
        DataManager::GetMonthComplete(data.get()), data->Day,
        DataManager::IsGetMonthDailyReward(data->GeneralMonthDailyID()));
    if (auto* text = TextComplte.Get())
        text->SetText(std::to_string(s.done) + "/" + std::to_string(s.target));
    if (auto* bar = Bar.Get()) bar->SetFillAmount(s.fill);
    // The dot is an addition to the closed gift: ClosedWithDot shows both Tips and btnGift, Closed
    // only btnGift.
    Show(Tips.Get(), s.gift == daily_rules::Gift::ClosedWithDot);
    Show(btnGift.Get(),
         s.gift == daily_rules::Gift::Closed || s.gift == daily_rules::Gift::ClosedWithDot);
    Show(btnOpenGift.Get(), s.gift == daily_rules::Gift::Opened);
}

void UMonthHead::OnClickMonthReward() {
    // The hook is optional; a tap does nothing until one is installed.
    if (data && DailyHooks::ShowMonthReward) DailyHooks::ShowMonthReward(data);
}

void UMonthHead::OnClickCalendar() {
    if (DailyHooks::ShowCalendarPanel) DailyHooks::ShowCalendarPanel();
}
