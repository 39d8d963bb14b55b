/*
 * Converts the recommender's state to JSON and back under the same key names in both directions,
 * so a renamed key has to change in both. Reading is all or nothing: missing fields keep their
 * defaults, but one malformed record makes the whole text unreadable.
 */
#include "content/RecommendState.h"

namespace PaitingRecommendationSystem {

// History is written in its stored order, which keeps it oldest first.
engine::Json SaveData::ToJson() const {
    engine::Json list = engine::Json::array();
    for (auto& r : history)
        list.push_back(engine::Json{{"graphID", r.graphID},
                                    {"date", r.date},
                                    {"sortOrder", r.sortOrder},
                                    {"isFostered", r.isFostered}});
    return engine::Json{{"lastS3UpdateTick", lastS3UpdateTick}, {"history", list}};
}

std::optional<SaveData> SaveData::FromJson(const std::string& text) {
    auto j = engine::ParseJson(text);
    if (!j || !j->is_object()) return std::nullopt;
    // Filled locally and returned only at the end, so a failure half-way never hands out a partial
    // history.
    SaveData data;
    try {
        if (j->contains("lastS3UpdateTick"))
            data.lastS3UpdateTick = (*j)["lastS3UpdateTick"].get<std::int64_t>();
        // A null history counts as empty; any other kind that is not an array is refused.
        if (j->contains("history") && !(*j)["history"].is_null()) {
            if (!(*j)["history"].is_array()) return std::nullopt;
            for (auto& r : (*j)["history"]) {
                if (!r.is_object()) return std::nullopt;
                RecommendRecord record;
                // A null graphID or date is treated as missing. sortOrder and isFostered have no
                // such test, so a null there throws and rejects the text.
                if (r.contains("graphID") && !r["graphID"].is_null())
                    record.graphID = r["graphID"].get<std::string>();
                if (r.contains("date") && !r["date"].is_null())
                    record.date = r["date"].get<std::string>();
                if (r.contains("sortOrder")) record.sortOrder = r["sortOrder"].get<int>();
                if (r.contains("isFostered")) record.isFostered = r["isFostered"].get<bool>();
                data.history.push_back(std::move(record));
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;  // a field of the wrong kind: the whole file is unreadable
    }
    return data;
}

}  // namespace PaitingRecommendationSystem
