#pragma once
// What the daily screens ask of the UI root: the calendar, the month reward's tip and the
// screen's edges. The UI root sets them; unset, the buttons do nothing and the edges are 0.
#include <functional>

#include "data/MonthDailyData.h"

struct DailyHooks {
    static inline std::function<void()> ShowCalendarPanel;
    static inline std::function<void(const DMonthDailyPtr&)> ShowMonthReward;
    static inline std::function<float()> SafeAreaTopHeight;
    static inline std::function<float()> BottomFrameHeight;

    static float SafeTop() { return SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f; }
    static float Bottom() { return BottomFrameHeight ? BottomFrameHeight() : 0.0f; }
};
