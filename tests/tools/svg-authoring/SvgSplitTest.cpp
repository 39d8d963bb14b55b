/*
 * Checks how a drawing is cut into one SVG for each selected top-level part, first through
 * SplitSvg and PartDrawing in memory and then through the RunSplit command on files. The written
 * parts are parsed again with pugixml, and one is read by the picture importer, so the tests cover
 * the exact text as well as its use further on. The remaining tests fix what the command refuses:
 * exit code 1 for a drawing, name or file it cannot work with, 2 for a wrong command line.
 */
#include <pugixml.hpp>

#include "AuthoringFixture.h"
#include "tools/picture-import/SvgReader.h"
#include "tools/svg-authoring/SplitCommand.h"
#include "tools/svg-authoring/SvgSplit.h"

using namespace svg_authoring;
using namespace authoring_test;

namespace {

// Parts at the top level: selected are "block1", "outline" ("line" inside a longer word),
// "lineart" and "mask"; "mask2", the id-less group and the nested "block9" are not.
constexpr const char* kDrawing = R"(<?xml version="1.0" encoding="utf-8"?>
<svg id="cat" xmlns="http://www.w3.org/2000/svg" width="2048" height="2048"
     viewBox="0 0 2048 2048" xml:space="preserve">
  <!-- drawn by hand -->
  <g id="block1"><path style="fill:#C83232;" d="M100 100 H500 V500 Z"/></g>
  <g id="mask2"><path style="fill:#000000;" d="M0 0 H10 V10 Z"/></g>
  <g><g id="block9"><path style="fill:#00FF00;" d="M0 0 H10 V10 Z"/></g></g>
  <path id="outline" style="fill:#000000;" d="M600 600 H700 V700 Z"/>
  <g id="lineart"><text xml:space="preserve">a &amp; b</text></g>
  <g id="mask"><rect style="fill:#3232C8;" x="0" y="0" width="20" height="20"/></g>
</svg>)";

class Split : public ToolTest {};

TEST_F(Split, SelectsTopLevelPartsByIdAndWritesEachOverTheBoundary) {
    // partIds and ListPath run in parallel: entry i of one is the id of the element text in entry
    // i of the other.
    const SplitDrawing s = SplitSvg(kDrawing);
    EXPECT_EQ(s.rootId, "cat");
    EXPECT_EQ(s.partIds, (std::vector<std::string>{"block1", "outline", "lineart", "mask"}));
    // Compared character by character, odd spacing included. The head carries the id, size and
    // viewBox, but not the xmlns or xml:space of the source, and it stays open until PartDrawing
    // closes it.
    EXPECT_EQ(s.Head,
              "<svg id =\"cat\"  width=\"2048\" height=\"2048\" viewBox=\"0 0 2048 2048\">");
    // A part file is the head, a group with a grey rectangle of the full drawing size, the part
    // itself and the closing tag.
    EXPECT_EQ(PartDrawing(s.Head, s.ListPath[0]),
              s.Head +
                  "\n<g id = \"boundy\" >\n<rect class=\"st0\" width=\"2048\" height=\"2048\"   "
                  "style=\"fill:#BFBFBF\"/>\n</g>\n"
                  "<g id=\"block1\"><path style=\"fill:#C83232;\" d=\"M100 100 H500 V500 Z\"/></g>"
                  "\n</svg>");
    // The markers go from the text, the element's own escaped text stays.
    EXPECT_EQ(s.ListPath[2], "<g id=\"lineart\"><text>a &amp; b</text></g>");

    const fs::path source = Write("art/cat.svg", kDrawing);
    // Without --prefix the files take the root id, "cat", and the part's index in document order,
    // so cat0 is block1 and cat3 is mask.
    ASSERT_EQ(Run(RunSplit, {"@/art/cat.svg", "--out", "@/parts"}), 0) << err_.str();
    EXPECT_EQ(Files("parts"),
              (std::vector<std::string>{"cat0.svg", "cat1.svg", "cat2.svg", "cat3.svg"}));
    EXPECT_NE(out_.str().find("cat3.svg mask"), std::string::npos) << out_.str();
    for (int i = 0; i < 4; ++i) {
        const std::string text = Read(Path("parts/cat" + std::to_string(i) + ".svg"));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        // pugixml returns null handles for nodes it does not find, and their attributes read as
        // empty strings. A missing rectangle thus fails the comparisons below and does not crash.
        const auto rect =
            doc.child("svg").find_child_by_attribute("g", "id", "boundy").child("rect");
        EXPECT_STREQ(rect.attribute("width").value(), "2048");
        EXPECT_STREQ(rect.attribute("height").value(), "2048");
        EXPECT_STREQ(rect.attribute("style").value(), "fill:#BFBFBF");
        // The part comes after the boundary group. The newline before the closing tag is no child
        // here, since pugixml drops whitespace-only text by default.
        EXPECT_STREQ(doc.child("svg").last_child().attribute("id").value(), s.partIds[i].c_str());
    }
    // The importer reads a part as a 2048 x 2048 drawing.
    const auto art = picture_import::ReadSvgFile(Path("parts/cat0.svg"));
    EXPECT_EQ(art.width, 2048);
    EXPECT_EQ(art.height, 2048);
    // The source is only read.
    EXPECT_EQ(Read(source), kDrawing);
}

