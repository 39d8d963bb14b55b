/*
 * Counts analytics events per collection and converts the small records to and from JSON by field
 * name. Each ToJson has a FromJson that reads the same names, so a rename must be made in both.
 * GameData nests the counters and the compensations in its own JSON through these functions.
 */
#include "data/GameRecords.h"

using engine::Json;
using engine::JsonRead;

// A known collection is raised in place, a new one is appended at 1. Adding animals, birds,
// animals returns 1, 1, 2.
int AnalyticsGraphCategoryManager::Add(const std::string& category) {
    for (auto& entry : ListData)
        if (entry.category == category) return ++entry.count;
    ListData.push_back({category, 1});
    return 1;
}

int AnalyticsGraphCategoryManager::Sum() const {
    int sum = 0;
    for (auto& entry : ListData) sum += entry.count;
    return sum;
}

Json ToJson(const AnalyticsGraphCategoryManager& m) {
    Json list = Json::array();
    for (auto& e : m.ListData) list.push_back(Json{{"category", e.category}, {"count", e.count}});
    return Json{{"ListData", list}};
}

void FromJson(const Json& j, AnalyticsGraphCategoryManager& m) {
    // Emptied first, so reading into a used counter replaces its entries instead of adding to
    // them.
    m.ListData.clear();
    engine::JsonForEach(j, "ListData", [&](const Json& e) {
        AnalyticsGraphCategoryData d;
        JsonRead(e, "category", d.category);
        JsonRead(e, "count", d.count);
        m.ListData.push_back(d);
    });
}

Json ToJson(const CompensateData& c) {
    return Json{{"ID", c.ID},           {"version", c.version},
                {"UUID", c.UUID},       {"RewardValue", c.RewardValue},
                {"TimeEnd", c.TimeEnd}, {"Enable", c.Enable}};
}

// Nothing in c is reset first; GameData::FromJson passes a newly made one.
void FromJson(const Json& j, CompensateData& c) {
    JsonRead(j, "ID", c.ID);
    JsonRead(j, "version", c.version);
    JsonRead(j, "UUID", c.UUID);
    JsonRead(j, "RewardValue", c.RewardValue);
    JsonRead(j, "TimeEnd", c.TimeEnd);
    JsonRead(j, "Enable", c.Enable);
}

Json ToJson(const VersionControll& v) {
    return Json{{"CurrentVersion", engine::JsonFloat(v.CurrentVersion)},
                {"VersionDescription", v.VersionDescription},
                {"RepeatTips", v.RepeatTips},
                {"SupportVersion", engine::JsonFloat(v.SupportVersion)}};
}

void FromJson(const Json& j, VersionControll& v) {
    JsonRead(j, "CurrentVersion", v.CurrentVersion);
    JsonRead(j, "VersionDescription", v.VersionDescription);
    JsonRead(j, "RepeatTips", v.RepeatTips);
    JsonRead(j, "SupportVersion", v.SupportVersion);
}
