/*
 * Fixes the rules by which CSV text is split into rows of cells, with one table entry per rule. A
 * single parameterised test decodes each text and compares the whole result, so an extra or
 * missing cell fails as surely as a wrong one. A separate test covers input that has no text at
 * all.
 */
#include <gtest/gtest.h>

#include "framework/UtilityFile.h"

using Torvesk::UtilityFile;
using Rows = UtilityFile::Rows;

namespace {

struct CsvCase {
    const char* what;
    std::string text;
    Rows rows;
};

class CsvGrammar : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvGrammar, Decode) {
    const auto& c = GetParam();
    auto rows = UtilityFile::Decode(c.text);
    // Stops the case before the dereference below. Even the empty text must yield a value here,
    // namely a list of zero rows.
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, c.rows) << c.what;
}

// CR ends a row and takes one LF directly after it along, so in "a\r\n\nb" the second LF opens the
// next cell. A quote is special only where it starts a cell; inside that part commas and line ends
// are plain text, and a doubled quote stands for one.
INSTANTIATE_TEST_SUITE_P(
    UtilityFile, CsvGrammar,
    ::testing::Values(
        // Line ends.
        CsvCase{"CR LF rows, trailing line end adds nothing",
                "a,b\r\nc,d\r\n",
                {{"a", "b"}, {"c", "d"}}},
        CsvCase{"bare CR ends a row", "a\rb", {{"a"}, {"b"}}},
        CsvCase{"bare LF is cell text", "a,b\nc", {{"a", "b\nc"}}},
        CsvCase{"LF after CR is consumed once only", "a\r\n\nb", {{"a"}, {"\nb"}}},
        CsvCase{"blank line gives a row of one empty cell", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        CsvCase{"no line end after the last row", "x,y", {{"x", "y"}}},
        // Quotes.
        CsvCase{"comma inside quotes", "\"x,y\",z", {{"x,y", "z"}}},
        CsvCase{"doubled quotes", "\"a\"\"b\"\"c\"", {{"a\"b\"c"}}},
        CsvCase{"line ends inside quotes", "\"1\r\n2\",3\r\n4", {{"1\r\n2", "3"}, {"4"}}},
        CsvCase{"quoted empty cell before CR LF", "\"\"\r\n", {{""}}},
        CsvCase{"quote inside an unquoted cell stays", "ab\"c", {{"ab\"c"}}},
        CsvCase{"text after a closing quote joins the cell", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"unterminated quote runs to the end", "a,\"b,c\r\nd", {{"a", "b,c\r\nd"}}},
        // Empty cells.
        CsvCase{"comma before CR gives an empty last cell", "a,\r", {{"a", ""}}},
        CsvCase{"comma at the end of the text gives the same", "a,", {{"a", ""}}},
        CsvCase{"two commas give an empty cell between", "a,,b", {{"a", "", "b"}}},
        CsvCase{"only commas", ",,", {{"", "", ""}}},
        CsvCase{"cells are not trimmed", " a , b ", {{" a ", " b "}}},
        // End of text.
        CsvCase{"empty text gives no rows", "", {}},
        CsvCase{"a lone CR gives one empty cell", "\r", {{""}}},
        CsvCase{"multi-byte text passes through", "名前,值\r\n", {{"名前", "值"}}}));

TEST(UtilityFile, NoTextGivesNone) {
    // Absent text and empty text differ: the first gives no value, the second a value without
    // rows.
    EXPECT_FALSE(UtilityFile::Decode(std::nullopt).has_value());
    EXPECT_FALSE(UtilityFile::DecodeByTextAsset("Configure/no-such-table").has_value());
}

}  // namespace
