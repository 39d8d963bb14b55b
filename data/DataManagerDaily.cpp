// The daily-picture calendar: completions per month, month rewards and the ad gate.

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/StringHelper.h"
#include "framework/TKDateTime.h"

// Runs the daily-picture calendar: it takes the month list from the server, counts completed
// pictures per month and tells which month rewards are still to be claimed. MDData holds the
// months, SMDData the completions and gameData the claimed rewards, so a reward check draws on all
// three. IsMonthDailyGraph leads from a picture id to its month, which AddMonthDailyComplete needs
// to count the picture. Configured debug values can supply a date in place of the real one.
std::optional<CalendarDate> DataManager::DebugDate() {
    GConfigure* config = GConfigure::ShareInstance.Get();
    if (!config || !config->Flag_DebugMonthNewest) return std::nullopt;
    return CalendarDate{config->Year, config->Month, config->Day};
}

bool DataManager::MonthDaily_RequestServerData(const std::string& Json) {
    engine::Log::Info("MonthDaily_RequestServerData  " + engine::LogExcerpt(Json));
    auto parsed = MonthDailyData::FromJson(Json);
    if (!parsed) return false;
    if (MDData) {
        // The new object replaces the old one whole, so these two values must be carried over
        // before the swap.
        parsed->tempDay = MDData->tempDay;
        parsed->testDay = MDData->testDay;
    }
    MDData = std::make_shared<MonthDailyData>(std::move(*parsed));
    SaveMonthDaily();
    if (MDData->LastShowValue < MonthDailyData::GetTodayValue())
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateMonthDailyUI);
    return true;
}

void DataManager::SaveMonthDaily() {
    if (MDData) MDData->Save();
}

DMonthDailyPtr DataManager::IsMonthDailyGraph(const std::string& id) {
    if (!MDData) return nullptr;
    for (auto& month : MDData->ListData)
        if (month->GetCGRaphData(id)) return month;
    return nullptr;
}

int DataManager::GetMonthComplete(const DMonthDaily* month) {
    return SMDData ? SMDData->GetCompleteCount(month) : 0;
}

int DataManager::AddMonthDailyComplete(const DMonthDaily& dMonth, const std::string& id) {
    // Held here: a listener of the completion event may replace the store while it runs.
    std::shared_ptr<SMonthDaily> store = SMDData;
    if (!store) return 0;
    return store->AddComplete(dMonth.YearNumber(), dMonth.MonthNumber(), dMonth.Day, id);
}

bool DataManager::CanUnderCurrentMonth(const DMonthDaily& monthDaily) {
    CalendarDate today = CalendarToday();
    // The month matters only within the same year: with today in March 2024, December 2023 and
    // March 2024 pass, while April 2024 does not.
    int Y = monthDaily.YearNumber(), M = monthDaily.MonthNumber();
    return Y < today.year || (Y == today.year && M <= today.month);
}

DMonthDailyPtr DataManager::GetTodayMonthDaily() {
    if (!MDData) return nullptr;
    // Searching from the back gives the newest month that has begun, as long as ListData runs from
    // old to new.
    for (auto it = MDData->ListData.rbegin(); it != MDData->ListData.rend(); ++it)
        if (CanUnderCurrentMonth(**it)) return *it;
    return nullptr;
}

bool DataManager::IsGetMonthDailyReward(const std::string& id) {
    if (!gameData) return false;
    auto& list = gameData->ListMonthDailyGetReward;
    return std::find(list.begin(), list.end(), id) != list.end();
}

void DataManager::RecordMonthDailyReward(const std::string& id) {
    // A repeated claim stops here, so it adds no second entry and causes no save or upload.
    if (!gameData || IsGetMonthDailyReward(id)) return;
    gameData->ListMonthDailyGetReward.push_back(id);
    SaveGameData();
    if (UploadUserData) UploadUserData("RecordMonthDailyReward");
}

bool DataManager::IsThisMonthDailyCompleteNotGetReward(const DMonthDaily& monthDaily) {
    // The claim is looked up under the Year text followed directly by the Month text, so
    // RecordMonthDailyReward must be given an id built the same way.
    return GetMonthComplete(&monthDaily) >= monthDaily.Day &&
           !IsGetMonthDailyReward(monthDaily.Year + monthDaily.Month);
}

bool DataManager::IsMonthDailyCompleteNotGetReward() {
    if (!MDData) return false;
    for (auto& month : MDData->ListData)
        if (IsThisMonthDailyCompleteNotGetReward(*month)) return true;
    return false;
}

bool DataManager::IsMonthDailyImageNeedAds(const std::string& id) {
    // A picture already started needs no ad, however old it is.
    if (auto record = LoadGraphData(id, false); record && record->CompletePercent > 0) return false;
    auto value = Torvesk::StringHelper::TryParseInt(id);
    if (!value) return false;
    // The id is read as year, month and day digits: 20240115 gives 2024, and 115 / 100 gives month
    // 1. In March 2024 the distance is two months and an ad is needed; in February it is one and
    // none is. Counting in months keeps this right across a new year.
    int Y = *value / 10000, M = (*value % 10000) / 100;
    TKDateTime now = TKDateTime::Now();
    return (now.Year() * 12 + now.Month()) - (Y * 12 + M) >= 2;
}

// Feeds each finished picture that belongs to a month through AddMonthDailyComplete again. Nothing
// is cleared first, so the counts build on what SMDData already holds.
void DataManager::RepareMonthComplete() {
    if (!data) return;
    // A copy: each count posts an event whose listeners may change the progress list.
    const std::vector<GraphDataPtr> records = data->ListGraphData;
    for (auto& g : records) {
        if (!g || g->CompletePercent < 1) continue;
        if (auto month = IsMonthDailyGraph(g->GraphID)) AddMonthDailyComplete(*month, g->GraphID);
    }
}
