/*
 * Checks the SVG import from the bottom up: colour strings through ParseColor, path strings
 * through ParsePathData, then whole documents through ReadSvg. Most tests walk a table of inputs,
 * and refusals are matched by a fragment of their message, so the wording of errors is part of
 * what is held fixed. The document tests wrap a body with Svg and then look at the shapes, their
 * flattened paths and paints, or the list of skipped items. ErrorOf turns a thrown ImportError
 * into text for the refusal tests. The last tests feed input far beyond the limits on range, depth
 * and counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/PathData.h"
#include "tools/picture-import/SvgColor.h"
#include "tools/picture-import/SvgReader.h"

using namespace picture_import;

namespace {

std::string Svg(const std::string& body, const std::string& size = "viewBox=\"0 0 2048 2048\"") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" " +
           size + ">" + body + "</svg>";
}

// Shoelace formula. The modulo joins the last point to the first, so an open path is measured as
// if it were closed: the polyline 0,0 100,0 100,100 gives 5000 and a two-point line gives 0. The
// absolute value makes the winding direction irrelevant.
double Area(const SubPath& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.points.size(); ++i) {
        const Point u = p.points[i], v = p.points[(i + 1) % p.points.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// An empty result means the text was accepted. Searching it for an expected fragment then fails,
// so a refusal that did not happen is caught as well as a wrong message. An exception of another
// type passes through and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        ReadSvg(text);
    } catch (const ImportError& e) {
        return e.what();
    }
    return "";
}

// Splits 0xRRGGBB into channels from 0 to 1: 0xff8800 becomes 1, 136/255 and 0.
Rgb Hex(int v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

void ExpectRgb(const std::optional<Rgb>& c, Rgb want, const std::string& what) {
    // The assertion returns from this helper before an empty optional is dereferenced; the calling
    // test carries on with its next check.
    ASSERT_TRUE(c.has_value()) << what;
    EXPECT_NEAR(c->r, want.r, 1e-3) << what;
    EXPECT_NEAR(c->g, want.g, 1e-3) << what;
    EXPECT_NEAR(c->b, want.b, 1e-3) << what;
}

}  // namespace

TEST(SvgColor, Table) {
    struct Case {
        const char* text;
        // nullopt marks text that must be refused; the alpha beside it is then not looked at.
        std::optional<int> rgb;
        double alpha;
    } cases[] = {
        {"red", 0xff0000, 1},
        {"Navy", 0x000080, 1},
        {"#f80", 0xff8800, 1},
        {"#12aBcD", 0x12abcd, 1},
        {"rgb(10, 20, 30)", 0x0a141e, 1},
        {"rgb(100%,0%,50%)", 0xff0080, 1},
        {"rgba(255,0,0,0.5)", 0xff0000, 0.5},
        {" yellowgreen ", 0x9acd32, 1},
        {"#12345", std::nullopt, 0},
        {"bogus", std::nullopt, 0},
        {"rgb(1,2)", std::nullopt, 0},
        {"#ggg", std::nullopt, 0},
    };
    for (auto& c : cases) {
        auto got = ParseColor(c.text);
        ASSERT_EQ(got.has_value(), c.rgb.has_value()) << c.text;
        if (!got) continue;
        const Rgb want = Hex(*c.rgb);
        // The tolerance is less than one 8-bit step (1/255 is about 0.0039), so a neighbouring
        // level fails, yet 50% passes against 0x80: 0.5 and 128/255 differ by about 0.002.
        EXPECT_NEAR(got->rgb.r, want.r, 0.003) << c.text;
        EXPECT_NEAR(got->rgb.g, want.g, 0.003) << c.text;
        EXPECT_NEAR(got->rgb.b, want.b, 0.003) << c.text;
        EXPECT_DOUBLE_EQ(got->alpha, c.alpha) << c.text;
    }
}

// A relative moveto after a closepath counts from the start of the closed subpath: after "z" the
// point is back at 5,5, so "m10 10" lands on 15,15. Likewise "Z L0 10" opens a new subpath at 0,0.
// In "10-10.5.5-1" a sign or a second decimal point ends a number, which gives 10, -10.5, 0.5 and
// -1.
TEST(PathData, CommandsAndErrors) {
    struct Case {
        const char* d;
        std::vector<std::vector<Point>> want;  // empty: refused
        const char* error = "";
    } cases[] = {
        {"M0 0 L10 0 H20 V10 Z", {{{0, 0}, {10, 0}, {20, 0}, {20, 10}}}},
        {"m5 5 l5 0 h5 v5 z m10 10 l1 1",
         {{{5, 5}, {10, 5}, {15, 5}, {15, 10}}, {{15, 15}, {16, 16}}}},
        // Implicit lineto after a moveto, compact numbers.
        {"M0,0 10,0 10-10.5.5-1", {{{0, 0}, {10, 0}, {10, -10.5}, {0.5, -1}}}},
        {"M0 0 L10 0 Z L0 10", {{{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}}},
        {"M0 0 Q", {}, "'Q' is missing numbers"},
        {"M0 0 L10", {}, "'L' is missing numbers"},
        {"M0 0 X 1 2", {}, "unknown command 'X'"},
        {"L0 0 10 10", {}, "must start with a moveto"},
        {"M0 0 A5 5 0 2 1 10 0", {}, "flags"},
        {"10 10", {}, "must start with a moveto"},
        {"M0 0 L1 1 Z 5 5", {}, "after closepath"},
    };
    for (auto& c : cases) {
        std::vector<SubPath> out;
        std::string error;
        // The accepted entries hold straight segments only, so the tolerance of 0.1 has no effect
        // on the expected points.
        const bool ok = ParsePathData(c.d, 0.1, out, error);
        ASSERT_EQ(ok, !c.want.empty()) << c.d << " " << error;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.d << ": " << error;
            continue;
        }
        ASSERT_EQ(out.size(), c.want.size()) << c.d;
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_EQ(out[i].points.size(), c.want[i].size()) << c.d;
            for (std::size_t j = 0; j < out[i].points.size(); ++j) {
                EXPECT_NEAR(out[i].points[j].x, c.want[i][j].x, 1e-9) << c.d;
                EXPECT_NEAR(out[i].points[j].y, c.want[i][j].y, 1e-9) << c.d;
            }
        }
    }
}

TEST(PathData, CurvesStayWithinTolerance) {
    // Arcs (compact flags too), cubic and quadratic curves of known shape; every flattened
    // point must lie on the curve, and the chords may not stray further than the tolerance.
    const double tol = 0.05;
    // In "0 1020 0" the two flags are one digit each, so it reads as rotation 0, flags 1 and 0,
    // then the end point 20,0. The last entry joins points 20 apart, which no circle of radius 1
    // can do; the smallest that reaches has radius 10.
    struct Case {
        const char* d;
        Point centre;
        double radius;
    } circles[] = {
        {"M0 0 A10 10 0 0 1 20 0 A10 10 0 0 1 0 0", {10, 0}, 10},
        {"M0 0 a10 10 0 1020 0", {10, 0}, 10},
        // A radius too small for the endpoints is scaled up to reach them.
        {"M0 0 A1 1 0 0 0 20 0", {10, 0}, 10},
    };
    for (auto& c : circles) {
        std::vector<SubPath> out;
        std::string error;
        ASSERT_TRUE(ParsePathData(c.d, tol, out, error)) << error;
        // A chord over angle a on radius 10 sags by 10 * (1 - cos(a / 2)). A sag of 0.05 allows
        // about 0.2 radians, so even a half circle needs 16 chords.
        ASSERT_GT(out[0].points.size(), 10u) << c.d;
        for (std::size_t i = 0; i < out[0].points.size(); ++i) {
            const Point p = out[0].points[i];
            EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), c.radius, 1e-9) << c.d;
            if (i > 0) {
                const Point q = out[0].points[i - 1];
                const Point m = {(p.x + q.x) / 2, (p.y + q.y) / 2};
                // A chord is furthest from its arc at its midpoint, so the radius less the
                // midpoint's distance from the centre is the largest error of that segment.
                EXPECT_LE(c.radius - std::hypot(m.x - c.centre.x, m.y - c.centre.y), tol) << c.d;
            }
        }
    }
    std::vector<SubPath> out;
    std::string error;
    // A smooth cubic continues with the reflected control point: a symmetric S ends at 40,0.
    ASSERT_TRUE(
        ParsePathData("M0 0 C0 10 20 10 20 0 S40 -10 40 0 T60 0 q5 5 10 0", tol, out, error))
        << error;
    // T goes on to 60,0 and the relative q adds 10,0, which makes 70,0.
    EXPECT_NEAR(out[0].points.back().x, 70, 1e-9);
    EXPECT_NEAR(out[0].points.back().y, 0, 1e-9);
}

TEST(SvgReader, BasicShapes) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* element;
        // Rounding swaps four 10 by 10 corner squares for quarter discs of radius 10, so the
        // rounded rect loses 400 - 100 * pi, about 86.
        double area;
        bool closed;
    } cases[] = {
        {"<rect x='10' y='10' width='100' height='50'/>", 5000, true},
        {"<rect x='0' y='0' width='100' height='100' rx='10'/>", 10000 - (4 - pi) * 100, true},
        {"<circle cx='500' cy='500' r='100'/>", pi * 10000, true},
        {"<ellipse cx='500' cy='500' rx='100' ry='50'/>", pi * 5000, true},
        {"<polygon points='0,0 100,0 100,100'/>", 5000, true},
        {"<polyline points='0,0 100,0 100,100' fill='none' stroke='black'/>", 5000, false},
        {"<line x1='0' y1='0' x2='10' y2='10' stroke='black'/>", 0, false},
        {"<path d='M0 0 h100 v100 h-100 z'/>", 10000, true},
    };
    for (auto& c : cases) {
        auto art = ReadSvg(Svg(c.element));
        ASSERT_EQ(art.shapes.size(), 1u) << c.element;
        ASSERT_EQ(art.shapes[0].paths.size(), 1u) << c.element;
        // Half a percent allows for curves cut into chords; the added 1e-9 leaves some slack for
        // the line, whose area is 0.
        EXPECT_NEAR(Area(art.shapes[0].paths[0]), c.area, c.area * 0.005 + 1e-9) << c.element;
        EXPECT_EQ(art.shapes[0].paths[0].closed, c.closed) << c.element;
    }
    // Zero-sized shapes draw nothing.
    EXPECT_TRUE(
        ReadSvg(Svg("<rect width='0' height='5'/><circle r='0'/><path d=' '/>")).shapes.empty());
}

TEST(SvgReader, CanvasTakesTheLongerSideAsDesignSize) {
    auto art = ReadSvg(Svg("<rect x='10' y='0' width='10' height='10'/>",
                           "width='200mm' height='100mm' viewBox='10 0 200 100'"));
    // The scale is 2048 / 200 = 10.24, taken from the viewBox's longer side, so the height is 100
    // * 10.24 = 1024 and the 10-unit square below measures 102.4 a side. The millimetre sizes do
    // not enter into it.
    EXPECT_DOUBLE_EQ(art.width, 2048);
    EXPECT_DOUBLE_EQ(art.height, 1024);
    EXPECT_NEAR(art.shapes[0].paths[0].points[0].x, 0, 1e-9);  // viewBox origin moved to 0
    EXPECT_NEAR(Area(art.shapes[0].paths[0]), 102.4 * 102.4, 1e-6);
    // Without a viewBox the width and height are the user space.
    art = ReadSvg(Svg("<rect width='50' height='50'/>", "width='100' height='50'"));
    // The scale is 2048 / 100 = 20.48, so 50 units become 1024.
    EXPECT_NEAR(Area(art.shapes[0].paths[0]), 1024 * 1024, 1e-6);
    // With neither a viewBox nor a width and height there is nothing to scale by, so the document
    // is refused.
    EXPECT_NE(ErrorOf(Svg("", "")).find("no size"), std::string::npos);
}

TEST(SvgReader, TransformsGroupsAndUse) {
    auto art = ReadSvg(Svg(R"(
        <defs><rect id='unit' width='10' height='10'/>
          <symbol id='sym'><circle cx='0' cy='0' r='5' fill='blue'/></symbol></defs>
        <g transform='translate(100,200) scale(2)'>
          <use xlink:href='#unit' x='5' y='0'/>
          <g transform='rotate(90)'><use href='#unit'/></g>
        </g>
        <use xlink:href='#sym' transform='translate(1000 1000)'/>
        <rect width='10' height='10' transform='matrix(1 0 0 1 50 60) skewX(0)'/>)"));
    ASSERT_EQ(art.shapes.size(), 4u);  // definitions alone draw nothing
    // The checks rely on where an outline starts: a rect at its x,y corner, a circle at its
    // rightmost point, hence 1005 for the symbol's circle of radius 5 moved to 1000.
    auto first = [&](int i) { return art.shapes[i].paths[0].points[0]; };
    EXPECT_NEAR(first(0).x, 110, 1e-9);  // (0 + 5) * 2 + 100
    EXPECT_NEAR(first(0).y, 200, 1e-9);
    EXPECT_NEAR(Area(art.shapes[0].paths[0]), 400, 1e-9);
    // rotate(90) sends the rect's (10, 0) corner to (0, 10), scaled to (100, 220).
    EXPECT_NEAR(art.shapes[1].paths[0].points[1].x, 100, 1e-9);
    EXPECT_NEAR(art.shapes[1].paths[0].points[1].y, 220, 1e-9);
    EXPECT_NEAR(first(2).x, 1005, 1e-9);
    ExpectRgb(art.shapes[2].fill, Hex(0x0000ff), "symbol content keeps its own fill");
    EXPECT_NEAR(first(3).x, 50, 1e-9);
    EXPECT_NEAR(first(3).y, 60, 1e-9);
}

TEST(SvgReader, StyleCascadeAndPaints) {
    auto art = ReadSvg(Svg(R"(
        <style>/* sheet */ .leaf { fill: #00ff00 } path.leaf { fill: blue } #top { fill: olive }
          g > path { fill: red }</style>
        <defs><linearGradient id='lg'><stop offset='0' stop-color='#000'/>
          <stop offset='1' style='stop-color:#fff'/></linearGradient>
          <linearGradient id='ref' xlink:href='#lg'/></defs>
        <g fill='red' stroke='black' stroke-width='4' color='purple'>
          <rect width='1' height='1'/>
          <rect class='leaf' width='1' height='1' fill='yellow'/>
          <path class='leaf' d='M0 0h1v1z'/>
          <path class='leaf' id='top' d='M0 0h1v1z' style='fill:teal'/>
          <rect width='1' height='1' fill='currentColor' stroke='none'/>
          <rect width='1' height='1' fill='url(#ref)'/>
          <rect width='1' height='1' fill='url(#missing) orange'/>
          <rect width='1' height='1' fill='#000' fill-opacity='0.5' stroke-opacity='0'/>
          <g opacity='0.5'><rect width='1' height='1' fill='#000' opacity='0.5'/></g>
        </g>)"));
    // The indices below follow document order, so adding an element in the middle of the group
    // shifts the checks after it.
    ASSERT_EQ(art.shapes.size(), 9u);
    // The mean of the black and white stops. The gradient "ref" has no stops of its own and takes
    // them from "lg" through its href.
    const Rgb grey = {0.5, 0.5, 0.5};
    ExpectRgb(art.shapes[0].fill, Hex(0xff0000), "inherited fill");
    ExpectRgb(art.shapes[0].stroke, Hex(0x000000), "inherited stroke");
    EXPECT_DOUBLE_EQ(art.shapes[0].strokeWidth, 4);
    ExpectRgb(art.shapes[1].fill, Hex(0x00ff00), "a class rule beats the attribute");
    ExpectRgb(art.shapes[2].fill, Hex(0x0000ff), "the more specific rule wins");
    ExpectRgb(art.shapes[3].fill, Hex(0x008080), "the style attribute beats every rule");
    ExpectRgb(art.shapes[4].fill, Hex(0x800080), "currentColor");
    EXPECT_FALSE(art.shapes[4].stroke.has_value());
    ExpectRgb(art.shapes[5].fill, grey, "gradient average through href");
    ExpectRgb(art.shapes[6].fill, Hex(0xffa500), "paint fallback");
    ExpectRgb(art.shapes[7].fill, Hex(0), "half-transparent black");
    EXPECT_DOUBLE_EQ(art.shapes[7].fillAlpha, 0.5);
    // The inherited black stroke has opacity 0, and a stroke that cannot be seen is left out of
    // the shape altogether.
    EXPECT_FALSE(art.shapes[7].stroke.has_value());
    EXPECT_DOUBLE_EQ(art.shapes[8].fillAlpha, 0.25);  // group opacity multiplies
    // A selector with a child combinator is not applied but listed in skipped with its text.
    bool reportedRule = false;
    for (auto& s : art.skipped) reportedRule |= s.find("g > path") != std::string::npos;
    EXPECT_TRUE(reportedRule);
}

