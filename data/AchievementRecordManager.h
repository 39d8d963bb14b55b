#pragma once
// The player's achievement counters, stored as indented JSON under "achievement".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

class AchievementRecordData {
  public:
    std::string ID;
    std::vector<std::string> ListData;  // distinct items counted, for item counters
    int ValueData = -1;                 // the plain counter; -1: not a plain counter
    int RewardIndex = 0;                // steps already paid

    // Counts an item once (ignoring case); the number of items.
    int AddData(const std::string& id);
    // One more on the plain counter; its new value.
    int AddData();
    int GetValue() const;
    int GetRewardRecord(int value);
    void Dump() const {}
};
using AchievementRecordDataPtr = std::shared_ptr<AchievementRecordData>;

engine::Json ToJson(const AchievementRecordData& record);
void FromJson(const engine::Json& j, AchievementRecordData& record);

class AchievementRecordManager {
  public:
    static inline const std::string achievement__animals = "achievement__animals";
    static inline const std::string achievement__birds = "achievement__birds";
    static inline const std::string achievement__butterfiles = "achievement__butterfiles";
    static inline const std::string achievement__marine = "achievement__marine";
    static inline const std::string achievement__landscapes = "achievement__landscapes";
    static inline const std::string achievement__flowers = "achievement__flowers";
    static inline const std::string achievement__life = "achievement__life";
    static inline const std::string achievement__food = "achievement__food";
    static inline const std::string achievement__vehicles = "achievement__vehicles";
    static inline const std::string achievement__children = "achievement__children";
    static inline const std::string achievement__travel = "achievement__travel";
    static inline const std::string achievement__monthDaily = "achievement__monthDaily";
    static inline const std::string achievement__month = "achievement__month";
    static inline const std::string achievement__themegraphcomplete =
        "achievement__themegraphcomplete";
    static inline const std::string achievement__graphComplete = "achievement__graphComplete";
    static inline const std::string achievement__graphShare = "achievement__graphShare";
    static inline const std::string achievement__usehint = "achievement__usehint";
    static inline const std::string achievement__usecolor = "achievement__usecolor";
    static inline const std::string achievement__usedropper = "achievement__usedropper";
    static inline const std::string achievement__usebrush = "achievement__usebrush";
    static inline const std::string achievement__login = "achievement__login";

    std::vector<AchievementRecordDataPtr> ListRecordData;

    AchievementRecordDataPtr GetRecordData(const std::string& id) const;
    void InitRecordData(const std::string& id);
    AchievementRecordDataPtr AddRecordData(const std::string& id, const std::string& data);
    AchievementRecordDataPtr AddRecordData(const std::string& id);

    void AddRecord_CompleteGraph(const std::string& GraphID);
    // The routing of a completed picture by its collection name (theme, daily or category).
    void AddRecord_CompleteGraph(const std::string& GraphID, const std::string& collection);
    void AddRecord_MonthComplete(const std::string& MonthID);
    void AddRecord_ShareGraph(const std::string& GraphID);
    void AddRecord_UseToolHint();
    void AddRecord_UseToolColor();
    void AddRecord_UseToolDropper();
    void AddRecord_UseToolBrush();
    void AddRecord_Login();
    int GetLoginDay() const;

    engine::Json ToJson() const;
    // Nullopt when the text is not a JSON object.
    static std::optional<AchievementRecordManager> FromJson(const std::string& text);

  private:
    AchievementRecordDataPtr FindOrAdd(const std::string& id);
};
