/*
 * Fits three stacked frames to the screen, fills a page of day cells for each of two tracks and
 * binds today's entry to a separate card. Start builds both grids and then runs Reflash, the one
 * redraw path, which the switch and Msg_DailyGiftReflash also use. The page start last bound is
 * kept for each track, so a redraw rebinds the cells only when today's entry moves to another
 * page; in between, the cells redraw themselves on the same message. Claim counts and the claimed
 * state are read from DataManager on each redraw, not kept here.
 */
#include "screens/home/gift/UDailyGiftPanel.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/gift/GiftPages.h"

using engine::RectOf;
using Torvesk::CWNotificationDelegateCenter;

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.Get()) g->SetActive(on);
}

float Height(const engine::Ref<engine::RectTransform>& rt) {
    return rt ? rt->sizeDelta().y : 0.0f;
}

void Grow(const engine::Ref<engine::RectTransform>& rt, float by) {
    if (auto* r = rt.Get()) r->SetSizeDelta({r->sizeDelta().x, r->sizeDelta().y + by});
}

// Returns a reference in every case: without a daily manager it is one shared empty list, so
// callers need no null check and simply see a track of length 0.
const std::vector<DailyGiftData>& TrackOf(DailyGiftType type) {
    static const std::vector<DailyGiftData> none;
    const auto* track = UDailyReward::Track(type);
    return track ? *track : none;
}

}  // namespace

void UDailyGiftPanel::Start() {
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_DailyGiftReflash, {this, &UDailyGiftPanel::doEventReflashDailyGift});
    // Only Start registers the listener, so OnDestroy checks this flag and a panel destroyed
    // before it started has nothing to remove.
    listening_ = true;
    FitFrames();
    // The true flag binds both grids whatever start index is stored. The Reflash at the end of
    // Start then finds the same page and leaves the cells alone.
    InitDailyReward(TrackOf(DailyGiftType::Ordinary), DailyGiftType::Ordinary,
                    Ordinary_Context.Get(), ListReward_Ordinary, true);
    InitDailyReward(TrackOf(DailyGiftType::Premuim), DailyGiftType::Premuim, Premuim_Context.Get(),
                    ListReward_Premuim, true);
    if (auto* sw = SwitchButton.Get()) {
        // The switch keeps this callback, so it holds a Ref and tests it instead of relying on the
        // bare this pointer.
        engine::Ref<UDailyGiftPanel> self(this);
        sw->ActionSwitch = [self](bool on) {
            if (self) self->OnClickSwitch(on);
        };
    }
    Reflash();
    engine::Log::Info("UDailyGiftPanel: shown at " + TKDateTime::Now().ToString());
}

void UDailyGiftPanel::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_DailyGiftReflash, {this, &UDailyGiftPanel::doEventReflashDailyGift});
}

// The frames stack from the top; the safe areas push them in, and what is left of the panel's
// height goes half to the grid and half to the card, or comes off the card when it overflows.
void UDailyGiftPanel::FitFrames() {
    // Worked example: height 2400 with frames of 400, 1000 and 600 after the safe areas leaves
    // 400, so the middle becomes 1200 and the bottom 800. With frames adding up to 2500, left is
    // -100 and the bottom alone shrinks by 100.
    const float H = RectOf(this)->rect().height;
    // The safe areas must be added before the remainder is measured, or the three frames would add
    // up to more than the panel's height. An unset hook counts as no safe area.
    Grow(TopFrame, SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f);
    Grow(BottomFrame, SafeAreaBottomHeight ? SafeAreaBottomHeight() : 0.0f);
    const float left = H - (Height(TopFrame) + Height(MiddleFrame) + Height(BottomFrame));
    if (left > 0) {
        Grow(MiddleFrame, left / 2);
        Grow(BottomFrame, left / 2);
    } else {
        Grow(BottomFrame, left);
    }
    float y = 0;
    // Runs after all the resizing, because each frame's offset is the sum of the final heights
    // above it. A missing frame takes no space.
    for (auto* frame : {TopFrame.Get(), MiddleFrame.Get(), BottomFrame.Get()}) {
        if (!frame) continue;
        frame->SetAnchoredPosition({0, -y});
        y += frame->sizeDelta().y;
    }
}

// The first entry of the type wins. With none, callers leave the colours as they are.
std::optional<DailyColor> UDailyGiftPanel::GetColorConfigure(DailyGiftType type) const {
    for (const auto& c : ListColor)
        if (c.Type == type) return c;
    return std::nullopt;
}

