#pragma once
// The date and layout rules of the daily pictures' screens, as plain functions so that they
// can be checked without a scene.
#include <string>

#include "data/MonthDailyData.h"

namespace daily_rules {

int DaysInMonth(int year, int month);
// Sunday = 0 to Saturday = 6.
int WeekDay(int year, int month, int day);

// The list index of a month grid's first (newest) picture: a current month starts below its
// today card (index `currentDay` - 2); a past month lists every listed picture.
int MonthStartIndex(bool current, int currentDay, int count);

// The month header's count, bar and gift. A month without a target shows an empty bar and
// no gift.
enum class Gift { None, Closed, ClosedWithDot, Opened };
struct HeadState {
    int done = 0, target = 0;
    float fill = 0;
    Gift gift = Gift::None;
};
HeadState MonthHeadState(int completed, int target, bool rewardClaimed);

// Whether a calendar month can be opened: never after today; in the table's first year from
// its first listed month on.
bool MonthOpen(int year, int month, CalendarDate today, int earliestYear, int yearStartMonth);

// A calendar cell's day grid: Sunday-first rows of seven.
struct DayGrid {
    float cell = 0;
    int rows = 1;
    int spacingY = 0;
};
DayGrid MonthDayGrid(float width, float height, int days, int firstWeekDay, int spacingDay,
                     int paddingDay);

// The day numbers' font size that fits the widest number into a cell; the template's size
// while nothing was measured.
float FitFontSize(float templateSize, float cell, float maxTextWidth);

// A daily picture's day number: the id's last two digits, else its day by list position.
int DailyLabel(const std::string& graphId, int position);

// The month page: the day the calendar marks, and how many pictures it lists (the newest of
// them in the today card for a current month). A current month whose day passes its listed
// pictures lists them all.
struct PageDays {
    int day = 0;
    int count = 0;
    bool clamped = false;
};
PageDays MonthPageDays(bool current, int today, int listed);

}  // namespace daily_rules
