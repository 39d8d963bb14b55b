// The catalogue: server deltas, the new marks and the older batches of recommended pictures.
#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "framework/TKHelper.h"

// Keeps the catalogue in CData up to date and finds finished pictures in the player's progress
// list. Pictures enter the catalogue by two routes, a server delta or the next batch of
// recommendations; both check the GraphID first, mark what they add as new and save at the end.
// The batches are handed out in order by a stored counter, and a stored time holds them back on
// the day the recommendation version was set.
void DataManager::AddCData(const MainGraphData& graphData) {
    if (!CData) return;
    auto& list = CData->ListAllData;
    for (auto& entry : graphData.ListAllData) {
        if (!entry) continue;
        if (entry->operationType == OperationType::add) {
            entry->flag_new = true;
            // An id already in the catalogue keeps its present entry; the delta's entry is not
            // merged into it.
            if (!CData->Find(entry->GraphID)) list.push_back(entry);
        } else if (entry->operationType == OperationType::Delete) {
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](auto& c) { return c->GraphID == entry->GraphID; });
            if (it != list.end()) list.erase(it);
        }
    }
    SaveCData();
}

void DataManager::CleanOldNewFlag() {
    if (!CData) return;
    CData->SetShowNew();
    SaveCData();
}

int DataManager::GetRecommendGraphVersion() {
    return GetKeyValue<int>("RecommendGraphVersion");
}

// The time is stored together with the version because AddRecommendGraphToCDTata compares it with
// today before it hands out a batch.
void DataManager::SetRecommendGraphVersion(int v) {
    SetKeyValue("RecommendGraphVersion", v);
    SetKeyValue("Key_Recommend_RecordTime", TKHelper::GetDateTime());
    SaveAll();
}

int DataManager::GetRecommendRecordTime() {
    return GetKeyValue<int>("Key_Recommend_RecordTime");
}

void DataManager::ReplaceRecommendGraphData(std::shared_ptr<RecommendGraphData> graphData) {
    recommendGraphData = std::move(graphData);
    SaveRecommendGraphData();
}

ListGraphDataPtr DataManager::GetRecommendGraphData(int index) {
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!recommendGraphData || index < 0 ||
        index >= static_cast<int>(recommendGraphData->ListGraph.size()))
        return nullptr;
    return recommendGraphData->ListGraph[static_cast<size_t>(index)];
}

int DataManager::GetTodayRecommendGraphCount() {
    return GetKeyValue<int>("RecommendGraphCount");
}

void DataManager::SetTodayRecommendGraphCount(int v) {
    SetKeyValue("RecommendGraphCount", v);
    SaveAll();
}

// The stored count is the index of the next batch. It moves on only when a batch was found: with
// three batches, counts 0, 1 and 2 return one each, then the count stays at 3 and the result is
// null until a longer list arrives.
ListGraphDataPtr DataManager::GetTodayRecommendGraphData() {
    int count = GetTodayRecommendGraphCount();
    ListGraphDataPtr batch = GetRecommendGraphData(count);
    if (batch) SetTodayRecommendGraphCount(count + 1);
    return batch;
}

bool DataManager::AddRecommendGraphToCDTata() {
    int t = GetRecommendRecordTime();
    // This test comes before the batch is fetched, because fetching already advances the counter.
    // A time of 0 means none was stored, so nothing is held back.
    if (t > 0 && TKHelper::IsDateTimeSameDay(TKDateTime::Now(), TKHelper::ConvertLongToDateTime(t)))
        return false;
    ListGraphDataPtr batch = GetTodayRecommendGraphData();
    if (!batch || !CData) return false;
    for (auto& entry : batch->ListGraph) {
        if (!entry) continue;
        entry->Recommend = true;
        if (!CData->Find(entry->GraphID)) {
            entry->flag_new = true;
            CData->ListAllData.push_back(entry);
        }
    }
    SaveCData();
    // True means a batch was processed, even if each of its pictures was in the catalogue already.
    return true;
}

std::vector<GraphDataPtr> DataManager::GetCompletedGraphsInDateRange(const TKDateTime& dtStartTime,
                                                                     const TKDateTime& dtEndTime) {
    // Completion stamps are Unix seconds; the range's local dates are turned into the same
    // clock before comparing.
    auto toUnix = [](const TKDateTime& local) {
        return engine::WallClock::FromLocal(local.Year(), local.Month(), local.Day(), local.Hour(),
                                            local.Minute(), local.Second());
    };
    std::int64_t s = toUnix(dtStartTime), e = toUnix(dtEndTime);
    std::vector<GraphDataPtr> result;
    if (!data) return result;
    // Both ends are inclusive, to the second. To cover a whole day, the range must run from
    // 00:00:00 to 23:59:59; an end of 00:00:00 takes in only the first second of that day.
    for (auto& g : data->ListGraphData)
        if (g && g->CompletePercent >= 1 && g->completionTimestamp >= s &&
            g->completionTimestamp <= e)
            result.push_back(g);
    return result;
}

std::vector<GraphDataPtr> DataManager::GetLastCompletedGraphsFallback(
    int count, const std::vector<std::string>* excludeIDs) {
    std::vector<GraphDataPtr> result;
    if (!data) return result;
    // Walks the progress list from its back, so the result is in reverse list order. Excluded ids
    // are skipped before they count toward the limit.
    for (auto it = data->ListGraphData.rbegin(); it != data->ListGraphData.rend(); ++it) {
        const GraphDataPtr& g = *it;
        if (excludeIDs &&
            std::find(excludeIDs->begin(), excludeIDs->end(), g->GraphID) != excludeIDs->end())
            continue;
        auto record = LoadGraphData(g->GraphID, false);
        if (!record || record->CompletePercent < 1) continue;
        result.push_back(g);
        if (static_cast<int>(result.size()) >= count) break;
    }
    return result;
}
