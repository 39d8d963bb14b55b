/*
 * Works out which daily picture belongs to today, and stores the month calendar as a JSON file and
 * the player's completions in the settings. Date rules start from CalendarToday, so a debug date
 * moves them together; the test day of MonthDailyData then replaces only the day. Calendar and
 * completions are separate stores joined by year and month: GetCompleteCount parses a calendar
 * month's text into numbers and looks up the matching record. UpdateShowValue and AddComplete save
 * what they change themselves.
 */
#include "data/MonthDailyData.h"

#include <algorithm>
#include <climits>

#include "data/ConfigFileManager.h"
#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/StringHelper.h"
#include "framework/TKDateTime.h"

using engine::Json;
using engine::JsonRead;
using engine::JsonReadList;

using Torvesk::StringHelper;

CalendarDate CalendarToday() {
    if (auto debug = DataManager::DebugDate()) return *debug;
    // Read once, so that year, month and day come from the same instant even around midnight.
    TKDateTime now = TKDateTime::Now();
    return {now.Year(), now.Month(), now.Day()};
}

CGraphDataPtr DMonthDaily::GetGraphData(int DayIndex) const {
    // The index counts from 0 while days count from 1, so a caller passing day - 1 for day 0
    // arrives here with -1 and gets null.
    if (DayIndex < 0 || DayIndex >= GetListGraphCount()) return nullptr;
    return ListGraph[static_cast<size_t>(DayIndex)];
}

CGraphDataPtr DMonthDaily::GetCGRaphData(const std::string& id) const {
    for (auto& g : ListGraph)
        if (g && g->GraphID == id) return g;
    return nullptr;
}

void DMonthDaily::AddCGraph(const CGraphDataPtr& data, bool compare) {
    // With `compare`, a picture whose id the month already holds is left out; without it the same
    // id may stand on several days.
    if (!data || (compare && GetCGRaphData(data->GraphID))) return;
    ListGraph.push_back(data);
}

int DMonthDaily::YearNumber() const {
    return StringHelper::TryParseInt(Year).value_or(0);
}
int DMonthDaily::MonthNumber() const {
    return StringHelper::TryParseInt(Month).value_or(0);
}

Json DMonthDaily::ToJson() const {
    Json list = Json::array();
    for (auto& g : ListGraph)
        if (g) list.push_back(g->ToJson());
    return Json{{"Year", Year}, {"Month", Month}, {"Day", Day}, {"ListGraph", list}};
}

DMonthDailyPtr DMonthDaily::FromJson(const Json& j) {
    // Only a value that is no object rejects the month; a picture entry that gives null is left
    // out alone.
    if (!j.is_object()) return nullptr;
    auto m = std::make_shared<DMonthDaily>();
    JsonRead(j, "Year", m->Year);
    JsonRead(j, "Month", m->Month);
    JsonRead(j, "Day", m->Day);
    engine::JsonForEach(j, "ListGraph", [&](const Json& g) {
        if (auto entry = CGraphData::FromJson(g)) m->ListGraph.push_back(entry);
    });
    return m;
}

void MonthDailyData::Save() const {
    ConfigFileManager::SaveText("MonthDaily.json", LocalStore::Dump(ToJson()));
}

int MonthDailyData::GetTodayValue() {
    CalendarDate today = CalendarToday();
    // Month and day take two decimal digits each, so values compare in calendar order: year 2000,
    // month 3, day 5 gives 20000305.
    return today.year * 10000 + today.month * 100 + today.day;
}

int MonthDailyData::GetMonthDay() const {
    if (testDay) return tempDay;
    return CalendarToday().day;
}

void MonthDailyData::UpdateShowValue() {
    if (testDay) {
        CalendarDate today = CalendarToday();
        // The test day replaces just the last two digits: with tempDay 30 in month 3 the value
        // ends in 0330.
        LastShowValue = today.year * 10000 + today.month * 100 + GetMonthDay();
    } else {
        LastShowValue = GetTodayValue();
    }
    Save();
}

bool MonthDailyData::NeedUpdateFromServer() const {
    if (ListData.empty()) return true;
    // Relies on the list being oldest first and holding no null month, which FromJson ensures by
    // skipping nulls; the loops below dereference the months unchecked as well.
    const DMonthDaily& newest = *ListData.back();
    // The number of pictures stands for the last day covered: year 2000, month 3 with 4 pictures
    // gives 20000304, which is below 20000305, so on day 5 an update is due. With 5 pictures it is
    // not.
    return newest.GetListGraphCount() + newest.YearNumber() * 10000 + newest.MonthNumber() * 100 <
           GetTodayValue();
}

int MonthDailyData::GetCurrentMonthDay() const {
    int a = GetMonthDay();
    if (ListData.empty()) return 0;
    CalendarDate today = CalendarToday();
    // The day is capped at the pictures the month has: 20 pictures give 20 on day 25 and 12 on day
    // 12. A month that is not in the list gives 0.
    if (auto month = GetMonthDaily(today.year, today.month))
        return std::min(month->GetListGraphCount(), a);
    engine::Log::Error("GetCurrentMonthDay " + std::to_string(today.year) + " " +
                       std::to_string(today.month) + " find null");
    return 0;
}

