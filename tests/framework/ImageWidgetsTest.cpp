/*
 * Checks image widgets both by the meshes and fill values they build and by the pixels they draw.
 * UDif and UIBarColor need just a Harness and are read back through fillAmount and color.
 * CircleImage and TCSoftMask run on the render fixture, where Frame() gives pixels to compare with
 * the background. Settings held in plain members take effect when the mesh is built, so a test
 * that changes them later marks the widget dirty or refreshes it before the next step or frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/CW2dWaveImage.h"
#include "framework/CircleImage.h"
#include "framework/TCSoftMask.h"
#include "framework/UDif.h"
#include "framework/UIBarColor.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

TEST(UDif, DotsFillWholeOrByHalfWithDifficulty) {
    Harness harness;
    GameObject* row = CreateUIObject("Dif");
    auto* dif = row->AddComponent<UDif>();
    std::vector<Image*> images;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = CreateUIObject("Dot", row);
        auto* dot = o->AddComponent<UDifDot>();
        dot->Dot = images.emplace_back(o->AddComponent<Image>());
        dif->ListDifDots.push_back(dot);
    }
    // The fills add up to 1.5 plus half a dot per level, filled from the left: level 0 gives 1 +
    // 0.5, level 2 gives 2.5 and level -1 gives 1. Putting -1 after 3 also checks that dots are
    // emptied again, not just filled.
    const std::vector<std::pair<int, std::vector<float>>> cases{
        {0, {1, 0.5f, 0}}, {1, {1, 1, 0}}, {2, {1, 1, 0.5f}}, {3, {1, 1, 1}}, {-1, {1, 0, 0}}};
    for (const auto& [level, want] : cases) {
        dif->SetDif(level);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(images[i]->fillAmount(), want[i]) << "dif " << level << " dot " << i;
    }
    dif->ListDifDots[2]->ResetAll();
    EXPECT_EQ(images[2]->fillAmount(), 0);
}

TEST(UIBarColor, BlendsBetweenEvenThresholdsFromFullToEmpty) {
    Harness harness;
    GameObject* o = CreateUIObject("Bar");
    auto* image = o->AddComponent<Image>();
    auto* bar = o->AddComponent<UIBarColor>();
    bar->TargetImage = image;
    // Three colours put the thresholds at 1, 0.5 and 0, in list order. A fill of 0.5 lands exactly
    // on the second colour; 0.75 lies halfway between the first two, so red is 0.5 while green
    // stays 1.
    bar->ListColor = {{0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}};
    image->SetFillAmount(0.5f);
    harness.Step();
    EXPECT_EQ(bar->ListGroup, (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(image->color(), (Color{1, 1, 0, 1}));
    image->SetFillAmount(0.75f);
    harness.Step();
    EXPECT_EQ(image->color(), (Color{0.5f, 1, 0, 1}));
}

// A circle of `w` x `w` centred on the screen, in red.
class CircleTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base fixture has to be set up first, since the renderer comes from there.
        RenderTest::SetUp();
        renderer->clearColor = kBack;
    }
    CircleImage* Circle(float w) {
        GameObject* canvas = RootCanvas();
        RectTransform* rt = Box("Circle", canvas, {100 - w / 2, 100 - w / 2}, {w, w});
        // The anchored position refers to the pivot, so once the pivot sits in the middle the
        // position is set again to put the circle's centre at (100, 100).
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({100, 100});
        return Fill<CircleImage>(rt, Color{1, 0, 0, 1});
    }
};

TEST_F(CircleTest, DiscAndRingMeshesCloseWhenWholeAndSpanWholeSegments) {
    CircleImage* c = Circle(100);
    harness->Step();
    // A whole disc has one centre vertex and 20 rim vertices. Its 20 triangles include the one
    // that leads from the last rim point back to the first.
    EXPECT_EQ(c->mesh().VertexCount(), 21u);
    EXPECT_EQ(c->mesh().indices.size(), 20u * 3);
    EXPECT_EQ(c->outterVertices.size(), 20u);
    EXPECT_TRUE(c->innerVertices.empty());

    c->fill = false;
    // Assigning the members does not rebuild a mesh that already exists; without this call the
    // step would leave the disc in place.
    c->SetVerticesDirty();
    harness->Step();
    // The ring has 20 outer and 20 inner vertices and no centre, and each of its 20 segments takes
    // two triangles, which makes 40.
    EXPECT_EQ(c->mesh().VertexCount(), 40u);
    EXPECT_EQ(c->mesh().indices.size(), 40u * 3);
    EXPECT_EQ(c->innerVertices.size(), 20u);

    // A half fill draws 10 rim points, 9 segments, and does not close.
    c->fill = true;
    c->fillPercent = 0.5f;
    c->SetVerticesDirty();
    harness->Step();
    EXPECT_EQ(c->mesh().VertexCount(), 11u);
    EXPECT_EQ(c->mesh().indices.size(), 9u * 3);
}

TEST_F(CircleTest, ThicknessIsCutToHalfTheWidth) {
    CircleImage* c = Circle(60);
    c->fill = false;
    c->thickness = 100;
    harness->Step();
    // The limit is written back into the member itself: 100 becomes 60 / 2 = 30.
    EXPECT_EQ(c->thickness, 30);
}

TEST_F(CircleTest, DiscAndRingLookRoundAndRingIsHollow) {
    CircleImage* c = Circle(100);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(100, 100), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(100, 145), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(145, 100), kRed));
    // The circle has radius 50. This pixel is 40 away on both axes, about 56.6 from the centre, so
    // it is outside the disc though still inside the rect.
    EXPECT_TRUE(Near(f->GetPixel32(140, 140), kBack)) << "the rect's corner is outside";
    EXPECT_TRUE(Near(f->GetPixel32(60, 60), kBack));

    c->fill = false;
    // The ring covers distances of about 40 to 50 from the centre: the pixels at 46 are red, while
    // those at 0 and 30 fall into the hole.
    c->thickness = 10;
    c->SetVerticesDirty();
    f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(100, 100), kBack)) << "a ring is hollow";
    EXPECT_TRUE(Near(f->GetPixel32(100, 70), kBack));
    EXPECT_TRUE(Near(f->GetPixel32(146, 100), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(100, 54), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(140, 140), kBack));
}

TEST_F(CircleTest, HitsOnlyInsideTheShapeWhenItHasASprite) {
    CircleImage* c = Circle(100);
    c->fill = false;
    c->thickness = 10;
    harness->Step();
    EXPECT_TRUE(c->IsRaycastLocationValid({100, 100}, nullptr)) << "no sprite: the whole rect";
    // From here the shape decides about hits instead of the rect, so the hole no longer counts
    // until fill is switched back on.
    c->SetSprite(Sprite::Create("s", Texture2D::Create(4, 4), {0, 0, 4, 4}, {2, 2}));
    harness->Step();
    EXPECT_FALSE(c->IsRaycastLocationValid({100, 100}, nullptr));
    EXPECT_TRUE(c->IsRaycastLocationValid({146, 101}, nullptr));
    EXPECT_FALSE(c->IsRaycastLocationValid({140, 140}, nullptr));
    c->fill = true;
    c->SetVerticesDirty();
    harness->Step();
    EXPECT_TRUE(c->IsRaycastLocationValid({100, 100}, nullptr));
    EXPECT_FALSE(c->IsRaycastLocationValid({140, 140}, nullptr));
}

TEST_F(RenderTest, SoftMaskDrawsItsVerticesAsAFan) {
    renderer->clearColor = kBack;
    GameObject* canvas = RootCanvas();
    RectTransform* rt = Box("Soft", canvas, {0, 0}, {200, 200});
    auto* mask = Fill<TCSoftMask>(rt, Color{0, 1, 0, 1});
    // A diamond: centre-left, bottom, centre-right, top.
    mask->Vertexes = {{20, 100, 0}, {100, 20, 0}, {180, 100, 0}, {100, 180, 0}};
    auto f = Frame();
    EXPECT_EQ(mask->builtMesh().indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    // Texture coordinates are scaled to the bounds of the vertices, not to the rect. Vertex 2 has
    // x = 180 in a range of 20 to 180, giving 1; y = 100 in the same range gives 0.5.
    EXPECT_EQ(mask->builtMesh().uv0[2], (Vector2{1, 0.5f}));
    EXPECT_TRUE(Near(f->GetPixel32(100, 100), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(100, 170), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(30, 30), kBack)) << "outside the diamond";
    EXPECT_TRUE(Near(f->GetPixel32(170, 170), kBack));

    mask->Vertexes = {{0, 0, 0}, {200, 0, 0}, {0, 200, 0}};
    // The mesh was already built for the diamond, so the new vertices need a refresh to be drawn.
    mask->Refresh();
    f = Frame();
    EXPECT_EQ(mask->builtMesh().uv0, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(Near(f->GetPixel32(30, 30), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(170, 170), kBack));
}

}  // namespace

namespace {

TEST(CW2dWaveImage, DrawsTheOverriddenShapeOverItsRectInGrey) {
    Harness harness;
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = CreateUIObject("Mask", canvas);
    RectOf(o)->SetSizeDelta({100, 80});
    auto* mask = o->AddComponent<CW2dWaveImage>();
    mask->SrcSprite = Sprite::Create("src", Texture2D::Create(4, 4), {0, 0, 4, 4}, {2, 2});
    harness.Step();
    // The widget starts with SrcSprite alone; the first step is what gives the image its sprite
    // and texture.
    ASSERT_TRUE(mask->sprite());
    EXPECT_EQ(mask->mainTexture(), mask->SrcSprite->texture().get());

    mask->CreateMask({{0, 0}, {100, 0}, {50, 80}}, {0, 1, 2}, true);
    harness.Step();
    const auto& mesh = mask->mesh();
    // CreateMask takes points measured from the rect's lower left corner, and the mesh holds them
    // relative to the centre. With a rect of 100 by 80, (0, 0) becomes (-50, -40) and (50, 80)
    // becomes (0, 40).
    EXPECT_EQ(mesh.positions, (std::vector<Vector3>{{-50, -40, 0}, {50, -40, 0}, {0, 40, 0}}));
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.colors[2], (Color32{191, 191, 191, 255}));
    EXPECT_EQ(mask->triangles, (std::vector<std::uint32_t>{0, 1, 2}));
}

}  // namespace
