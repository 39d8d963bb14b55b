// The player's achievement counters and the ready-to-pay check.
#include "data/DataManager.h"

// Counts what the player does toward achievements and tells whether a reward step can be claimed.
// The AddRecord methods hand a small counting function to one helper, which applies it to the
// shared AchievementManager and then saves. The queries read the same records, and the ready check
// also compares them with their configured reward steps. Without a manager, counting does nothing
// and the queries give null, false or zero.
AchievementRecordDataPtr DataManager::GetRecordData(const std::string& id) {
    return AchievementManager ? AchievementManager->GetRecordData(id) : nullptr;
}

namespace {
// The callable runs before this function returns, so the callers' lambdas may capture their id by
// reference.
template <class F>
void CountAndSave(F&& count) {
    if (!DataManager::AchievementManager) return;
    count(*DataManager::AchievementManager);
    DataManager::SaveAchievementManager();
}
}  // namespace

void DataManager::AddRecord_CompleteGraph(const std::string& GraphID) {
    CountAndSave([&](AchievementRecordManager& m) { m.AddRecord_CompleteGraph(GraphID); });
}
void DataManager::AddRecord_MonthComplete(const std::string& MonthID) {
    CountAndSave([&](AchievementRecordManager& m) { m.AddRecord_MonthComplete(MonthID); });
}
void DataManager::AddRecord_ShareGraph(const std::string& GraphID) {
    CountAndSave([&](AchievementRecordManager& m) { m.AddRecord_ShareGraph(GraphID); });
}
void DataManager::AddRecord_UseToolHint() {
    CountAndSave([](AchievementRecordManager& m) { m.AddRecord_UseToolHint(); });
}
void DataManager::AddRecord_UseToolColor() {
    CountAndSave([](AchievementRecordManager& m) { m.AddRecord_UseToolColor(); });
}
void DataManager::AddRecord_UseToolDropper() {
    CountAndSave([](AchievementRecordManager& m) { m.AddRecord_UseToolDropper(); });
}
void DataManager::AddRecord_UseToolBrush() {
    CountAndSave([](AchievementRecordManager& m) { m.AddRecord_UseToolBrush(); });
}
void DataManager::AddRecord_Login() {
    CountAndSave([](AchievementRecordManager& m) { m.AddRecord_Login(); });
}

bool DataManager::IsUnCollectAchievement() {
    if (!AchievementManager) return false;
    for (auto& record : AchievementManager->ListRecordData) {
        auto configured = AchievmentConfigureManager::GetAchievementConfigureData(record->ID);
        if (!configured) continue;
        const AchievementRewardData* step =
            configured->GetAchievementRewardData(record->RewardIndex);
        // Reaching the step exactly is enough: a value of 10 against a step Value of 10 returns
        // true. A null step means nothing to claim at this RewardIndex.
        if (step && record->GetValue() >= step->Value) return true;
    }
    return false;
}

// Adds up positions on the reward ladders, not finished achievements: records with RewardIndex 2,
// 0 and 3 give 5.
int DataManager::GetCompleteAchievementCount() {
    int sum = 0;
    if (AchievementManager)
        for (auto& record : AchievementManager->ListRecordData) sum += record->RewardIndex;
    return sum;
}
