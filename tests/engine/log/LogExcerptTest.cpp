// Outside text reaches the log cut short and escaped.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogExcerpt.h"

using engine::LogExcerpt;

TEST(LogExcerpt, ShortTextStandsAndControlAndNonAsciiBytesAreEscaped) {
    EXPECT_EQ(LogExcerpt("v12 ok"), "v12 ok");
    EXPECT_EQ(LogExcerpt(std::string("a\nb\0\x7f\xc3\xa9", 7)), "a\\x0ab\\x00\\x7f\\xc3\\xa9");
    EXPECT_EQ(LogExcerpt(""), "");
}

TEST(LogExcerpt, ATenMegabyteBodyShowsItsFirst200BytesAndItsSize) {
    std::string body(10u << 20, 'x');
    body.replace(0, 5, "<html");
    const std::string shown = LogExcerpt(body);
    EXPECT_EQ(shown, body.substr(0, 200) + "... (10485760 bytes)");
    // Escaping cannot lift the bound past four characters a byte.
    EXPECT_LE(LogExcerpt(std::string(10u << 20, '\n')).size(), 4 * 200 + 32u);
    EXPECT_EQ(LogExcerpt(std::string(201, 'y'), 200), std::string(200, 'y') + "... (201 bytes)");
    EXPECT_EQ(LogExcerpt(std::string(200, 'y')), std::string(200, 'y'));
}
