/*
 * Handles horizontal paging, the endless banner carousel and the choice between vertical and
 * sideways drags. MainGridScrollRect decides at the start of a drag whether it scrolls itself or
 * passes the whole drag to an enclosing PageView, which snaps to a page on release and reports it
 * to UGraphCategoryPageView. LoopPageView runs as a cycle: a wait picks the next banner as
 * ChooseRT, UpdatePageView eases it to the centre, and its arrival starts the next wait. Two small
 * layout helpers for the category bar close the code.
 */
#include "screens/home/PageViews.h"

#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Templates.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/ConverItem.h"
#include "screens/home/UGraphCategoryPageView.h"

using engine::RectOf;
using Torvesk::CWNotificationDelegateCenter;

// ---- PageView

void PageView::OnEnable() {
    ScrollRect::OnEnable();
    // The page width is measured on enabling, and the index and snap calculations below depend on
    // it.
    GridWith = RectOf(this)->rect().width;
}

int PageView::PageCount() const {
    auto* c = content.Get();
    return c ? c->gameObject()->ChildCount() : 0;
}

float PageView::Spacing() const {
    return horizontalLayout ? horizontalLayout->spacing() : 0;
}
float PageView::LeftPadding() const {
    return horizontalLayout ? float(horizontalLayout->padding().left) : 0;
}
float PageView::ContentX() const {
    return content ? content->localPosition().x : 0;
}

// Finds the page under the viewport's centre, shifted by one page for a direction. With pages 1000
// wide, no spacing or padding and the content at -1100, the centre is at 1600, which is page 1;
// Right gives 600 and page 0, Left gives 2600 and page 2. Right means that the content moves
// right, towards earlier pages.
int PageView::ProcessCurrentObjIndex(PageViewDirection direction) const {
    const float w = GridWith, s = Spacing();
    auto* view = viewRect();
    float b = (view ? view->rect().width : 0) / 2 - ContentX();
    if (direction == PageViewDirection::Right) b -= w;
    if (direction == PageViewDirection::Left) b += w;
    const float q = (b - LeftPadding()) / (w + s);
    // Zero page width and spacing make the quotient infinite or NaN, which must not be cast to
    // int. The result is also held to the last page, or 0 when there are none.
    int index = (q < 0 || !std::isfinite(q)) ? 0 : int(q);
    return std::min(index, std::max(PageCount() - 1, 0));
}

// The distance from the content's start to page i: with width 1000, padding 10 and spacing 20,
// page 2 is at 2050. Callers negate it, since the content moves left to show later pages.
float PageView::GetEndPos(int i) const {
    return GridWith * i + LeftPadding() + i * Spacing();
}

void PageView::KillSnap() {
    // The member is emptied before Kill, because the OnKill callback resets that same member. The
    // local keeps the sequence alive during the call.
    if (auto sequence = std::move(EndDragSequence)) sequence->Kill();
    EndDragSequence.reset();
}

void PageView::OnBeginDrag(engine::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    KillSnap();
    DragPosX1 = ContentX();
    // Minus infinity means that no movement has been seen yet; OnEndDrag then leaves the direction
    // at None.
    DragPosX2 = -std::numeric_limits<float>::infinity();
    StartObjIndex = ProcessCurrentObjIndex(PageViewDirection::None);
}

void PageView::OnDrag(engine::PointerEventData& e) {
    // Skips events with no horizontal movement, so the two stored positions still describe the
    // last real move when the drag ends.
    if (std::abs(e.delta.x) < std::numeric_limits<float>::denorm_min()) return;
    ScrollRect::OnDrag(e);
    CurrentObjIndex = ProcessCurrentObjIndex(PageViewDirection::None);
    DragPosX2 = DragPosX1;
    DragPosX1 = ContentX();
    if (auto* pages = UGraphCategoryPageView::ShareInstance.Get()) pages->SetTopBannerToRoot();
}

