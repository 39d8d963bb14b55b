#pragma once
// The recommender's saved state: when the catalogue last changed, and the history of the
// daily picks. Kept as pretty-printed JSON in "painting_rec_v4.json".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

namespace PaitingRecommendationSystem {

struct RecommendRecord {
    std::string graphID;
    std::string date;   // "yyyy-MM-dd", the local date of the pick
    int sortOrder = 0;  // position among the day's picks; 99 for a fostered new picture
    bool isFostered = false;
};

struct SaveData {
    // 100-ns ticks of local wall-clock time since 0001-01-01 00:00.
    std::int64_t lastS3UpdateTick = 0;
    std::vector<RecommendRecord> history;  // oldest first

    engine::Json ToJson() const;
    // None when the text is not a state record.
    static std::optional<SaveData> FromJson(const std::string& text);
};

}  // namespace PaitingRecommendationSystem
