#include "screens/painting/TouchGetRewardManager.h"

void TouchGetRewardManager::GeneralNextGoal(bool rest) {
    if (rest) StepCount = 0;
    int lo = std::min(MinGoal, MaxGoal), hi = std::max(MinGoal, MaxGoal);
    Remaining = std::uniform_int_distribution<int>(lo, hi)(Random) + GoalStep * StepCount;
    ++StepCount;
}

TouchGetRewardManager::Entry* TouchGetRewardManager::IsGetReward() {
    if (!IsCompleteGameGuide || !IsCompleteGameGuide()) return nullptr;
    if (!GraphClickCount || GraphClickCount() <= 1) return nullptr;
    if (Remaining > 0) return nullptr;
    int total = 0;
    for (auto& e : ListReward) total += std::max(0, e.Weight);
    if (total <= 0) return nullptr;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(Random);
    for (auto& e : ListReward) {
        pick -= std::max(0, e.Weight);
        if (pick < 0) return &e;
    }
    return nullptr;
}

void TouchGetRewardManager::RecordReward(Entry& data) {
    data.ShowTime = engine::Time::realtimeSinceStartup();
    GeneralNextGoal(false);
}