void MonthDailyData::SetCurrentDay(UMonthToday* UScript, const DMonthDailyPtr& MonthData) {
    if (!MonthData || !UScript) return;
    // The day comes from the shared calendar and not from MonthData, so callers should pass the
    // current month for picture and day to belong together.
    const int d = DataManager::MDData ? DataManager::MDData->GetCurrentMonthDay() : 0;
    CGraphDataPtr picture = MonthData->GetGraphData(d - 1);
    if (!picture) engine::Log::Error("SetCurrentDay error " + std::to_string(d));
    // Called even when the picture is null, so the widget still gets its day and month. Month "3"
    // gives the term "m3l".
    if (InitMonthToday)
        InitMonthToday(*UScript, picture, std::to_string(d), "m" + MonthData->Month + "l");
}

bool MonthDailyData::IsCurrentMonth(const DMonthDaily& month) const {
    CalendarDate today = CalendarToday();
    return month.YearNumber() == today.year && month.MonthNumber() == today.month;
}

CGraphDataPtr MonthDailyData::GetCGRaphData(const std::string& id) const {
    for (auto& m : ListData)
        if (auto g = m->GetCGRaphData(id)) return g;
    return nullptr;
}

int MonthDailyData::GetEarliestYear() const {
    // Also the result when no month has a readable year, as with an empty list, so callers must
    // expect 100000.
    int earliest = 100000;
    for (auto& m : ListData)
        if (auto y = StringHelper::TryParseInt(m->Year)) earliest = std::min(earliest, *y);
    return earliest;
}

int MonthDailyData::GetYearStartMonth(int year) const {
    // Also the answer for a year that has no readable month in the list.
    int start = 12;
    for (auto& m : ListData)
        if (StringHelper::TryParseInt(m->Year) == year)
            if (auto month = StringHelper::TryParseInt(m->Month)) start = std::min(start, *month);
    return start;
}

DMonthDailyPtr MonthDailyData::GetMonthDaily(int year, int month) const {
    // Compares parsed numbers, not text; if a month is listed twice, the first one wins.
    for (auto& m : ListData)
        if (StringHelper::TryParseInt(m->Year) == year &&
            StringHelper::TryParseInt(m->Month) == month)
            return m;
    return nullptr;
}

Json MonthDailyData::ToJson() const {
    Json list = Json::array();
    for (auto& m : ListData) list.push_back(m->ToJson());
    return Json{{"ListData", list}, {"Version", Version}, {"LastShowValue", LastShowValue}};
}

std::optional<MonthDailyData> MonthDailyData::FromJson(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    // Text that is no JSON object fails the whole load, while a single month that is no object is
    // merely dropped below.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    MonthDailyData data;
    engine::JsonForEach(*parsed, "ListData", [&](const Json& m) {
        if (auto month = DMonthDaily::FromJson(m)) data.ListData.push_back(month);
    });
    JsonRead(*parsed, "Version", data.Version);
    JsonRead(*parsed, "LastShowValue", data.LastShowValue);
    return data;
}

SMonthDailyData* SMonthDaily::FindData(int year, int month) {
    for (auto& d : ListData)
        if (d.Year == year && d.Month == month) return &d;
    return nullptr;
}

int SMonthDaily::GetCompleteCount(const DMonthDaily* dMonth) {
    if (!dMonth) return 0;
    // A lookup only: a month without completions gives 0 and no record is created for it.
    SMonthDailyData* record = FindData(dMonth->YearNumber(), dMonth->MonthNumber());
    return record ? static_cast<int>(record->ListCompleteID.size()) : 0;
}

int SMonthDaily::AddComplete(int year, int month, int day, const std::string& id) {
    SMonthDailyData* record = FindData(year, month);
    if (record) {
        auto& ids = record->ListCompleteID;
        // A repeated completion changes nothing, so it neither saves nor notifies; it just returns
        // the current count.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return static_cast<int>(ids.size());
        ids.push_back(id);
    } else {
        // Day stays that of the month's first completion, since later ones add only their id.
        ListData.push_back({year, month, day, {id}});
        record = &ListData.back();
    }
    // Listeners may add records or replace this store: nothing of it is read after the event.
    const int count = static_cast<int>(record->ListCompleteID.size());
    // Saved before the event goes out, so a listener that reads the settings finds the new
    // completion there.
    Save();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Msg_UpdateMonthDailyPerMonthValue);
    return count;
}

void SMonthDaily::Save() const {
    // The whole store is one text under one key, so each save replaces all months together.
    LocalStore::Prefs().SetString("SMonthDaily", LocalStore::Dump(ToJson()));
}

Json SMonthDaily::ToJson() const {
    Json list = Json::array();
    for (auto& d : ListData)
        list.push_back(Json{{"Year", d.Year},
                            {"Month", d.Month},
                            {"Day", d.Day},
                            {"ListCompleteID", engine::JsonList(d.ListCompleteID)}});
    return Json{{"ListData", list}};
}

std::optional<SMonthDaily> SMonthDaily::FromJson(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    SMonthDaily data;
    engine::JsonForEach(*parsed, "ListData", [&](const Json& d) {
        // A fresh record for each element, so a field that is absent cannot inherit the value of
        // the record before it.
        SMonthDailyData record;
        JsonRead(d, "Year", record.Year);
        JsonRead(d, "Month", record.Month);
        JsonRead(d, "Day", record.Day);
        JsonReadList(d, "ListCompleteID", record.ListCompleteID);
        data.ListData.push_back(std::move(record));
    });
    return data;
}
