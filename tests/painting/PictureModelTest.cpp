/*
 * Checks the painting data model on small hand-built groups, and the JSON cache file they are
 * saved in, without a scene. Triangles go in through AddPoint, which gathers them into regions by
 * shared vertices; completion, lookup and merging are tested on regions pushed in by hand. The
 * last two tests use temporary folders, first for a full round trip, then for the failures, where
 * the log counts as well as the return value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ModelFixture.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "painting/SVGGraphData.h"

using namespace Calderwyn;
using painting_test::Tri;
using painting_test::Verts;

TEST(PictureModelTest, ATriangleTouchingTwoRegionsJoinsThemInOrder) {
    Verts v;
    // Nine vertices make three triangles with no vertex in common, so each AddPoint opens a region
    // of its own.
    for (int i = 0; i < 9; ++i) v.Add(static_cast<float>(i), 0);
    SVGColorGroup g;
    g.AddPoint(Tri(v[0], v[1], v[2]));
    g.AddPoint(Tri(v[3], v[4], v[5]));
    g.AddPoint(Tri(v[6], v[7], v[8]));
    ASSERT_EQ(g.ListBlock.size(), 3u);
    SVGColorBlock* first = g.ListBlock[0].get();
    SVGColorBlock* third = g.ListBlock[2].get();
    // Touches the first and the third region.
    g.AddPoint(Tri(v[2], v[6], v[1]));
    ASSERT_EQ(g.ListBlock.size(), 2u);
    EXPECT_EQ(g.ListBlock[0].get(), first);
    ASSERT_EQ(first->ListPoint.size(), 3u);
    // The bridging triangle (2, 6, 1) holds v[6] at index 1 and the third region's (6, 7, 8) holds
    // it at index 0, so the two checks tell them apart.
    EXPECT_EQ(first->ListPoint[1].ListTriangle[1], v[6]) << "the new triangle comes second";
    EXPECT_EQ(first->ListPoint[2].ListTriangle[0], v[6]) << "then the joined region's";
    // v[7] is not in the bridging triangle, so its block changes only if the join updates the
    // absorbed region's vertices too.
    EXPECT_EQ(v[7]->block, first) << "ownership moves to the survivor";
    (void)third;
}

TEST(PictureModelTest, CompletionAndFindBlock) {
    auto g1 = std::make_shared<SVGColorGroup>();
    auto g2 = std::make_shared<SVGColorGroup>();
    g1->c = g2->c = {0.2f, 0.3f, 0.4f, 1};
    EXPECT_TRUE(g1->IsCompleteColorGroup()) << "no regions";
    for (auto [group, id] : {std::pair{g1, 7}, {g2, 8}}) {
        auto b = std::make_shared<SVGColorBlock>();
        b->BlockID = id;
        group->ListBlock.push_back(b);
    }
    EXPECT_FALSE(g1->IsCompleteColorGroup());
    g1->ListBlock[0]->Flag_Coloring = true;
    EXPECT_TRUE(g1->IsCompleteColorGroup()) << "a running reveal counts as done";

    SVGGraphData data;
    data.ListGroup = {g1, g2};
    EXPECT_EQ(data.FindBlock({0.2f, 0.3f, 0.4f, 1}, 7), g1->ListBlock[0].get());
    // Region 8 exists, but in g2. Both groups have the same colour, and the search ends at the
    // first group that matches it.
    EXPECT_EQ(data.FindBlock({0.2f, 0.3f, 0.4f, 1}, 8), nullptr) << "only the first group";
    EXPECT_EQ(data.FindBlock({0.9f, 0.3f, 0.4f, 1}, 7), nullptr);

    g1->MergeOtherGroup(*g2);
    EXPECT_EQ(g1->ListBlock.back(), g2->ListBlock[0]) << "shared, not copied";
}

TEST(PictureModelTest, LabelCacheFileRoundTripsWithExactText) {
    engine::test::TempDir dir;
    SVGGraphData data;
    data.ID = "g01";
    auto g = std::make_shared<SVGColorGroup>();
    g->c = {0.5f, 0.1f, 1, 1};
    g->LayerID = 1;
    auto b = std::make_shared<SVGColorBlock>();
    b->BlockID = 100003;
    b->SetDot({-12.5f, 3}, 7.25f);
    g->ListBlock.push_back(b);
    auto white = std::make_shared<SVGColorGroup>();
    white->c = {1, 1, 1, 1};
    // This region and its group's LayerID keep their defaults, so the expected text also pins how
    // unset fields are written.
    white->ListBlock.push_back(std::make_shared<SVGColorBlock>());
    data.ListGroup = {g, white};

    const auto path = dir.path() / "g01d";
    ASSERT_TRUE(SVGGraphData::SaveToBinary(data, path));
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              R"({"ID":"g01","ListGroup":[{"c":{"r":0.5,"g":0.1,"b":1.0,"a":1.0},"LayerID":1,)"
              R"("ListBlock":[{"BlockID":100003,"dotPos":{"x":-12.5,"y":3.0},"dotRadius":7.25}]},)"
              R"({"c":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"LayerID":0,"ListBlock":[{"BlockID":0,)"
              R"("dotPos":{"x":0.0,"y":0.0},"dotRadius":0.0}]}]})");

    auto back = SVGGraphData::LoadFromBinary(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), data.ToJson());
    // 0.1f has no exact binary form, so exact equality shows that the short text 0.1 reads back to
    // the same float.
    EXPECT_EQ(back->ListGroup[0]->c.g, 0.1f);
}

TEST(PictureModelTest, MissingUnreadableAndUnwritableCacheFiles) {
    engine::test::TempDir dir;
    engine::LogCapture log;
    EXPECT_EQ(SVGGraphData::LoadFromBinary(dir.path() / "nod"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is no error";

    const auto bad = dir.path() / "badd";
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the load.
    std::ofstream(bad) << "{\"ID\": ";
    EXPECT_EQ(SVGGraphData::LoadFromBinary(bad), nullptr);
    EXPECT_TRUE(log.Contains("Failed to load: "));
    EXPECT_FALSE(std::filesystem::exists(bad)) << "set aside";
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "badd.corrupt"));

    log.Clear();
    SVGGraphData data;
    data.ID = "x";
    // A regular file in the parent's place makes the save fail whatever the user's permissions
    // are.
    std::ofstream(dir.path() / "blocker") << "a file where the folder should be";
    EXPECT_FALSE(SVGGraphData::SaveToBinary(data, dir.path() / "blocker" / "xd"));
    EXPECT_TRUE(log.Contains("保存失败: "));
}