TEST(SvgReader, FillRuleStrokeAttributesAndHiddenElements) {
    auto art = ReadSvg(Svg(R"(
        <path fill-rule='evenodd' stroke='red' stroke-linejoin='round' stroke-linecap='square'
              stroke-miterlimit='8' d='M0 0h10v10z'/>
        <rect width='1' height='1' display='none'/>
        <g style='display:none'><rect width='1' height='1'/></g>
        <rect width='1' height='1' visibility='hidden'/>
        <rect width='1' height='1' fill='none'/>
        <sodipodi:namedview xmlns:sodipodi='x'/>)"));
    // Only the path is left: display none works on an element or through its group, and a rect
    // with no fill and no stroke draws nothing.
    ASSERT_EQ(art.shapes.size(), 1u);
    const Shape& s = art.shapes[0];
    EXPECT_EQ(s.fillRule, FillRule::EvenOdd);
    EXPECT_EQ(s.join, LineJoin::Round);
    EXPECT_EQ(s.cap, LineCap::Square);
    EXPECT_DOUBLE_EQ(s.miterLimit, 8);
    // Hidden elements and those of a foreign namespace are dropped without a report.
    EXPECT_TRUE(art.skipped.empty());
}

TEST(SvgReader, UnsupportedElementsAreReportedByName) {
    auto art = ReadSvg(Svg(R"(<image id='photo' href='x.png'/><text>Hi</text>
        <path id='soft' filter='url(#blur)' d='M0 0h1v1z'/><video/>)"));
    ASSERT_EQ(art.shapes.size(), 1u);  // the filtered path is drawn without its filter
    // Entries come in document order. An element with an id is named by it, one without by its
    // line.
    ASSERT_EQ(art.skipped.size(), 4u);
    EXPECT_EQ(art.skipped[0], "<image id=\"photo\">: images are not imported");
    EXPECT_NE(art.skipped[1].find("<text> on line 1: text is not imported"), std::string::npos);
    EXPECT_EQ(art.skipped[2], "<path id=\"soft\">: filter ignored");
    EXPECT_NE(art.skipped[3].find("<video>"), std::string::npos);
}

TEST(SvgReader, RefusesWhatItCannotRead) {
    struct Case {
        // In the last entry the use lies inside the group it refers to, so expanding it would
        // never end; the nesting limit stops it.
        std::string text;
        const char* error;
    } cases[] = {
        {"<svg><rect></svg>", "not an XML document"},
        {"not xml at all", "not an XML document"},
        {"<html/>", "root element is not <svg>"},
        {Svg("<path id='p' d='M0 0 L10'/>"), "<path id=\"p\">: path data at character"},
        {Svg("<path d='M0 0 K5 5'/>"), "unknown command 'K'"},
        {Svg("<rect width='5' height='5' transform='spin(3)'/>"), "bad transform"},
        {Svg("<rect width='5q' height='5'/>"), "unknown unit"},
        {Svg("<polygon points='1 2 3'/>"), "bad points list"},
        {Svg("<g id='a'><use href='#a'/></g>"), "nest too deep"},
    };
    for (auto& c : cases) {
        const std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

// Hostile artwork is refused with the element, never crashes, overflows or runs for long.
TEST(SvgReader, RefusesWhatGoesBeyondItsLimits) {
    std::string deep, deepDefs;
    for (int i = 0; i < 30000; ++i) deep += "<g>";
    // The copy has to be taken before the closing tags are added, since the loop below closes both
    // strings. Inside defs the groups draw nothing, yet the depth limit must still hold.
    deepDefs = "<defs>" + deep;
    for (int i = 0; i < 30000; ++i) deep += "</g>", deepDefs += "</g>";
    deepDefs += "</defs>";
    // Ten uses of the level below on each of eight levels: 10^8 rectangles from 80 elements.
    std::string fan = "<defs><rect id='u0' width='1' height='1' fill='red'/>";
    for (int i = 1; i <= 8; ++i) {
        fan += "<g id='u" + std::to_string(i) + "'>";
        for (int k = 0; k < 10; ++k) fan += "<use href='#u" + std::to_string(i - 1) + "'/>";
        fan += "</g>";
    }
    fan += "</defs><use href='#u8'/>";
    std::string emptyFan = fan;
    // Replaces exactly the rect, which runs up to the first "<g", with an empty group. The same
    // fan then yields no shapes, so only the limit on drawn elements can stop it.
    emptyFan.replace(emptyFan.find("<rect"), fan.find("<g") - fan.find("<rect"), "<g id='u0'/>");
    std::string arcs = "<path d='M0 0";
    // The ends are 1 unit apart on a radius of 900 with the large-arc flag set, so each short
    // command draws nearly a full circle.
    for (int i = 0; i < 2000; ++i) arcs += " a900 900 0 1 1 1 0";
    arcs += "'/>";
    std::string colours, shapes;
    // Room for "#", six digits and the terminating null. The largest value, 4999 * 3 = 14997, fits
    // in six hex digits.
    char hex[8];
    // 5000 different colours pass the limit of 4096 while the shape count stays well below 20000,
    // so it is the colour limit that answers.
    for (int i = 0; i < 5000; ++i) {
        std::snprintf(hex, sizeof hex, "#%06x", i * 3);
        colours += "<rect width='1' height='1' fill='" + std::string(hex) + "'/>";
    }
    for (int i = 0; i < 20001; ++i) shapes += "<rect width='1' height='1'/>";
    std::string polygon = "<polygon id='many' points='";
    // One point over the limit, with coordinates kept within 0 to 100 so that the range check does
    // not refuse it first.
    for (int i = 0; i < 10001; ++i)
        polygon += std::to_string(i % 100) + "," + std::to_string(i / 100) + " ";
    polygon += "'/>";
    // 1e-320 is above zero, but 2048 divided by it overflows to infinity. The tangent of 90
    // degrees comes out in doubles as a huge finite number, so skewX(90) throws the lower corners
    // far out of range.
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {Svg("<rect id='r' width='1e16' height='1'/>"),
         "<rect id=\"r\">: a point at (1e+16, 0) is outside the range of 131072 canvas units"},
        {Svg("<polygon id='edge' points='0,0 1e9,0 1e9,1'/>"), "<polygon id=\"edge\">: a point at"},
        {Svg("<rect width='1' height='1'/>", "viewBox='0 0 inf inf'"),
         "bad viewBox \"0 0 inf inf\""},
        {Svg("<rect width='1' height='1'/>", "viewBox='0 0 1e-320 1e-320'"), "too small to scale"},
        {Svg("<rect width='1' height='1' transform='skewX(90)'/>"), "on line 1: a point at"},
        {Svg("<rect width='1' height='1' transform='scale(1e308) scale(1e308)'/>"), "a point at"},
        {Svg("<path id='w' d='M0 0h1v1z' stroke='red' stroke-width='1e300'/>"),
         "<path id=\"w\">: stroke width 1e+300 is outside the range"},
        {Svg("<path d='M0 0 L1e308 0 l1e308 0'/>"), "a point at (1e+308, 0)"},
        {Svg(deep), "<g> on line 1: elements nest too deep (more than 64 levels"},
        {Svg(deepDefs), "elements nest too deep"},
        {Svg(fan), "the artwork has more than 20000 shapes"},
        {Svg(emptyFan), "the artwork draws more than 100000 elements"},
        {Svg(colours), "the artwork has more than 4096 colours"},
        {Svg(shapes), "the artwork has more than 20000 shapes"},
        {Svg(polygon), "<polygon id=\"many\">: more than 10000 outline points in one shape"},
        {Svg(arcs), "<path> on line 1: more than 10000 outline points in one shape"},
    };
    for (auto& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Some inputs run to hundreds of thousands of characters, so a failure prints just the
        // start.
        EXPECT_NE(error.find(c.error), std::string::npos)
            << c.text.substr(0, 200) << " -> " << error;
    }
}

TEST(PathData, HugeCurvesAreCutIntoABoundedNumberOfSegments) {
    // Control points far out of range once overflowed the segment count.
    for (const char* d : {"M0 0 Q1e60 1e60 10 0", "M0 0 C1e60 0 -1e60 1e60 10 0",
                          "M0 0 A1e-300 1e300 0 1 1 10 0"}) {
        std::vector<SubPath> out;
        std::string error;
        // The return value is left unchecked: whether the path is accepted or refused does not
        // matter here, only that the output stays bounded.
        ParsePathData(d, 0.05, out, error);
        ASSERT_FALSE(out.empty()) << d;
        // 1000 segments plus the starting point.
        EXPECT_LE(out[0].points.size(), 1001u) << d;
    }
}
