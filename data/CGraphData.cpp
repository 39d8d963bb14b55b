#include "data/CGraphData.h"

using engine::Json;
using engine::JsonList;
using engine::JsonRead;
using engine::JsonReadList;

Json CGraphData::ToJson() const {
    return Json{{"flag_new", flag_new},
                {"GraphID", GraphID},
                {"operationType", static_cast<int>(operationType)},
                {"getGraphType", static_cast<int>(getGraphType)},
                {"location", static_cast<int>(location)},
                {"ListCategory", JsonList(ListCategory)},
                {"blockCount", blockCount},
                {"likeCount", likeCount},
                {"HasShowNew", HasShowNew},
                {"Recommend", Recommend},
                {"SvgWidth", engine::JsonFloat(SvgWidth)},
                {"SvgHeight", engine::JsonFloat(SvgHeight)},
                {"Score", Score}};
}

CGraphDataPtr CGraphData::FromJson(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto c = std::make_shared<CGraphData>();
    JsonRead(j, "flag_new", c->flag_new);
    JsonRead(j, "GraphID", c->GraphID);
    JsonRead(j, "operationType", c->operationType);
    JsonRead(j, "getGraphType", c->getGraphType);
    JsonRead(j, "location", c->location);
    JsonReadList(j, "ListCategory", c->ListCategory);
    JsonRead(j, "blockCount", c->blockCount);
    JsonRead(j, "likeCount", c->likeCount);
    JsonRead(j, "HasShowNew", c->HasShowNew);
    JsonRead(j, "Recommend", c->Recommend);
    JsonRead(j, "SvgWidth", c->SvgWidth);
    JsonRead(j, "SvgHeight", c->SvgHeight);
    JsonRead(j, "Score", c->Score);
    return c;
}

CGraphDataPtr MainGraphData::Find(const std::string& graphID) const {
    const size_t at = byId_.Find(ListAllData, graphID, EntryId{});
    return at == byId_.npos ? nullptr : ListAllData[at];
}

Json MainGraphData::ToJson() const {
    Json list = Json::array();
    for (auto& c : ListAllData)
        if (c) list.push_back(c->ToJson());
    return Json{{"ListAllData", list}};
}

std::optional<MainGraphData> MainGraphData::FromJson(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    MainGraphData data;
    engine::JsonForEach(*parsed, "ListAllData", [&](const Json& c) {
        if (auto entry = CGraphData::FromJson(c)) data.ListAllData.push_back(entry);
    });
    return data;
}

void MainGraphData::SortData() {
    DictGraph.clear();
    CleanNew();
    std::map<GraphCategory, std::vector<CGraphDataPtr>> groups;
    for (auto& entry : ListAllData)
        for (GraphCategory category : entry->ListCategory)
            // The New group is the catalogue itself; an entry naming it is not added twice.
            if (category != GraphCategory::New) groups[category].push_back(entry);
    groups[GraphCategory::New] = ListAllData;
    DictGraph = std::move(groups);
}

void MainGraphData::CleanNew() {
    for (auto& entry : ListAllData)
        if (entry->HasShowNew) entry->flag_new = false;
}

void MainGraphData::SetShowNew() {
    for (auto& entry : ListAllData)
        if (entry->flag_new) entry->HasShowNew = true;
}

const std::vector<CGraphDataPtr>* MainGraphData::Group(GraphCategory category) const {
    if (category == GraphCategory::New) return &ListAllData;
    auto it = DictGraph.find(category);
    return it == DictGraph.end() ? nullptr : &it->second;
}
