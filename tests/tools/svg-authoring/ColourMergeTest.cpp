/*
 * Checks the colour merge at two levels: first on text in memory through MergeSvgColours and
 * FindGroup, then on files through the RunMerge command. Drawing builds a small SVG from part ids
 * and fills, and Fills reads the colours back in document order, so that a test can compare input
 * and result position by position. Tolerances are written as n / 255 because the channels are
 * bytes, and the limit itself still counts as near.
 */
#include "AuthoringFixture.h"
#include "tools/svg-authoring/MergeCommand.h"
#include "tools/svg-authoring/SvgColourMerge.h"

using namespace svg_authoring;
using namespace authoring_test;
using engine::Color32;

namespace {

// Makes one group for each id and one path for each fill. The root carries an xml:space attribute
// so that its removal can be checked.
std::string Drawing(const std::vector<std::pair<std::string, std::vector<std::string>>>& parts) {
    std::string s = "<svg id=\"art\" width=\"2048\" height=\"2048\" xml:space=\"preserve\">\n";
    for (const auto& [id, fills] : parts) {
        s += "<g id=\"" + id + "\">";
        for (const auto& f : fills) s += "<path style=\"fill:#" + f + ";\" d=\"M0 0H9V9Z\"/>";
        s += "</g>\n";
    }
    return s + "</svg>\n";
}

// The fills of the rewritten text, in order.
std::vector<std::string> Fills(const std::string& text) {
    std::vector<std::string> out;
    // "fill:#" is six characters long and the next six are the RGB digits, so alpha digits that
    // follow are left out of the result.
    for (auto at = text.find("fill:#"); at != std::string::npos; at = text.find("fill:#", at + 1))
        out.push_back(text.substr(at + 6, 6));
    return out;
}

TEST(ColourMerge, EachFillTakesItsFirstClustersMeanInOnePass) {
    // With a tolerance of 4 steps: 40 starts cluster A, 45 is 5 away and starts B, 49 joins B,
    // 44 joins A (A is older, though it is near 45 as well), and both 48s join A through 44.
    // A = {40, 44, 48, 48} has the mean 45, B = {45, 49} the mean 47. Rewriting cluster by
    // cluster in the text would turn A's fills into 45 and then, with B, into 47.
    const std::string src = Drawing({{"block1", {"404040", "454545", "494949"}},
                                     {"block2", {"444444", "484848"}},
                                     {"block3", {"484848"}}});
    const ColourMerge m = MergeSvgColours(src, 4 / 255.0f);
    ASSERT_EQ(m.ListColorGroup.size(), 2u);
    // Four members because 48 is used twice and counts twice: (0x40 + 0x44 + 0x48 + 0x48) / 4 =
    // 0x45.
    EXPECT_EQ(m.ListColorGroup[0].ListColors.size(), 4u);
    EXPECT_EQ(HexRgb(m.ListColorGroup[0].GetResultColor()), "454545");
    EXPECT_EQ(HexRgb(m.ListColorGroup[1].GetResultColor()), "474747");
    // Six fills but five distinct colours; the list of source colours holds 48 once, unlike the
    // cluster.
    EXPECT_EQ(m.ListSrcColor.size(), 5u);
    EXPECT_EQ(Fills(m.text), (std::vector<std::string>{"454545", "474747", "474747", "454545",
                                                       "454545", "454545"}));
    EXPECT_EQ(m.replaced, 6);
    EXPECT_EQ(m.text.find("xml:space"), std::string::npos);
}

TEST(ColourMerge, ClustersByPerChannelToleranceAndWeightsTheMeanByUse) {
    // The wanted fills are six digits each, in document order; clusters is the number of groups
    // expected.
    struct Case {
        const char* name;
        std::vector<std::string> fills;
        float offset;
        std::vector<std::string> want;
        size_t clusters;
    };
    const std::vector<Case> cases = {
        // Alpha is not compared, and the hex keeps its alpha digits.
        {"alpha only", {"112233FF", "11223344"}, 0, {"112233", "112233"}, 1},
        {"one step apart at offset 0", {"112233", "112234"}, 0, {"112233", "112234"}, 2},
        // (16 + 16 + 19) / 3 = 17.
        {"3 apart at 4, weighted",
         {"101010", "101010", "131313"},
         4 / 255.0f,
         {"111111", "111111", "111111"},
         1},
        // One channel beyond the tolerance keeps them apart.
        {"one channel too far", {"101010", "101016"}, 4 / 255.0f, {"101010", "101016"}, 2},
        // Means round half to even: 0.5 -> 0, 1.5 -> 2.
        {"half to even, down", {"000000", "010101"}, 1 / 255.0f, {"000000", "000000"}, 1},
        {"half to even, up", {"010101", "020202"}, 1 / 255.0f, {"020202", "020202"}, 1},
        // Editors write lower case; those fills merge too.
        {"lower case", {"a0a0a0", "A2A2A2"}, 2 / 255.0f, {"A1A1A1", "A1A1A1"}, 1},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, as the checks below are shared by all rows.
        SCOPED_TRACE(c.name);
        const ColourMerge m = MergeSvgColours(Drawing({{"block", c.fills}}), c.offset);
        EXPECT_EQ(m.ListColorGroup.size(), c.clusters);
        std::vector<std::string> got = Fills(m.text);
        for (auto& g : got) g = g.substr(0, 6);
        EXPECT_EQ(got, c.want);
    }
    // The alpha digits after a rewritten colour stay.
    EXPECT_NE(MergeSvgColours(Drawing({{"b", {"101010", "12121280"}}}), 2 / 255.0f)
                  .text.find("fill:#11111180"),
              std::string::npos);
}

// Clustering looks at the block parts, but the rewriting goes by hex value over the whole text.
// 222222 in the line part therefore becomes 212121 along with the block's, while 555555 has no
// cluster and stays.
TEST(ColourMerge, LinePartsKeepTheirColoursUnlessAMergedHexMatchesThem) {
    const std::string src =
        Drawing({{"block", {"202020", "222222"}}, {"line", {"222222", "555555"}}});
    const ColourMerge m = MergeSvgColours(src, 2 / 255.0f);
    EXPECT_EQ(m.ListSrcColor.size(), 2u);  // the line's fills are not clustered
    EXPECT_EQ(Fills(m.text), (std::vector<std::string>{"212121", "212121", "212121", "555555"}));
}

TEST(ColourMerge, FindGroupTakesTheOlderOfTwoClustersAndAddsNothingWhenNoneFits) {
    std::vector<ColorMergeGroup> groups = {{{Color32{10, 10, 10}}}, {{Color32{20, 20, 20}}}};
    // 15 is exactly 5 away from both 10 and 20, so both clusters fit and the order in the list
    // decides. The call also adds the colour to the cluster it returns.
    EXPECT_EQ(FindGroup(groups, 5 / 255.0f, Color32{15, 15, 15}), &groups[0]);
    EXPECT_EQ(groups[0].ListColors.size(), 2u);
    // The nearest member is 20, twenty steps away. The total of three members afterwards shows
    // that the failed search left both clusters as they were.
    EXPECT_EQ(FindGroup(groups, 5 / 255.0f, Color32{40, 40, 40}), nullptr);
    EXPECT_EQ(groups[0].ListColors.size() + groups[1].ListColors.size(), 3u);
}

TEST(ColourMerge, StylesOtherThanOneFillAreSkippedAndKept) {
    // One path with two declarations, one with no style and one with a single fill. Only the last
    // is collected, as 0x11 = 17, and the other two are reported as skipped.
    const std::string src =
        "<svg id=\"a\"><g id=\"block\"><path style=\"fill:#101010;stroke:#000000\"/>"
        "<path d=\"M0 0\"/><path style=\"fill:#111111;\"/></g></svg>";
    const ColourMerge m = MergeSvgColours(src, 0);
    EXPECT_EQ(m.ListSrcColor, (std::vector<Color32>{{17, 17, 17}}));
    EXPECT_EQ(m.skipped.size(), 2u);
    EXPECT_NE(m.text.find("fill:#101010;stroke:#000000"), std::string::npos);
}

class MergeCommand : public ToolTest {};

TEST_F(MergeCommand, WritesTheMergedDrawingBesideTheSourceOnlyIntoTheOutFolder) {
    const std::string src = Drawing({{"block", {"404040", "424242"}}});
    const fs::path source = Write("art/cat.svg", src);
    // An offset of 0.01 is 2.55 steps of 1/255, enough to join 0x40 and 0x42, which are two apart.
    ASSERT_EQ(Run(RunMerge, {"@/art/cat.svg", "--out", "@/merged", "--offset", "0.01"}), 0)
        << err_.str();
    EXPECT_NE(out_.str().find("2 colours, 1 after merging"), std::string::npos) << out_.str();
    EXPECT_EQ(Fills(Read(Path("merged/cat.svg"))), (std::vector<std::string>{"414141", "414141"}));
    EXPECT_EQ(Read(source), src);

    // Into the source's own folder under its own name: refused, forced or not.
    EXPECT_EQ(Run(RunMerge, {"@/art/cat.svg", "--out", "@/art", "--force"}), 1);
    EXPECT_NE(err_.str().find("source drawing"), std::string::npos);
    EXPECT_EQ(Read(source), src);
    // An existing output only with --force.
    EXPECT_EQ(Run(RunMerge, {"@/art/cat.svg", "--out", "@/merged"}), 1);
    // Still the result of the first run, so the refused run did not touch the file.
    EXPECT_EQ(Fills(Read(Path("merged/cat.svg"))), (std::vector<std::string>{"414141", "414141"}));
    // No offset is given this time, and the two greys stay apart. The changed content proves that
    // the forced run replaced the file.
    EXPECT_EQ(Run(RunMerge, {"@/art/cat.svg", "--out", "@/merged", "--force"}), 0);
    EXPECT_EQ(Fills(Read(Path("merged/cat.svg"))), (std::vector<std::string>{"404040", "424242"}));
}

TEST_F(MergeCommand, RefusesBadInputWithAMessageAndNoOutput) {
    // The path is never closed, so the closing tag of the group does not match.
    Write("bad.svg", "<svg id=\"a\"><g id=\"block\"><path style=\"fill:#101010;\"></g>");
    EXPECT_EQ(Run(RunMerge, {"@/bad.svg", "--out", "@/merged"}), 1);
    EXPECT_NE(err_.str().find("not an XML document"), std::string::npos) << err_.str();
    Write("ok.svg", Drawing({{"block", {"101010"}}}));
    // The name would climb out of the output folder, so it is turned down although the drawing
    // itself is good.
    EXPECT_EQ(Run(RunMerge, {"@/ok.svg", "--out", "@/merged", "--name", "../up.svg"}), 1);
    EXPECT_NE(err_.str().find("not a valid file name"), std::string::npos) << err_.str();
    // A bad option value gives exit code 2, where a refused file or name gives 1. "nan" needs its
    // own row because it compares false with every bound, so a test for too small or too large
    // does not catch it.
    for (const char* offset : {"-0.1", "2", "x", "nan"}) {
        EXPECT_EQ(Run(RunMerge, {"@/ok.svg", "--out", "@/merged", "--offset", offset}), 2);
        EXPECT_NE(err_.str().find("--offset"), std::string::npos);
    }
    EXPECT_TRUE(Files("merged").empty());
}

}  // namespace
