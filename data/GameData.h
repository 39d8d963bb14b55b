#pragma once
// The player's state record: economy and tool counters, switches, tutorial step, claimed
// rewards, bought themes and the player's id. Stored as JSON under "gd".
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/GameRecords.h"
#include "data/GraphCategory.h"
#include "data/KeyData.h"
#include "engine/serialization/Json.h"

class GameData {
  public:
    std::string UUID;
    // Older layout: copied into the typed stores once by InitData.
    int HintCount = 3;
    int FillCurrentColor = 3;
    int AutoChangeColorTime = 0;
    bool AutoChangeFirst = true;
    bool AgreePrivacy = false;
    bool Vibrate = true;
    bool Music = true;
    bool AutoColor = true;
    int MskID = 0;
    bool LayerColor = true;
    int Token = 150;
    int LastLoginTime = 0;
    KeyData<bool> BoolData;
    KeyData<int> IntData;
    KeyData<std::string> StringData;
    std::vector<GraphCategory> ListCategory;
    std::vector<int> ListGuideRecord;
    UserGuideIndex GuideIndex = UserGuideIndex::None;
    AnalyticsGraphCategoryManager Analytics_Click_Manaager;
    AnalyticsGraphCategoryManager Analytics_Complete_Manaager;
    AnalyticsGraphCategoryManager Analytics_Download_Manaager;
    AnalyticsGraphCategoryManager Analytics_Share_Manaager;
    std::vector<std::string> ListGraphCompleteGetRewards;
    std::vector<std::string> ListThemeBuyRecord;
    std::vector<std::string> ListThemeShowNew;
    std::vector<std::string> ListThemeRedTips;
    std::vector<std::string> ListMonthDailyGetReward;
    std::vector<std::string> ListRemoveLogoWaterMark;
    std::vector<CompensateData> ListCompensateData;
    int InGameRewardID = 1;
    int InGameRewardRecordTime = 0;
    // In memory only, never stored.
    std::optional<VersionControll> vc;

    // T picks the store: bool, int or text; other types read the default and write nothing.
    template <class T>
    T GetKeyValue(const std::string& key) const;
    template <class T>
    void SetKeyValue(const std::string& key, const T& value);

    void InitData();
    bool LoginNewDay();
    bool HasGetCompensata(int id) const;
    void AddCompensata(const CompensateData& data);

    // Counts the picture under its collection; the new count, or 0 when not counted.
    int AddAnalytices(AnalyticsGraphType graphType, const std::string& GraphID);
    int GetAnalutisSumCount(AnalyticsGraphType graphType) const;

    engine::Json ToJson() const;
    // A record from stored JSON; nullopt when the text is not a JSON object.
    // Nullopt when the text is not a JSON object. `replaced` (when given) gets a note for every
    // stored value that did not read and kept its default.
    static std::optional<GameData> FromJson(const std::string& text,
                                            std::vector<std::string>* replaced = nullptr);

  private:
    AnalyticsGraphCategoryManager* Counter(AnalyticsGraphType graphType);
};

template <class T>
T GameData::GetKeyValue(const std::string& key) const {
    if constexpr (std::is_same_v<T, bool>)
        return BoolData.GetKeysValue(key);
    else if constexpr (std::is_same_v<T, int>)
        return IntData.GetKeysValue(key);
    else if constexpr (std::is_same_v<T, std::string>)
        return StringData.GetKeysValue(key);
    else
        return T{};
}

template <class T>
void GameData::SetKeyValue(const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        BoolData.SetKeysValue(key, value);
    else if constexpr (std::is_same_v<T, int>)
        IntData.SetKeysValue(key, value);
    else if constexpr (std::is_same_v<T, std::string>)
        StringData.SetKeysValue(key, value);
}
