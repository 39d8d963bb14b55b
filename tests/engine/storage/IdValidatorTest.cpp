/*
 * Runs a table of ids through IsValid, then checks that Check agrees on one good and one bad id
 * and logs just the bad one.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/IdValidator.h"

using engine::IdValidator;

TEST(IdValidator, Table) {
    struct Case {
        std::string id;
        bool valid;
    };
    // Length passes at 128 and fails at 129. A dot may stand inside or at the end, but not first
    // or doubled. The NUL case gives its length, 3, since a plain literal would end at the NUL and
    // test "a".
    const std::vector<Case> cases{
        {"G1234", true},
        {"theme_spring-2026", true},
        {"G1234@512", true},
        {"pic.v2", true},
        {"trailing.", true},
        {std::string(128, 'a'), true},
        {"", false},
        {std::string(129, 'a'), false},
        {".hidden", false},
        {"..", false},
        {"a..b", false},
        {"../etc", false},
        {"a/b", false},
        {"a\\b", false},
        {"a b", false},
        {"a%2F", false},
        {"a?x=1", false},
        {"a:b", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"é", false},
        {"~user", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IdValidator::IsValid(c.id), c.valid) << c.id;
}

TEST(IdValidator, CheckLogsRejectedIdsEscaped) {
    engine::LogCapture log;
    EXPECT_TRUE(IdValidator::Check("G1", "picture"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(IdValidator::Check("../x\n", "picture"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Rejected picture id \"../x\\x0a\""}));
}
