/*
 * Builds the list of months and keeps one month header pinned at the top of the viewport.
 * ReflashData rebuilds everything from the month table, on first show and on each update event;
 * CalcItemHeight measures months with a hidden view, and Show passes the visible window down to a
 * month's grid. Every scroll change ends in PinHead, which lends a header to the frame and gives
 * it back through OneMonthItem::TakeBackHead.
 */
#include "screens/home/daily/UAMontyDailyScroll.h"

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/daily/DailyHooks.h"

using Torvesk::CWNotificationDelegateCenter;

void UAMontyDailyScroll::Awake() {
    CWScrollView<DMonthDailyPtr>::Awake();
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_UpdateMonthDailyUI,
                                                   {this, &UAMontyDailyScroll::doEventRelfash});
    // wiredPin_ keeps a repeated Awake from adding the listener twice, which would run PinHead
    // twice for each scroll change.
    if (auto* scroll = scrollRect.Get(); scroll && !wiredPin_) {
        // After the list's own pass, which is registered first.
        engine::Ref<UAMontyDailyScroll> self(this);
        scroll->onValueChanged.AddListener([self](engine::Vector2) {
            if (self) self->PinHead();
        });
        wiredPin_ = true;
    }
}

void UAMontyDailyScroll::SetButtonSpine(ButtonSpine* spine) {
    buttonSpine = spine;
    if (!spine) return;
    // A second tap of the tab scrolls back to the newest month.
    engine::Ref<UAMontyDailyScroll> self(this);
    spine->DoubleClickCallBack = [self] {
        if (!self || !self->gameObject()->activeInHierarchy()) return;
        self->SetScrollTop(0.25f);
        // The ref goes in as a parameter because parameters are copied into the coroutine's frame,
        // while a capture would die with this temporary lambda at the first wait. The 0.26 s wait
        // outlasts the 0.25 s given to the scroll, so Refresh sees the final position.
        self->StartRoutine([](engine::Ref<UAMontyDailyScroll> s) -> engine::Routine {
            co_await engine::WaitSeconds(0.26);
            if (s) s->Refresh();
        }(self));
    };
}

void UAMontyDailyScroll::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_UpdateMonthDailyUI,
                                                      {this, &UAMontyDailyScroll::doEventRelfash});
}

// Only the first show lays out the frame and builds the list; later ones just refresh the views at
// the current scroll position.
void UAMontyDailyScroll::OnEnable() {
    if (!flag_init_2) {
        FirstLayout();
        ReflashData();
        flag_init_2 = true;
    }
    engine::Log::Info("UAMontyDailyScroll: shown");
    MonthDailyData* table = DataManager::MDData.get();
    if (!table || table->NeedUpdateFromServer())
        if (auto* content = TKGameManager::ShareInstance.Get()) content->RequestMonthDailyVersion();
    Refresh();
}

// Must run once only and before the first ReflashData, which reads this rect's width. With a safe
// top of 90 and a bar of 150, the list's top edge moves to -240 and the bar itself to -90.
void UAMontyDailyScroll::FirstLayout() {
    const float s = DailyHooks::SafeTop();
    auto* rt = engine::RectOf(this);
    const float bar = TopFrame ? TopFrame->rect().height : 0;
    // The list starts under the status bar and the top bar.
    rt->SetOffsetMax({rt->offsetMax().x, -(s + bar)});
    if (auto* top = TopFrame.Get()) top->SetAnchoredPosition({0, -s});
    if (auto* bg = TopFrameBg.Get()) bg->SetSizeDelta({bg->sizeDelta().x, s});
}

// The order matters. Borrowed headers go home before the views are cleared, or one would stay
// behind in the pinned frame. Clearing heights_ and raising Generation makes every month lay out
// again, even when its data pointer is the same as before.
void UAMontyDailyScroll::ReflashData() {
    pinned_.Reset();
    for (auto& ref : ListItemObjectPool)
        if (auto* month = dynamic_cast<OneMonthItem*>(ref.Get())) month->TakeBackHead();
    CleanData();
    heights_.clear();
    ++OneMonthItem::Generation;
    contentWidth = engine::RectOf(this)->rect().width;
    MonthDailyData* table = DataManager::MDData.get();
    if (table) {
        table->UpdateShowValue();
        // Walks the table backwards, so its last month becomes the first in the list.
        for (auto it = table->ListData.rbegin(); it != table->ListData.rend(); ++it)
            if (*it && DataManager::CanUnderCurrentMonth(**it)) AddData(*it);
    }
    BottomPadding = DailyHooks::Bottom();
    InitData();
    SetScrollTop(0);
    PinHead();
    engine::Log::Info("UAMontyDailyScroll: " + std::to_string(ListData.size()) + " months" +
                      (ListData.empty()
                           ? std::string()
                           : ", newest " + ListData.front()->Year + "-" + ListData.front()->Month));
}

