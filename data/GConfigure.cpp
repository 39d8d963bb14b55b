/*
 * Draws the next rewarded tool offer by weight and runs the count-down shown until the next
 * in-game reward is due. Start and GetNextToolAds both write WeightUp into the offer list, Start
 * over the whole list and a draw over the offers it keeps, so a draw cannot rely on sums left from
 * before. The count-down is a coroutine guarded by a flag and a handle, which lets one run at a
 * time, and it ends by sending an event.
 */
#include "data/GConfigure.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"

namespace {

// A negative weight would make the running sums go back: it counts as no chance at all.
int WeightOf(const ToolAdsConfigure& offer) {
    return std::max(offer.Weight, 0);
}

bool KnownKind(E_AdsGetRewardType type) {
    const int kind = static_cast<int>(type);
    return kind >= static_cast<int>(E_AdsGetRewardType::None) &&
           kind <= static_cast<int>(E_AdsGetRewardType::ToolBrush);
}

}  // namespace

ToolType ToolOf(E_AdsGetRewardType type) {
    switch (type) {
        case E_AdsGetRewardType::ToolHint:
            return ToolType::Hint;
        case E_AdsGetRewardType::ToolFillColor:
            return ToolType::Bucket;
        case E_AdsGetRewardType::ToolDropper:
            return ToolType::Dropper;
        case E_AdsGetRewardType::ToolBrush:
            return ToolType::Brush;
        default:
            return ToolType::None;
    }
}

void GConfigure::Awake() {
    ShareInstance = this;
}

void GConfigure::Start() {
    ToolAdsWeightSum = 0;
    for (auto& offer : ListToolAdsRewardConfigure) {
        if (offer.Weight < 0)
            engine::Log::Warning(
                fmt::format("tool offer {} has the negative weight {}; it counts as 0",
                            static_cast<int>(offer.eAdsRewardType), offer.Weight));
        if (!KnownKind(offer.eAdsRewardType))
            engine::Log::Warning(fmt::format("tool offer of the unknown kind {}; never offered",
                                             static_cast<int>(offer.eAdsRewardType)));
        // Weights of 3, -2 and 5 give the sums 3, 3 and 8, so the sums never fall along the list.
        ToolAdsWeightSum += WeightOf(offer);
        offer.WeightUp = ToolAdsWeightSum;
    }
}

void GConfigure::OnDestroy() {
    // Another instance may have taken the pointer in its own Awake; then it must stay.
    if (ShareInstance == this) ShareInstance.Reset();
}

// The pointer leads into the list itself, so it may dangle once the list grows. With two offers of
// one kind the first is found.
ToolAdsConfigure* GConfigure::GetToolsAdsConfigure(E_AdsGetRewardType type) {
    for (auto& offer : ListToolAdsRewardConfigure)
        if (offer.eAdsRewardType == type) return &offer;
    return nullptr;
}

int GConfigure::GetRewardCount(E_AdsGetRewardType type, bool doubleAds) {
    const ToolAdsConfigure* offer = GetToolsAdsConfigure(type);
    if (!offer) return 0;
    return doubleAds ? offer->DoubleRewardCount : offer->RewardCount;
}

void GConfigure::RecordToolAds() {
    ++ToolAdsIndex;
    if (ToolAdsIndex >= ToolAdsWeightSum) ToolAdsIndex = 0;
}

E_AdsGetRewardType GConfigure::GetNextToolAds() {
    std::vector<ToolAdsConfigure*> kept;
    int sum = 0;
    for (auto& offer : ListToolAdsRewardConfigure) {
        if (!KnownKind(offer.eAdsRewardType)) continue;
        bool guided = IsCompleteGuideWithTool && IsCompleteGuideWithTool(offer.eAdsRewardType);
        if (!guided) continue;
        if (DataManager::GetToolCount(ToolOf(offer.eAdsRewardType)) > offer.MaxCountToShowAds)
            continue;
        sum += WeightOf(offer);
        // With kept weights 2, 0 and 3 the sums are 2, 2 and 5: a draw of 1 or 2 takes the first
        // offer, 3 to 5 the third. The offer of weight 0 is never taken, as the one before it
        // already reaches the same sum.
        offer.WeightUp = sum;
        kept.push_back(&offer);
    }
    // Nothing to draw from: a draw in [1, 0] has no answer.
    if (kept.empty() || sum <= 0) return E_AdsGetRewardType::None;
    int r = engine::Random::Current().Range(1, sum);
    for (auto* offer : kept)
        if (offer->WeightUp >= r) return offer->eAdsRewardType;
    return E_AdsGetRewardType::None;
}

void GConfigure::InGameRewardCountDown(std::vector<engine::Ref<engine::Text>> ListText,
                                       int CDTime) {
    if (IsGameRewardCountDowning()) return;
    countDowning_ = true;
    countDown_ = StartRoutine(Ie_InGameRewardCountDown(std::move(ListText), CDTime));
    if (!countDown_.Valid()) countDowning_ = false;
}

bool GConfigure::IsGameRewardCountDowning() const {
    // A routine stopped with its object ends the count-down too.
    return countDowning_ && countDown_.Valid() && !countDown_.IsDone();
}

// The list comes by value because the coroutine keeps running after its caller has returned; a
// reference could then point to nothing.
engine::Routine GConfigure::Ie_InGameRewardCountDown(
    std::vector<engine::Ref<engine::Text>> ListText, int CDTime) {
    int left = 0;
    do {
        // Worked out anew from the clock on each pass, so late ticks add no drift. Claimed at 1000
        // with a CDTime of 90, the time 1025 leaves 65 and shows 01:05.
        left = DataManager::RecordInGameRewawrdTime_Get() + CDTime - TKHelper::GetDateTime();
        // A claim time long past shows as zero, not as a negative time.
        int shown = std::max(left, 0);
        std::string text = fmt::format("{:02}:{:02}", shown / 60, shown % 60);
        for (auto& target : ListText)
            if (target) target->SetText(text);
        co_await TKHelper::Second1();
    } while (left > 0);
    co_await engine::NextFrame();
    // Lowered before the event, so a handler that asks IsGameRewardCountDowning already gets
    // false.
    countDowning_ = false;
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Key_InGameRewardCountDownComplete);
}
