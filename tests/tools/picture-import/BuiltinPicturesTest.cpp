/*
 * Goes through the list of built-in pictures and opens the imported bundle and previews of each.
 * For every colour layer it joins triangles into regions by shared vertex indices, requires one
 * colour per region, and then paints the triangles into a grid of owners to find overlaps.
 * Numbered regions are added up over a picture's layers and must fall within fixed bounds, while
 * categories are gathered over the whole list. The test is skipped when the first listed picture
 * has no bundle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "engine/bundle/AssetBundle.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "tools/picture-import/ImportCommand.h"

namespace fs = std::filesystem;

namespace {

struct Listed {
    std::string id;
    std::vector<std::string> categories;
};

// Each line holds an id, an artwork and categories split by '|', the categories by spaces: "a|b|c
// d" gives id a with categories c and d. The artwork is read only to step past it, and spaces
// around the id are kept. A list that cannot be opened comes back empty, which the size check in
// the test then reports.
std::vector<Listed> BuiltinList() {
    std::ifstream in(engine::test::SourceDir() / "tools/pictures/builtin-pictures.txt");
    std::vector<Listed> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::string id, artwork, categories;
        std::getline(fields, id, '|');
        std::getline(fields, artwork, '|');
        std::getline(fields, categories, '|');
        Listed l{id, {}};
        std::stringstream words(categories);
        for (std::string w; words >> w;) l.categories.push_back(w);
        out.push_back(l);
    }
    return out;
}

// White and black count as unnumbered only when opaque, whereas the grey 191 does so at any alpha.
bool Unnumbered(engine::Color32 c) {
    return (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) ||
           (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255) ||
           (c.r == 191 && c.g == 191 && c.b == 191);
}

}  // namespace

// The pictures the build imported: each opens, keeps its regions apart and has a count of
// numbered regions a player can finish.
TEST(BuiltinPictures, OpenAndHoldDisjointRegions) {
    engine::Log::SetEcho(false);
    const fs::path streaming = engine::test::SourceDir() / "resources/StreamingAssets";
    const auto list = BuiltinList();
    ASSERT_GE(list.size(), 30u);
    // Only the first picture decides on skipping; once its bundle exists, a later one that is
    // missing fails the test.
    if (!fs::exists(picture_import::BundlePath(streaming, list[0].id)))
        GTEST_SKIP() << "the built-in pictures were not imported (no openclipart-svg)";
    std::set<std::string> categories;
    for (const Listed& p : list) {
        SCOPED_TRACE(p.id);
        categories.insert(p.categories.begin(), p.categories.end());
        auto bundle =
            engine::AssetBundle::LoadFromFile(picture_import::BundlePath(streaming, p.id));
        ASSERT_TRUE(bundle);
        const auto& names = bundle->GetAllAssetNames();
        ASSERT_LE(names.size(), 15u);
        ASSERT_EQ(names.front(), "0");
        for (const char* suffix : {"@512", ""})
            EXPECT_TRUE(engine::AssetBundle::LoadFromFile(
                picture_import::PreviewPath(streaming, p.id + suffix)));
        int numbered = 0;
        for (const std::string& name : names) {
            if (name[0] == 'l' || name.rfind("bg", 0) == 0) continue;  // line work, background
            auto sprite = bundle->LoadSprite(name);
            ASSERT_TRUE(sprite);
            const auto& v = sprite->vertices();
            const auto& t = sprite->triangles();
            const auto& c = sprite->colors();
            // From here on a vertex index is also a valid colour index.
            ASSERT_EQ(c.size(), v.size());
            // Regions are the pieces joined through shared vertices, as painting finds them.
            std::vector<int> parent(v.size());
            std::iota(parent.begin(), parent.end(), 0);
            // Finds the root of a vertex and points every vertex on the way straight at it, which
            // keeps later lookups short.
            std::function<int(int)> find = [&](int x) {
                return parent[x] == x ? x : parent[x] = find(parent[x]);
            };
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                // The triangles 0 1 2 and 2 3 4 share vertex 2, so all five vertices end up under
                // root 0. Triangles that merely touch, with equal positions under different
                // indices, stay apart.
                parent[find(t[i + 1])] = find(t[i]);
                parent[find(t[i + 2])] = find(t[i]);
            }
            std::map<int, engine::Color32> pieces;
            for (std::size_t i = 0; i < v.size(); ++i) {
                // The first vertex of a region fixes its colour and each later one is compared
                // with it. A vertex that no triangle uses would count as a region of its own.
                auto [it, added] = pieces.emplace(find(int(i)), c[i]);
                ASSERT_TRUE(it->second == c[i]) << "a region with two colours";
            }
            for (auto& [root, colour] : pieces) numbered += Unnumbered(colour) ? 0 : 1;
            // Rasterised at pixel centres a little off the grid, no point lies strictly
            // inside triangles of two regions.
            const int n = 192;
            const engine::Vector2 e = sprite->boundsExtents();
            // Holds the root of the region that owns each pixel, or -1 for none. The grid is new
            // for each sprite, so overlap is checked within a layer and not between layers.
            std::vector<int> owner(std::size_t(n) * n, -1);
            for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
                const engine::Vector2 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
                const int region = find(t[i]);
                // Turns a sprite coordinate into a pixel index, the inverse of the formula for sx
                // below: x = 0 lies at 0.5 * 192 - 0.501 = 95.499.
                auto px = [&](float x) { return (x + e.x) / (2 * e.x) * n - 0.5f - 1e-3f; };
                auto py = [&](float y) { return (y + e.y) / (2 * e.y) * n - 0.5f - 1e-3f; };
                // The triangle's bounding box is rounded outwards and clamped to the grid, so no
                // covered pixel is missed and the owner index stays in range.
                const int x0 = std::max(0, int(std::floor(std::min({px(a.x), px(b.x), px(d.x)}))));
                const int x1 =
                    std::min(n - 1, int(std::ceil(std::max({px(a.x), px(b.x), px(d.x)}))));
                const int y0 = std::max(0, int(std::floor(std::min({py(a.y), py(b.y), py(d.y)}))));
                const int y1 =
                    std::min(n - 1, int(std::ceil(std::max({py(a.y), py(b.y), py(d.y)}))));
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        const double sx = (x + 0.5 + 1e-3) / n * 2 * e.x - e.x;
                        const double sy = (y + 0.5 + 1e-3) / n * 2 * e.y - e.y;
                        // The sign tells on which side of the edge from p to q the sample point
                        // lies, and zero means exactly on it.
                        auto side = [&](engine::Vector2 p, engine::Vector2 q) {
                            return (q.x - p.x) * (sy - p.y) - (q.y - p.y) * (sx - p.x);
                        };
                        const double s1 = side(a, b), s2 = side(b, d), s3 = side(d, a);
                        // Three equal signs mean inside, whichever way the triangle winds. Points
                        // on an edge are left out, so neighbours that share a border do not count
                        // as overlapping.
                        if (!((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)))
                            continue;
                        int& o = owner[std::size_t(y) * n + x];
                        ASSERT_TRUE(o == -1 || o == region)
                            << "regions overlap at " << x << "," << y;
                        o = region;
                    }
            }
        }
        // The sum runs over all colour layers of one picture, so an area split between two layers
        // counts once in each.
        EXPECT_GE(numbered, 40);
        EXPECT_LE(numbered, 600);
    }
    EXPECT_GE(categories.size(), 6u);
}
