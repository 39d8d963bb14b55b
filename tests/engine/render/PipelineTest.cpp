// The draw layer as the UI uses it: merged draws, culling, colour-only updates, matrices per
// draw, cached subtrees and cameras rendered on demand. Each is checked on the pixels.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::test;

namespace {

// A grid of quads over the rect, one colour; more vertices than the device merges.
struct Grid : MaskableGraphic {
    int cells = 40;  // per side: 6,400 vertices
    void OnPopulateMesh(VertexHelper& vh) override {
        Rect r = GetPixelAdjustedRect();
        float w = r.width / static_cast<float>(cells), h = r.height / static_cast<float>(cells);
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x) {
                float x0 = r.xMin() + static_cast<float>(x) * w;
                float y0 = r.yMin() + static_cast<float>(y) * h;
                auto s = static_cast<std::uint32_t>(vh.currentVertCount());
                vh.AddVert({x0, y0, 0}, color_, {});
                vh.AddVert({x0, y0 + h, 0}, color_, {});
                vh.AddVert({x0 + w, y0 + h, 0}, color_, {});
                vh.AddVert({x0 + w, y0, 0}, color_, {});
                vh.AddTriangle(s, s + 1, s + 2);
                vh.AddTriangle(s + 2, s + 3, s);
            }
    }
    // The first vertex of cell (x, y).
    size_t CellVertex(int x, int y) const { return static_cast<size_t>(y * cells + x) * 4; }
};

class PipelineTest : public RenderTest {
  protected:
    long DrawCallsOfOneFrame() {
        long before = renderer->device().drawCalls();
        Frame();
        return renderer->device().drawCalls() - before;
    }
    CanvasRenderer& canvases() { return harness->engine().Service<CanvasRenderer>(); }
};

}  // namespace

TEST_F(PipelineTest, SmallGraphicsShareADrawCallUntilAMaskSplitsThem) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    for (int i = 0; i < 6; ++i) Fill(Box("Before", canvas, {i * 20.0f, 150}, {15, 15}), kRed);
    auto* maskRt = Box("Mask", canvas, {0, 0}, {100, 100});
    Fill<TriangleGraphic>(maskRt, Color::white());
    maskRt->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    for (int i = 0; i < 3; ++i)
        Fill(Box("Inside", maskRt->gameObject(), {0, i * 30.0f}, {100, 30}), kGreen);
    for (int i = 0; i < 3; ++i) Fill(Box("After", canvas, {120, i * 30.0f}, {60, 25}), kBlue);

    // Background and the six before: one; the shape; the three inside; the undo; the three
    // after: one.
    EXPECT_EQ(DrawCallsOfOneFrame(), 5);
    auto f = renderer->CaptureFrame();
    EXPECT_TRUE(Near(f->GetPixel32(5, 155), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(100, 155), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(10, 10), kGreen));  // inside the triangle
    EXPECT_TRUE(Near(f->GetPixel32(10, 70), kGreen));
    EXPECT_TRUE(Near(f->GetPixel32(80, 80), kBack));  // beyond its hypotenuse
    EXPECT_TRUE(Near(f->GetPixel32(150, 10), kBlue));
    EXPECT_TRUE(Near(f->GetPixel32(150, 80), kBlue));
}

TEST_F(PipelineTest, SkipsGraphicsOutsideTheViewOrTheirClip) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Seen", canvas, {0, 0}, {50, 50}), kRed);
    Fill(Box("OffScreen", canvas, {300, 0}, {50, 50}), kGreen);
    auto* clip = Box("Clip", canvas, {100, 100}, {50, 50});
    clip->gameObject()->AddComponent<RectMask2D>();
    Fill(Box("Inside", clip->gameObject(), {110, 110}, {20, 20}, {100, 100}), kBlue);
    Fill(Box("ClippedAway", clip->gameObject(), {170, 100}, {20, 20}, {100, 100}), kGreen);
    auto f = Frame();
    EXPECT_EQ(canvases().graphicsDrawn(), 2);
    EXPECT_EQ(canvases().graphicsCulled(), 2);
    EXPECT_TRUE(Near(f->GetPixel32(10, 10), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(115, 115), kBlue));
    EXPECT_TRUE(Near(f->GetPixel32(175, 105), {0, 0, 0, 255}));
}

