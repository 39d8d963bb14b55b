#include "data/GraphData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Engine.h"

using engine::Json;
using engine::JsonRead;

void GraphData::AddBlockID(int id) {
    if (std::find(ListBlock.begin(), ListBlock.end(), id) == ListBlock.end())
        ListBlock.push_back(id);
}

void GraphData::RecordCompleteData() {
    if (CompletePercent >= 1 && completionTimestamp == 0)
        completionTimestamp = engine::Engine::Get().Wall().UnixNow();
    DataManager::SaveAll();
}

void GraphData::Reset() {
    ListBlock.clear();
    CompletePercent = 0;
    PlayTime = 0;
}

Json GraphData::ToJson() const {
    return Json{{"GraphID", GraphID},
                {"AdsGet", AdsGet},
                {"CompletePercent", engine::JsonFloat(CompletePercent)},
                {"PlayTime", PlayTime},
                {"LikeFlag", LikeFlag},
                {"completionTimestamp", completionTimestamp}};
}

GraphDataPtr GraphData::FromJson(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto g = std::make_shared<GraphData>();
    JsonRead(j, "GraphID", g->GraphID);
    JsonRead(j, "AdsGet", g->AdsGet);
    JsonRead(j, "CompletePercent", g->CompletePercent);
    JsonRead(j, "PlayTime", g->PlayTime);
    JsonRead(j, "LikeFlag", g->LikeFlag);
    JsonRead(j, "completionTimestamp", g->completionTimestamp);
    return g;
}

void SavaData::AddGraph(const GraphDataPtr& data) {
    if (!data) return;
    for (size_t i = ListGraphData.size(); i-- > 0;)
        if (ListGraphData[i] && ListGraphData[i]->GraphID == data->GraphID)
            ListGraphData.erase(ListGraphData.begin() + static_cast<long>(i));
    ListGraphData.push_back(data);
}

int SavaData::GetPlayGraphCount() const {
    return static_cast<int>(std::count_if(ListGraphData.begin(), ListGraphData.end(),
                                          [](auto& g) { return g && !g->ListBlock.empty(); }));
}

std::vector<std::string> SavaData::GetGraphIDList() const {
    std::vector<std::string> ids;
    for (auto& g : ListGraphData)
        if (g && std::find(ids.begin(), ids.end(), g->GraphID) == ids.end())
            ids.push_back(g->GraphID);
    return ids;
}

Json SavaData::ToJson() const {
    Json list = Json::array();
    for (auto& g : ListGraphData)
        if (g) list.push_back(g->ToJson());
    return Json{{"ListGraphData", list}};
}

std::optional<SavaData> SavaData::FromJson(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    SavaData data;
    engine::JsonForEach(*parsed, "ListGraphData", [&](const Json& g) {
        if (auto record = GraphData::FromJson(g)) data.ListGraphData.push_back(record);
    });
    return data;
}
