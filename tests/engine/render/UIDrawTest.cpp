#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"

using namespace engine;
using namespace engine::test;

namespace {

// Game code's own geometry: a filled circle.
struct CircleGraphic : MaskableGraphic {
    void OnPopulateMesh(VertexHelper& vh) override {
        Rect r = GetPixelAdjustedRect();
        Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        float radius = r.width / 2;
        vh.AddVert({c.x, c.y, 0}, color_, {});
        const int n = 48;
        for (int i = 0; i <= n; ++i) {
            float a = 2 * Mathf::PI * static_cast<float>(i) / n;
            vh.AddVert({c.x + radius * std::cos(a), c.y + radius * std::sin(a), 0}, color_, {});
            if (i > 0)
                vh.AddTriangle(0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1));
        }
    }
};

}  // namespace

TEST_F(RenderTest, ClearsAndDrawsAVertexColouredTriangle) {
    renderer->clearColor = Color32{10, 20, 30, 255};
    GameObject* canvas = RootCanvas();
    auto* tri = Fill<TriangleGraphic>(Box("Tri", canvas, {0, 0}, {200, 200}), kRed);
    (void)tri;
    auto f = Frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width(), 200);
    EXPECT_TRUE(Near(f->GetPixel32(20, 20), kRed));                 // inside, near the right angle
    EXPECT_TRUE(Near(f->GetPixel32(180, 180), {10, 20, 30, 255}));  // beyond the hypotenuse
}

TEST_F(RenderTest, MasksCutWhereTheyMust) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);

    // A stencil mask shaped by a triangle, its own graphic hidden, over a green child that
    // is larger than it.
    auto* maskRt = Box("TriMask", canvas, {0, 0}, {100, 100});
    Fill<TriangleGraphic>(maskRt, Color::white());
    maskRt->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Fill(Box("Green", maskRt->gameObject(), {0, 0}, {100, 100}), kGreen);

    // Inverse mask: a circle cut out of the yellow square it covers.
    auto* holeRt = Box("Hole", canvas, {120, 120}, {60, 60});
    Fill<CircleGraphic>(holeRt, Color::white());
    auto* hole = holeRt->gameObject()->AddComponent<Mask>();
    hole->inverse = true;
    hole->showMaskGraphic = false;
    Fill(Box("Yellow", holeRt->gameObject(), {110, 110}, {80, 80}, {120, 120}), kYellow);

    auto f = Frame();
    ASSERT_TRUE(f);
    EXPECT_TRUE(Near(f->GetPixel32(10, 10), kGreen));   // inside the triangle
    EXPECT_TRUE(Near(f->GetPixel32(90, 90), kBack));    // in the child's rect, outside the shape
    EXPECT_TRUE(Near(f->GetPixel32(150, 150), kBack));  // the circle's middle is cut out
    EXPECT_TRUE(
        Near(f->GetPixel32(113, 113), kYellow));  // corner of the square, outside the circle
    EXPECT_TRUE(Near(f->GetPixel32(150, 185), kYellow));  // above the circle
    // Nothing of the mask leaks to siblings drawn after it.
    Fill(Box("After", canvas, {0, 0}, {100, 100}), kRed);
    f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(90, 90), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(10, 10), kRed));
}

TEST_F(RenderTest, NestedMasksIntersect) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    auto* outer = Box("Outer", canvas, {0, 0}, {200, 200});
    Fill<TriangleGraphic>(outer, Color::white());
    outer->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* inner = Box("Inner", outer->gameObject(), {100, 0}, {100, 200});
    Fill(inner, Color::white());
    inner->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Fill(Box("Green", inner->gameObject(), {0, 0}, {200, 200}, {100, 0}), kGreen);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(120, 20), kGreen));  // in both
    EXPECT_TRUE(Near(f->GetPixel32(20, 20), kBack));    // in the triangle only
    EXPECT_TRUE(Near(f->GetPixel32(150, 150), kBack));  // in the inner rect only
}

TEST_F(RenderTest, RectMaskClipsAScrolledContent) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    auto* viewport = Box("Viewport", canvas, {50, 50}, {100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Content scrolled so that it sticks out on every side.
    auto* content = Box("Content", viewport->gameObject(), {20, 20}, {160, 160}, {50, 50});
    Fill(content, kGreen);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(60, 60), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(140, 140), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(30, 100), kBack));
    EXPECT_TRUE(Near(f->GetPixel32(160, 100), kBack));
    EXPECT_TRUE(Near(f->GetPixel32(100, 170), kBack));
}