void PageView::OnEndDrag(engine::PointerEventData&) {
    auto direction = PageViewDirection::None;
    if (std::isfinite(DragPosX2)) {
        if (DragPosX2 < DragPosX1)
            direction = PageViewDirection::Right;
        else if (DragPosX1 < DragPosX2)
            direction = PageViewDirection::Left;
    }
    // Once the drag has carried the centre onto another page, that page is the target and a
    // further step would skip one. With pages 1000 wide and a start on page 1, releasing at -1600
    // gives page 2 by position alone, while releasing at -1200 is still page 1 and needs the Left
    // step to reach page 2.
    if (CurrentObjIndex != StartObjIndex) direction = PageViewDirection::None;
    CurrentObjIndex = ProcessCurrentObjIndex(direction);
    finalPosX = GetEndPos(CurrentObjIndex);
    KillSnap();
    StopMovement();
    auto* c = content.Get();
    if (!c) return;
    engine::Ref<PageView> self(this);
    const int index = CurrentObjIndex;
    EndDragSequence = engine::Sequence::Create();
    EndDragSequence->Append(engine::UITweens::LocalPositionX(c, -finalPosX, 0.3f))
        ->AppendCallback([index] {
            CWNotificationDelegateCenter::dispatchEvent(
                MsgEvent::Msg_ReflashDot, Torvesk::MakeNotificationData({{"index", index}}));
            if (auto* pages = UGraphCategoryPageView::ShareInstance.Get())
                pages->SetCurrentPageView(index);
        });
    // The Ref is checked because the sequence may end after this view is gone.
    EndDragSequence->OnKill([self] {
        if (auto* me = self.Get()) me->EndDragSequence.reset();
    });
}

// The index is clamped, so out-of-range requests go to the first or last page. A quick jump
// updates the current page at once, the animated one when it arrives. Unlike OnEndDrag, neither
// sends Msg_ReflashDot.
void PageView::GotoPage(int resultIndex, bool quick) {
    const int index = std::clamp(resultIndex, 0, std::max(PageCount() - 1, 0));
    const float target = GetEndPos(index);
    KillSnap();
    auto* pages = UGraphCategoryPageView::ShareInstance.Get();
    if (pages) pages->SetTopBannerToRoot();
    auto* c = content.Get();
    if (!c) return;
    if (quick) {
        auto p = c->localPosition();
        c->SetLocalPosition({-target, p.y, p.z});
        if (pages) pages->SetCurrentPageView(index);
        return;
    }
    engine::Ref<PageView> self(this);
    EndDragSequence = engine::Sequence::Create();
    EndDragSequence->Append(engine::UITweens::LocalPositionX(c, -target, 0.4f))
        ->AppendCallback([index] {
            if (auto* p = UGraphCategoryPageView::ShareInstance.Get()) p->SetCurrentPageView(index);
        });
    EndDragSequence->OnKill([self] {
        if (auto* me = self.Get()) me->EndDragSequence.reset();
    });
}

// ---- LoopPageView

void LoopPageView::Awake() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::MsgReflashTopBanner,
                                                   {this, &LoopPageView::doEventReflashTopBanner});
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_StopBannerAutoRoll,
                                                   {this, &LoopPageView::doEventStopAutoRoll});
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ContinueBannerAutoRoll,
                                                   {this, &LoopPageView::doEventContinueAutoRoll});
}

// Mirrors Awake: the listeners added there point at this object, so the same three must be removed
// before it goes. A listener added to one method needs its counterpart in the other.
void LoopPageView::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::MsgReflashTopBanner, {this, &LoopPageView::doEventReflashTopBanner});
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_StopBannerAutoRoll,
                                                      {this, &LoopPageView::doEventStopAutoRoll});
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_ContinueBannerAutoRoll, {this, &LoopPageView::doEventContinueAutoRoll});
}

void LoopPageView::Start() {
    Reflash();
}

void LoopPageView::OnEnable() {
    AutoRollPage();
}