// Returns the fallback ItemHeight when no measuring view can be made; that value is not cached, so
// the next call tries again.
float UAMontyDailyScroll::CalcItemHeight(const DMonthDailyPtr& month) {
    // Measured once a build: the visibility pass asks again for every view it binds.
    if (auto it = heights_.find(month.get()); it != heights_.end()) return it->second;
    // A month's height is its laid-out view's: a view of its own, never shown, measures it.
    if (!measure_) {
        auto* object = engine::Templates::Get().Instantiate(ItemObject, gameObject());
        if (!object) return ItemHeight;
        object->SetActive(false);
        measure_ = object->GetComponent<OneMonthItem>();
        if (!measure_) return ItemHeight;
    }
    auto* rt = engine::RectOf(measure_.Get());
    // The width has to be set before InitData, since the month's grid takes its content width from
    // this rect.
    rt->SetSizeDelta({ItemWidth, rt->sizeDelta().y});
    measure_->InitData(month);
    return heights_[month.get()] = measure_->Height();
}

void UAMontyDailyScroll::Show(Item* item, const DMonthDailyPtr& month) {
    auto* view = dynamic_cast<OneMonthItem*>(item);
    if (!view || !month) return;
    view->gameObject()->SetName(month->Month);
    OneMonthScroll* grid = view->Scroll.Get();
    if (!grid) return;
    // The window of the list's viewport, from the month view's top edge.
    const float offset = content ? content->anchoredPosition().y : 0;
    const auto* vrt = engine::RectOf(view);
    // The anchored position is the view's centre, so half the height is added to reach its top
    // edge. For a view at -1500, 1000 high, with the content scrolled by 1200, monthTop is 200; a
    // viewport bottom of -1800 then gives the grid the window from -200 to -2000.
    const float monthTop = vrt->anchoredPosition().y + vrt->rect().height / 2 + offset;
    grid->OnValueChange(-monthTop, viewBottomPos - monthTop);
}

void UAMontyDailyScroll::Refresh() {
    OnValueChange();
    PinHead();
}

// Stacks the holder's children downwards from 0 and sizes the holder to their total height.
void UAMontyDailyScroll::CalcHeadContxtHeight() {
    auto* holder = TopHeadContext.Get();
    if (!holder) return;
    float sum = 0;
    for (int i = 0; i < holder->gameObject()->ChildCount(); ++i) {
        auto* child = engine::RectOf(holder->gameObject()->Child(i));
        child->SetAnchoredPosition({0, -sum});
        sum += child->rect().height;
    }
    holder->SetSizeDelta({holder->sizeDelta().x, sum});
}

// Picks the month that crosses the viewport's top edge, moves its header into the frame, and
// returns the previous month's header first so that the frame holds one at a time.
void UAMontyDailyScroll::PinHead() {
    const float offset = content ? content->anchoredPosition().y : 0;
    OneMonthItem* pin = nullptr;
    float push = 0;
    const Bound* below = nullptr;
    for (size_t i = 0; i < ListItemBound.size(); ++i) {
        const Bound* b = ListItemBound[i];
        const float top = b->UpPos + offset, bottom = b->DownPos + offset;
        // Both tests are strict: a month whose top sits exactly on the edge is not pinned, so at
        // the very top of the list the header stays in its own block and the frame is hidden.
        if (top > 0 && bottom < 0) {
            pin = dynamic_cast<OneMonthItem*>(b->ItemObject.Get());
            if (i + 1 < ListItemBound.size()) below = ListItemBound[i + 1];
            break;
        }
    }
    // The next month's top, once inside a header's height of the frame, pushes it away.
    if (pin && below) {
        // With a HeadHeight of 160, a next month at -100 pushes the header up by 60; at -160 or
        // lower the push is 0, and it nears 160 as the next month reaches the edge.
        const float nextTop = below->UpPos + offset;
        if (nextTop > -HeadHeight) push = HeadHeight + nextTop;
    }
    OneMonthItem* was = pinned_.Get();
    if (was && was != pin) was->TakeBackHead();
    if (auto* frame = TopHeadFrameRoot.Get()) frame->gameObject()->SetActive(pin != nullptr);
    pinned_ = pin;
    if (!pin) return;
    UMonthHead* head = pin->ScriptHead.Get();
    auto* holder = TopHeadContext.Get();
    if (!head || !holder) return;
    // Reparents only on a change of header; while the same month stays pinned, only the holder
    // moves.
    if (head->gameObject()->Parent() != holder->gameObject()) {
        head->gameObject()->SetParent(holder->gameObject());
        CalcHeadContxtHeight();
    }
    holder->SetAnchoredPosition({0, push});
}

// Adds a test day, then runs the two checks that follow from it: a version request if the table
// wants server data, and a full rebuild if its UI is out of date.
void UAMontyDailyScroll::OnClickTest() {
    MonthDailyData* table = DataManager::MDData.get();
    if (!table) return;
    table->TestAddDay();
    if (table->NeedUpdateFromServer()) {
        if (auto* content = TKGameManager::ShareInstance.Get()) content->RequestMonthDailyVersion();
        engine::Log::Info("<color=red> 需要刷新数据 </color>");
    }
    if (table->NeedUpdateUI()) ReflashData();
}
