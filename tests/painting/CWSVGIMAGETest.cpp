/*
 * Follows a vector layer from sprite to coloured picture: triangles are sorted into colour groups,
 * joined into regions with ids and outlines, drawn in grey or colour, and turned into mask meshes.
 * A layer scene builds the image from a small sprite and counts the reports of finished loading.
 * The tests then compare the model of groups and blocks with the mesh, which must agree since both
 * index the same vertices. Filling a region should touch only mesh colours, so the rebuild count
 * is watched throughout. Hooks on the image class are static and are put back by the test that
 * sets them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureSprites.h"
#include "engine/log/Log.h"
#include "painting/CWSVGHelper.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {
std::vector<int> Ids(const SVGColorGroup& g) {
    std::vector<int> ids;
    for (const auto& b : g.ListBlock) ids.push_back(b->BlockID);
    return ids;
}
}  // namespace

TEST(CWSVGIMAGETest, SharedVerticesMakeRegionsAndMergedIdsLeaveGaps) {
    const int b0 = 8, b1 = 11;
    LayerScene s(JoinedShapes().Make(), 2);
    EXPECT_EQ(s.reports, 1);
    ASSERT_EQ(s.image->ListGroup().size(), 2u);
    SVGColorGroup& red = s.Group(0);
    // An id is the layer number times 100000 plus a running number that goes on across the groups,
    // so layer 2 starts at 200000 and blue carries on at 2 after red's 0 and 1. Blue's 3 and 4
    // were merged into its first region, and the ids after them are not moved up.
    EXPECT_EQ(Ids(red), (std::vector<int>{200000, 200001}));
    EXPECT_EQ(red.ListBlock[0]->ListPoint.size(), 2u);
    SVGColorGroup& blue = s.Group(1);
    EXPECT_EQ(Ids(blue), (std::vector<int>{200002, 200005})) << "the joined regions' ids are gone";
    const SVGColorBlock& joined = *blue.ListBlock[0];
    ASSERT_EQ(joined.ListPoint.size(), 4u);
    EXPECT_EQ(joined.ListPoint[1].ListTriangle[0]->Index, b0 + 1)
        << "the joining triangle follows the first region's";
    EXPECT_EQ(joined.ListPoint[2].ListTriangle[0]->Index, b1);
    // After a merge each vertex must point to the surviving block, since the absorbed ones are
    // gone from the group.
    for (const auto& t : joined.ListPoint)
        for (const auto* v : t.ListTriangle) EXPECT_EQ(v->block, &joined);
    // Four triangles with three edges each and nothing cancelled: only a shared edge drops out of
    // an outline, and a shared corner does not.
    EXPECT_EQ(joined.ListPair.size(), 12u) << "triangles joined at corners share no edge";
    EXPECT_EQ(blue.ListBlock[1]->group, &blue);
    EXPECT_EQ(blue.ListBlock[1]->Image, s.image);
    EXPECT_FLOAT_EQ(s.image->SVGMinX, -90);
    EXPECT_FLOAT_EQ(s.image->SVGMaxX, 60);
    EXPECT_FLOAT_EQ(s.image->SVGImageWidth, 150);
}

TEST(CWSVGIMAGETest, AStrayIndexSharedWithAnotherColourMergesNothing) {
    const int r = 0;
    LayerScene s(StrayIndex().Make());
    ASSERT_EQ(s.image->ListGroup().size(), 2u);
    // Regions grow only within one colour. Blue keeps both its triangles, although one of them
    // uses a red vertex, and red gains none.
    EXPECT_EQ(s.Group(0).ListBlock.size(), 1u);
    EXPECT_EQ(s.Group(0).ListBlock[0]->ListPoint.size(), 1u);
    ASSERT_EQ(s.Group(1).ListBlock.size(), 1u);
    EXPECT_EQ(s.Group(1).ListBlock[0]->ListPoint.size(), 2u);
    EXPECT_EQ(s.image->ListVertices()[r + 1].block, s.Group(0).ListBlock[0].get())
        << "the red vertex keeps its red owner";
}

TEST(CWSVGIMAGETest, DrawsLineWorkFirstThenGreyFormsAndFillsByColourUpdates) {
    const size_t red = 0, black = 3, grey = 6, grey190 = 9, white = 12;
    LayerScene s(AllStates().Make());
    // A reference, so the checks below see each later change to the mesh without fetching it
    // again.
    const auto& mesh = s.image->mesh();
    ASSERT_EQ(mesh.VertexCount(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const bool isBlack = i >= black && i < black + 3;
        EXPECT_EQ(mesh.colors[i].a, isBlack ? 255 : 0) << "first mesh: line work only, " << i;
    }
    EXPECT_EQ(mesh.positions[red + 1], engine::Vector3(-40, -50, 0));
    // Texture coordinates follow the position as (x + 100) / 200: -40 gives 0.3 and -50 gives
    // 0.25.
    EXPECT_EQ(mesh.uv0[red + 1], Vector2(0.3f, 0.25f));

    const long builds = s.image->rebuildCount();
    s.image->Reflash();
    s.scene.harness.Step();
    EXPECT_EQ(s.image->rebuildCount(), builds) << "region states are colour updates";
    const Color redGrey = GreyForm(static_cast<Color>(kRed));
    EXPECT_EQ(mesh.colors[red], Color32(redGrey));
    EXPECT_EQ(mesh.colors[black], kBlack);
    EXPECT_EQ(mesh.colors[white], kWhite) << "white is never drawn grey";
    EXPECT_EQ(mesh.colors[grey].a, 0) << "the grey 191 stays invisible";
    EXPECT_EQ(mesh.colors[grey190], Color32(GreyForm(static_cast<Color>(kGreyVisible))));

    // Reading the changed range also clears it. This call discards what Reflash marked, so the
    // next one reports the fill alone: first vertex 0, three vertices.
    s.image->TakeColorChanges();
    SVGColorGroup* redGroup = s.image->FindGroup(kRed);
    ASSERT_NE(redGroup, nullptr);
    s.image->ExpandFillCircle(*redGroup->ListBlock[0], {-45, -45}, true, true);
    EXPECT_TRUE(redGroup->ListBlock[0]->Flag_Color);
    EXPECT_EQ(mesh.colors[red], kRed);
    EXPECT_EQ(s.image->TakeColorChanges(), (std::pair<size_t, size_t>{red, 3}));
    // A full rebuild draws the same.
    const auto colors = mesh.colors;
    s.image->SetVerticesDirty();
    s.scene.harness.Step();
    EXPECT_EQ(mesh.colors, colors);
    EXPECT_EQ(s.image->rebuildCount(), builds + 1);

    // Every state of the grey 191 is invisible, a filled one too.
    SVGColorGroup* greyGroup =
        s.image->FindGroup(static_cast<Color>(kGreyInvisible) * Color(1, 1, 1, 0));
    ASSERT_NE(greyGroup, nullptr);
    s.image->FillAll();
    EXPECT_EQ(mesh.colors[grey].a, 0);
    EXPECT_EQ(mesh.colors[grey190], kGreyVisible);
}

TEST(CWSVGIMAGETest, OutlinesForAllButBlackAndALayerWithoutColours) {
    SpriteMaker m;
    m.Tri(0, 0, kBlack);
    m.Tri(20, 0, kWhite);
    LayerScene s(m.Make());
    // Black is line work that cannot be filled, so no outline is worked out for it; white gets its
    // three edges.
    EXPECT_TRUE(s.image->FindGroup(Color(0, 0, 0, 1))->ListBlock[0]->ListPair.empty());
    EXPECT_EQ(s.image->FindGroup(Color(1, 1, 1, 1))->ListBlock[0]->ListPair.size(), 3u);

    SpriteMaker plain;
    plain.Tri(0, 0, kRed);
    plain.Tri(20, 0, kBlue);
    engine::test::UIScene scene;
    auto* go = engine::CreateUIObject("Layer", scene.root);
    engine::RectOf(go)->SetSizeDelta({200, 200});
    auto* image = go->AddComponent<CWSVGIMAGE>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // The sprite is made without vertex colours, so there is nothing to group by. Both triangles
    // land in a single group that takes the image's own colour, yet they stay two regions because
    // they share no vertex.
    image->SetSprite(plain.Make(false));
    image->ReadData(1, 1, true, 2048, 2048, false);
    scene.harness.Step();
    ASSERT_EQ(image->ListGroup().size(), 1u);
    EXPECT_EQ(image->ListGroup()[0]->c, Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(Ids(*image->ListGroup()[0]), (std::vector<int>{100000, 100001}));
}

TEST(CWSVGIMAGETest, LineLayersBuildNoModel) {
    SpriteMaker m;
    m.Tri(0, 0, kRed);
    LayerScene s(m.Make(), 3, 0);
    // A line layer keeps its vertex colours and still reports that it is ready, exactly once, so a
    // caller that waits for all layers is not held up.
    EXPECT_TRUE(s.image->flag_Line);
    EXPECT_TRUE(s.image->ListGroup().empty());
    EXPECT_EQ(s.reports, 1);
    EXPECT_EQ(s.image->mesh().colors[0], kRed);
    EXPECT_FALSE(s.image->SetCurrentGroup(nullptr));
}

TEST(CWSVGIMAGETest, MaskMeshesAreCompactAndShifted) {
    LayerScene s(MaskSquare().Make());
    SVGColorBlock& square = *s.image->FindGroup(kRed)->ListBlock[0];
    s.image->CalcBlockToMask(square);
    // Mask points are moved by 1024, half of 2048, so that a picture centred on zero gets positive
    // coordinates: (10, 10) becomes (1034, 1034). Only the block's own vertices are kept and
    // numbered from 0, with each shared corner stored once, which is why six indices refer to four
    // points.
    EXPECT_EQ(square.vectorsMask,
              (std::vector<Vector2>{{1034, 1034}, {1054, 1034}, {1054, 1054}, {1034, 1054}}));
    EXPECT_EQ(square.trianglesMask, (std::vector<std::uint32_t>{2, 3, 0, 0, 1, 2}));
    EXPECT_EQ(square.ArrayTrianglesMask, square.trianglesMask);

    std::vector<Vector2> verts;
    std::vector<std::uint32_t> tris;
    SVGColorBlock& blue = *s.image->FindGroup(kBlue)->ListBlock[0];
    s.image->AddBlockToMask(blue, verts, tris);
    // Appending shifts the new indices by the number of points already present. Blue brings three,
    // so the square's 2, 3, 0, 0, 1, 2 become 5, 6, 3, 3, 4, 5.
    s.image->AddBlockToMask(square, verts, tris);
    EXPECT_EQ(verts.size(), 7u);
    EXPECT_EQ(tris, (std::vector<std::uint32_t>{0, 1, 2, 5, 6, 3, 3, 4, 5}));
}

TEST(CWSVGIMAGETest, LayersBeyond65536VerticesKeepTheirIndices) {
    SpriteMaker m;
    const int count = 22000;  // 66,000 vertices
    // Odd steps are red and even ones blue, so the last triangle, number 21999, is red. It owns
    // vertices 65997 to 65999, which 16-bit indices could not hold.
    for (int i = 0; i < count; ++i)
        m.Tri(static_cast<float>(i % 150) - 90, static_cast<float>(i / 150) * 0.5f - 90,
              i % 2 ? kRed : kBlue, 0.4f);
    LayerScene s(m.Make());
    const auto& mesh = s.image->mesh();
    ASSERT_EQ(mesh.VertexCount(), 66000u);
    EXPECT_EQ(mesh.indices.back(), 65999u);
    SVGColorBlock& last = *s.image->FindGroup(kRed)->ListBlock.back();
    EXPECT_EQ(last.BlockID, count - 1);
    EXPECT_EQ(last.ListPair.size(), 3u);
    s.image->CalcBlockToMask(last);
    ASSERT_EQ(last.vectorsMask.size(), 3u);
    EXPECT_EQ(last.vectorsMask[0], s.image->ListVertices()[65997].vector + Vector2(1024, 1024));
    // The list starts with 70000 points so that the offset itself exceeds 16 bits; cut to 16 bits,
    // 70000 would turn into 4464.
    std::vector<Vector2> verts(70000);
    std::vector<std::uint32_t> tris;
    s.image->AddBlockToMask(last, verts, tris);
    EXPECT_EQ(tris, (std::vector<std::uint32_t>{70000, 70001, 70002}));
}

TEST(CWSVGIMAGETest, ReplayModesBackgroundPicturesAndDirectFills) {
    LayerScene s(JoinedShapes().Make());
    CWSVGIMAGE& image = *s.image;
    const auto& mesh = image.mesh();
    SVGColorGroup& red = s.Group(0);
    red.ListBlock[0]->Flag_Coloring = true;
    image.StartCompleteColor();
    s.scene.harness.Step();
    EXPECT_TRUE(red.ListBlock[0]->Flag_Color) << "a running reveal turns filled in replay mode";
    EXPECT_FALSE(red.ListBlock[0]->Flag_Coloring);
    const long builds = image.rebuildCount();
    s.scene.harness.Step(2);
    // Redrawing each frame is limited to the replay. Ending it costs one more rebuild, and the
    // second of the two frames after it adds none, hence 3 in total.
    EXPECT_EQ(image.rebuildCount(), builds + 2) << "redrawn every frame while replaying";
    image.EndCompleteColor();
    s.scene.harness.Step(2);
    EXPECT_EQ(image.rebuildCount(), builds + 3);
    for (const auto& g : image.ListGroup())
        for (const auto& b : g->ListBlock) EXPECT_TRUE(b->Flag_Color);

    // Over a background picture a filled region is drawn clear.
    CWSVGIMAGE::GraphHasBackground = [] { return true; };
    image.Reflash();
    EXPECT_EQ(mesh.colors[0].a, 0);
    // The hook is static, so leaving it set would make filled regions clear in the steps below and
    // in later tests.
    CWSVGIMAGE::GraphHasBackground = nullptr;

    // With direct fills the region is filled at once and the palette told.
    int refreshed = 0;
    CWSVGIMAGE::ColorDirect = [] { return true; };
    CWSVGIMAGE::UpdateButtonColor = [&] { ++refreshed; };
    SVGColorBlock& blue = *s.Group(1).ListBlock[1];
    // Ending the replay filled every region, so this one is emptied again to give the call
    // something to fill.
    blue.Flag_Color = false;
    image.ExpandFillCircle(blue, {5, 65}, false, false);
    EXPECT_TRUE(blue.Flag_Color);
    EXPECT_EQ(refreshed, 1);
    CWSVGIMAGE::ColorDirect = nullptr;
    // This lambda refers to a local counter and must not stay behind once the test returns.
    CWSVGIMAGE::UpdateButtonColor = nullptr;
}
