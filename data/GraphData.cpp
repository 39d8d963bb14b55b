/*
 * Keeps the progress record of each picture and the list of those records, with their JSON forms.
 * A stored record without a GraphID is refused. SavaData::FromJson reads record by record through
 * GraphData::FromJson, so a bad one is left out and noted while the others stay. Text that does
 * not parse as a whole goes through ProgressRecovery first, which supplies the texts of single
 * records.
 */
#include "data/GraphData.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "data/ProgressRecovery.h"
#include "data/RecordReader.h"
#include "engine/core/Engine.h"

using engine::Json;
using engine::JsonRead;

void GraphData::AddBlockID(int id) {
    if (std::find(ListBlock.begin(), ListBlock.end(), id) == ListBlock.end())
        ListBlock.push_back(id);
}

void GraphData::RecordCompleteData() {
    // A time already set is kept. Reset leaves completionTimestamp alone, so finishing the picture
    // again after a reset does not move it.
    if (CompletePercent >= 1 && completionTimestamp == 0)
        completionTimestamp = engine::Engine::Get().Wall().UnixNow();
    DataManager::SaveAll();
}

void GraphData::Reset() {
    ListBlock.clear();
    CompletePercent = 0;
    PlayTime = 0;
}

// ListBlock is not written here, so a record read back through FromJson does not get its blocks
// from this JSON.
Json GraphData::ToJson() const {
    return Json{{"GraphID", GraphID},
                {"AdsGet", AdsGet},
                {"CompletePercent", engine::JsonFloat(CompletePercent)},
                {"PlayTime", PlayTime},
                {"LikeFlag", LikeFlag},
                {"completionTimestamp", completionTimestamp}};
}

GraphDataPtr GraphData::FromJson(const Json& j, std::vector<std::string>* replaced) {
    auto g = std::make_shared<GraphData>();
    std::vector<std::string> notes;
    RecordReader r(j, notes);
    if (!j.is_object() || !r.Read("GraphID", g->GraphID) || g->GraphID.empty()) return nullptr;
    r.Read("AdsGet", g->AdsGet);
    r.Read("CompletePercent", g->CompletePercent);
    r.Read("PlayTime", g->PlayTime);
    r.Read("LikeFlag", g->LikeFlag);
    r.Read("completionTimestamp", g->completionTimestamp);
    // The ID is put in front here, once it is known. Notes of a refused record are dropped, and
    // SavaData::FromJson writes one for the record as a whole.
    if (replaced)
        for (auto& note : notes) replaced->push_back("record \"" + g->GraphID + "\": " + note);
    return g;
}

void SavaData::AddGraph(const GraphDataPtr& data) {
    if (!data) return;
    // Walks backwards so that an erase only shifts entries already visited: with three entries i
    // runs 2, 1, 0, and an empty list skips the loop. The new record then goes last.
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

std::optional<SavaData> SavaData::FromJson(const std::string& text,
                                           std::vector<std::string>* damage) {
    std::vector<std::string> notes;
    SavaData data;
    auto take = [&](size_t index, const Json& record, const std::string& shown) {
        if (auto g = GraphData::FromJson(record, &notes))
            data.ListGraphData.push_back(g);
        else
            notes.push_back(fmt::format("record {} ({}) does not read and is left out", index,
                                        shown.size() > 80 ? shown.substr(0, 80) + "..." : shown));
    };
    auto parsed = engine::ParseJson(text);
    if (parsed) {
        // Text that parses but has the wrong shape is refused at once; recovery is for text that
        // does not parse.
        if (!parsed->is_object() || !parsed->contains("ListGraphData") ||
            !(*parsed)["ListGraphData"].is_array())
            return std::nullopt;
        const Json& list = (*parsed)["ListGraphData"];
        for (size_t i = 0; i < list.size(); ++i) take(i, list[i], LocalStore::Dump(list[i]));
    } else {
        // Damaged text: each record is parsed on its own, so one bad record costs only itself.
        auto records = ProgressRecovery::RecordTexts(text);
        if (!records) return std::nullopt;
        for (size_t i = 0; i < records->size(); ++i) {
            const std::string& one = (*records)[i];
            auto record = engine::ParseJson(one);
            // A text that does not parse becomes a null value, which GraphData::FromJson refuses,
            // so take notes it like any other bad record.
            take(i, record ? *record : Json(), one);
        }
    }
    if (damage) *damage = std::move(notes);
    return data;
}
