/*
 * Runs the daily screens' rules on plain numbers, without a canvas, clock or month table. Rules
 * with many cases loop over a table and name the failing case by its inputs.
 */
#include <gtest/gtest.h>

#include "screens/home/daily/DailyRules.h"

using namespace daily_rules;

TEST(DailyRules, WeekDaysAndGridRows) {
    struct Case {
        // The first weekday counts from Sunday as 0 and equals the number of blanks. Blanks plus
        // days, divided by 7 and rounded up, give the rows: 4 + 29 = 33 needs five.
        int y, m, firstWeekDay, rows;
    } cases[] = {
        {2026, 3, 0, 5},  // starts on a Sunday: no blanks
        {2026, 8, 6, 6},  // 31 days from a Saturday take six rows
        {2026, 2, 0, 4},  // 28 days from a Sunday fill four
        {2024, 2, 4, 5},  // leap year
    };
    for (const auto& c : cases) {
        const int f = WeekDay(c.y, c.m, 1);
        EXPECT_EQ(f, c.firstWeekDay) << c.y << "-" << c.m;
        const DayGrid g = MonthDayGrid(300, 240, DaysInMonth(c.y, c.m), f, 4, 2);
        EXPECT_EQ(g.rows, c.rows) << c.y << "-" << c.m;
        EXPECT_FLOAT_EQ(g.cell, (300 - 24 - 4) / 7.0f);
        // A cell is about 38.86 wide. Five rows leave (236 - 194.29) / 4, cut to a spacing of 10,
        // and six leave 2.86 / 5, cut to 0.
        EXPECT_EQ(g.spacingY, static_cast<int>((240 - 4 - g.cell * c.rows) / (c.rows - 1)));
    }
    EXPECT_LT(MonthDayGrid(300, 240, 31, 6, 4, 2).spacingY,
              MonthDayGrid(300, 240, 31, 0, 4, 2).spacingY)
        << "a sixth row shrinks the spacing";
    EXPECT_EQ(DaysInMonth(2026, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
}

TEST(DailyRules, HeaderCountBarAndGift) {
    struct Case {
        // The completed count is capped at the target, so 25 of 20 shows 20. A zero target gives a
        // fill of 0 instead of a division by zero, and no gift even when claimed.
        int completed, target;
        bool claimed;
        int done;
        float fill;
        Gift gift;
    } cases[] = {
        {0, 0, false, 0, 0, Gift::None},  // no target: empty bar, "0/0", no gift
        {5, 0, true, 0, 0, Gift::None},
        {3, 20, false, 3, 0.15f, Gift::Closed},
        {20, 20, false, 20, 1, Gift::ClosedWithDot},
        {25, 20, false, 20, 1, Gift::ClosedWithDot},
        {20, 20, true, 20, 1, Gift::Opened},
    };
    for (const auto& c : cases) {
        const HeadState s = MonthHeadState(c.completed, c.target, c.claimed);
        EXPECT_EQ(s.done, c.done) << c.completed << "/" << c.target;
        EXPECT_EQ(s.target, c.target);
        EXPECT_FLOAT_EQ(s.fill, c.fill);
        EXPECT_EQ(s.gift, c.gift) << c.completed << "/" << c.target << " " << c.claimed;
    }
}

TEST(DailyRules, WhichCalendarMonthsOpen) {
    const CalendarDate today{2026, 3, 15};
    struct Case {
        // Both ends of the range are open, and years compare before months: 2024-6 is closed for a
        // March 2025 start though 6 is above 3.
        int y, m, earliest, start;
        bool open;
    } cases[] = {
        {2026, 1, 2026, 1, true},  // the first listed month itself opens
        {2026, 3, 2026, 1, true},  {2026, 4, 2026, 1, false}, {2027, 1, 2026, 1, false},
        {2025, 2, 2025, 3, false}, {2025, 3, 2025, 3, true},  {2025, 12, 2025, 3, true},
        {2026, 1, 2025, 3, true},  {2024, 6, 2025, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthOpen(c.y, c.m, today, c.earliest, c.start), c.open) << c.y << "-" << c.m;
}

TEST(DailyRules, FontFitLabelsAndStartIndices) {
    // The size scales by 40 / 20 and then loses 5 percent: 57.
    EXPECT_FLOAT_EQ(FitFontSize(30, 40, 20), 30 * 2 * 0.95f);
    EXPECT_FLOAT_EQ(FitFontSize(30, 40, -1), 30) << "nothing measured keeps the template size";
    EXPECT_FLOAT_EQ(FitFontSize(30, 40, 0), 30);

    EXPECT_EQ(DailyLabel("20260315", 4), 15);
    EXPECT_EQ(DailyLabel("20260301", 4), 1);
    // The endings 00 and 99 are digits but no days, so they fall back to the position like the
    // malformed ids.
    for (const char* id : {"2026031x", "x", "", "20260300", "20260399"})
        EXPECT_EQ(DailyLabel(id, 4), 4) << id;

    EXPECT_EQ(MonthStartIndex(false, 0, 31), 30) << "a past month lists all its pictures";
    // The result is an index from which the list counts down to 0: day 15 has index 14, so the
    // list starts at 13, and -1 means an empty list.
    EXPECT_EQ(MonthStartIndex(true, 15, 31), 13) << "today's picture is in the card";
    EXPECT_EQ(MonthStartIndex(true, 1, 31), -1) << "on the 1st only the card";
}

TEST(DailyRules, MonthPageDays) {
    PageDays past = MonthPageDays(false, 15, 28);
    EXPECT_EQ(past.count, 28);
    EXPECT_FALSE(past.clamped);
    PageDays current = MonthPageDays(true, 15, 31);
    EXPECT_EQ(current.day, 15);
    EXPECT_EQ(current.count, 15);
    PageDays short_ = MonthPageDays(true, 15, 10);
    EXPECT_TRUE(short_.clamped);
    EXPECT_EQ(short_.count, 10) << "the newest listed picture stays";
    EXPECT_EQ(short_.day, 10);
}
