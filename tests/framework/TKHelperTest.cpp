/*
 * Holds TKHelper's clock conversions, date parsing, small maths, colour helpers, child search and
 * shared waits to worked values. The clock tests control both inputs of local time: ScopedTimeZone
 * sets the zone for its scope and the harness wall clock supplies the Unix seconds. The app clock
 * counts from the Unix epoch as read on a local clock, so it departs from Unix time by however
 * much the zone's offset has changed since 1970. The wait test runs on game time, which moves only
 * when the harness is stepped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/core/Clocks.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScopedTimeZone.h"
#include "framework/TKHelper.h"

namespace {

using engine::test::ScopedTimeZone;

constexpr std::int64_t kJuly2026 = 1783000000;     // 2026-07-02 13:46:40 UTC
constexpr std::int64_t kJanuary2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

struct ClockCase {
    const char* tz;
    std::int64_t unix;
    std::int64_t expectedShift;  // app clock minus Unix time
};

TEST(TKHelperClock, AppClockFollowsTheOffsetAgainst1970) {
    // The Singapore case reads the system's zone files, so it is left out on machines without
    // them. The other zones are spelled out as rules and need no files.
    const bool haveZoneFiles = std::filesystem::exists("/usr/share/zoneinfo/Asia/Singapore");
    // In New York the origin reads 19:00 on 31 December 1969, five hours behind UTC. In July local
    // time is four hours behind, so the app clock runs 5 - 4 = 1 hour ahead, or 3600 seconds.
    std::vector<ClockCase> cases{
        {"UTC0", kJuly2026, 0},
        {"JST-9", kJuly2026, 0},                      // same offset as in 1970
        {"EST5EDT,M3.2.0,M11.1.0", kJanuary2026, 0},  // winter: 1970's offset
        {"EST5EDT,M3.2.0,M11.1.0", kJuly2026, 3600},  // summer time: one hour more
        {"CET-1CEST,M3.5.0,M10.5.0/3", kJuly2026, 3600},
    };
    // Singapore moved from +7:30 to +8:00 in 1982.
    if (haveZoneFiles) cases.push_back({":Asia/Singapore", kJuly2026, 1800});

    engine::test::Harness h;
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.tz);
        h.wall().SetUnix(c.unix);
        EXPECT_EQ(TKHelper::GetDateTime(), c.unix + c.expectedShift) << c.tz;
        // Sub-second parts are cut, not rounded.
        h.wall().Advance(0.9);
        EXPECT_EQ(TKHelper::GetDateTime(), c.unix + c.expectedShift) << c.tz;
    }
}

TEST(TKHelperClock, OriginIs1970ReadLocally) {
    ScopedTimeZone zone("JST-9");
    EXPECT_EQ(TKHelper::AppClockOrigin(), TKDateTime::Of(1970, 1, 1, 9));
    EXPECT_EQ(TKHelper::ConvertLongToDateTime(0), TKDateTime::Of(1970, 1, 1, 9));
    // One day and 61 seconds after 09:00 on the 1st is 09:01:01 on the 2nd.
    EXPECT_EQ(TKHelper::ConvertLongToDateTime(86400 + 61), TKDateTime::Of(1970, 1, 2, 9, 1, 1));
    EXPECT_EQ(TKHelper::ConverDateTimeToSecond(TKDateTime::Of(1970, 1, 1, 8, 59, 59, 500)), 0)
        << "truncated toward zero before the origin too";
    // The distance is -1.5 seconds; cutting gives -1 where rounding down would give -2.
    EXPECT_EQ(TKHelper::ConverDateTimeToSecond(TKDateTime::Of(1970, 1, 1, 8, 59, 58, 500)), -1);
}

TEST(TKHelperClock, ConversionsRoundTripToWholeSeconds) {
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const auto d = TKDateTime::Of(2026, 7, 4, 13, 5, 9, 750);
    const int seconds = TKHelper::ConvertDateTimeToLong(d);
    EXPECT_EQ(seconds, TKHelper::ConverDateTimeToSecond(d));
    EXPECT_EQ(TKHelper::ConvertLongToDateTime(seconds), TKDateTime::Of(2026, 7, 4, 13, 5, 9));
    // Milliseconds overflow 32 bits for present-day dates and saturate.
    EXPECT_EQ(TKHelper::ConvertDateTimeToMillSecond(d), INT32_MAX);
    // The origin in this zone is 19:00:00 on 31 December 1969, so this is 1.5 seconds later and
    // small enough for 32 bits.
    EXPECT_EQ(TKHelper::ConvertDateTimeToMillSecond(TKDateTime::Of(1969, 12, 31, 19, 0, 1, 500)),
              1500);
    // Far dates saturate instead of wrapping.
    EXPECT_EQ(TKHelper::ConverDateTimeToSecond(TKDateTime::MinValue()), INT32_MIN);
    // The year 2100 lies about 4.1 billion seconds after the origin, past the 32-bit limit of
    // 2147483647.
    EXPECT_EQ(TKHelper::ConverDateTimeToSecond(TKDateTime::Of(2100, 1, 1)), INT32_MAX);
}

TEST(TKHelperClock, LocalNowAndToday) {
    ScopedTimeZone zone("JST-9");
    engine::test::Harness h;
    h.wall().SetUnix(kJuly2026);  // 22:46:40 in Tokyo
    EXPECT_EQ(TKDateTime::Now(), TKDateTime::Of(2026, 7, 2, 22, 46, 40));
    // Four hours on, Tokyo reads 02:46:40 on the 3rd. The text puts the day before the month.
    h.wall().SetUnix(kJuly2026 + 4 * 3600);  // past midnight in Tokyo, still the 2nd in UTC
    EXPECT_EQ(TKHelper::GetDateString(), "03-07");
}

TEST(TKHelperDates, DayComparisons) {
    const auto morning = TKDateTime::Of(2026, 3, 8, 8, 0);
    const auto night = TKDateTime::Of(2026, 3, 8, 23, 59);
    EXPECT_TRUE(TKHelper::IsSameDay(morning, night));
    // Despite its name this compares the full date and time: a single tick of difference makes it
    // false. IsSameDay is the one that ignores the time of day.
    EXPECT_FALSE(TKHelper::IsDateTimeSameDay(morning, night));
    EXPECT_TRUE(TKHelper::IsDateTimeSameDay(morning, TKDateTime::Of(2026, 3, 8, 8, 0)));
    EXPECT_FALSE(TKHelper::IsDateTimeSameDay(morning, morning.AddTicks(1)));
    EXPECT_FALSE(TKHelper::IsSameDay(night, night.AddSeconds(60)));
    EXPECT_FALSE(TKHelper::IsSameDay(morning, TKDateTime::Of(2025, 3, 8, 8, 0)));
}

TEST(TKHelperDates, DateTexts) {
    const auto d = TKDateTime::Of(2026, 7, 4, 13, 5, 9);
    EXPECT_EQ(TKHelper::GetDateTime(d.ToString()), d) << d.ToString();
    EXPECT_EQ(TKHelper::GetDateTime("7/4/2026 1:05:09 PM"), d);
    EXPECT_EQ(TKHelper::GetDateTime("2026-07-04T13:05:09"), d);
    EXPECT_EQ(TKHelper::GetDateTime("2026/7/4 13:05:09"), d);
    EXPECT_EQ(TKHelper::GetDateTime("07/04/2026"), TKDateTime::Of(2026, 7, 4));
    EXPECT_EQ(TKHelper::GetDateTime("12/31/2025 12:00:00 AM"), TKDateTime::Of(2025, 12, 31));
    // Input that cannot be parsed yields MinValue instead of an error. Besides plain nonsense this
    // covers days and months that do not exist, a two-digit year, hour 25, PM after a 24-hour time
    // and trailing text.
    for (const char* bad : {"", "garbage", "02/30/2026", "2026-13-01", "7/4/26", "07/04/2026 25:00",
                            "07/04/2026 13:05 PM", "07/04/2026 x"})
        EXPECT_EQ(TKHelper::GetDateTime(bad), TKDateTime::MinValue()) << bad;

    // The output is month first without the time, and text that does not parse is handed back
    // unchanged.
    EXPECT_EQ(TKHelper::ConvertDateTimeToDate("2026-07-04 10:00"), "07/04/2026");
    EXPECT_EQ(TKHelper::ConvertDateTimeToDate("not a date"), "not a date");
}

TEST(TKHelperMisc, ConvertTime) {
    struct Case {
        int seconds, fh;
        const char* text;
    };
    // 3700 seconds is 1 h 1 min 40 s. With fh at 0 the hour is dropped, not folded into the
    // minutes, so the text is "01:40" and not "61:40". Hours may grow past two digits, and
    // negative input shows as zero.
    for (const auto& c : std::vector<Case>{{3700, 0, "01:40"},
                                           {3700, 1, "01:01:40"},
                                           {59, 0, "00:59"},
                                           {0, 1, "00:00:00"},
                                           {360000, 1, "100:00:00"},
                                           {-5, 0, "00:00"}})
        EXPECT_EQ(TKHelper::ConvertTime(c.seconds, c.fh), c.text) << c.seconds << "," << c.fh;
}

TEST(TKHelperMisc, SmallMaths) {
    // Despite its name this cuts toward zero at the given number of decimals.
    EXPECT_FLOAT_EQ(TKHelper::FloatRound(1.999f, 2), 1.99f);
    EXPECT_FLOAT_EQ(TKHelper::FloatRound(-1.999f, 2), -1.99f);
    // 0.29f is stored slightly below 0.29, so cutting its exact product with 100 would give 0.28.
    EXPECT_FLOAT_EQ(TKHelper::FloatRound(0.29f, 2), 0.29f);
    EXPECT_FLOAT_EQ(TKHelper::FloatRound(2.5f, 0), 2.0f);
    for (int n : {1, 2, 64, 1 << 30}) EXPECT_TRUE(TKHelper::IsPowerOf2(n)) << n;
    // Zero and INT32_MIN pass the usual n & (n - 1) bit test, so they need a check for positive
    // values.
    for (int n : {0, -8, 3, 96, INT32_MIN}) EXPECT_FALSE(TKHelper::IsPowerOf2(n)) << n;
    // The middle argument is the weight of the first: 255 returns the first value, 0 the last.
    EXPECT_EQ(TKHelper::ColorOverLayer(200, 255, 10), 200);
    EXPECT_EQ(TKHelper::ColorOverLayer(200, 0, 10), 10);
}

TEST(TKHelperMisc, VariedColorStaysInRange) {
    const engine::Color red(1, 0, 0, 0.5f);
    // With no variation the colour is unchanged, yet alpha 0.5 still becomes 1.
    EXPECT_EQ(TKHelper::GetVariedColor(red, 0, 0, 0), engine::Color(1, 0, 0, 1));
    // A fixed seed repeats the same 200 draws in every run.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        auto c =
            TKHelper::GetVariedColor(engine::Color(0.9f, 0.2f, 0.1f), 0.5f, 0.5f, 0.5f, random);
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0.0f);
            EXPECT_LE(channel, 1.0f);
        }
        EXPECT_EQ(c.a, 1.0f);
    }
    float h, s, v;
    TKHelper::RGBToHSV(engine::Color(0, 0.5f, 1), h, s, v);
    auto back = TKHelper::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0, 1e-6);
    EXPECT_NEAR(back.g, 0.5f, 1e-6);
    EXPECT_NEAR(back.b, 1, 1e-6);
}

TEST(TKHelperMisc, FindDeepChildPrefersDirectThenDepthFirst) {
    engine::test::Harness h;
    auto* root = engine::GameObject::Create("Root");
    auto* first = engine::GameObject::Create("First", root);
    auto* nested = engine::GameObject::Create("Target", engine::GameObject::Create("Inner", first));
    auto* direct = engine::GameObject::Create("Target", root);
    // First comes earlier and holds a deeper match, but the direct child wins.
    EXPECT_EQ(TKHelper::FindDeepChild(root, "Target"), direct);
    EXPECT_EQ(TKHelper::FindDeepChild(first, "Target"), nested);
    first->SetActive(false);
    EXPECT_EQ(TKHelper::FindDeepChild(first, "Target"), nested) << "inactive children count";
    EXPECT_EQ(TKHelper::FindDeepChild(root, "Missing"), nullptr);
    EXPECT_EQ(TKHelper::FindDeepChild(nullptr, "Target"), nullptr);
}

TEST(TKHelperMisc, LogMatrix) {
    engine::LogCapture log;
    // Values in a row are joined without a separator, so 40, 5, 6 reads "4056", and a newline ends
    // each row.
    TKHelper::LogMatrix({{1, 2, 3}, {40, 5, 6}});
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"123\n4056\n"}));
}

}  // namespace

namespace {

struct Waiter : engine::Behaviour {
    bool done = false;
    // The waits run one after the other, 0.5 + 1 = 1.5 seconds in all.
    engine::Routine Ie_Wait() {
        co_await TKHelper::GetWaitForSeconds(0.5f);
        co_await TKHelper::Second1();
        done = true;
    }
};

TEST(TKHelperMisc, SharedWaitsAreGameSecondWaits) {
    engine::test::Harness h(0.1);
    auto* waiter = engine::GameObject::Create("W")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Ie_Wait());
    // Checks at 1.4 and 1.6 seconds keep one 0.1-second step either side of the 1.5, so rounding
    // of the step sum cannot decide the result.
    h.StepSeconds(1.4);
    EXPECT_FALSE(waiter->done);
    h.StepSeconds(0.2);
    EXPECT_TRUE(waiter->done);
}

}  // namespace