TEST_F(PipelineTest, RecoloursPartOfALargeMeshWithoutRebuildingIt) {
    GameObject* canvas = RootCanvas();
    auto* grid = Fill<Grid>(Box("Grid", canvas, {0, 0}, {200, 200}), kRed);  // 5 px cells
    auto f = Frame();
    ASSERT_GT(grid->mesh().VertexCount(), 2048u);
    EXPECT_TRUE(Near(f->GetPixel32(12, 12), kRed));
    long rebuilds = grid->rebuildCount();

    std::vector<Color32> green(4, kGreen);
    ASSERT_TRUE(grid->SetMeshColors(grid->CellVertex(2, 2), green.data(), 4));
    EXPECT_FALSE(grid->SetMeshColors(grid->mesh().VertexCount() - 2, green.data(), 4));
    f = Frame();
    EXPECT_EQ(grid->rebuildCount(), rebuilds);
    EXPECT_TRUE(Near(f->GetPixel32(12, 12), kGreen));  // cell (2, 2)
    EXPECT_TRUE(Near(f->GetPixel32(17, 12), kRed));    // its neighbour
    // A rebuild brings back the graphic's own colour.
    grid->SetVerticesDirty();
    EXPECT_TRUE(Near(Frame()->GetPixel32(12, 12), kRed));
}

TEST_F(PipelineTest, AScaledParentMovesALargeMeshWithoutRebuildingIt) {
    GameObject* canvas = RootCanvas();
    auto* parent = Box("Parent", canvas, {0, 0}, {200, 200});
    auto* grid = Fill<Grid>(Box("Grid", parent->gameObject(), {0, 0}, {50, 50}), kRed);
    auto f0 = Frame();
    EXPECT_TRUE(Near(f0->GetPixel32(10, 10), kRed));
    EXPECT_TRUE(Near(f0->GetPixel32(75, 75), {0, 0, 0, 255}));
    long rebuilds = grid->rebuildCount();
    parent->SetLocalScale({2, 2, 1});  // around the parent's lower-left pivot
    auto f = Frame();
    EXPECT_EQ(grid->rebuildCount(), rebuilds);
    EXPECT_TRUE(Near(f->GetPixel32(75, 75), kRed));
    EXPECT_TRUE(Near(f->GetPixel32(105, 105), {0, 0, 0, 255}));
}