TEST_F(Split, ReplacesExistingPartsOnlyWhenForcedAndNeverTheSource) {
    Write("cat.svg", kDrawing);
    ASSERT_EQ(Run(RunSplit, {"@/cat.svg", "--out", "@/parts"}), 0);
    const std::string first = Read(Path("parts/cat1.svg"));
    // Stands for a part someone has changed since the split. The plain run must leave it, and the
    // forced run must bring back exactly the first text.
    Write("parts/cat1.svg", "edited by hand");
    EXPECT_EQ(Run(RunSplit, {"@/cat.svg", "--out", "@/parts"}), 1);
    EXPECT_NE(err_.str().find("--force"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(Path("parts/cat1.svg")), "edited by hand");
    ASSERT_EQ(Run(RunSplit, {"@/cat.svg", "--out", "@/parts", "--force"}), 0);
    EXPECT_EQ(Read(Path("parts/cat1.svg")), first);

    // Parts named so that one lands on the source drawing: refused even with --force.
    Write("cat0.svg", kDrawing);
    // Prefix "cat" in the scratch folder itself makes the first output cat0.svg, which is the
    // drawing being read.
    EXPECT_EQ(Run(RunSplit, {"@/cat0.svg", "--out", "@/", "--prefix", "cat", "--force"}), 1);
    EXPECT_NE(err_.str().find("source drawing"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(Path("cat0.svg")), kDrawing);
    // The refusal covers the whole run: the later parts, which would not hit the source, are not
    // written either.
    EXPECT_FALSE(fs::exists(Path("cat1.svg")));
}

TEST_F(Split, RefusesWhatItCannotSplitWithAMessageAndNoOutput) {
    // extra holds arguments added after the common ones, and message is a piece of the expected
    // error text.
    struct Case {
        const char* name;
        std::string drawing;
        std::vector<std::string> extra;
        const char* message;
    };
    // The second row has a valid part but no root id, and the third has a root id but only
    // "mask1", which is not selected because "mask" must match exactly. Both end in the same
    // message.
    const std::vector<Case> cases = {
        {"malformed", "<svg id=\"cat\"><g id=\"block1\"></svg>", {}, "not an XML document"},
        {"no root id", "<svg><g id=\"block1\"/></svg>", {}, "no parts to split"},
        {"no parts", "<svg id=\"cat\"><g id=\"mask1\"/></svg>", {}, "no parts to split"},
        {"root id that cannot name a file",
         "<svg id=\"../up\"><g id=\"block1\"/></svg>",
         {},
         "give --prefix"},
        {"prefix that cannot name a file", kDrawing, {"--prefix", "a/b"}, "cannot name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same input, and parts must still be empty after it, so a file
        // written by one row would also fail the rows after it.
        Write("in.svg", c.drawing);
        std::vector<std::string> args = {"@/in.svg", "--out", "@/parts"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(Run(RunSplit, args), 1);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_TRUE(Files("parts").empty());
    }
    // A root id that fails the check is fine with a prefix of the artist's own.
    Write("in.svg", "<svg id=\"../up\"><g id=\"block1\"/></svg>");
    EXPECT_EQ(Run(RunSplit, {"@/in.svg", "--out", "@/parts", "--prefix", "up"}), 0);
    EXPECT_EQ(Files("parts"), (std::vector<std::string>{"up0.svg"}));

    // In turn: no arguments, no --out, --out without a value, an unknown option and two inputs.
    // The files a.svg and b.svg do not exist, yet the code is 2 and not 1, so the command line is
    // judged before a file is read.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"@/in.svg"},
                                               {"@/in.svg", "--out"},
                                               {"@/in.svg", "--out", "x", "--bad"},
                                               {"@/a.svg", "@/b.svg", "--out", "x"}}) {
        EXPECT_EQ(Run(RunSplit, args), 2);
        EXPECT_NE(err_.str().find("usage:"), std::string::npos);
    }
    // Here the command line is in order and only the file is absent, which makes it a failure with
    // code 1 and no usage error.
    EXPECT_EQ(Run(RunSplit, {"@/missing.svg", "--out", "@/p2"}), 1);
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
}

}  // namespace
