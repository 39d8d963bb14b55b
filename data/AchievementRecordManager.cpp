#include "data/AchievementRecordManager.h"

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"

using engine::Json;
using engine::JsonRead;

int AchievementRecordData::AddData(const std::string& id) {
    bool present = false;
    for (auto& item : ListData)
        if (AchievementIdEquals(item, id)) present = true;
    if (!present) ListData.push_back(id);
    return static_cast<int>(ListData.size());
}

int AchievementRecordData::AddData() {
    if (ValueData == -1) ValueData = 0;
    return ++ValueData;
}

int AchievementRecordData::GetValue() const {
    return ValueData >= 0 ? ValueData : static_cast<int>(ListData.size());
}

int AchievementRecordData::GetRewardRecord(int value) {
    RewardIndex = value;
    return RewardIndex;
}

Json ToJson(const AchievementRecordData& r) {
    return Json{{"ID", r.ID},
                {"ListData", engine::JsonList(r.ListData)},
                {"ValueData", r.ValueData},
                {"RewardIndex", r.RewardIndex}};
}

void FromJson(const Json& j, AchievementRecordData& r) {
    JsonRead(j, "ID", r.ID);
    engine::JsonReadList(j, "ListData", r.ListData);
    JsonRead(j, "ValueData", r.ValueData);
    JsonRead(j, "RewardIndex", r.RewardIndex);
}

AchievementRecordDataPtr AchievementRecordManager::GetRecordData(const std::string& id) const {
    for (auto& record : ListRecordData)
        if (AchievementIdEquals(record->ID, id)) return record;
    return nullptr;
}

AchievementRecordDataPtr AchievementRecordManager::FindOrAdd(const std::string& id) {
    if (auto record = GetRecordData(id)) return record;
    auto record = std::make_shared<AchievementRecordData>();
    record->ID = id;
    ListRecordData.push_back(record);
    return record;
}

void AchievementRecordManager::InitRecordData(const std::string& id) {
    FindOrAdd(id);
}

AchievementRecordDataPtr AchievementRecordManager::AddRecordData(const std::string& id,
                                                                 const std::string& data) {
    auto record = FindOrAdd(id);
    record->AddData(data);
    return record;
}

AchievementRecordDataPtr AchievementRecordManager::AddRecordData(const std::string& id) {
    auto record = FindOrAdd(id);
    record->AddData();
    return record;
}

void AchievementRecordManager::AddRecord_CompleteGraph(const std::string& GraphID) {
    AddRecord_CompleteGraph(GraphID, DataManager::GetAnalyticsSuffix(GraphID));
}

void AchievementRecordManager::AddRecord_CompleteGraph(const std::string& GraphID,
                                                       const std::string& collection) {
    if (collection.empty()) return;
    if (collection.find("Theme") != std::string::npos) {
        AddRecordData(achievement__themegraphcomplete, GraphID);
    } else if (collection.find("Daily") != std::string::npos) {
        AddRecordData(achievement__monthDaily, GraphID);
        auto month = DataManager::IsMonthDailyGraph(GraphID);
        if (month && DataManager::GetMonthComplete(month.get()) >= month->Day)
            AddRecordData(achievement__month, collection);
    } else {
        AddRecordData("achievement__" + collection, GraphID);
    }
    AddRecordData(achievement__graphComplete, GraphID);
}

void AchievementRecordManager::AddRecord_MonthComplete(const std::string& MonthID) {
    AddRecordData(achievement__month, MonthID);
}

void AchievementRecordManager::AddRecord_ShareGraph(const std::string& GraphID) {
    AddRecordData(achievement__graphShare, GraphID);
}

void AchievementRecordManager::AddRecord_UseToolHint() {
    AddRecordData(achievement__usehint);
}
void AchievementRecordManager::AddRecord_UseToolColor() {
    AddRecordData(achievement__usecolor);
}
void AchievementRecordManager::AddRecord_UseToolDropper() {
    AddRecordData(achievement__usedropper);
}
void AchievementRecordManager::AddRecord_UseToolBrush() {
    AddRecordData(achievement__usebrush);
}
void AchievementRecordManager::AddRecord_Login() {
    AddRecordData(achievement__login);
}

int AchievementRecordManager::GetLoginDay() const {
    auto record = GetRecordData(achievement__login);
    return record ? record->ValueData : 0;
}

Json AchievementRecordManager::ToJson() const {
    Json list = Json::array();
    for (auto& record : ListRecordData) list.push_back(::ToJson(*record));
    return Json{{"ListRecordData", list}};
}

std::optional<AchievementRecordManager> AchievementRecordManager::FromJson(
    const std::string& text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    AchievementRecordManager manager;
    auto it = parsed->find("ListRecordData");
    if (it != parsed->end() && it->is_array())
        for (auto& element : *it) {
            if (!element.is_object()) continue;
            auto record = std::make_shared<AchievementRecordData>();
            ::FromJson(element, *record);
            manager.ListRecordData.push_back(record);
        }
    return manager;
}
