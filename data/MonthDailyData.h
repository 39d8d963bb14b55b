#pragma once
// The daily-picture calendar by month, and the player's completions per month.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "engine/serialization/Json.h"

class UMonthToday;

// One month of daily pictures: day n is ListGraph[n - 1].
class DMonthDaily {
  public:
    std::string Year;
    std::string Month;
    int Day = 0;  // completions that earn the month reward
    std::vector<CGraphDataPtr> ListGraph;

    CGraphDataPtr GetGraphData(int DayIndex) const;
    int GetListGraphCount() const { return static_cast<int>(ListGraph.size()); }
    CGraphDataPtr GetCGRaphData(const std::string& id) const;
    std::string GeneralMonthDailyID() const { return Year + Month; }
    void AddCGraph(const CGraphDataPtr& data, bool compare);
    // The year and month as numbers, 0 where the text is not one.
    int YearNumber() const;
    int MonthNumber() const;

    engine::Json ToJson() const;
    static std::shared_ptr<DMonthDaily> FromJson(const engine::Json& j);
};
using DMonthDailyPtr = std::shared_ptr<DMonthDaily>;

class MonthDailyData {
  public:
    std::vector<DMonthDailyPtr> ListData;  // oldest first
    int Version = 0;
    int LastShowValue = 0;
    // Test mode, in memory only.
    int tempDay = 30;
    bool testDay = false;

    void Save() const;
    static int GetTodayValue();
    int GetMonthDay() const;
    void UpdateShowValue();
    bool NeedUpdateUI() const { return LastShowValue < GetTodayValue(); }
    bool NeedUpdateFromServer() const;
    int GetCurrentMonthDay() const;
    bool IsCurrentMonth(const DMonthDaily& month) const;
    CGraphDataPtr GetCGRaphData(const std::string& id) const;
    int GetEarliestYear() const;
    int GetYearStartMonth(int year) const;
    DMonthDailyPtr GetMonthDaily(int year, int month) const;
    // Fills the home screen's widget of today's picture: the current day's picture of the
    // month, the day as text and the month's text term. Nothing without a widget or a month.
    static void SetCurrentDay(UMonthToday* UScript, const DMonthDailyPtr& MonthData);
    // Hands a picture (null when there is none), the day text and the month term to the
    // widget; set by the home screen, which the data layer cannot see.
    static inline std::function<void(UMonthToday& widget, const CGraphDataPtr& picture,
                                     const std::string& day, const std::string& monthTerm)>
        InitMonthToday;
    void TestAddDay() { tempDay = tempDay + 1 > 31 ? 1 : tempDay + 1; }
    void TestDay() {
        LastShowValue = 0;
        testDay = true;
    }

    engine::Json ToJson() const;
    static std::optional<MonthDailyData> FromJson(const std::string& text);
};

class SMonthDailyData {
  public:
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::vector<std::string> ListCompleteID;
};

class SMonthDaily {
  public:
    std::vector<SMonthDailyData> ListData;

    SMonthDailyData* FindData(int year, int month);
    int GetCompleteCount(const DMonthDaily* dMonth);
    int AddComplete(int year, int month, int day, const std::string& id);
    void Save() const;
    void Dump() const {}

    engine::Json ToJson() const;
    static std::optional<SMonthDaily> FromJson(const std::string& text);
};

// "Today" of the month-daily rules (today's value, the current month and day, the months shown
// so far): the local date of the wall clock, or the configuration's debug date when it is
// switched on. Every such rule reads this one helper.
struct CalendarDate {
    int year, month, day;
};
CalendarDate CalendarToday();
