#pragma once
// One picture's progress, and the list of all of them (stored as JSON under "s"). The filled
// region ids live in the picture's fill file, not in the JSON.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"

class GraphData {
  public:
    std::string GraphID;
    bool AdsGet = false;
    float CompletePercent = 0;
    int PlayTime = 0;
    bool LikeFlag = false;
    std::int64_t completionTimestamp = 0;
    // Filled region ids in fill order, each at most once.
    std::vector<int> ListBlock;

    void AddBlockID(int id);
    void AddPlayTime(int seconds) { PlayTime += seconds; }
    // Stamps the first completion (never overwritten), then saves the progress list.
    void RecordCompleteData();
    void Reset();

    engine::Json ToJson() const;
    // Null when `j` is not a record with a picture id. A value that does not read keeps its
    // default and is noted in `replaced`, when given.
    static std::shared_ptr<GraphData> FromJson(const engine::Json& j,
                                               std::vector<std::string>* replaced = nullptr);
};

using GraphDataPtr = std::shared_ptr<GraphData>;

class SavaData {
  public:
    // Newest first. Records are shared: screens hold the same records.
    std::vector<GraphDataPtr> ListGraphData;

    void AddGraph(const GraphDataPtr& data);
    int GetPlayGraphCount() const;
    std::vector<std::string> GetGraphIDList() const;

    engine::Json ToJson() const;
    // Read record by record: a record that does not read is left out, and it and every value
    // replaced by its default are noted in `damage` (when given). Nullopt when the text holds
    // no list of records at all.
    static std::optional<SavaData> FromJson(const std::string& text,
                                            std::vector<std::string>* damage = nullptr);
};