void LoopPageView::Reflash() {
    for (auto it = ListDot.rbegin(); it != ListDot.rend(); ++it)
        if (auto* dot = it->Get()) engine::Destroy(dot->gameObject());
    ListDot.clear();
    if (auto* root = BannerRoot.Get())
        for (int i = root->ChildCount() - 1; i >= 0; --i) engine::Destroy(root->Child(i));
    ListItem.clear();

    const auto* banners = DataManager::TData ? &DataManager::TData->ListTopBanner : nullptr;
    const int count = banners ? int(banners->size()) : 0;
    const float w = GridWith;
    // The list is repeated until there are at least three items, since the previous, middle and
    // next banner must be different objects. One banner gives three items, two give four; with
    // none the loop ends after one empty pass.
    do {
        for (int j = 0; j < count; ++j) {
            auto* object = engine::Templates::Get().Instantiate(BannerPrefbas, BannerRoot.Get());
            // Leaving is needed here: skipping a failed item would keep ListItem short, and the
            // loop would never end.
            if (!object) return;
            object->SetActive(true);
            auto* rt = RectOf(object);
            rt->SetLocalScale({1, 1, 1});
            ListItem.emplace_back(rt);
            // The last banner starts left of the first so that it can serve as its predecessor.
            // With w 1000, Space 10 and three banners the positions are 510, 1520 and -500, all
            // 1010 apart.
            rt->SetLocalPosition(j == count - 1
                                     ? engine::Vector3{-w / 2, 0, 0}
                                     : engine::Vector3{w * j + w / 2 + Space * (j + 1), 0, 0});
            rt->SetSizeDelta({ViewWidth, ItemHeight});
            if (auto* item = object->GetComponent<LoopPageViewItem>()) item->loopPageView = this;
            if (InitBannerPage) InitBannerPage(object, (*banners)[j]);
        }
    } while (count > 0 && ListItem.size() < 3);

    // The dot template may sit under DotRoot itself; it never counts as a dot.
    if (auto* root = DotRoot.Get())
        for (int i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
    // Repeated items get dots too, because UpdateDot matches a dot to an item by index.
    for (size_t i = 0; i < ListItem.size(); ++i) {
        auto* dot = engine::Templates::Get().Instantiate(DotPrefbas, DotRoot.Get());
        if (!dot) break;
        dot->SetActive(true);
        RectOf(dot)->SetLocalScale({1, 1, 1});
        ListDot.emplace_back(dot->GetComponent<engine::Image>());
    }
    ModifyMiddleRT(true);
    AutoRollPage();
}

// Returns -1 when no item is alive, which callers must test before indexing. On equal distances
// the earlier item wins.
int LoopPageView::MiddleIndex() {
    // World x against the viewport's centre, so the carousel may sit anywhere on the canvas.
    const float centre =
        viewport ? viewport->TransformPoint({viewport->rect().center().x, 0, 0}).x : 0;
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < ListItem.size(); ++i) {
        auto* item = ListItem[i].Get();
        if (!item) continue;
        item->SetLocalScale({1, 1, 1});
        const float d = std::abs(item->position().x - centre);
        if (best < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

// Chooses the item that UpdatePageView will bring to the centre. Neighbours wrap around: with
// three items and m = 0, the previous is 2 and the next is 1.
void LoopPageView::ModifyMiddleRT(bool AutoRoll) {
    const int m = MiddleIndex();
    if (m < 0) return;
    const int k = int(ListItem.size());
    auto* middle = ListItem[m].Get();
    auto* previous = ListItem[m == 0 ? k - 1 : m - 1].Get();
    auto* next = ListItem[(m + 1) % k].Get();
    // A flick faster than 200 moves one item on, with positive speed leading to the previous one.
    // If the drag has already brought another item to the middle, the next test keeps that one, so
    // a single drag does not skip ahead. Auto roll overrides both.
    if (velocity.x > 200)
        ChooseRT = previous;
    else if (velocity.x < -200)
        ChooseRT = next;
    else
        ChooseRT = middle;
    if (TouchRT.Get() != middle) ChooseRT = middle;
    if (AutoRoll) ChooseRT = next;
}

// Moves the neighbours to either side of the middle item, which is what makes the row endless.
// SmoothDamp advances by deltaTime, so this expects one call per frame.
void LoopPageView::UpdatePageView() {
    const int m = MiddleIndex();
    if (m < 0) return;
    const int k = int(ListItem.size());
    auto* middle = ListItem[m].Get();
    auto* previous = ListItem[m == 0 ? k - 1 : m - 1].Get();
    auto* next = ListItem[(m + 1) % k].Get();
    const auto at = middle->anchoredPosition();
    previous->SetAnchoredPosition({at.x - GridWith - Space, previous->anchoredPosition().y});
    next->SetAnchoredPosition({at.x + GridWith + Space, next->anchoredPosition().y});

    auto* scroll = MainScroll.Get();
    auto* target = ChooseRT.Get();
    if (flag_Drag || !target) {
        // Copying the scroll speed while no target is set gives ModifyMiddleRT a current value at
        // release and lets the easing start at the speed of the finger.
        if (scroll) velocity = {scroll->velocity().x, scroll->velocity().y, 0};
        return;
    }
    auto* c = content.Get();
    auto* view = viewport.Get();
    if (!c || !view) return;
    // The target's distance from the viewport centre is taken off the content position: a target
    // 300 right of centre with the content at -1000 gives a goal of -1300.
    const auto p = view->InverseTransformPoint(target->position());
    const auto cp = c->localPosition();
    // The viewport's middle, wherever its pivot is.
    const engine::Vector3 goal{cp.x - (p.x - view->rect().center().x), cp.y, cp.z - p.z};
    // Easing only approaches its goal, so the last 2 units are covered in one step. Clearing
    // ChooseRT ends the easing, and AutoRollPage starts the wait for the next banner.
    if (std::abs(cp.x - goal.x) < 2) {
        c->SetLocalPosition(goal);
        if (scroll) scroll->StopMovement();
        UpdateDot(target);
        ChooseRT.Reset();
        AutoRollPage();
        return;
    }
    c->SetLocalPosition(engine::SmoothDamp(cp, goal, velocity, smoothTime, engine::kNoSpeedLimit,
                                           engine::Time::deltaTime()));
    if (scroll) scroll->SetVelocity({velocity.x, velocity.y});
}

engine::RectTransform* LoopPageView::BeginDragCurrentRT() {
    const int m = MiddleIndex();
    return m < 0 ? nullptr : ListItem[m].Get();
}

// Relies on the items being direct children of content in the same order as the dots. Any other
// target, or none, lights the first dot.
void LoopPageView::UpdateDot(engine::RectTransform* Target) {
    int index = 0;
    if (Target && content && Target->gameObject()->Parent() == content->gameObject())
        index = Target->gameObject()->SiblingIndex();
    for (size_t i = 0; i < ListDot.size(); ++i)
        if (auto* dot = ListDot[i].Get())
            dot->SetColor(int(i) == index ? ChooseColor : engine::Color::white());
}

// The old wait is stopped first, so calls from OnEnable, Reflash and UpdatePageView never leave
// two timers running. An inactive object gets no new one.
void LoopPageView::AutoRollPage() {
    StopAutoRoll();
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    CoroAuto = StartRoutine(Ie_AutoRoll());
}

// Waits once and picks a target; the next round is started by UpdatePageView when that target
// arrives.
engine::Routine LoopPageView::Ie_AutoRoll() {
    co_await engine::WaitSeconds(AutoRollIntervalTime);
    ModifyMiddleRT(true);
}

void LoopPageView::StopAutoRoll() {
    if (CoroAuto.Valid()) StopRoutine(CoroAuto);
    CoroAuto = {};
}

void LoopPageView::OnBeginDrag(engine::PointerEventData& e) {
    flag_Drag = true;
    // Without a target UpdatePageView stops pulling the content, which would otherwise work
    // against the finger. TouchRT records the middle item before the drag moves anything.
    ChooseRT.Reset();
    TouchRT = BeginDragCurrentRT();
    StopAutoRoll();
    if (auto* scroll = MainScroll.Get()) scroll->OnBeginDrag(e);
}

void LoopPageView::OnEndDrag(engine::PointerEventData& e) {
    flag_Drag = false;
    if (auto* scroll = MainScroll.Get()) scroll->OnEndDrag(e);
    // Picks the item to settle on; its arrival also restarts the auto roll that OnBeginDrag
    // stopped.
    ModifyMiddleRT(false);
}

// ---- MainGridScrollRect

void MainGridScrollRect::Awake() {
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_UMainGridScroll, {this, &MainGridScrollRect::doEventUMainGridScroll});
}

void MainGridScrollRect::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_UMainGridScroll, {this, &MainGridScrollRect::doEventUMainGridScroll});
}

