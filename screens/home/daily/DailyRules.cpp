/*
 * Pure date, progress and layout calculations for the daily screens: they share no changing state,
 * need no call order, and answer out-of-range months or missing targets with a neutral value.
 */
#include "screens/home/daily/DailyRules.h"

#include <algorithm>
#include <cmath>

namespace daily_rules {

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// January and February count as months of the year before, so a leap day only affects the dates
// after it. For 29 February 2024: 2023 + 505 - 20 + 5 + 3 + 29 = 2545, and 2545 % 7 = 4, a
// Thursday.
int WeekDay(int year, int month, int day) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12) return 0;
    if (month < 3) year -= 1;
    const int w = (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
    return w < 0 ? w + 7 : w;
}

// On the 10th a current month starts at index 8. On the 1st the result is -1, as it is for an
// empty past month, so callers must accept a negative index.
int MonthStartIndex(bool current, int currentDay, int count) {
    return current ? currentDay - 2 : count - 1;
}

HeadState MonthHeadState(int completed, int target, bool rewardClaimed) {
    HeadState s;
    if (target <= 0) return s;
    s.target = target;
    s.done = std::clamp(completed, 0, target);
    s.fill = static_cast<float>(s.done) / static_cast<float>(target);
    if (s.done < target)
        s.gift = Gift::Closed;
    else
        s.gift = rewardClaimed ? Gift::Opened : Gift::ClosedWithDot;
    return s;
}

bool MonthOpen(int year, int month, CalendarDate today, int earliestYear, int yearStartMonth) {
    if (year > today.year || (year == today.year && month > today.month)) return false;
    if (year == earliestYear) return month >= yearStartMonth;
    return year > earliestYear;
}

DayGrid MonthDayGrid(float width, float height, int days, int firstWeekDay, int spacingDay,
                     int paddingDay) {
    DayGrid g;
    g.cell =
        (width - 6.0f * static_cast<float>(spacingDay) - 2.0f * static_cast<float>(paddingDay)) /
        7.0f;
    // Adding 6 rounds up to whole weeks: 31 days after 6 blanks make 43 / 7 = 6 rows.
    g.rows = std::max(1, (days + firstWeekDay + 6) / 7);
    // A single row has no gaps, and skipping it avoids a division by zero. The cast drops the
    // fraction, so 13.6 becomes 13.
    if (g.rows > 1)
        g.spacingY = static_cast<int>(
            (height - 2.0f * static_cast<float>(paddingDay) - g.cell * static_cast<float>(g.rows)) /
            static_cast<float>(g.rows - 1));
    return g;
}

float FitFontSize(float templateSize, float cell, float maxTextWidth) {
    if (maxTextWidth <= 0 || cell <= 0) return templateSize;
    // Size 45 with a cell of 44 and a widest text of 50 gives about 37.6, the last 5% being
    // margin.
    return templateSize * (cell / maxTextWidth) * 0.95f;
}

int DailyLabel(const std::string& graphId, int position) {
    if (graphId.size() >= 2) {
        const char a = graphId[graphId.size() - 2], b = graphId[graphId.size() - 1];
        if (a >= '0' && a <= '9' && b >= '0' && b <= '9') {
            // An id ending in 07 gives 7; one ending in 45 is no day and falls back to the
            // position.
            const int day = (a - '0') * 10 + (b - '0');
            if (day >= 1 && day <= 31) return day;
        }
    }
    return position;
}

PageDays MonthPageDays(bool current, int today, int listed) {
    PageDays p;
    if (!current) {
        p.day = listed - 1;
        p.count = listed;
        return p;
    }
    p.day = today;
    p.count = today;
    // On day 12 with 10 listed pictures, day and count both become 10 and clamped is set.
    if (today > listed) {
        p.clamped = true;
        p.day = listed;
        p.count = listed;
    }
    return p;
}

}  // namespace daily_rules
