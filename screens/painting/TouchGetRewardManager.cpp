/*
 * Counts touches down to a random goal and then offers one entry of the reward table. Start prunes
 * the table and sets the first goal, RecordTouch lowers the counter, and IsGetReward gives nothing
 * until the counter is at zero or below. Asking does not use the reward up: it stays due until
 * RecordReward notes the showing and draws the next goal. The returned pointer points into
 * ListData, so the list must not be changed while it is held.
 */
#include "screens/painting/TouchGetRewardManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/TKHelper.h"

void TouchGetRewardManager::GeneralNextGoal(bool rest) {
    if (rest) _AddIndex = 0;
    // The upper bound grows with each goal drawn since the last restart: with the defaults it is
    // 149, then 169, then 189.
    _Reward_Block = engine::Random::Current().Range(Reward_MinBlock,
                                                    Reward_MaxBlock - 1 + AddBlock * _AddIndex);
    ++_AddIndex;
}

void TouchGetRewardManager::CheckTable() {
    std::erase_if(ListData, [](const TouchRewardData& d) {
        const bool bad = d.Weight < 0 || d.touchRewardType == ENUM_TouchRewardType::None;
        if (bad)
            engine::Log::Warning("TouchGetRewardManager: reward entry of kind " +
                                 std::to_string(static_cast<int>(d.touchRewardType)) +
                                 " with weight " + std::to_string(d.Weight) + " dropped");
        return bad;
    });
}

TouchRewardData* TouchGetRewardManager::IsGetReward() {
    if (!IsCompleteGameGuide || !IsCompleteGameGuide()) return nullptr;
    if (!GraphClickCount || GraphClickCount() < 2) return nullptr;
    if (_Reward_Block > 0) return nullptr;
    const int now = TKHelper::GetDateTime();
    const bool ladder = HasRewardToGet && HasRewardToGet() > 0;
    std::vector<TouchRewardData*> eligible;
    for (TouchRewardData& d : ListData) {
        if (d.TimeInterval > 0 && now - d.RecordShowTime < d.TimeInterval) continue;
        if (d.touchRewardType == ENUM_TouchRewardType::AdsReward && !ladder) continue;
        // The flag is cleared when the entry is actually shown (RecordReward): a due reward
        // that the screen does not show keeps its first showing.
        if (d.FirstMustShow) return &d;
        eligible.push_back(&d);
    }
    int sum = 0;
    for (TouchRewardData* d : eligible) {
        sum += std::max(0, d->Weight);
        // Running totals turn weights into ranges. Weights 3 and 1 give sums 3 and 4, so a pick of
        // 3 or less takes the first entry and 4 the second. A zero weight adds no range and cannot
        // be picked.
        d->WeightSum = sum;
    }
    if (sum <= 0) return nullptr;
    const int pick = engine::Random::Current().Range(1, sum);
    for (TouchRewardData* d : eligible)
        if (d->WeightSum >= pick) return d;
    return nullptr;
}

void TouchGetRewardManager::RecordReward(TouchRewardData& data) {
    data.FirstMustShow = false;
    if (data.TimeInterval > 0) data.RecordShowTime = TKHelper::GetDateTime();
    GeneralNextGoal(false);
}
