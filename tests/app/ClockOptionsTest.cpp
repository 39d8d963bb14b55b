/*
 * Pins down how date and time options are read and how they take effect. The parsers are checked
 * on strings alone, the frame-driven wall clock on a stepped harness, and the debug date on a
 * loaded scene 1. That last test sets the config and the option through global setters before the
 * scene loads, then reads the outcome from GConfigure and the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/ClockOptions.h"
#include "app/Scenes.h"
#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/testing/Harness.h"

TEST(ClockOptions, ReadOnlyWholeUtcInstantsAndCalendarDates) {
    EXPECT_EQ(ParseUtcInstant("2025-12-15T09:00:00Z"), 1765789200);
    EXPECT_EQ(ParseUtcInstant("1970-01-01T00:00:00Z"), 0);
    EXPECT_EQ(ParseUtcInstant("2024-02-29T23:59:59Z"), 1709251199);
    // Near misses: 2025-02-29 fails where 2024-02-29 passed because 2025 is no leap year, and
    // "+025" has the right length but a sign where a digit belongs.
    for (const char* bad :
         {"", "2025-12-15", "2025-12-15T09:00:00", "2025-12-15 09:00:00Z",
          "2025-12-15T09:00:00+08:00", "2025-13-01T00:00:00Z", "2025-02-29T00:00:00Z",
          "2025-12-15T24:00:00Z", "2025-12-15T09:60:00Z", "2025-12-15T09:00:60Z",
          "2025-1-15T09:00:00Z", "2025-12-15T09:00:00Zx", "+025-12-15T09:00:00Z"})
        EXPECT_FALSE(ParseUtcInstant(bad)) << bad;

    auto date = ParseCalendarDate("2030-04-09");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->year, 2030);
    EXPECT_EQ(date->month, 4);
    EXPECT_EQ(date->day, 9);
    // "2030-04-31" has the right layout, but April ends on the 30th.
    for (const char* bad : {"", "2030-4-9", "2030-04-31", "2030-00-10", "2030/04/09",
                            "2030-04-09T00:00:00Z", "20300409", " 2030-04-09"})
        EXPECT_FALSE(ParseCalendarDate(bad)) << bad;
}

// The run's wall clock starts at the instant given and moves with the frames.
TEST(ClockOptions, AFrameWallClockMovesWithTheFrames) {
    // Each frame lasts half a second, so the four steps below add 2 to the Unix time.
    engine::test::Harness h(0.5);
    h.engine().SetWallClock(
        std::make_shared<engine::FrameWallClock>(1765789200, h.engine().Clock()));
    EXPECT_EQ(h.engine().Wall().UnixNow(), 1765789200);
    h.Step(4);
    EXPECT_EQ(h.engine().Wall().UnixNow(), 1765789202);
}

// The debug date comes from the command line, else from the config's keys; a config date that
// does not exist is logged and leaves it off.
TEST(ClockOptions, TheDebugDateReachesTheSceneConfiguration) {
    struct Case {
        const char* config;
        std::optional<CalendarDate> option;
        bool on;
        int day;
        // Text the log must contain; null skips the log check rather than demanding silence.
        const char* logged;
    };
    // In the last case the two sources disagree: day 2, not 9, shows that the option wins.
    const Case cases[] = {
        {"{}", std::nullopt, false, 0, nullptr},
        {R"({"Flag_DebugMonthNewest": true, "Year": 2030, "Month": 4, "Day": 9})", std::nullopt,
         true, 9, "Debug date 2030-04-09 stands in for today"},
        {R"({"Flag_DebugMonthNewest": false, "Year": 2030, "Month": 4, "Day": 9})", std::nullopt,
         false, 0, nullptr},
        {R"({"Flag_DebugMonthNewest": true, "Year": 2030, "Month": 2, "Day": 30})", std::nullopt,
         false, 0, "Year 2030, Month 2, Day 30 is no calendar date"},
        {R"({"Flag_DebugMonthNewest": true, "Year": 2030, "Month": 4, "Day": 9})",
         CalendarDate{2031, 1, 2}, true, 2, "Debug date 2031-01-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        engine::test::Harness h;
        const auto file = h.dataDir() / "config.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file) << c.config;
        engine::Config::SetCurrent(engine::Config::Load(file));
        SetDebugDate(c.option);
        // Capturing starts before the scenes are registered and loaded, so messages from either
        // step are caught.
        engine::LogCapture log;
        RegisterScenes(h.engine().Scenes());
        h.engine().Scenes().LoadScene(1);
        ASSERT_TRUE(GConfigure::ShareInstance);
        EXPECT_EQ(GConfigure::ShareInstance->Flag_DebugMonthNewest, c.on);
        EXPECT_EQ(GConfigure::ShareInstance->Day, c.day);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // Both settings outlive this harness, so they are cleared for whatever runs next.
        SetDebugDate(std::nullopt);
        engine::Config::SetCurrent(engine::Config{});
    }
}
