/*
 * Copies the player's progress and economy between the live DataManager state and a snapshot, one
 * method for each direction, and keeps a flat entry list up to date from add and delete entries.
 * The two copying methods mirror each other, so a field added to one has to go into the other and
 * into ToJson. Progress is passed on as a shared pointer, so after either copy the snapshot and
 * the game hold the same SavaData, while counters and string lists are copied by value.
 */
#include "data/CloudData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

void CloudData::SerializeData() {
    // Parts that are not loaded keep what the snapshot had before. TestSave comes last because it
    // writes the fields filled here.
    if (DataManager::data) GraphProgress = DataManager::data;
    Token = DataManager::GetToken();
    Tool_Hint = DataManager::GetToolCount(ToolType::Hint);
    Tool_Bucket = DataManager::GetToolCount(ToolType::Bucket);
    Tool_Dropper = DataManager::GetToolCount(ToolType::Dropper);
    Tool_Brush = DataManager::GetToolCount(ToolType::Brush);
    if (auto& game = DataManager::gameData) {
        ListThemeBuyRecord = game->ListThemeBuyRecord;
        ListMonthDailyGetReward = game->ListMonthDailyGetReward;
        ListRemoveLogoWaterMark = game->ListRemoveLogoWaterMark;
    }
    if (DataManager::AchievementManager)
        ListRecordData = DataManager::AchievementManager->ListRecordData;
    TestSave();
}

bool CloudData::TestSave() const {
    auto path = engine::Paths::Current().data / "CloudData.json";
    engine::Log::Info(path.string());
    if (engine::WriteFileAtomic(path, LocalStore::Dump(ToJson()))) return true;
    engine::Log::Error("CloudData: could not write " + path.string());
    return false;
}

void CloudData::SynchronizeData() {
    if (GraphProgress) DataManager::data = GraphProgress;
    if (auto& game = DataManager::gameData) {
        game->ListThemeBuyRecord = ListThemeBuyRecord;
        game->ListMonthDailyGetReward = ListMonthDailyGetReward;
        game->ListRemoveLogoWaterMark = ListRemoveLogoWaterMark;
    }
    if (DataManager::AchievementManager)
        DataManager::AchievementManager->ListRecordData = ListRecordData;
    // The setters save, so they run once the progress and the lists are in place.
    DataManager::SetToolCount(ToolType::Hint, Tool_Hint);
    DataManager::SetToolCount(ToolType::Bucket, Tool_Bucket);
    DataManager::SetToolCount(ToolType::Dropper, Tool_Dropper);
    DataManager::SetToolCount(ToolType::Brush, Tool_Brush);
    DataManager::SetToken(Token);
}

engine::Json CloudData::ToJson() const {
    engine::Json records = engine::Json::array();
    // The leading :: is needed: inside the class a plain ToJson finds the member, which takes no
    // record.
    for (auto& record : ListRecordData) records.push_back(::ToJson(*record));
    return engine::Json{
        {"GraphProgress", GraphProgress ? GraphProgress->ToJson() : SavaData{}.ToJson()},
        {"Token", Token},
        {"Tool_Hint", Tool_Hint},
        {"Tool_Bucket", Tool_Bucket},
        {"Tool_Dropper", Tool_Dropper},
        {"Tool_Brush", Tool_Brush},
        {"ListThemeBuyRecord", engine::JsonList(ListThemeBuyRecord)},
        {"ListMonthDailyGetReward", engine::JsonList(ListMonthDailyGetReward)},
        {"ListRemoveLogoWaterMark", engine::JsonList(ListRemoveLogoWaterMark)},
        {"ListRecordData", records}};
}

// Adding does not look for the id, so adding one twice and deleting it once leaves one entry. A
// null pointer or another operation changes nothing.
void CAllSaveData::AddData(const CGraphDataPtr& cGraphData) {
    if (!cGraphData) return;
    if (cGraphData->operationType == OperationType::add) {
        ListAll.push_back(cGraphData);
    } else if (cGraphData->operationType == OperationType::Delete) {
        auto it = std::find_if(ListAll.begin(), ListAll.end(),
                               [&](auto& e) { return e && e->GraphID == cGraphData->GraphID; });
        if (it != ListAll.end()) ListAll.erase(it);
    }
}
