#pragma once
// One catalogue entry, and the catalogue grouped by category.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GraphCategory.h"
#include "engine/core/KeyedIndex.h"
#include "engine/serialization/Json.h"

class CGraphData {
  public:
    bool flag_new = false;
    std::string GraphID;
    OperationType operationType = OperationType::add;
    GetGraphType getGraphType = GetGraphType::common;
    GraphLocation location = GraphLocation::Internet;
    std::vector<GraphCategory> ListCategory;
    int blockCount = 0;
    int Difficult = 0;
    int likeCount = 0;
    std::vector<std::string> ListKeyWords;
    bool HasShowNew = false;
    bool Recommend = false;
    float SvgWidth = 2048;
    float SvgHeight = 2048;
    int Score = 5;

    bool SetHasShowNew() {
        if (HasShowNew) return false;
        HasShowNew = true;
        return true;
    }

    engine::Json ToJson() const;
    static std::shared_ptr<CGraphData> FromJson(const engine::Json& j);
};
using CGraphDataPtr = std::shared_ptr<CGraphData>;

class MainGraphData {
  public:
    std::vector<CGraphDataPtr> ListAllData;
    // The grouping built by SortData; lists share the entries of ListAllData.
    std::map<GraphCategory, std::vector<CGraphDataPtr>> DictGraph;

    // The first entry with that id (indexed: every home cell looks its entry up on a bind).
    CGraphDataPtr Find(const std::string& graphID) const;
    // A category's group; New is always the catalogue list itself. Null when there is none.
    const std::vector<CGraphDataPtr>* Group(GraphCategory category) const;
    // Regroups the entries by category (keys in ascending order); the New group holds every
    // entry in catalogue order.
    void SortData();
    void CleanNew();
    void SetShowNew();
    engine::Json ToJson() const;
    static std::optional<MainGraphData> FromJson(const std::string& text);

  private:
    struct EntryId {
        const std::string* operator()(const CGraphDataPtr& e) const {
            return e ? &e->GraphID : nullptr;
        }
    };
    mutable engine::KeyedIndex<std::vector<CGraphDataPtr>, EntryId> byId_;
};
