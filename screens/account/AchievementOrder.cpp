#include "screens/account/AchievementOrder.h"

#include <algorithm>

float StepFill(int progress, int threshold) {
    if (threshold <= 0) return 1;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(threshold), 0.0f, 1.0f);
}

AchievementState StateOf(const AchievementConfigureData& entry,
                         const AchievementRecordData* record) {
    AchievementState s;
    if (record) {
        s.level = record->RewardIndex;
        s.progress = record->GetValue();
    }
    const int steps = static_cast<int>(entry.ListReward.size());
    s.finished = s.level >= steps;
    // Without a record nothing has been counted yet, so nothing is claimable.
    s.claimable = record && !s.finished && s.level >= 0 &&
                  StepFill(s.progress, entry.ListReward[s.level].Value) >= 1;
    return s;
}

bool AchievementBefore(const AchievementState& a, const AchievementState& b) {
    // Tiers first, so that a large counter can never pass a claimable step or a finished one.
    auto tier = [](const AchievementState& s) { return s.claimable ? 2 : s.finished ? 0 : 1; };
    if (tier(a) != tier(b)) return tier(a) > tier(b);
    if (tier(a) == 1) return a.progress > b.progress;
    return false;
}
