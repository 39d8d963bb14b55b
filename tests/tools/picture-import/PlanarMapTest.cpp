#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>

#include "tools/picture-import/ColourMerge.h"
#include "tools/picture-import/Conform.h"
#include "tools/picture-import/PlanarMap.h"
#include "tools/picture-import/SvgReader.h"
#include "tools/picture-import/Tessellator.h"

using namespace picture_import;

namespace {

PlanarMap MapOf(const std::string& body, PlanarMapOptions options = {}) {
    return BuildPlanarMap(ReadSvg("<svg xmlns='http://www.w3.org/2000/svg' "
                                  "xmlns:xlink='http://www.w3.org/1999/xlink' "
                                  "viewBox='0 0 2048 2048'>" +
                                  body + "</svg>"),
                          options);
}

double RingArea(const std::vector<Point>& r) {
    double a = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Point u = r[i], v = r[(i + 1) % r.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

double MeshArea(const Mesh& m, std::size_t from = 0) {
    double a = 0;
    for (std::size_t i = from; i + 2 < m.triangles.size() + 0; i += 3) {
        const Point p = m.vertices[m.triangles[i]], q = m.vertices[m.triangles[i + 1]],
                    r = m.vertices[m.triangles[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

bool InTriangle(Point p, Point a, Point b, Point c) {
    auto side = [](Point p, Point a, Point b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

struct Tessellated {
    Mesh mesh;
    std::vector<std::pair<std::size_t, std::size_t>> triangleRange;  // per region
    std::vector<std::pair<std::size_t, std::size_t>> vertexRange;
};

Tessellated TessellateAll(const PlanarMap& map) {
    Tessellated t;
    for (auto& r : map.regions) {
        const std::size_t v0 = t.mesh.vertices.size(), t0 = t.mesh.triangles.size();
        std::string error;
        EXPECT_TRUE(Tessellate(r.shape, t.mesh, error)) << error;
        t.vertexRange.push_back({v0, t.mesh.vertices.size()});
        t.triangleRange.push_back({t0, t.mesh.triangles.size()});
    }
    return t;
}

// The region whose triangles cover p; -1 for none. Fails when two regions cover it.
int RegionAt(const Tessellated& t, Point p) {
    int found = -1;
    for (std::size_t r = 0; r < t.triangleRange.size(); ++r) {
        for (std::size_t i = t.triangleRange[r].first; i < t.triangleRange[r].second; i += 3) {
            const auto& m = t.mesh;
            if (InTriangle(p, m.vertices[m.triangles[i]], m.vertices[m.triangles[i + 1]],
                           m.vertices[m.triangles[i + 2]])) {
                EXPECT_TRUE(found == -1 || found == int(r))
                    << "regions " << found << " and " << r << " overlap at " << p.x << "," << p.y;
                found = int(r);
                break;
            }
        }
    }
    return found;
}

}  // namespace

TEST(PlanarMap, LaterShapesHideEarlierOnesAndRegionsAreDisjoint) {
    auto map = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>
                        <circle cx='100' cy='100' r='50' fill='#0000ff'/>
                        <rect x='80' y='20' width='60' height='20' fill='#00ff00'/>)");
    ASSERT_EQ(map.regions.size(), 3u);
    auto t = TessellateAll(map);
    // Every region's triangles use only its own vertices.
    for (std::size_t r = 0; r < map.regions.size(); ++r)
        for (std::size_t i = t.triangleRange[r].first; i < t.triangleRange[r].second; ++i) {
            EXPECT_GE(t.mesh.triangles[i], t.vertexRange[r].first);
            EXPECT_LT(t.mesh.triangles[i], t.vertexRange[r].second);
        }
    // Sampled on a grid (off the exact edges), no point lies in two regions, and each point
    // shows the topmost shape.
    auto colourAt = [&](double x, double y) {
        const int r = RegionAt(t, {x, y});
        return r < 0 ? std::string("none")
                     : std::to_string(int(map.regions[r].colour.r * 255)) + "," +
                           std::to_string(int(map.regions[r].colour.g * 255)) + "," +
                           std::to_string(int(map.regions[r].colour.b * 255));
    };
    for (double x = 0.5; x < 160; x += 3)
        for (double y = 0.5; y < 160; y += 3) RegionAt(t, {x, y});
    EXPECT_EQ(colourAt(10.5, 10.5), "255,0,0");
    EXPECT_EQ(colourAt(90.5, 90.5), "0,0,255");
    EXPECT_EQ(colourAt(90.5, 30.5), "0,255,0");
    EXPECT_EQ(colourAt(135.5, 30.5), "0,255,0");
    EXPECT_EQ(colourAt(130.5, 110.5), "0,0,255");
    EXPECT_EQ(colourAt(155.5, 155.5), "none");
    const double total = MeshArea(t.mesh);
    // The square, the circle but its quarter over the square, the strip beyond both.
    EXPECT_NEAR(total, 10000 + std::acos(-1.0) * 2500 * 0.75 + 40 * 20, 50);
}

TEST(PlanarMap, TouchingShapesOfOneColourBecomeOneRegion) {
    auto map = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='red'/>
                        <rect x='100' y='0' width='100' height='100' fill='red'/>
                        <rect x='300' y='0' width='100' height='100' fill='red'/>)");
    ASSERT_EQ(map.regions.size(), 2u);  // the far one stays apart
    EXPECT_NEAR(map.regions[0].area, 20000, 1e-6);
    EXPECT_EQ(map.colours, 1);
    EXPECT_EQ(map.regions[0].shape.holes.size(), 0u);
}

TEST(PlanarMap, AHoleStaysAHole) {
    auto map = MapOf(R"(<path fill-rule='evenodd' fill='orange'
                          d='M0 0h300v300h-300z M100 100h100v100h-100z'/>)");
    ASSERT_EQ(map.regions.size(), 1u);
    ASSERT_EQ(map.regions[0].shape.holes.size(), 1u);
    auto t = TessellateAll(map);
    EXPECT_NEAR(MeshArea(t.mesh), 80000, 1e-6);
    EXPECT_EQ(RegionAt(t, {150.5, 150.5}), -1);
    EXPECT_EQ(RegionAt(t, {50.5, 150.5}), 0);
    // With the default rule both rings wind the same way, so the middle is filled.
    EXPECT_NEAR(MapOf(R"(<path fill='orange' d='M0 0h300v300h-300z M100 100h100v100h-100z'/>)")
                    .regions[0]
                    .area,
                90000, 1e-6);
}

TEST(PlanarMap, StrokesAndBlackFillsBecomeLineWork) {
    auto map = MapOf(R"(<rect x='100' y='100' width='200' height='200' fill='yellow'
                          stroke='black' stroke-width='10'/>
                        <path d='M400 100 L600 100' stroke='#2040ff' stroke-width='20'
                              stroke-linecap='round' fill='none'/>
                        <circle cx='1000' cy='1000' r='40' fill='#050505'/>)");
    ASSERT_EQ(map.regions.size(), 1u);
    // The stroke covers the fill's rim: what shows of the yellow is inside the line.
    EXPECT_NEAR(map.regions[0].area, 190 * 190, 1);
    ASSERT_EQ(map.lineWork.size(), 3u);  // by colour: black, blue, near black
    double black = 0, blue = 0;
    for (auto& lw : map.lineWork)
        for (auto& s : lw.shapes) {
            double a = RingArea(s.outer);
            for (auto& h : s.holes) a -= RingArea(h);
            (lw.colour.b > 0.9 ? blue : black) += a;
        }
    EXPECT_NEAR(black, 210 * 210 - 190 * 190 + std::acos(-1.0) * 1600, 60);
    EXPECT_NEAR(blue, 200 * 20 + std::acos(-1.0) * 100, 15);  // round caps
    EXPECT_FALSE(map.outlines.empty());
}

TEST(PlanarMap, NearColoursMergeAndThePaletteIsBounded) {
    auto map = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>
                        <rect x='100' y='0' width='50' height='100' fill='#fe0101'/>
                        <rect x='0' y='200' width='100' height='100' fill='#00ff00'/>
                        <rect x='200' y='200' width='100' height='100' fill='#0000ff'/>
                        <rect x='400' y='200' width='100' height='100' fill='#0000f8'/>)");
    EXPECT_EQ(map.colours, 3);
    ASSERT_EQ(map.regions.size(), 4u);
    // Largest colour first; the larger of the two reds shows the merged colour.
    EXPECT_EQ(map.regions[0].colour, (Rgb{0, 0, 1}));
    EXPECT_EQ(map.regions[2].colour, (Rgb{1, 0, 0}));
    EXPECT_NEAR(map.regions[2].area, 15000, 1e-6);
    PlanarMapOptions two;
    two.maxColours = 2;
    auto fewer = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>
                          <rect x='0' y='200' width='100' height='100' fill='#ff4000'/>
                          <rect x='0' y='400' width='100' height='100' fill='#0000ff'/>)",
                       two);
    EXPECT_EQ(fewer.colours, 2);
}

TEST(PlanarMap, SliversFoldIntoTheirLargestNeighbour) {
    auto map = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='red'/>
                        <rect x='101' y='0' width='200' height='100' fill='blue'/>
                        <rect x='100' y='0' width='1' height='100' fill='lime'/>
                        <rect x='500' y='500' width='3' height='3' fill='lime'/>)");
    ASSERT_EQ(map.regions.size(), 2u);
    EXPECT_EQ(map.colours, 2);
    EXPECT_EQ(map.regions[0].colour, (Rgb{0, 0, 1}));
    EXPECT_NEAR(map.regions[0].area, 20100, 1e-6);  // the strip went to blue, the speck away
    EXPECT_NEAR(map.regions[1].area, 10000, 1e-6);
}

TEST(PlanarMap, TheInvisibleGreyIsNotUsedForArtwork) {
    auto map = MapOf("<rect width='100' height='100' fill='rgb(191,191,191)'/>");
    ASSERT_EQ(map.regions.size(), 1u);
    EXPECT_EQ(map.regions[0].colour, (Rgb{192 / 255.0, 192 / 255.0, 192 / 255.0}));
}

TEST(PlanarMap, TransformedAndReusedShapesLandWhereTheyAreDrawn) {
    auto map = MapOf(R"(<defs><rect id='r' width='100' height='100' fill='teal'/></defs>
                        <g transform='translate(1000 0) rotate(45)'><use xlink:href='#r' x='0'/></g>
                        <use xlink:href='#r' transform='scale(2)' y='300'/>)");
    ASSERT_EQ(map.regions.size(), 2u);
    double minX = 1e9, maxY = 0;
    for (auto& r : map.regions)
        for (auto& p : r.shape.outer) minX = std::min(minX, p.x), maxY = std::max(maxY, p.y);
    EXPECT_NEAR(minX, 0, 1e-6);
    EXPECT_NEAR(maxY, 800, 1e-6);
    for (auto& r : map.regions) EXPECT_NEAR(r.area, r.shape.outer[0].x < 500 ? 40000 : 10000, 2);
}

TEST(PlanarMap, WhatNoShapeCoversIsTheBoundary) {
    auto map = MapOf(R"(<rect x='0' y='0' width='1024' height='2048' fill='red'/>
                        <circle cx='1500' cy='1000' r='100' fill='blue'/>)");
    ASSERT_EQ(map.boundary.size(), 1u);
    EXPECT_EQ(map.boundary[0].holes.size(), 1u);  // around the disc
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(Tessellate(map.boundary[0], mesh, error)) << error;
    EXPECT_NEAR(MeshArea(mesh), 1024.0 * 2048 - map.regions[1].area, 1);
    EXPECT_TRUE(MapOf("<rect width='2048' height='2048' fill='red'/>").boundary.empty());
}

TEST(ConformBoundaries, AVertexBesideANeighboursEdgeIsSharedByBoth) {
    // The right square's corner lies a hair inside the left square's edge (a T-junction
    // with rounding); the left square's edge takes it, so their triangles meet exactly.
    Polygon left{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}};
    Polygon right{{{10.01, 5}, {20, 5}, {20, 15}, {10, 15}}, {}};
    std::vector<Polygon*> all{&left, &right};
    ConformBoundaries(all, 0.05);
    ASSERT_EQ(left.outer.size(), 5u);
    EXPECT_EQ(left.outer[2].x, 10.01);
    EXPECT_EQ(left.outer[2].y, 5);
    // And the left square's corner (10, 10), beside the right one's edge, goes into that edge.
    ASSERT_EQ(right.outer.size(), 5u);
    EXPECT_EQ(right.outer[4].x, 10);
    EXPECT_EQ(right.outer[4].y, 10);
    // Far vertices are left alone.
    Polygon far{{{10.5, 20}, {30, 20}, {30, 30}}, {}};
    std::vector<Polygon*> two{&left, &far};
    ConformBoundaries(two, 0.05);
    EXPECT_EQ(left.outer.size(), 5u);
}

TEST(PlanarMap, TranslucentShapesBlendWithWhatLiesUnder) {
    // Half-transparent navy over a red square and over the page: purple over the square,
    // pale blue beside it; the rest of the square shows as it is.
    auto map = MapOf(R"(<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>
                        <rect x='50' y='0' width='100' height='100' fill='#000080'
                              fill-opacity='0.5'/>
                        <rect x='500' y='0' width='100' height='100' fill='#000'
                              fill-opacity='0.25'/>)");
    std::map<std::string, double> areas;
    for (auto& r : map.regions)
        areas[std::to_string(int(std::lround(r.colour.r * 255))) + "," +
              std::to_string(int(std::lround(r.colour.g * 255))) + "," +
              std::to_string(int(std::lround(r.colour.b * 255)))] += r.area;
    EXPECT_NEAR(areas["255,0,0"], 5000, 1e-6);
    EXPECT_NEAR(areas["128,0,64"], 5000, 1e-6);     // over the red
    EXPECT_NEAR(areas["128,128,192"], 5000, 1e-6);  // over the page
    // A faint black shadow is a paintable grey, not line work (and not the invisible grey).
    EXPECT_NEAR(areas["192,192,192"], 10000, 1e-6);
    EXPECT_TRUE(map.lineWork.empty());
    EXPECT_EQ(areas.size(), 4u);
}

// An edge far longer than the picture (as far-off artwork gives) costs no more than the
// vertices near it, and still takes the vertex that lies on it.
TEST(ConformBoundaries, AVeryLongEdgeTakesTheVertexOnIt) {
    for (double length : {1e5, 1e9}) {
        Polygon strip{{{0, 0}, {length, 0}, {length, 10}, {0, 10}}, {}};
        Polygon below{{{100, -10}, {200, -10}, {200, 0.01}, {100, 0}}, {}};
        std::vector<Polygon*> all{&strip, &below};
        ConformBoundaries(all, 0.05);
        ASSERT_EQ(strip.outer.size(), 6u) << length;
        EXPECT_EQ(strip.outer[1].x, 100) << length;
        EXPECT_EQ(strip.outer[2].x, 200) << length;
    }
}

// The nearest-neighbour bookkeeping merges exactly what the plain search over all pairs
// merges, ties (repeated colours) included.
TEST(MergeColours, MatchesTheSearchOverAllPairs) {
    auto plain = [](const std::vector<WeightedColour>& colours, double distance, int maxColours) {
        struct Cluster {
            Lab mean;
            double weight;
            std::size_t largest;
            bool alive = true;
        };
        std::vector<Cluster> c;
        std::vector<std::size_t> owner;
        for (std::size_t i = 0; i < colours.size(); ++i)
            c.push_back({ToLab(colours[i].rgb), colours[i].weight, i}), owner.push_back(i);
        std::size_t alive = c.size();
        while (alive > 1) {
            double best = INFINITY;
            std::size_t bi = 0, bj = 0;
            for (std::size_t i = 0; i < c.size(); ++i)
                for (std::size_t j = i + 1; c[i].alive && j < c.size(); ++j)
                    if (c[j].alive && LabDistance(c[i].mean, c[j].mean) < best)
                        best = LabDistance(c[i].mean, c[j].mean), bi = i, bj = j;
            if (best >= distance && alive <= std::size_t(maxColours)) break;
            const double w = c[bi].weight + c[bj].weight;
            const double wa = w > 0 ? c[bi].weight / w : 0.5, wb = 1 - wa;
            c[bi].mean = {c[bi].mean.l * wa + c[bj].mean.l * wb,
                          c[bi].mean.a * wa + c[bj].mean.a * wb,
                          c[bi].mean.b * wa + c[bj].mean.b * wb};
            if (colours[c[bj].largest].weight > colours[c[bi].largest].weight)
                c[bi].largest = c[bj].largest;
            c[bi].weight = w;
            c[bj].alive = false;
            for (auto& o : owner)
                if (o == bj) o = bi;
            --alive;
        }
        std::vector<Rgb> out;
        for (std::size_t i = 0; i < colours.size(); ++i)
            out.push_back(colours[c[owner[i]].largest].rgb);
        return out;
    };
    std::uint32_t seed = 7;
    auto next = [&]() { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int round = 0; round < 6; ++round) {
        std::vector<WeightedColour> colours;
        for (int i = 0; i < 150; ++i) {
            // A coarse palette, so that colours and distances repeat.
            auto level = [&]() { return double(next() % 6) / 5; };
            colours.push_back({{level(), level(), level()}, double(next() % 4)});
        }
        for (auto [distance, maxColours] : {std::pair{6.0, 40}, {30.0, 8}, {0.0, 1}}) {
            const auto got = MergeColours(colours, distance, maxColours);
            const auto want = plain(colours, distance, maxColours);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_EQ(got[i], want[i]) << round << " " << distance << " colour " << i;
        }
    }
}

// Thousands of shapes, past the point where what is covered is kept in tiles: the top shape
// still hides what lies under it and together the regions and the boundary fill the canvas.
TEST(PlanarMap, ManyShapesStillHideWhatLiesUnderThem) {
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "<rect x='" + std::to_string(i % 60 * 30) + "' y='" + std::to_string(i / 60 * 30) +
                "' width='10' height='10' fill='" + (i % 2 ? "#cc2222" : "#2222cc") + "'/>";
    body += "<rect width='600' height='600' fill='#22cc22'/>";
    const auto map = MapOf(body);
    double regions = 0, boundary = 0;
    for (auto& r : map.regions) regions += r.area;
    for (auto& b : map.boundary) {
        boundary += RingArea(b.outer);
        for (auto& h : b.holes) boundary -= RingArea(h);
    }
    // 400 of the squares lie under the top one.
    EXPECT_NEAR(regions, 600 * 600 + 2600 * 100, 1);
    EXPECT_NEAR(regions + boundary, 2048.0 * 2048, 1);
}
