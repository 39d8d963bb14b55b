/*
 * Shows the saved pictures of the chosen side, in progress or completed. Enabling the panel,
 * turning the switch and Msg_UpdateItem all lead to Reflash, which runs the one-time Init, filters
 * the records into ListData and rebuilds the list from their catalogue entries. ComeIn and ComeOut
 * only animate the top bar, and each cancels the other's running tweens first.
 */
#include "screens/home/GridView.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

using engine::RectOf;
using Torvesk::CWNotificationDelegateCenter;

namespace {
// The bar and the back button are separate tween targets, because ComeOut fades the button with a
// tween of its own, so both have to be killed.
void StopSlides(engine::RectTransform* top, engine::Image* back) {
    engine::Tween::KillTarget(top);
    if (back) engine::Tween::KillTarget(back);
}
}  // namespace

// A hook that is set has the last word: when it returns null, the catalogue's table is not tried.
CGraphDataPtr GridView::Lookup(const std::string& id) {
    if (GetCGraphData) return GetCGraphData(id);
    return DataManager::CData ? DataManager::CData->Find(id) : nullptr;
}

void GridView::Awake() {
    if (auto* button = BtnAchievement.Get())
        defaultAchivementPositionX = button->anchoredPosition().x;
    if (auto* back = BtnBack.Get()) back->gameObject()->SetActive(false);
}

void GridView::Start() {
    // The tab button keeps this callback, so it goes through a Ref and does nothing once the panel
    // is gone.
    engine::Ref<GridView> self(this);
    if (auto* tab = buttonSpine.Get())
        tab->DoubleClickCallBack = [self] {
            if (auto* me = self.Get(); me && me->Scroll) me->Scroll->SetScrollTop(0.25f);
        };
}

void GridView::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_UpdateItem,
                                                          {this, &GridView::doEventUpdateItem});
}

// Runs on the first Reflash. The flag is raised before the work, so a Reflash reached from inside,
// should SetStatus call ActionSwitch, returns here at once. It also keeps the safe area from being
// added twice: a bar of 200 with an inset of 40 becomes 240 and has to stay 240.
void GridView::Init() {
    if (flag_init) return;
    flag_init = true;
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_UpdateItem,
                                                   {this, &GridView::doEventUpdateItem});
    listening_ = true;
    float topHeight = 0;
    if (auto* top = TopFrame.Get()) {
        const float safe = SafeAreaTopHeight ? SafeAreaTopHeight() : 0;
        top->SetSizeDelta({top->sizeDelta().x, top->sizeDelta().y + safe});
        topHeight = top->rect().height;
    }
    if (auto* scroll = Scroll.Get()) {
        auto* own = RectOf(this);
        auto* list = RectOf(scroll);
        list->SetAnchoredPosition({0, -topHeight});
        const float bottom = BottomFrameHeight ? BottomFrameHeight() : 0;
        // The list takes what the bars leave: a panel 1600 high with a top of 240 and a bottom of
        // 170 gives 1190.
        list->SetSizeDelta({own->rect().width, own->rect().height - topHeight - bottom});
    }
    if (auto* sw = switchButton.Get()) {
        engine::Ref<GridView> self(this);
        sw->ActionSwitch = [self](bool flag) {
            if (auto* me = self.Get()) me->OnClickSwitchButton(flag);
        };
        sw->SetStatus(false, true);
    }
    // Settles the layout now, since Reflash reads the panel's width right after Init.
    engine::Canvas::ForceUpdateCanvases();
}

void GridView::ReflashData() {
    // Leaves the former ListData in place while no saved data is loaded.
    if (!DataManager::data) return;
    ListData.clear();
    const bool complete = Completed();
    const engine::Color white = engine::Color::white(), black{0, 0, 0, 1};
    if (auto* t = TextComplete.Get()) t->SetColor(complete ? white : black);
    if (auto* t = TextPainting.Get()) t->SetColor(complete ? black : white);
    for (auto& graph : DataManager::data->ListGraphData) {
        if (!graph) continue;
        // A picture at 0 appears on neither side: 0.4 counts as in progress, 1 as completed.
        const float p = graph->CompletePercent;
        if (complete ? p >= 1 : (p > 0 && p < 1)) ListData.push_back(graph);
    }
}

void GridView::Reflash() {
    Init();
    ReflashData();
    auto* scroll = Scroll.Get();
    if (scroll) {
        // The order matters: old entries go first, then width and new entries are set, and
        // InitData lays out the result. A record without a catalogue entry gets no cell.
        scroll->CleanData();
        scroll->SetContextWidth(RectOf(this)->rect().width);
        for (auto& record : ListData)
            if (auto entry = Lookup(record->GraphID)) scroll->AddData(entry);
        scroll->InitData();
    }
    if (auto* tips = ObjectTips.Get()) tips->SetActive(ListData.empty());
    engine::Log::Info("GridView: " + std::to_string(ListData.size()) + " pictures" +
                      (Completed() ? " completed" : " in progress"));
}

void GridView::OnClickSwitchButton(bool flag) {
    engine::Log::Info(std::string("GridView: tab ") + (flag ? "completed" : "in progress"));
    Reflash();
}

void GridView::ComeIn(float delay) {
    auto* top = TopAnimation.Get();
    auto* back = BtnBack.Get();
    if (!top) return;
    engine::Ref<engine::Image> backRef(back);
    // A slide still running (the page closed right after it opened) gives way to this one.
    StopSlides(top, back);
    auto sequence = engine::Sequence::Create();
    // Tying the sequence to the bar lets StopSlides cancel all of it, including the last callback.
    // Otherwise a ComeOut during the slide would still have its back button switched off when the
    // sequence ended.
    sequence->SetTarget(top);
    sequence->AppendInterval(delay);
    sequence->Append(engine::UITweens::AnchorPosY(top, 0, 0.35f)->SetEase(engine::Ease::InOutSine));
    // Join runs the fade alongside the slide, so the callback after them comes at delay + 0.35
    // seconds.
    if (back)
        sequence->Join(engine::UITweens::Fade(back, 0, 0.35f)->SetEase(engine::Ease::InOutSine));
    sequence->AppendCallback([backRef] {
        if (auto* b = backRef.Get()) b->gameObject()->SetActive(false);
    });
}

void GridView::ComeOut() {
    auto* top = TopAnimation.Get();
    if (!top) return;
    // The height includes the safe area that Init added. Without a TopFrame it is 0, which is the
    // bar's resting place, so a resting bar does not move.
    const float h = TopFrame ? TopFrame->rect().height : 0;
    StopSlides(top, BtnBack.Get());
    engine::UITweens::AnchorPosY(top, -h, 0.35f)->SetEase(engine::Ease::InOutSine);
    if (auto* back = BtnBack.Get())
        engine::UITweens::Fade(back, 1, 0.5f)->SetEase(engine::Ease::InOutSine);
}
