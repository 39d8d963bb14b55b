/*
 * Pins down the geometry helpers behind the colour regions: finding a region's outline from its
 * triangles, testing whether a point lies inside an outline, measuring the distance to it,
 * chaining its edges into a walk and cutting it into horizontal spans. The tests build small
 * shapes by hand, and the expected values can be worked out on paper. Where a helper has several
 * forms, the same cases run through each of them, so that they cannot drift apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "ModelFixture.h"
#include "painting/CWSVGHelper.h"

using namespace Calderwyn;
using painting_test::Tri;
using painting_test::Verts;

namespace {
// Pairs keep their direction, so 0 to 1 and 1 to 0 differ and an outline edge that came out
// reversed would fail. A set forgets the order of the edges, which the helper is free to choose,
// but it also hides repeated ones.
std::set<std::pair<int, int>> EdgeSet(const std::vector<SVGVerticesPair>& edges) {
    std::set<std::pair<int, int>> s;
    for (const auto& e : edges) s.insert({e.v1->Index, e.v2->Index});
    return s;
}

// A 3 x 3 grid of squares, two triangles each, counter-clockwise.
struct Grid {
    Verts v;
    SVGColorBlock block;
    // Vertices are laid row by row, so the one at (x, y) has index y * 4 + x; the square at (1, 1)
    // uses 5, 6, 10 and 9. Both of its triangles wind the same way, so their common diagonal runs
    // from 10 to 5 in one and from 5 to 10 in the other, and such opposite pairs cancel.
    Grid() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) v.Add(static_cast<float>(x), static_cast<float>(y));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                auto* a = v[y * 4 + x];
                auto* b = v[y * 4 + x + 1];
                auto* c = v[(y + 1) * 4 + x + 1];
                auto* d = v[(y + 1) * 4 + x];
                block.ListPoint.push_back(Tri(a, b, c));
                block.ListPoint.push_back(Tri(a, c, d));
            }
    }
};
}  // namespace

TEST(CWSVGHelperTest, OutlineKeepsOnlyUnsharedEdgesInAnyOrder) {
    Verts v;
    auto *a = v.Add(0, 0), *b = v.Add(1, 0), *c = v.Add(1, 1), *d = v.Add(0, 1);
    SVGColorBlock one;
    one.ListPoint = {Tri(a, b, c)};
    EXPECT_EQ(EdgeSet(CWSVGHelper::CalcPolygon(one)),
              (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
    SVGColorBlock two;
    two.ListPoint = {Tri(a, b, c), Tri(a, c, d)};
    EXPECT_EQ(EdgeSet(CWSVGHelper::CalcPolygon(two)),
              (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));

    Grid g;
    const auto rim = EdgeSet(CWSVGHelper::CalcPolygon(g.block));
    // The nine squares have 18 triangles and 54 directed edges. The 21 inner edges appear twice
    // and drop out, which leaves 54 - 42 = 12, three on each side.
    EXPECT_EQ(rim.size(), 12u);
    // Every order of the triangles and every rotation of their corners gives the same rim.
    std::vector<SVGTriangle> tris = g.block.ListPoint;
    for (int round = 0; round < 20; ++round) {
        // Moving 18 triangles round by 7 and then reversing a tail whose start varies gives a new
        // order from round to round, as the changes build up.
        std::rotate(tris.begin(), tris.begin() + 7, tris.end());
        std::reverse(tris.begin() + round % 5, tris.end());
        for (size_t i = 0; i < tris.size(); ++i) {
            auto& t = tris[i].ListTriangle;
            // Rotating the corners changes which edge comes first but keeps the winding. Swapping
            // two corners would flip the edges, and shared ones would no longer meet their
            // reverse.
            std::rotate(t, t + (i + round) % 3, t + 3);
        }
        SVGColorBlock shuffled;
        shuffled.ListPoint = tris;
        EXPECT_EQ(EdgeSet(CWSVGHelper::CalcPolygon(shuffled)), rim) << "round " << round;
    }
}

TEST(CWSVGHelperTest, OutlineOfLargeIndicesHasNoKeyCollisions) {
    // In 32 bits, 0 + 42955 x 100000 wraps to 32704 + 5 x 100000: the edge 5 -> 32704 would
    // find "its reverse" stored under the key of 0 -> 42955 and be dropped.
    Verts v;
    // The third argument sets the vertex index outright, so large indices can be tested without
    // creating tens of thousands of vertices.
    auto* a = v.Add(0, 0, 0);
    auto* b = v.Add(1, 0, 42955);
    auto* c = v.Add(0, 1, 1);
    auto* d = v.Add(5, 5, 5);
    auto* e = v.Add(6, 5, 32704);
    auto* f = v.Add(5, 6, 6);
    SVGColorBlock block;
    block.ListPoint = {Tri(a, b, c), Tri(d, e, f)};
    EXPECT_EQ(EdgeSet(CWSVGHelper::CalcPolygon(block)),
              (std::set<std::pair<int, int>>{
                  {0, 42955}, {42955, 1}, {1, 0}, {5, 32704}, {32704, 6}, {6, 5}}));
}

// The ray runs towards larger x, and an edge counts if the point's y is at or above its lower end,
// below its upper end, and the crossing lies strictly to the right. For (-1, 1) in the notch the
// right side counts once at x = 2 and both edges at (0, 1) count at x = 0: three crossings, so
// inside. From (-3, 1) the left side adds a fourth, so outside.
TEST(CWSVGHelperTest, EvenOddContainmentEdgeCases) {
    // A diamond: the ray from a point level with its left and right tips passes through both.
    const std::vector<Vector2> diamond{{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    // A "W" top: the vertex (0, 1) has both edges running up.
    const std::vector<Vector2> notch{{-2, 0}, {2, 0}, {2, 2}, {0, 1}, {-2, 2}};
    // A square with a horizontal bottom edge.
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Case {
        const std::vector<Vector2>* ring;
        Vector2 p;
        bool inside;
        const char* why;
    } cases[] = {
        {&diamond, {0, 0}, true, "ray through the right tip counts it once"},
        {&diamond, {-3, 0}, false, "ray through both tips"},
        {&diamond, {0, 1.9f}, true, "near the top"},
        {&diamond, {0, 2}, false, "the top end does not count"},
        {&diamond, {0, -2}, false, "the lowest tip lies on both crossings"},
        {&notch, {-1, 1}, true, "a vertex whose edges both run up counts twice"},
        {&notch, {-3, 1}, false, "left of everything"},
        {&notch, {1.5f, 1.5f}, true, "right of the notch"},
        {&notch, {0, 1.5f}, false, "in the notch"},
        {&square, {0, 0}, true, "left end of a horizontal edge: decided by the others"},
        {&square, {2, 0}, true, "on the bottom edge"},
        {&square, {2, 4}, false, "on the top edge"},
        {&square, {4, 2}, false, "on the crossing: not strictly left of it"},
        {&square, {3.999f, 2}, true, "just left of the crossing"},
        {&square, {-0.001f, 2}, false, "left of two crossings"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CWSVGHelper::PolygonIsContainPoint(c.p, *c.ring), c.inside) << c.why;
        // The pair and job-side forms agree with the ring form whatever the edge order.
        Verts v;
        std::vector<SVGVertices*> pts;
        for (Vector2 q : *c.ring) pts.push_back(v.Add(q.x, q.y));
        std::vector<SVGVerticesPair> pairs;
        std::vector<strPair> strs;
        // The edges are added last to first, while each still runs from its own start to its own
        // end. The result must not depend on neighbouring edges being next to each other in the
        // list.
        for (size_t i = pts.size(); i-- > 0;) {
            pairs.push_back({pts[i], pts[(i + 1) % pts.size()]});
            strs.push_back({pts[i]->vector, pts[(i + 1) % pts.size()]->vector});
        }
        EXPECT_EQ(CWSVGHelper::PolygonIsContainPoint(c.p, pairs), c.inside) << c.why;
        EXPECT_EQ(CWSVGHelper::PolygonIsContainPointStr(c.p, strs), c.inside) << c.why;
    }
    EXPECT_FALSE(CWSVGHelper::PolygonIsContainPoint({0, 0}, std::vector<SVGVerticesPair>{}));
}

// Within 0.01 of an end the distance snaps to 0: the point (0.005, 0.005) lies 0.005 off the line,
// which the tolerance of 1e-4 would tell from 0. Beyond an end the distance is taken to that end,
// so (13, -4) is 3 across and 4 down from B, giving 5.
TEST(CWSVGHelperTest, SegmentDistance) {
    struct Case {
        Vector2 a, b, p;
        float expected;
        const char* why;
    } cases[] = {
        {{0, 0}, {0.005f, 0}, {3, 4}, 5, "a segment shorter than 0.01 is its first end"},
        {{0, 0}, {10, 0}, {0.005f, 0.005f}, 0, "within 0.01 of A"},
        {{0, 0}, {10, 0}, {10, 0.009f}, 0, "within 0.01 of B"},
        {{0, 0}, {10, 0}, {-3, 4}, 5, "beyond A"},
        {{0, 0}, {10, 0}, {13, -4}, 5, "beyond B"},
        {{0, 0}, {10, 0}, {5, 3}, 3, "above the middle"},
        {{0, 0}, {10, 0}, {5, 0}, 0, "on the line"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CWSVGHelper::disPoint2Line(c.a, c.b, c.p), c.expected, 1e-4f) << c.why;
    // Without edges there is no nearest one, so the result is infinity, which compares greater
    // than every finite radius.
    EXPECT_EQ(CWSVGHelper::calcShortRadiu({1, 1}, {}), std::numeric_limits<float>::infinity());
    EXPECT_EQ(CWSVGHelper::calcShortRadiuStr({1, 1}, {}), std::numeric_limits<float>::infinity());
    const std::vector<strPair> square{
        {{0, 0}, {4, 0}}, {{4, 0}, {4, 4}}, {{4, 4}, {0, 4}}, {{0, 4}, {0, 0}}};
    EXPECT_NEAR(CWSVGHelper::calcShortRadiuStr({1, 2}, square), 1, 1e-5f);
}

TEST(CWSVGHelperTest, IsGrayAndChainWalk) {
    // The grey test accepts only a narrow band around level 190, one step either way. The alpha of
    // 0.2 shows that opacity plays no part.
    for (auto [level, gray] :
         {std::pair{188, false}, {189, true}, {190, true}, {191, true}, {192, false}}) {
        const float l = level / 255.0f;
        EXPECT_EQ(CWSVGHelper::IsGray({l, l, l, 0.2f}), gray) << level;
    }
    Verts v;
    auto *a = v.Add(0, 0), *b = v.Add(1, 0), *c = v.Add(1, 1), *d = v.Add(0, 1);
    // The walk starts with the first edge in the list, then looks for the edge that starts where
    // the last one ended: c to d, d to a, a to b, b to c. Both ends of each edge are written, so
    // every corner appears twice, and used edges are taken out until the list is empty.
    std::vector<SVGVerticesPair> edges{{c, d}, {a, b}, {d, a}, {b, c}};
    const std::vector<Vector2> walk = CWSVGHelper::Calc(edges);
    EXPECT_EQ(walk, (std::vector<Vector2>{
                        {1, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(edges.empty());
}

TEST(CWSVGHelperTest, ScanSpansOfASquare) {
    // Segments are read in pairs of points: a ring of 8 points gives 4 segments.
    const std::vector<Vector2> segs{{0, 0}, {4, 0}, {4, 0}, {4, 3}, {4, 3}, {0, 3}, {0, 3}, {0, 0}};
    // The square is 3 high, and spans come at y = 0, 1 and 2. The row at the top edge, y = 3, gets
    // none, in line with an edge's upper end not counting.
    const std::vector<LineDataY> spans = CWSVGHelper::CalcLineDataY(segs);
    ASSERT_EQ(spans.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spans[i].Y, static_cast<float>(i));
        EXPECT_EQ(spans[i].MinX, 0);
        EXPECT_EQ(spans[i].MaxX, 4);
    }
}
