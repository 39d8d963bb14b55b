// The rules every transfer goes by: where a redirect may lead, and how long a time limit may be.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/RedirectRule.h"
#include "engine/net/TimeLimit.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A redirect is judged by scheme and host: the host must be equal as a whole, ignoring case, while
// the port may differ. Going from http up to https is allowed, the way back is not.
TEST(RedirectRule, OnlyTheSameHostAndNeverDownFromHttps) {
    struct Case {
        const char *from, *to;
        bool allowed;
    };
    // Three of the refused targets contain the allowed name: at the start of a longer host, in the
    // path, and as user information before an "@". Comparing by prefix or by search would let them
    // through.
    const Case cases[] = {
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:9090/b", true},  // another port
        {"http://cdn.example.org/a", "https://cdn.example.org/a", true},
        {"https://cdn.example.org/a", "https://CDN.Example.org/b", true},
        {"HTTP://cdn.example.org/a", "https://cdn.example.org/b", true},
        {"https://cdn.example.org/a", "http://cdn.example.org/a", false},  // down to http
        {"http://127.0.0.1:8080/a", "http://127.0.0.2:8080/a", false},
        {"http://127.0.0.1/a", "http://localhost/a", false},  // the same machine, another name
        {"http://cdn.example.org/a", "http://cdn.example.org.evil.test/a", false},
        {"http://cdn.example.org/a", "http://evil.test/cdn.example.org", false},
        {"http://cdn.example.org/a", "http://cdn.example.org@evil.test/a", false},
        {"http://cdn.example.org/a", "ftp://cdn.example.org/a", false},
        {"http://cdn.example.org/a", "file:///etc/passwd", false},
        {"http://cdn.example.org/a", "not a url", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RedirectAllowed(c.from, c.to), c.allowed) << c.to;
}

TEST(RedirectRule, LocationsResolveAgainstTheAnswersAddress) {
    // The path and query show what each form of location replaces: "/hello" the whole path,
    // "other" only the last segment "version". The query is dropped both times.
    const std::string base = "http://127.0.0.1:8080/dir/version?x=1";
    EXPECT_EQ(ResolveRedirect(base, "/hello"), "http://127.0.0.1:8080/hello");
    EXPECT_EQ(ResolveRedirect(base, "other"), "http://127.0.0.1:8080/dir/other");
    // Only the scheme is taken from the base, so port 8080 is gone too. Resolving does not judge
    // the host; RedirectAllowed does that.
    EXPECT_EQ(ResolveRedirect(base, "//127.0.0.2/x"), "http://127.0.0.2/x");
    EXPECT_EQ(ResolveRedirect(base, "https://127.0.0.1/y"), "https://127.0.0.1/y");
    // An empty result stands for a base that cannot be parsed.
    EXPECT_EQ(ResolveRedirect("not a url", "/x"), "");
}

TEST(TimeLimit, EveryLimitIsClampedToASaneRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in, out;
    };
    // 601 lies just above the upper bound of 600, and 0.2 shows that fractions inside the range
    // pass unchanged.
    const Case cases[] = {{15, 15},
                          {0.2, 0.2},
                          {1e300, kMaxTimeLimitSeconds},
                          {inf, kMaxTimeLimitSeconds},
                          {601, kMaxTimeLimitSeconds},
                          {0, kMinTimeLimitSeconds},
                          {-5, kMinTimeLimitSeconds},
                          {-inf, kMinTimeLimitSeconds},
                          {std::nan(""), kMinTimeLimitSeconds}};
    // NaN equals nothing, itself included, so it has to come out as an ordinary number for this
    // comparison to hold.
    for (const Case& c : cases) EXPECT_EQ(ClampTimeLimit(c.in), c.out) << c.in;
}

TEST(TimeLimit, AConfigLimitOutOfRangeIsClampedAndLoggedWithItsKey) {
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "config.json",
                                R"({"RequestTimeout": 1e300, "SaveTimeout": 12})"));
    Config config = Config::Load(dir.path() / "config.json");
    // Starts after the load, so it holds only what the TimeLimitSetting calls log.
    LogCapture log;
    EXPECT_EQ(TimeLimitSetting(config, "SaveTimeout", 20), 12);
    // A missing key gives the fallback and is not worth a log line.
    EXPECT_EQ(TimeLimitSetting(config, "Missing", 20), 20);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(TimeLimitSetting(config, "RequestTimeout", 15), kMaxTimeLimitSeconds);
    EXPECT_TRUE(log.Contains("config RequestTimeout 1e+300 s is out of range; using 600 s"));
}
