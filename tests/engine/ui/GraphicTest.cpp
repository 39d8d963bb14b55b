/*
 * Runs small UI scenes frame by frame without a window and checks the meshes that graphics,
 * images, text and raw images produce. A test builds an object under the scene root, changes a
 * property and steps the harness, since meshes are filled in during the UI pass; reading a mesh
 * before that step would show the old one. Shapes are judged by vertex count, uv corners and
 * covered area, so most checks do not depend on how a shape is cut into triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "UITestScene.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {
// A triangle fan built by game code, with colours, uv0 and uv2 per vertex.
struct FanGraphic : MaskableGraphic {
    // Counts calls of OnPopulateMesh, which is how the test tells a rebuilt mesh from one that was
    // kept.
    int populated = 0;
    std::vector<Vector2> points{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    void OnPopulateMesh(VertexHelper& vh) override {
        ++populated;
        for (size_t i = 0; i < points.size(); ++i) {
            UIVertex v;
            v.position = {points[i].x, points[i].y, 0};
            // The alpha differs per vertex, so a swapped or dropped vertex shows up: vertex 3 must
            // carry 40 + 3 = 43.
            v.color = Color32(10, 20, 30, static_cast<std::uint8_t>(40 + i));
            v.uv0 = {static_cast<float>(i), 0};
            v.uv2 = {0, static_cast<float>(i)};
            vh.AddVert(v);
        }
        // Four points give the triangles 0,1,2 and 0,2,3. Writing the bound as i + 1 < size avoids
        // an unsigned wrap when there are no points.
        for (std::uint32_t i = 1; i + 1 < points.size(); ++i) vh.AddTriangle(0, i, i + 1);
    }
};

// Sums half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles are counted twice, which makes an overlap fail the comparison as surely as a gap.
float Area(const UIMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]],
                r = m.positions[m.indices[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}
}  // namespace

TEST(GraphicTest, RebuildRunsHeadlessForDirtyGraphicsOnly) {
    test::UIScene s;
    auto* go = CreateUIObject("Fan", s.root);
    auto* fan = go->AddComponent<FanGraphic>();
    EXPECT_EQ(fan->populated, 0) << "built in the UI pass, not at once";
    s.harness.Step();
    EXPECT_EQ(fan->populated, 1);
    const UIMesh& m = fan->mesh();
    ASSERT_EQ(m.VertexCount(), 4u);
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m.colors[3], Color32(10, 20, 30, 43));
    EXPECT_EQ(m.uv0[2], Vector2(2, 0));
    EXPECT_EQ(m.uv2[3], Vector2(0, 3));
    EXPECT_EQ(m.positions[2], Vector3(10, 10, 0));

    s.harness.Step(3);
    EXPECT_EQ(fan->populated, 1) << "clean graphics are not rebuilt";
    // Editing the vector tells the graphic nothing, hence the explicit SetVerticesDirty. Five
    // points make three triangles, or 9 indices.
    fan->points.push_back({-5, 5});
    fan->SetVerticesDirty();
    s.harness.Step();
    EXPECT_EQ(fan->populated, 2);
    EXPECT_EQ(fan->mesh().indices.size(), 9u);
    RectOf(go)->SetSizeDelta({300, 300});
    s.harness.Step();
    EXPECT_EQ(fan->populated, 3) << "a new rect size rebuilds";
    fan->SetColor(Color::black());
    go->SetActive(false);
    s.harness.Step();
    EXPECT_EQ(fan->populated, 3) << "inactive graphics wait";
    go->SetActive(true);
    s.harness.Step();
    EXPECT_EQ(fan->populated, 4);
}

TEST(GraphicTest, BadIndicesLeaveAnEmptyMeshWithALogLine) {
    test::UIScene s;
    struct Broken : Graphic {
        void OnPopulateMesh(VertexHelper& vh) override {
            vh.AddVert({0, 0, 0}, Color32(), {});
            // Only vertex 0 exists, so indices 1 and 2 are out of range. The expected result drops
            // the valid vertex as well, leaving no half-built mesh.
            vh.AddTriangle(0, 1, 2);
        }
    };
    LogCapture log;
    auto* g = CreateUIObject("Broken", s.root)->AddComponent<Broken>();
    s.harness.Step();
    EXPECT_EQ(g->mesh().VertexCount(), 0u);
    EXPECT_TRUE(log.Contains("beyond its 1 vertices"));
}

TEST(ImageTest, SimpleSlicedAndFilledMeshes) {
    test::UIScene s;
    auto tex = std::make_shared<Texture>("atlas", 200, 100);
    // The sprite is the right half of a 200x100 texture, so u runs from 100 / 200 = 0.5 to 1. Its
    // border is 20 on every side.
    auto sprite =
        Sprite::Create("button", tex, {100, 0, 100, 100}, {50, 50}, 100, {20, 20, 20, 20});
    auto* img = CreateUIObject("Img", s.root)->AddComponent<Image>();
    RectOf(img)->SetSizeDelta({300, 100});
    img->SetSprite(sprite);
    s.harness.Step();
    ASSERT_EQ(img->mesh().VertexCount(), 4u);
    EXPECT_EQ(img->mesh().uv0[0], Vector2(0.5f, 0));
    EXPECT_EQ(img->mesh().uv0[2], Vector2(1, 1));
    EXPECT_EQ(img->preferredWidth(), 100);

    img->SetType(Image::Type::Sliced);
    s.harness.Step();
    // Nine patches with four vertices of their own each, none shared: 9 * 4 = 36.
    EXPECT_EQ(img->mesh().VertexCount(), 36u);
    EXPECT_NEAR(Area(img->mesh()), 300 * 100, 1e-2);
    img->SetFillCenter(false);
    s.harness.Step();
    // Without the centre a hole of (300 - 2 * 20) by (100 - 2 * 20), that is 260 by 60, is left
    // inside the border.
    EXPECT_NEAR(Area(img->mesh()), 300 * 100 - 260 * 60, 1e-2);

    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    s.harness.Step();
    // A quarter of 300 is 75. The uv is cut at the same share, 0.5 + 0.25 * 0.5, so the picture is
    // cropped and not squeezed.
    EXPECT_NEAR(Area(img->mesh()), 75 * 100, 1e-2);
    EXPECT_NEAR(img->mesh().positions[2].x, -150 + 75, 1e-3);
    EXPECT_NEAR(img->mesh().uv0[2].x, 0.5f + 0.125f, 1e-5);

    // Radial fills cover the filled share of the rect, whatever the origin.
    struct Radial {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    const Radial cases[] = {{Image::FillMethod::Radial360, 0, 0.3f},
                            {Image::FillMethod::Radial360, 2, 0.75f},
                            {Image::FillMethod::Radial180, 1, 0.5f},
                            {Image::FillMethod::Radial90, 3, 0.5f},
                            {Image::FillMethod::Radial360, 0, 1.0f}};
    RectOf(img)->SetSizeDelta({100, 100});
    for (const auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        s.harness.Step();
        // On a square the other cases cover exactly their share by symmetry. At 0.3 the sweep of
        // 108 degrees ends between symmetry lines, so the area is about 2906 and not 3000.
        float expected = 100 * 100 * c.amount;
        // Radial360 at 0.3 from the bottom, clockwise: two half-quadrant triangles to the
        // middle of the left edge, then 18 degrees more up that edge.
        if (c.method == Image::FillMethod::Radial360 && c.amount == 0.3f)
            expected = 2 * 1250 + 50 * 50 * std::tan(18 * Mathf::Deg2Rad) / 2;
        EXPECT_NEAR(Area(img->mesh()), expected, 1)
            << static_cast<int>(c.method) << "/" << c.origin;
    }
    img->SetFillAmount(0);
    s.harness.Step();
    EXPECT_EQ(img->mesh().VertexCount(), 0u);
}

TEST(TextTest, PreferredSizeWrapsAndFitsWithFixedMetrics) {
    test::UIScene s;
    auto* go = CreateUIObject("Label", s.root);
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(20);  // 10 wide, 20 high a character
    text->SetText("hello world");
    EXPECT_EQ(text->preferredWidth(), 110);
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    s.harness.Step();
    EXPECT_EQ(RectOf(go)->rect().size(), Vector2(110, 20));
    // The space gets no quad: 10 letters * 4 vertices.
    EXPECT_EQ(text->mesh().VertexCount(), 40u) << "one quad per visible character";

    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // "hello" needs 50 and fits into 60, the whole text needs 110 and does not. The height of 20
    // given here is replaced by the vertical fit.
    RectOf(go)->SetSizeDelta({60, 20});
    s.harness.Step();
    EXPECT_EQ(text->Lines(60).size(), 2u);
    EXPECT_EQ(RectOf(go)->rect().height, 40) << "wrapped at the word";

    // Two characters on each of two lines: 20 wide and 40 high.
    text->SetText("<color=#ff0000>红色</color>\nab");
    s.harness.Step();
    EXPECT_EQ(text->preferredWidth(), 20) << "tags take no room; CJK counts per character";
    EXPECT_EQ(RectOf(go)->rect().height, 40);
}

TEST(RawImageTest, UVRect) {
    test::UIScene s;
    auto* raw = CreateUIObject("Raw", s.root)->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture>("t", 64, 32));
    raw->SetUVRect({0.25f, 0, 0.5f, 1});
    raw->SetNativeSize();
    s.harness.Step();
    // The native size counts just the part of the texture in the uv rect: 64 * 0.5 by 32 * 1.
    EXPECT_EQ(RectOf(raw)->rect().size(), Vector2(32, 32));
    EXPECT_EQ(raw->mesh().uv0[2], Vector2(0.75f, 1));
}
