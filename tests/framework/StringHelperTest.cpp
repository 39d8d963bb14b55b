/*
 * Fixes what the text converters accept and what they reject with FormatError: integers in several
 * bases, booleans, floats, lists of floats and enum names. Cases are mostly tables of inputs run
 * through one converter, with good values compared and bad ones expected to throw. The UTF-8 check
 * is measured against a JSON library instead of a table of answers.
 */
#include <gtest/gtest.h>

#include <clocale>

#include <nlohmann/json.hpp>

#include "framework/StringHelper.h"

using Torvesk::StringHelper;
using FormatError = StringHelper::FormatError;

namespace Torvesk {
// The values are neither 0-based nor consecutive, so a table position cannot pass for a value.
enum class Fruit { Apple = 3, Pear = 7 };
// The name table that ConvertToEnum needs for this type. The specialization has to sit in the
// template's namespace and come before the first use with Fruit.
template <>
struct EnumNames<Fruit> {
    static constexpr std::array<std::pair<std::string_view, Fruit>, 2> values{
        {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}}};
};
}  // namespace Torvesk

namespace {

TEST(StringHelper, Integers) {
    struct Case {
        const char* text;
        int base;
        int expected;
    };
    // The empty text yields the fallback 5. Base 16 fills the 32 bits as they are, so FFFFFFFF
    // becomes -1, whereas decimal text is held to the signed range.
    for (const auto& c : std::vector<Case>{{"", 10, 5},
                                           {"42", 10, 42},
                                           {" -7 ", 10, -7},
                                           {"+8", 10, 8},
                                           {"-2147483648", 10, INT32_MIN},
                                           {"ff", 16, 255},
                                           {"0x1F", 16, 31},
                                           {"FFFFFFFF", 16, -1},
                                           {"101", 2, 5},
                                           {"17", 8, 15}})
        EXPECT_EQ(StringHelper::ConvertToInt(c.text, c.base, 5), c.expected) << c.text;
    // A lone space is not the same as empty and throws, although blanks around a number are
    // accepted. The prefix 0x is refused in base 10.
    for (const char* bad : {" ", "12a", "1.5", "2147483648", "--1", "0x10", "x"})
        EXPECT_THROW(StringHelper::ConvertToInt(bad), FormatError) << bad;
    // No minus sign in base 16, no more than 32 bits (100000000 needs 33), and no base such as 7.
    EXPECT_THROW(StringHelper::ConvertToInt("-1", 16), FormatError);
    EXPECT_THROW(StringHelper::ConvertToInt("100000000", 16), FormatError);
    EXPECT_THROW(StringHelper::ConvertToInt("1", 7), FormatError);

    EXPECT_EQ(StringHelper::ConvertToUInt32("", 10, 9u), 9u);
    EXPECT_EQ(StringHelper::ConvertToUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(StringHelper::ConvertToUInt32("ffffffff", 16), 4294967295u);
    EXPECT_THROW(StringHelper::ConvertToUInt32("-1"), FormatError);
    EXPECT_THROW(StringHelper::ConvertToUInt32("4294967296"), FormatError);
}

// Case and surrounding blanks do not matter, but of the numbers only 0 and 1 count, and empty text
// throws because there is no fallback here.
TEST(StringHelper, Booleans) {
    EXPECT_TRUE(StringHelper::ConvertToBoolean("1"));
    EXPECT_FALSE(StringHelper::ConvertToBoolean("0"));
    EXPECT_FALSE(StringHelper::ConvertToBoolean("False"));
    EXPECT_TRUE(StringHelper::ConvertToBoolean("TRUE"));
    EXPECT_TRUE(StringHelper::ConvertToBoolean(" true "));
    for (const char* bad : {"", "yes", "2", "truex"})
        EXPECT_THROW(StringHelper::ConvertToBoolean(bad), FormatError) << bad;
}

TEST(StringHelper, FloatsIgnoreTheLocale) {
    // Whatever locale the process runs under, '.' is the decimal point of the tables.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    std::string saved = previous ? previous : "C";
    // setlocale changes nothing when a locale is not installed, so the last one available stays in
    // force. Both write the decimal point as a comma.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) std::setlocale(LC_NUMERIC, locale);
    EXPECT_FLOAT_EQ(StringHelper::ConvertToFloat("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(StringHelper::ConvertToFloat(" -1.25e2 "), -125.0f);
    EXPECT_FLOAT_EQ(StringHelper::ConvertToFloat("+3"), 3.0f);
    // "1e99" is well formed but exceeds the float range of about 3.4e38.
    for (const char* bad : {"", "1,5", "abc", "1.5x", "1e99"})
        EXPECT_THROW(StringHelper::ConvertToFloat(bad), FormatError) << bad;
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StringHelper, OffsetData) {
    // Line breaks and tabs around the parts do not disturb the numbers.
    EXPECT_EQ(StringHelper::ConvertOffsetData("1.5,\n2\t,3\r", ','),
              (std::vector<float>{1.5f, 2, 3}));
    EXPECT_EQ(StringHelper::ConvertOffsetData("4|-0.5", '|'), (std::vector<float>{4, -0.5f}));
    EXPECT_THROW(StringHelper::ConvertOffsetData("1,,2", ','), FormatError)
        << "empty parts are kept";
    // A trailing separator leaves an empty last part, which fails as the empty float does.
    EXPECT_THROW(StringHelper::ConvertOffsetData("1,2,", ','), FormatError);
}

TEST(StringHelper, Enums) {
    EXPECT_EQ(StringHelper::ConvertToEnum<Torvesk::Fruit>("Pear"), Torvesk::Fruit::Pear);
    EXPECT_THROW(StringHelper::ConvertToEnum<Torvesk::Fruit>("pear"), FormatError);
    // 7 is Pear's value, but only names are looked up, and in exact case.
    EXPECT_THROW(StringHelper::ConvertToEnum<Torvesk::Fruit>("7"), FormatError);
}

}  // namespace

TEST(StringHelper, Utf8IsWhatAJsonWriterAccepts) {
    // The first six are well formed, from empty up to the four-byte U+10FFFF; the rest must be
    // refused.
    const char* cases[] = {
        "",
        "plain",
        "\xC3\xA9",
        "\xE4\xB8\xAD\xE6\x96\x87",
        "\xF0\x9F\x8E\xA8",
        "\xF4\x8F\xBF\xBF",
        "\xFF",
        "\x80",
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong, three bytes
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xE4\xB8",
        "a\xC3",
        "\xC3\x28",  // cut short, bad continuation
    };
    for (const char* text : cases) {
        bool writable = true;
        try {
            // With its default settings dump() throws type_error on malformed UTF-8, which makes
            // it the judge here.
            nlohmann::json(text).dump();
        } catch (const nlohmann::json::type_error&) {
            writable = false;
        }
        EXPECT_EQ(Torvesk::StringHelper::IsUtf8(text), writable) << ::testing::PrintToString(text);
    }
}
