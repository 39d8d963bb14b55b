/*
 * Fills a list with one entry per year, slides it in when the panel is enabled under a canvas, and
 * deactivates the panel once it has slid out. Being disabled sets flagClosed, and the next
 * OnEnable reads it to refresh the year items before the slide. The mask object is active for the
 * length of either slide and is switched off by the sequence's last callback.
 */
#include "screens/home/calendar/UCalendarPanel.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "framework/TKDateTime.h"

namespace {

engine::TweenPtr MoveX(engine::RectTransform* rt, float x, float time, engine::Ease ease) {
    auto tween = engine::UITweens::AnchorPosX(rt, x, time);
    tween->SetEase(ease);
    return tween;
}

}  // namespace

void UCalendarPanel::Awake() {
    instance = this;
    // The panel is looked up at each call, so a tap after it is destroyed does nothing.
    UCalendarMonthItem::CloseCalendar = [] {
        if (auto* panel = UCalendarPanel::instance.Get()) panel->OnClickClosed();
    };
}

void UCalendarPanel::Start() {
    UCalendarScroll* list = calendarScroll.Get();
    if (!list) return;
    list->CleanData();
    const int now = TKDateTime::Now().Year();
    // Without daily data the first year is 100000, later than now, so the loop below adds no year.
    const int first = DataManager::MDData ? DataManager::MDData->GetEarliestYear() : 100000;
    for (int year = first; year <= now; ++year) list->AddData(year);
    list->InitData();
    // Opened at its end: the current year.
    if (auto* scroll = list->scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
    list->OnValueChange();
    started_ = true;
}

void UCalendarPanel::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void UCalendarPanel::OnEnable() {
    if (flagClosed) {
        flagClosed = false;
        // Until Start has filled the list there is nothing to refresh, hence started_.
        if (auto* list = calendarScroll.Get(); list && started_) list->OnValueChange();
    }
    SlideIn();
}

void UCalendarPanel::SlideIn() {
    if (!gameObject()->GetComponentInParent<engine::Canvas>()) return;
    auto* body = content.Get();
    if (!body) return;
    if (auto* mask = panelMask.Get()) mask->SetActive(true);
    const float width = body->rect().width;
    // With a width of 1080 the body starts at x 1180, swings past its place to -25, back to 10,
    // and settles at 0.
    body->SetAnchoredPosition({width + 100, 0});
    engine::Ref<UCalendarPanel> self(this);
    auto sequence = engine::Sequence::Create();
    if (_firstOpen) sequence->AppendInterval(0.25f);
    sequence->Append(MoveX(body, -25, 0.35f, engine::Ease::InOutSine));
    sequence->Append(MoveX(body, 10, 0.25f, engine::Ease::InOutSine));
    sequence->Append(MoveX(body, 0, 0.15f, engine::Ease::OutSine));
    sequence->AppendCallback([self] {
        if (!self) return;
        if (auto* mask = self->panelMask.Get()) mask->SetActive(false);
        engine::Log::Info("UCalendarPanel: shown");
    });
    _firstOpen = false;
}

void UCalendarPanel::OnClickClosed() {
    auto* body = content.Get();
    if (!body || !gameObject()->activeInHierarchy()) return;
    if (auto* mask = panelMask.Get()) mask->SetActive(true);
    engine::Ref<UCalendarPanel> self(this);
    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(0.15f);
    sequence->Append(MoveX(body, -50, 0.15f, engine::Ease::InOutSine));
    sequence->Append(MoveX(body, body->rect().width + 100, 0.35f, engine::Ease::InOutSine));
    sequence->AppendCallback([self] {
        if (!self) return;
        if (auto* mask = self->panelMask.Get()) mask->SetActive(false);
        self->gameObject()->SetActive(false);
    });
}
