/*
 * Fills the reward frame from a list, then pays that list out through Settle. Show sums entries
 * into the views by kind, keeps the rest in extra_ and sets owed_; Settle clears owed_, so a list
 * is paid once. The plain button goes straight to Deliver, while the video button passes through
 * Multiply, which raises the values and calls Deliver a second later. Deliver settles first and
 * animates the closing afterwards.
 */
#include "screens/painting/TipsHolidayPurchased.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "framework/CWAdsScene.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/TipPanel.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "services/CWAdsMediation.h"

namespace {

void WriteTexts(const UHolidayItems& view) {
    for (const auto& text : view.ListText)
        if (text) text->SetText("x" + std::to_string(view.Data.Value));
}

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void TipsHolidayPurchased::Show(const std::vector<HolidayItems>& TargetListItems,
                                const Hashtable& table) {
    // A list still owed from an earlier show is the player's before this one replaces it.
    Settle(false);
    const int* multiple = TableValue<int>(table, "DoubleRewardsFlag");
    Multiple = multiple ? *multiple : 1;
    if (Multiple != 1)
        if (engine::Text* text = Text_Multiple.Get()) text->SetText("X" + std::to_string(Multiple));
    const engine::Ref<UHUD>* hud = TableValue<engine::Ref<UHUD>>(table, "HUD");
    HUD = hud && *hud ? *hud : engine::Ref<UHUD>();
    const auto* settled = TableValue<std::function<void()>>(table, "OnSettled");
    onSettled_ = settled ? *settled : nullptr;
    // Deliver shrinks the frame to scale 0, so a frame shown again has to be put back to full size
    // here.
    if (engine::GameObject* frame = Frame.Get()) engine::RectOf(frame)->SetLocalScale({1, 1, 1});
    ::Show(CommonRewardRoot.Get(), Multiple == 1);
    ::Show(DoubleRewardRoot.Get(), Multiple != 1);
    ::Show(BtnAds.Get(), true);

    for (auto& view : ListItems) {
        ::Show(view.Target.Get(), false);
        // Handed picks views by their active flag and pays their Value, so both are reset, or the
        // previous list would be added to this one.
        view.Data.Value = 0;
    }
    extra_.clear();
    for (const auto& entry : TargetListItems) {
        UHolidayItems* match = nullptr;
        for (auto& view : ListItems)
            if (view.Data.ItemsType == entry.ItemsType) {
                match = &view;
                break;
            }
        // With a view for kind A only, entries A 5, A 3 and B 2 show A as x8 and put B 2 in
        // extra_.
        if (!match) {
            // Not shown, still the player's.
            extra_.push_back({entry, {}, {}});
            continue;
        }
        // Two entries of one kind show as their sum, so neither is lost.
        match->Data.Value += entry.Value;
        ::Show(match->Target.Get(), true);
        WriteTexts(*match);
    }
    owed_ = true;
    videoPending_ = false;
}

std::vector<UHolidayItems> TipsHolidayPurchased::Handed() const {
    std::vector<UHolidayItems> handed;
    for (const auto& view : ListItems)
        if (view.Target && view.Target->activeSelf()) handed.push_back(view);
    handed.insert(handed.end(), extra_.begin(), extra_.end());
    return handed;
}

void TipsHolidayPurchased::Settle(bool show) {
    if (!owed_) return;
    // Cleared before the callback and the payment, so a call that comes back in here returns at
    // once.
    owed_ = false;
    // A copy is taken before onSettled_ runs, so a callback that changes the views can't alter
    // what is paid.
    std::vector<UHolidayItems> handed = Handed();
    if (auto told = std::exchange(onSettled_, nullptr)) told();
    UManyRewardsAnimation* flyIn = show ? UManyRewardsAnimation::ShareInstance.Get() : nullptr;
    if (flyIn) {
        flyIn->ShowManyRewardsAnimation(handed, HUD.Get());
        return;
    }
    for (const auto& view : handed) CreditHolidayItems(view.Data);
}

void TipsHolidayPurchased::OnClickGetRewards() {
    if (!owed_) return;
    // The values are paid as they stand. A tap during the second after Multiply therefore still
    // pays the multiplied list, and the delayed Deliver then finds nothing owed.
    Multiple = 1;
    Deliver();
}

void TipsHolidayPurchased::OnClickAdsGetRewards() {
    if (!owed_ || videoPending_) return;
    CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
    if (!ads) return;
    videoPending_ = true;
    engine::Ref<TipsHolidayPurchased> self(this);
    ads->ShowRewardVideo(
        [self](bool earned) {
            if (!self) return;
            self->videoPending_ = false;
            // The plain button works while the video runs, so the list may already be paid by now;
            // owed_ is tested again.
            if (earned && self->owed_) self->Multiply();
        },
        CWAdsScene::Reward_ManyRewardDouble, CWAdsScene::Reward_ManyRewardDouble);
}

// The video button must go first: videoPending_ is already false and owed_ still true, so another
// tap would multiply the list again.
void TipsHolidayPurchased::Multiply() {
    ::Show(BtnAds.Get(), false);
    if (Calderwyn::PaintingHooks::PlaySound) Calderwyn::PaintingHooks::PlaySound("reward");
    engine::Ref<TipsHolidayPurchased> self(this);
    for (size_t i = 0; i < ListItems.size(); ++i) {
        UHolidayItems& view = ListItems[i];
        engine::GameObject* icon = view.Target.Get();
        if (!icon || !icon->activeSelf()) continue;
        // Earned now: the list owes the multiplied count whatever happens next; the text
        // follows at the top of the pulse.
        view.Data.Value *= Multiple;
        auto* rt = engine::RectOf(icon);
        auto sequence = engine::Sequence::Create();
        sequence->Append(
            engine::UITweens::Scale(rt, 1.5f, 0.25f)->SetEase(engine::Ease::InOutSine));
        // Captures the index, not the view, and checks it again, since the list may have changed
        // by the top of the pulse. With Multiple 2, a Value of 8 becomes 16 at once, while the
        // text turns from x8 to x16 after 0.25 seconds.
        sequence->AppendCallback([self, i] {
            if (self && i < self->ListItems.size()) WriteTexts(self->ListItems[i]);
        });
        sequence->Append(engine::UITweens::Scale(rt, 1.0f, 0.25f));
        sequence->SetTarget(icon);
    }
    // These entries have no icon to pulse, but they are owed the same multiple.
    for (auto& extra : extra_) extra.Data.Value *= Multiple;
    Invoke(
        [self] {
            if (self) self->Deliver();
        },
        1.0);
}

void TipsHolidayPurchased::Deliver() {
    if (!owed_) return;
    Settle(true);
    engine::Ref<TipsHolidayPurchased> self(this);
    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(0.5f);
    // Without a frame the panel still closes, after 0.5 seconds instead of 0.75.
    if (engine::GameObject* frame = Frame.Get())
        sequence->Append(engine::UITweens::Scale(engine::RectOf(frame), 0.0f, 0.25f)
                             ->SetEase(engine::Ease::InOutSine));
    sequence->AppendCallback([self] {
        if (self && self->Panel) self->Panel->OnClickClosed();
    });
    sequence->SetTarget(this);
}