// Works in two steps: it creates the cells still missing, then binds them to the page that holds
// today's entry. The cells live as long as the panel and are rebound, not rebuilt, when the page
// changes.
void UDailyGiftPanel::InitDailyReward(const std::vector<DailyGiftData>& ListData,
                                      DailyGiftType type, engine::GameObject* ParentTransform,
                                      std::vector<engine::Ref<UDailyReward>>& ListReward,
                                      bool flag_init) {
    const auto colour = GetColorConfigure(type);
    // Only the shortfall is created, so later calls reuse the cells. A failed cell returns before
    // the start index is stored, and the next call tries again; past this loop the list holds at
    // least PageCount entries, which the indexing below relies on.
    while (static_cast<int>(ListReward.size()) < PageCount) {
        engine::GameObject* cell =
            engine::Templates::Get().Instantiate(CellTemplate, ParentTransform);
        auto* reward = cell ? cell->GetComponent<UDailyReward>() : nullptr;
        if (!reward) {
            engine::Log::Error("UDailyGiftPanel: no day cell from " + CellTemplate);
            return;
        }
        cell->SetActive(true);
        auto* rt = RectOf(cell);
        rt->SetLocalScale({1, 1, 1});
        // The list size before the append is this cell's index, so the first cell asks for
        // position 0.
        if (CellPosition)
            rt->SetAnchoredPosition(CellPosition(static_cast<int>(ListReward.size())));
        ListReward.emplace_back(reward);
    }
    const int length = static_cast<int>(ListData.size());
    const int start = gift_pages::PageStart(DataManager::DailyGiftCount(type), length, PageCount);
    // A reference, so that the assignment below updates the member of the right track. Both
    // members begin at -1, which no page start equals.
    int& stored = type == DailyGiftType::Premuim ? PremuimStartIndex : OrdinaryStartIndex;
    if (!flag_init && start == stored) return;
    stored = start;
    for (int i = 0; i < PageCount; ++i) {
        UDailyReward* cell = ListReward[i].Get();
        if (!cell) continue;
        // The last page of a track that is no whole number of pages is part-filled.
        const bool used = start + i < length;
        // On a track of 20 with start 15, cells 0 to 4 show the last five entries and the other
        // ten are hidden. An empty track hides them all.
        cell->gameObject()->SetActive(used);
        if (used) cell->InitData(ListData[start + i], type, colour);
    }
}

// Both grids are brought up to date whichever track is showing, so switching only has to swap the
// containers. After that, everything concerns the selected track alone.
void UDailyGiftPanel::Reflash() {
    const bool premium = SwitchButton && SwitchButton->GetStatus();
    InitDailyReward(TrackOf(DailyGiftType::Ordinary), DailyGiftType::Ordinary,
                    Ordinary_Context.Get(), ListReward_Ordinary, false);
    InitDailyReward(TrackOf(DailyGiftType::Premuim), DailyGiftType::Premuim, Premuim_Context.Get(),
                    ListReward_Premuim, false);
    const engine::Color black{0, 0, 0, 1}, white = engine::Color::white();
    if (auto* t = Text_Ordinary.Get()) t->SetColor(premium ? black : white);
    if (auto* t = Text_Premuim.Get()) t->SetColor(premium ? white : black);
    Show(Ordinary_Context, !premium);
    Show(Premuim_Context, premium);

    const DailyGiftType type = premium ? DailyGiftType::Premuim : DailyGiftType::Ordinary;
    giftType = type;
    const auto colour = GetColorConfigure(type);
    const bool claimed = DataManager::DailyGiftTodayIsComplete(type);
    const auto& track = TrackOf(type);
    if (colour) {
        for (auto* image :
             {Image_FrameBottom.Get(), Image_FrameTop.Get(), Image_SeperateLine.Get()})
            if (image) image->SetColor(colour->DownColor);
        if (auto* image = Image_FrameMiddle.Get()) image->SetColor(colour->MiddleColor);
    }
    UDailyReward* card = TodayReward.Get();
    // Shows either the card or the tomorrow tip, never both. The card is activated before it is
    // bound, and an empty track skips the binding, which also keeps the index below inside the
    // list.
    auto showCard = [&](bool on) {
        Show(TomorrowTips, !on);
        if (card) card->gameObject()->SetActive(on);
        if (on && card && !track.empty()) {
            const int count = DataManager::DailyGiftCount(type);
            card->InitData(track[gift_pages::TodayIndex(count, static_cast<int>(track.size()))],
                           type, colour);
        }
    };
    if (premium) {
        Show(BtnDoubleAds, false);
        Show(BtnGetGiftO, false);
        Show(BtnGetGiftP, true);
        showCard(!claimed);
        // The premium track has no video offer, so an open day uses the plain layout.
        if (!claimed) Show(O_NoAds, true);
        return;
    }
    Show(BtnGetGiftO, true);
    Show(BtnGetGiftP, false);
    showCard(!claimed);
    if (claimed) return;
    // Both layouts are hidden first because the choice below turns on just one of them, and an
    // earlier redraw may have left the other showing.
    Show(O_NoAds, false);
    Show(O_WithAds, false);
    // The very first ordinary gift comes without the video offer.
    if (DataManager::DailyGiftCount(DailyGiftType::Ordinary) == 0) {
        Show(O_NoAds, true);
    } else {
        Show(BtnDoubleAds, true);
        Show(O_WithAds, true);
    }
}

void UDailyGiftPanel::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    engine::Log::Info("UDailyGiftPanel: closed");
    // Runs last, once this panel is hidden and handed over for destruction, so that the next
    // pop-up does not open under it. The hook is static and needs nothing from the panel.
    if (CoverPanel::ShowPopUpQueue) CoverPanel::ShowPopUpQueue();
}