TEST_F(RenderTest, NestedCanvasSortingAndGroupAlpha) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), Color::black());
    // A nested canvas with its own sorting draws over its later siblings.
    auto* nestedRt = Box("Nested", canvas, {0, 0}, {100, 100});
    auto* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    Fill(Box("Green", nestedRt->gameObject(), {0, 0}, {100, 100}), kGreen);
    Fill(Box("RedAfter", canvas, {50, 0}, {100, 100}), kRed);
    auto* faded = Box("Faded", canvas, {150, 150}, {50, 50});
    Fill(faded, Color::white());
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto f = Frame();
    EXPECT_TRUE(Near(f->GetPixel32(75, 50), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(125, 50), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(175, 175), {128, 128, 128, 255}, 2));
}

TEST_F(RenderTest, MaterialEffectsAndMissingShaderFallback) {
    GameObject* canvas = RootCanvas();
    auto grey = Material::Create("Hidden/ColorAdjust");
    grey->SetFloat("_Saturation", 0);
    MaterialLibrary::Register("test-grey", grey);
    auto missing = Material::Create("No/Such/Shader");
    MaterialLibrary::Register("test-missing", missing);
    // Effects work on the texels; the graphic's colour tints after.
    auto red = Texture2D::Create(2, 2, TextureFormat::RGBA32, "red");
    red->SetPixels32(std::vector<Color32>(4, kRed));
    red->Apply();
    auto* img = Fill(Box("Grey", canvas, {0, 0}, {100, 100}), Color::white());
    img->SetSprite(Sprite::Create("red", red, {0, 0, 2, 2}, {1, 1}));
    img->SetMaterial("test-grey");
    Fill(Box("Missing", canvas, {100, 0}, {100, 100}), kRed)->SetMaterial("test-missing");
    LogCapture log;
    auto f = Frame();
    Color32 g = f->GetPixel32(50, 50);
    EXPECT_EQ(g.r, g.g);  // no colour left
    EXPECT_NEAR(g.r, 54, 3);
    EXPECT_TRUE(Near(f->GetPixel32(150, 50), kRed));
    EXPECT_TRUE(log.Contains("Shader 'No/Such/Shader' not found"));
    MaterialLibrary::Unregister("test-grey");
    MaterialLibrary::Unregister("test-missing");
}

TEST_F(RenderTest, FollowsAScreenResize) {
    GameObject* canvas = RootCanvas();
    auto* rt = RectOf(CreateUIObject("Full", canvas));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    Fill(rt, kGreen);
    renderer->SetSize(320, 120);
    auto f = Frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width(), 320);
    EXPECT_EQ(f->height(), 120);
    EXPECT_TRUE(Near(f->GetPixel32(310, 110), kGreen));
}

TEST_F(RenderTest, ANewGraphicNeverDrawsTheMeshOfOneThatWasDestroyed) {
    GameObject* canvas = RootCanvas();
    auto* old = Fill(Box("Swatch", canvas, {0, 0}, {100, 100}), kRed);
    EXPECT_TRUE(Near(Frame()->GetPixel32(50, 50), kRed));
    const void* oldAddress = old;
    DestroyImmediate(old->gameObject());
    // Same type, place and rebuild count; make new ones until one lands on the freed block.
    bool reused = false;
    for (int i = 0; i < 256 && !reused; ++i)
        reused = Fill(Box("Swatch", canvas, {0, 0}, {100, 100}), kGreen) == oldAddress;
    if (!reused) GTEST_SKIP() << "the allocator did not hand the block back";
    EXPECT_TRUE(Near(Frame()->GetPixel32(50, 50), kGreen));
}

TEST_F(RenderTest, ARenderTextureMadeMidCanvasLeavesTheRestOnTheFrame) {
    GameObject* canvas = RootCanvas();
    auto* raw = Box("Raw", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(RenderTexture::Create(16, 16, "lazy"));  // its GL objects come on first draw
    Fill(Box("After", canvas, {100, 0}, {100, 100}), kGreen);
    EXPECT_TRUE(Near(Frame()->GetPixel32(150, 50), kGreen));
}
