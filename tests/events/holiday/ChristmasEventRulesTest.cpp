/*
 * Checks the event's date, countdown, layout and list rules as plain calculations, with no scene
 * or clock. Each call gets its inputs, the current time included, as arguments, so edge cases such
 * as the last second of a window can be written out as numbers.
 */
#include <gtest/gtest.h>

#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ChristmasEventRules.h"

using namespace ChristmasEventRules;

namespace {

TKDateTime T(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return TKDateTime::Of(y, mo, d, h, mi, s);
}
// Both ends belong to the window, so 5 January 23:59:59 is inside and 6 January 00:00:00 is
// outside.
bool Active(const Window& w, const TKDateTime& now) {
    return w.start <= now && now <= w.end;
}

TEST(ChristmasEventRules, TheWindowFollowsItsMonthDayTextsAroundToday) {
    struct Case {
        const char *from, *to;
        TKDateTime now, start, end;
        bool active;
    };
    // The start is the latest one already reached: this year's if its day has come, otherwise last
    // year's. An end that falls earlier in the year than the start belongs to the following year,
    // and its day counts through 23:59:59.
    const Case cases[] = {
        // Before December the window is last season's.
        {"12/01", "01/05", T(2025, 11, 30, 12), T(2024, 12, 1), T(2025, 1, 5, 23, 59, 59), false},
        {"12/01", "01/05", T(2025, 12, 1), T(2025, 12, 1), T(2026, 1, 5, 23, 59, 59), true},
        // In January it is the window that began in December.
        {"12/01", "01/05", T(2026, 1, 3, 8), T(2025, 12, 1), T(2026, 1, 5, 23, 59, 59), true},
        {"12/01", "01/05", T(2026, 1, 5, 23, 59, 59), T(2025, 12, 1), T(2026, 1, 5, 23, 59, 59),
         true},
        {"12/01", "01/05", T(2026, 1, 6), T(2025, 12, 1), T(2026, 1, 5, 23, 59, 59), false},
        // A window inside one year, seen in May: last June's.
        {"06/01", "06/30", T(2025, 5, 20), T(2024, 6, 1), T(2024, 6, 30, 23, 59, 59), false},
        {"6/1", "06/30", T(2025, 6, 15), T(2025, 6, 1), T(2025, 6, 30, 23, 59, 59), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to + " at " + c.now.ToString());
        Window w = ComputeWindow(c.from, c.to, c.now);
        EXPECT_TRUE(w.error.empty());
        EXPECT_EQ(w.start, c.start);
        EXPECT_EQ(w.end, c.end);
        EXPECT_EQ(Active(w, c.now), c.active);
    }
}

TEST(ChristmasEventRules, TextsThatMakeNoDateLeaveTheWindowClosedAndSayWhy) {
    // In turn: month and day out of range, a wrong separator, letters for the month, and a missing
    // day.
    for (auto [from, to] : {std::pair{"13/40", "01/05"}, std::pair{"12-01", "01/05"},
                            std::pair{"xx/01", "01/05"}, std::pair{"12/", "01/05"}}) {
        SCOPED_TRACE(from);
        Window w = ComputeWindow(from, to, T(2025, 12, 15));
        EXPECT_FALSE(w.error.empty());
        EXPECT_EQ(w.start, TKDateTime::MinValue());
        EXPECT_FALSE(Active(w, T(2025, 12, 15)));
    }
    // A good start and a bad end: the start stays computed, the end does not.
    Window w = ComputeWindow("12/01", "02/30", T(2025, 12, 15));
    // A computed start does not mean a usable window: here it is already past, yet the window
    // stays closed. The error text is what tells the two apart.
    EXPECT_FALSE(w.error.empty());
    EXPECT_EQ(w.start, T(2025, 12, 1));
    EXPECT_FALSE(Active(w, T(2025, 12, 15)));
}

TEST(ChristmasEventRules, TimeLeftIsWholeDaysThenTheHoursPart) {
    const TKDateTime end = T(2026, 1, 5, 23, 59, 59);
    struct Case {
        std::int64_t secondsLeft;
        bool ended, days;
        long long value;
    };
    // Leftover units are cut off, not rounded: 4 days 5 hours gives 4 days, and 23:59 gives 23
    // hours. One second left is still 0 hours, while exactly zero has ended.
    const Case cases[] = {
        {4 * 86400 + 5 * 3600, false, true, 4},
        {86400, false, true, 1},
        {23 * 3600 + 59 * 60, false, false, 23},
        {30 * 60, false, false, 0},
        {1, false, false, 0},
        {0, true, false, 0},
        {-50, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        TimeLeft t = ComputeTimeLeft(end, end.AddSeconds(-c.secondsLeft));
        EXPECT_EQ(t.ended, c.ended);
        // Once ended is set, days and value carry no expectation.
        if (c.ended) continue;
        EXPECT_EQ(t.days, c.days);
        EXPECT_EQ(t.value, c.value);
    }
}

TEST(ChristmasEventRules, GridPaddingRoundsHalvesToEvenAndTheCellsFillTheRest) {
    auto g = ComputeGrid(800, 700, 12, 4, 0.04f, 0.1f);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->padX, 32);
    EXPECT_EQ(g->padY, 28);
    // Width: (800 - 2 x 32) / (4 + 3 x 0.1) = 736 / 4.3. Height, with 12 cells in 3 rows: (700 - 2
    // x 28) / (3 + 2 x 0.1) = 644 / 3.2.
    EXPECT_NEAR(g->cell.x, 171.16f, 0.01f);
    EXPECT_NEAR(g->cell.y, 201.25f, 0.001f);
    EXPECT_NEAR(g->spacing.x, 17.12f, 0.01f);
    EXPECT_NEAR(g->spacing.y, 20.125f, 0.001f);
    // Four cells and three gaps make the padded width exactly.
    EXPECT_NEAR(4 * g->cell.x + 3 * g->spacing.x + 2 * g->padX, 800, 0.01f);
    EXPECT_EQ(ComputeGrid(812.5f, 700, 12, 4, 0.04f, 0.1f)->padX, 32);  // 32.5
    EXPECT_EQ(ComputeGrid(937.5f, 700, 12, 4, 0.04f, 0.1f)->padX, 38);  // 37.5
    // A side of zero or less gives no grid, so callers must test the result before reading it.
    EXPECT_FALSE(ComputeGrid(0, 700, 12, 4, 0.04f, 0.1f));
    EXPECT_FALSE(ComputeGrid(800, -1, 12, 4, 0.04f, 0.1f));
}

TEST(ChristmasEventRules, AFramesPictureCoversItsWindowTheTighterSideDeciding) {
    // A 200 x 250 frame drawn from a 400 x 500 sprite with a 40 / 35 pixel border: a window of
    // 160 x 215.
    EXPECT_NEAR(FittedSide({200, 250}, {400, 500}, 40, 35, 2048, 2048), 215, 1e-3f);
    // The result is the picture's longer side. At 2:1 a height of 215 needs a width of 430; at 1:2
    // a width of 160 needs a height of 320.
    EXPECT_NEAR(FittedSide({200, 250}, {400, 500}, 40, 35, 2048, 1024), 430, 1e-3f);
    EXPECT_NEAR(FittedSide({200, 250}, {400, 500}, 40, 35, 1024, 2048), 320, 1e-3f);
}

TEST(ChristmasEventRules, FirstElementsTakesAtMostCountInOrder) {
    using L = ChristmasEventManager::ListUtils;
    const std::vector<int> v{1, 2, 3, 4, 5};
    EXPECT_EQ(L::GetFirstElements<int>(nullptr, 3), std::vector<int>{});
    const std::vector<int> none;
    EXPECT_EQ(L::GetFirstElements(&none, 3), std::vector<int>{});
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(L::GetFirstElements(&v, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(L::GetFirstElements(&v, 9), v);
    EXPECT_EQ(L::GetFirstElements(&v, 0), std::vector<int>{});
}

}  // namespace
