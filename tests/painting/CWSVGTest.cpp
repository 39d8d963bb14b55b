/*
 * Exercises the two graphics that draw a sprite as coloured triangles, using a sprite built in
 * code. The first test compares the meshes they build; the second follows CWSVGDot from a
 * requested read to its colour groups, and on to the label points DotLabelPoints derives from the
 * black regions. Setting a sprite is enough to draw it, but the groups are there only after
 * ReadData and a frame step.
 */
#include <gtest/gtest.h>

#include "FixtureSprites.h"
#include "engine/log/Log.h"
#include "painting/CWSVG.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

template <class G>
G* Make(engine::test::UIScene& scene, engine::SpritePtr sprite, Vector2 size = {200, 200}) {
    auto* go = engine::CreateUIObject("Graphic", scene.root);
    engine::RectOf(go)->SetSizeDelta(size);
    auto* g = go->AddComponent<G>();
    g->SetSprite(std::move(sprite));
    return g;
}

// Two black dots (one of two triangles sharing an edge), a red region and a grey border piece.
SpriteMaker Dots() {
    // Vertex numbers follow the order of creation: black 0 to 3 and 4 to 6, red 7 to 9, grey 10 to
    // 12. The tests index the mesh by them, so a shape inserted earlier shifts the rest.
    SpriteMaker m;
    const auto a = m.V(-80, -80, kBlack), b = m.V(-60, -80, kBlack), c = m.V(-60, -70, kBlack),
               d = m.V(-80, -70, kBlack);
    m.T(a, b, c);
    m.T(a, c, d);
    m.Tri(40, 40, kBlack, 6);
    m.Tri(0, 0, kRed);
    m.Tri(50, -50, kGreyInvisible);
    return m;
}

}  // namespace

// Both graphics map the sprite into their rectangle the same way; only CWSVG hides the
// boundary grey.
TEST(CWSVG, DrawsTheSpriteScaledIntoItsRectAndHidesTheBoundaryGrey) {
    engine::test::UIScene scene;
    auto* plain = Make<CWSVG>(scene, Dots().Make(), {400, 100});
    auto* dots = Make<CWSVGDot>(scene, Dots().Make());
    scene.harness.Step();
    const auto& mesh = plain->mesh();
    ASSERT_EQ(mesh.positions.size(), 13u);
    EXPECT_FLOAT_EQ(mesh.positions[0].x, -160) << "x scales by 400/200";
    EXPECT_FLOAT_EQ(mesh.positions[0].y, -40) << "y scales by 100/200";
    // Five triangles of three corners, the grey one included: CWSVG hides it by zero alpha and
    // does not leave it out of the mesh.
    EXPECT_EQ(mesh.indices.size(), 15u);
    EXPECT_EQ(mesh.colors[10].a, 0) << "grey 191 is invisible in CWSVG";
    EXPECT_EQ(mesh.colors[7], kRed);
    EXPECT_EQ(dots->mesh().colors[10], kGreyInvisible) << "and visible in CWSVGDot";
    EXPECT_EQ(plain->mainTexture(), nullptr) << "no texture draws plain white";

    auto* empty = Make<CWSVG>(scene, nullptr);
    scene.harness.Step();
    EXPECT_EQ(empty->mesh().positions.size(), 4u) << "without a sprite, the plain rectangle";
}

TEST(CWSVGDot, ReadGroupsRegionsAndGivesLabelPointsOfTheBlackRegions) {
    engine::test::UIScene scene;
    engine::LogCapture log;
    auto* dots = Make<CWSVGDot>(scene, Dots().Make());
    int reads = 0;
    CWSVGDot::ReadDot = [&](CWSVGDot&) { ++reads; };
    scene.harness.Step();
    EXPECT_EQ(reads, 0) << "nothing is read until asked";
    EXPECT_TRUE(dots->ListGroup.empty());

    dots->ReadData();
    scene.harness.Step();
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(dots->flag_FirstRead);
    ASSERT_EQ(dots->ListGroup.size(), 3u);
    EXPECT_EQ(dots->ListGroup[0]->ListBlock.size(), 2u) << "the shared edge joins two triangles";
    EXPECT_TRUE(log.Contains("0 " + ColorText(Color(0, 0, 0, 1)) + " 2"));
    // The 13 vertices are numbered 0 to 12, so 12 is the last one a triangle uses and 13 names
    // nothing.
    ASSERT_NE(dots->FindSVGTriangle(12), nullptr);
    EXPECT_EQ(dots->FindSVGTriangle(13), nullptr);
    EXPECT_EQ(dots->FindGroup(Color(kRed)), dots->ListGroup[1].get());

    const auto points = DotLabelPoints(*dots);
    ASSERT_EQ(points.size(), 2u);
    // A point is the centre of its region's bounds: x from -80 to -60 gives -70, y from -80 to -70
    // gives -75. The 6-wide triangle starting at 40 gives 43.
    EXPECT_FLOAT_EQ(points[0].position.x, -70);
    EXPECT_FLOAT_EQ(points[0].position.y, -75);
    EXPECT_FLOAT_EQ(points[0].side, 10) << "the smaller side of 20 x 10";
    EXPECT_FLOAT_EQ(points[1].position.x, 43);

    dots->Reflash();
    scene.harness.Step();
    EXPECT_EQ(reads, 1) << "a redraw reads nothing";

    SpriteMaker noBlack;
    noBlack.Tri(0, 0, kRed);
    dots->SetSprite(noBlack.Make());
    dots->ReadData();
    scene.harness.Step();
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(DotLabelPoints(*dots).empty());
    // The callback belongs to the class and holds a reference to the local count, so it must not
    // outlive the test.
    CWSVGDot::ReadDot = nullptr;
}
