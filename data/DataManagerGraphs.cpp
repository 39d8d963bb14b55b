// The progress list: records of the pictures the player has opened, and their fill files.
#include <algorithm>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

// Looks after the player's progress records and the fill file that goes with each. Records live in
// one list, with new or reopened pictures put at its head, and callers share the record objects
// instead of getting copies. The fills are read from their file only on request, so lookups that
// need just the progress stay cheap. Deleting a picture clears its record and file, then tells the
// registered listeners. The analytics methods here count by picture and name the collection it
// belongs to.
GraphDataPtr DataManager::LoadGraphData(const std::string& GraphID, bool needBlockData) {
    if (!data) return nullptr;
    for (auto& g : data->ListGraphData) {
        if (g->GraphID != GraphID) continue;
        // Fills still waiting for their save are newer than the file.
        auto* saver = AutoSaveManager::Instance.Get();
        if (needBlockData && !(saver && saver->HasUnsaved(g)))
            g->ListBlock = LocalFileManager::LoadPaintingProgress(GraphID);
        return g;
    }
    return nullptr;
}

// Does not look for an existing record, so call it only after LoadGraphData has returned null;
// otherwise the list gets two records for one id.
GraphDataPtr DataManager::CreateGraphData(const std::string& GraphID) {
    if (!data) return nullptr;
    auto record = std::make_shared<GraphData>();
    record->GraphID = GraphID;
    // A fill file that lost its record is the player's: read, so that no save starts it anew.
    record->ListBlock = LocalFileManager::LoadPaintingProgress(GraphID);
    if (!record->ListBlock.empty())
        engine::Log::Warning("the fill file of " + GraphID + " had no progress record; kept");
    data->ListGraphData.insert(data->ListGraphData.begin(), record);
    SaveAll();
    return record;
}

void DataManager::SortToHead(const GraphDataPtr& record) {
    if (!data || !record) return;
    auto& list = data->ListGraphData;
    // Compares pointers, not ids, so it finds this very object. A record that is not in the list
    // yet is simply inserted at the head.
    auto it = std::find(list.begin(), list.end(), record);
    if (it != list.end()) list.erase(it);
    list.insert(list.begin(), record);
    SaveAll();
}

void DataManager::DeleteGraphData(const std::string& GraphID, bool syn) {
    GraphDataPtr record = LoadGraphData(GraphID, false);
    if (!record) return;
    // The record is emptied but stays in the list, so GetGraphDataLength still counts it. Clearing
    // comes before the upload, so that anything reading the record by its id then finds it reset.
    record->Reset();
    LocalFileManager::DeletePaintingProgress(GraphID);
    if (syn && UploadOneGraph) UploadOneGraph(GraphID);
    SaveAll();
    // A copy, because a listener may add or remove listeners while it runs, which would invalidate
    // a loop over the member itself.
    auto listeners = onDeleteChanged_;
    for (auto& [id, listener] : listeners)
        engine::Guarded("OnDeleteChanged", [&] { listener(GraphID); });
}

bool DataManager::SaveSinglePainting(const GraphDataPtr& record) {
    // A null record counts as success, since there is nothing to write; false comes only from a
    // failed file save.
    return !record || LocalFileManager::SavePaintingProgress(record->GraphID, record->ListBlock);
}

void DataManager::LoadingSinglePainting(const GraphDataPtr& record) {
    if (record) record->ListBlock = LocalFileManager::LoadPaintingProgress(record->GraphID);
}

void DataManager::UploadGraphData(const std::string& graphID) {
    if (UploadOneGraph) UploadOneGraph(graphID);
}

int DataManager::GetGraphDataLength() {
    return data ? static_cast<int>(data->ListGraphData.size()) : 0;
}

int DataManager::GetCompleteGraphCount() {
    if (!data) return 0;
    return static_cast<int>(std::count_if(data->ListGraphData.begin(), data->ListGraphData.end(),
                                          [](auto& g) { return g->CompletePercent >= 1; }));
}

int DataManager::AddOnDeleteChanged(std::function<void(const std::string&)> listener) {
    // Ids come from a counter that only goes up, so removing one listener cannot hit another that
    // was added later.
    int id = nextListener_++;
    onDeleteChanged_.emplace_back(id, std::move(listener));
    return id;
}

void DataManager::RemoveOnDeleteChanged(int id) {
    std::erase_if(onDeleteChanged_, [id](auto& entry) { return entry.first == id; });
}

std::string DataManager::GetAnalyticsSuffix(const std::string& id) {
    // The order decides where a picture is in several places: theme first, then month, then the
    // first category of its catalogue entry. A theme with ID 12 gives Theme_12; a month with the
    // texts 2024 and 03 gives Daily_202403. A picture found nowhere gives an empty string.
    if (id == "Theme") return "Theme";
    if (auto theme = IsGraphInTheme(id)) return "Theme_" + theme->ID;
    if (auto month = IsMonthDailyGraph(id)) return "Daily_" + month->Year + month->Month;
    // A tutorial picture is in none of these: it belongs to no collection and counts nothing.
    CGraphDataPtr entry = CData ? CData->Find(id) : nullptr;
    if (entry && !entry->ListCategory.empty())
        return GraphCategoryName(entry->ListCategory.front());
    engine::Log::Info("<color=red> 不属于任何集合 " + id + " </color> ");
    return {};
}

int DataManager::AddGraphAnalytices(AnalyticsGraphType graphType, const std::string& GraphID) {
    if (!gameData) return 0;
    int count = gameData->AddAnalytices(graphType, GraphID);
    SaveGameData();
    return count;
}

int DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType graphType) {
    return gameData ? gameData->GetAnalutisSumCount(graphType) : 0;
}
