#pragma once
// Small records and enumerations kept inside the player record.
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

enum class UserGuideIndex {
    None = 0,
    ShowGuidePanel = 1,
    GuidePanelContinue = 10,
    Guide_TapToChooseColor = 21,
    Guide_PinchToZoom = 25,
    Guide_TapToPaintColor = 28,
    Complete = 100,
};

enum class AnalyticsGraphType { None = 0, Click = 1, Complete = 2, Download = 3, Share = 4 };

struct AnalyticsGraphCategoryData {
    std::string category;
    int count = 0;
};

// Per-collection counters of one kind of analytics event.
struct AnalyticsGraphCategoryManager {
    std::vector<AnalyticsGraphCategoryData> ListData;
    // The new count of the collection.
    int Add(const std::string& category);
    int Sum() const;
};

// A compensation granted by the server to one player.
struct CompensateData {
    int ID = 0;
    std::string version;
    std::string UUID;
    int RewardValue = 0;
    int TimeEnd = 0;
    bool Enable = false;
    bool CanGetCompensate() const { return true; }
};

// The app-update record; in memory only.
struct VersionControll {
    float CurrentVersion = 0;
    std::string VersionDescription;
    bool RepeatTips = false;
    float SupportVersion = 0;
};
enum class VersionResult { None = 0, SuggestTips = 1, ForceUpdate = 2 };

engine::Json ToJson(const AnalyticsGraphCategoryManager& m);
void FromJson(const engine::Json& j, AnalyticsGraphCategoryManager& m);
engine::Json ToJson(const CompensateData& c);
void FromJson(const engine::Json& j, CompensateData& c);
engine::Json ToJson(const VersionControll& v);
void FromJson(const engine::Json& j, VersionControll& v);