void MainGridScrollRect::SetScroll(bool flag) {
    flag_Scroll = flag;
    vertical = flag;
}

void MainGridScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    flag_BeginDrag = true;
    beginDragMousePosition = e.position;
    engine::Log::Info(fmt::format("OnBeginDrag {}", engine::Time::time()));
    pager_.Reset();
    const engine::Vector2 moved = e.position - e.pressPosition;
    engine::GameObject* parent = gameObject()->Parent();
    PageView* pager = parent ? parent->GetComponentInParent<PageView>() : nullptr;
    // A move of (30, 10) since the press goes to the pager, while (10, 30) or an even (10, 10)
    // scrolls this list. The choice holds until OnEndDrag, so one gesture never drives both.
    if (pager && pager->IsActiveAndEnabled() && std::abs(moved.x) > std::abs(moved.y)) {
        pager_ = pager;
        pager->OnBeginDrag(e);
        return;
    }
    ScrollRect::OnBeginDrag(e);
}

void MainGridScrollRect::OnDrag(engine::PointerEventData& e) {
    engine::Log::Info(fmt::format("OnDrag {}", engine::Time::time()));
    // A drag that arrives without its begin event is started here, so the choice of receiver has
    // been made before it is used.
    if (!flag_BeginDrag) OnBeginDrag(e);
    if (auto* pager = pager_.Get())
        pager->OnDrag(e);
    else
        ScrollRect::OnDrag(e);
}

