#pragma once
// The built-in achievement table ("Configure/AchievementConfigure"): each achievement's text
// terms and its ladder of thresholds and token rewards. Read once at start-up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AchievementRewardData {
    int Value = 0;   // the counter value that completes the step
    int Reward = 0;  // tokens the step pays
};

class AchievementConfigureData {
  public:
    std::string ID;
    std::string TextID;
    std::string DesID;
    std::vector<AchievementRewardData> ListReward;

    // The step at that index; null past the last step.
    const AchievementRewardData* GetAchievementRewardData(int index) const;
};
using AchievementConfigureDataPtr = std::shared_ptr<AchievementConfigureData>;

class AchievmentConfigureManager {
  public:
    static inline std::vector<AchievementConfigureDataPtr> ListData;

    // Appends the rows of the table; a broken row ends the reading, keeping what came before.
    static void LoadAchievementConfigure();
    static AchievementConfigureDataPtr GetAchievementConfigureData(const std::string& id);

    AchievmentConfigureManager() = delete;
};

// Achievement ids and items compare ordinally, ignoring ASCII case.
bool AchievementIdEquals(std::string_view a, std::string_view b);
