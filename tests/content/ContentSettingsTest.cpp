// A deployment's numbers that no field can hold are held in range, never converted blindly.
#include <gtest/gtest.h>

#include <limits>

#include "content/ContentSettings.h"
#include "engine/net/TimeLimit.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

TEST(ContentSettings, NumbersOutOfRangeAreHeldInRange) {
    engine::test::TempDir dir;
    // All three values are valid JSON doubles but lie far outside int, where a plain C++ cast is
    // undefined; -1e300 covers the lower end.
    ASSERT_TRUE(engine::WriteFileAtomic(
        dir.path() / "config.json",
        R"({"RequestTimeout": 1e300, "ReflashInterval": 1e300, "DebugVersion": -1e300})"));
    const ContentSettings s =
        ContentSettings::FromConfig(engine::Config::Load(dir.path() / "config.json"));
    // The timeout stops at the engine's own ceiling, while the int fields stop at the int limit on
    // the side they overflowed.
    EXPECT_EQ(s.RequestTimeout, engine::kMaxTimeLimitSeconds);
    EXPECT_EQ(s.ReflashInterval, std::numeric_limits<int>::max());
    EXPECT_EQ(s.DebugVersion, std::numeric_limits<int>::min());
    EXPECT_EQ(s.DebugRecommendVersion, 0) << "an absent key keeps its default";
}