void MainGridScrollRect::OnEndDrag(engine::PointerEventData& e) {
    if (!flag_BeginDrag) OnBeginDrag(e);
    if (auto* pager = pager_.Get())
        pager->OnEndDrag(e);
    else
        ScrollRect::OnEndDrag(e);
    pager_.Reset();
    flag_BeginDrag = false;
}

// ---- Layout aids of the category bar

void DotRootTapFrame::OnEnable() {
    auto* bg = Bg.Get();
    if (!bg) return;
    auto* own = RectOf(this);
    // The background also covers the gap given by the vertical offset: a height of 80 at y -40
    // gives 120. It is computed on enabling and does not follow later changes.
    bg->SetSizeDelta({own->rect().width, own->rect().height + std::abs(own->anchoredPosition().y)});
}

// Moves the dots into the top frame once the bar has risen to its height and back into the bar
// when it drops below, so they stay in view while the bar scrolls past.
void UTopCategoryBar::Update() {
    auto* frame = TopFrame.Get();
    auto* dots = DotObject.Get();
    if (!frame || !dots) return;
    if (RectOf(this)->position().y >= RectOf(frame)->position().y) {
        frame->SetActive(true);
        dots->gameObject()->SetParent(frame);
    } else {
        frame->SetActive(false);
        dots->gameObject()->SetParent(gameObject());
    }
    // Zeroed after the move because the position is relative to whichever parent now holds the
    // dots.
    dots->SetLocalPosition({0, 0, 0});
}