TEST_F(PipelineTest, ACachedSubtreeLooksAsDrawnLiveAndRedrawsOnlyWhenItMust) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    auto* holder = RectOf(CreateUIObject("Holder", canvas));
    holder->SetAnchors({0, 0}, {1, 1});
    holder->SetSizeDelta({0, 0});
    auto* root = Box("Picture", holder->gameObject(), {20, 20}, {160, 160});
    Fill<Grid>(Box("Grid", root->gameObject(), {20, 20}, {100, 100}, {20, 20}), kRed);
    auto* over =
        Fill(Box("Over", root->gameObject(), {60, 60}, {100, 100}, {20, 20}), Color(0, 1, 0, 0.5f));
    auto* maskRt = Box("Mask", root->gameObject(), {100, 20}, {60, 60}, {20, 20});
    Fill<TriangleGraphic>(maskRt, Color::white());
    maskRt->gameObject()->AddComponent<Mask>();
    Fill(Box("Masked", maskRt->gameObject(), {100, 20}, {60, 60}, {100, 20}), kBlue);

    auto live = Frame();
    auto* cache = root->gameObject()->AddComponent<CachedSubtree>();
    auto cached = Frame();
    EXPECT_EQ(cache->renders(), 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_TRUE(Near(cached->GetPixel32(x, y), live->GetPixel32(x, y), 2))
                << "at " << x << "," << y;

    // Moving: the same picture, moved.
    root->SetAnchoredPosition({30, 25});
    auto moved = Frame();
    EXPECT_EQ(cache->renders(), 1);
    EXPECT_TRUE(Near(moved->GetPixel32(35, 30), live->GetPixel32(25, 25), 2));
    EXPECT_TRUE(Near(moved->GetPixel32(110, 110), live->GetPixel32(100, 105), 2));

    // A change inside draws it anew.
    over->SetColor(Color(1, 1, 0, 1));
    auto changed = Frame();
    EXPECT_EQ(cache->renders(), 2);
    EXPECT_TRUE(Near(changed->GetPixel32(110, 110), {255, 255, 0, 255}));

    // Zooming shows the old picture scaled; once the scale holds it is drawn anew.
    root->SetLocalScale({1.2f, 1.2f, 1});
    Frame();
    root->SetLocalScale({1.25f, 1.25f, 1});
    Frame();
    EXPECT_EQ(cache->renders(), 2);
    Frame();
    EXPECT_EQ(cache->renders(), 3);
    Frame();
    EXPECT_EQ(cache->renders(), 3);

    // A group fading above it fades the picture as one layer over what lies below.
    auto opaque = Frame();
    holder->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto faded = Frame();
    EXPECT_EQ(cache->renders(), 3);
    auto half = [](Color32 a, Color32 b) {
        auto m = [](int x, int y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
        return Color32{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
    };
    for (auto [x, y] : {std::pair{110, 110}, std::pair{60, 60}, std::pair{150, 40}})
        EXPECT_TRUE(Near(faded->GetPixel32(x, y), half(opaque->GetPixel32(x, y), kBack), 3))
            << x << "," << y;
}

TEST_F(PipelineTest, ACameraRendersOnDemandIntoATargetOfItsOwnSize) {
    auto* camObj = GameObject::Create("Cam");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 50;
    auto* ct = camObj->AddComponent<CameraTarget>();
    ct->target = RenderTexture::Create(64, 32, "snapshot");
    ct->background = {0, 0, 0, 0};
    ct->onDemand = true;
    GameObject* canvasObj = CameraCanvas(cam);
    auto* left = RectOf(CreateUIObject("Left", canvasObj));
    left->SetAnchors({0, 0}, {0.5f, 1});
    left->SetSizeDelta({0, 0});
    left->gameObject()->AddComponent<Image>()->SetColor(Color(0, 1, 0));

    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_EQ(cam->pixelHeight(), 32);
    Frame();
    auto before = ct->target->ToTexture2D();
    ASSERT_TRUE(before);
    EXPECT_TRUE(Near(before->GetPixel32(10, 16), {0, 0, 0, 0})) << "drawn only when asked";

    ASSERT_TRUE(renderer->RenderCamera(*cam));
    auto shot = ct->target->ToTexture2D();
    EXPECT_TRUE(Near(shot->GetPixel32(10, 16), kGreen));
    EXPECT_TRUE(Near(shot->GetPixel32(50, 16), {0, 0, 0, 0}));

    Texture2D part(1, 1);
    ASSERT_TRUE(ct->target->ReadPixels(part, 28, 8, 8, 4));
    EXPECT_EQ(part.width(), 8);
    EXPECT_EQ(part.height(), 4);
    EXPECT_TRUE(Near(part.GetPixel32(0, 0), kGreen));
    EXPECT_TRUE(Near(part.GetPixel32(7, 3), {0, 0, 0, 0}));
    EXPECT_FALSE(ct->target->ReadPixels(part, 60, 0, 8, 4));  // past the edge
    EXPECT_EQ(part.width(), 8);
}
