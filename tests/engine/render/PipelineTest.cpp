// The draw layer as the UI uses it: merged draws, culling, colour-only updates, matrices per
// draw, cached subtrees and cameras rendered on demand. Each is checked on the pixels.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"

using namespace engine;
using namespace engine::test;

namespace {

// A grid of quads over the rect, one colour; more vertices than the device merges.
struct Grid : MaskableGraphic {
    int cells = 40;  // per side: 6,400 vertices
    int hole = -1;   // a cell left out, counted row by row
    void OnPopulateMesh(VertexHelper& vh) override {
        Rect r = GetPixelAdjustedRect();
        float w = r.width / static_cast<float>(cells), h = r.height / static_cast<float>(cells);
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x) {
                if (y * cells + x == hole) continue;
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

// The picture is not searched for changes each frame; every kind of change inside must still
// draw it anew, to what the subtree looks like drawn live, and changes outside must not. A
// change that stays within the drawn part over a small share of it redraws only that part,
// to the very pixels of a whole redraw; others redraw it whole.
TEST_F(PipelineTest, ACachedSubtreeRedrawsOnEveryKindOfChangeInsideAndOnlyThen) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    auto* aside = Fill(Box("Aside", canvas, {180, 180}, {20, 20}), kGreen);
    auto* holder = Box("Holder", canvas, {10, 10}, {170, 170});
    // Stretched over the holder: a new holder size resizes it without a call of its own.
    auto* root = RectOf(CreateUIObject("Picture", holder->gameObject()));
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    auto* group = RectOf(CreateUIObject("Group", root->gameObject()));
    group->SetAnchors({0, 0}, {1, 1});
    group->SetSizeDelta({0, 0});
    auto* deep = Fill(Box("Deep", group->gameObject(), {20, 20}, {80, 80}, {10, 10}), kRed);
    auto* over = Fill(Box("Over", group->gameObject(), {60, 60}, {80, 80}, {10, 10}), kBlue);
    deep->OwnMaterial();  // a copy of its own, whose values a case changes
    // Anchored to the top right corner, so it moves when the picture's size changes.
    auto* corner = RectOf(CreateUIObject("Corner", root->gameObject()));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({30, 30});
    Fill(corner, kYellow);
    auto texture = Texture2D::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, kGreen);
    texture->Apply();
    auto* raw = Box("Raw", root->gameObject(), {20, 120}, {40, 40}, {10, 10})
                    ->gameObject()
                    ->AddComponent<RawImage>();
    raw->SetTexture(texture);
    auto* cache = root->gameObject()->AddComponent<CachedSubtree>();
    Frame();
    ASSERT_EQ(cache->renders(), 1);

    auto looksLive = [&](const char* what) {
        auto cached = Frame();
        const long parts = cache->partialRenders();
        cache->Invalidate();
        auto whole = Frame();
        EXPECT_EQ(cache->partialRenders(), parts) << what << ": asked for, it is drawn whole";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(cached->GetPixel32(x, y), whole->GetPixel32(x, y))
                    << what << " at " << x << "," << y;
        cache->SetEnabled(false);
        auto live = Frame();
        cache->SetEnabled(true);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_TRUE(Near(cached->GetPixel32(x, y), live->GetPixel32(x, y), 2))
                    << what << " at " << x << "," << y;
    };
    enum Redraw { None, Part, Whole };
    struct Case {
        const char* what;
        std::function<void()> change;
        Redraw redraw;
    };
    const Case cases[] = {
        {"a colour deep inside", [&] { deep->SetColor(Color(1, 0.5f, 0, 1)); }, Part},
        {"its own material's tint",
         [&] {
             deep->OwnMaterial().SetColor(Color(0.5f, 1, 1, 1));
             deep->SetMaterialDirty();
         },
         Part},
        {"sibling order", [&] { over->gameObject()->SetAsFirstSibling(); }, Part},
        {"a child switched off", [&] { over->gameObject()->SetActive(false); }, Part},
        {"a child switched on", [&] { over->gameObject()->SetActive(true); }, Part},
        {"a graphic disabled", [&] { over->SetEnabled(false); }, Part},
        {"a graphic enabled", [&] { over->SetEnabled(true); }, Part},
        {"a child moved",
         [&] {
             RectOf(deep)->SetAnchoredPosition({15, 5});
         },
         Whole},
        {"a group alpha inside",
         [&] { group->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }, Whole},
        {"the size above it",
         [&] {
             holder->SetSizeDelta({150, 160});
         },
         Whole},
        {"texture pixels shown",
         [&] {
             texture->SetPixel32(0, 0, kRed);
             texture->Apply();
         },
         Whole},
        {"a child taken out", [&] { over->gameObject()->SetParent(canvas); }, Part},
        {"a child put back", [&] { over->gameObject()->SetParent(group->gameObject()); }, Part},
        {"something outside", [&] { aside->SetColor(kRed); }, None},
        {"a texture not shown", [&] { Texture2D::Create(1, 1)->Apply(); }, None},
        {"the picture moved",
         [&] {
             holder->SetAnchoredPosition({5, 12});
         },
         None},
    };
    for (const Case& c : cases) {
        // Switching the cache off and on for the live look starts a new picture.
        Frame();
        const long before = cache->renders(), parts = cache->partialRenders();
        c.change();
        looksLive(c.what);
        // The change's own redraw, and the whole one asked for.
        EXPECT_EQ(cache->renders() - before, c.redraw == None ? 1 : 2) << c.what;
        EXPECT_EQ(cache->partialRenders() - parts, c.redraw == Part ? 1 : 0) << c.what;
    }
}

// Recolouring a few vertices of a large mesh damages only the triangles that use them, and
// a rebuild only the triangles that differ from those drawn, so the picture redraws that part
// alone, under a mask and overlapped as it is; recolours far apart in one frame reach over
// most of it, and it is drawn whole.
TEST_F(PipelineTest, ACachedSubtreeRedrawsOnlyTheChangedPartOfALargeMesh) {
    GameObject* canvas = RootCanvas();
    Fill(Box("Back", canvas, {0, 0}, {200, 200}), kBack);
    auto* root = Box("Picture", canvas, {0, 0}, {200, 200});
    auto* maskRt = Box("Mask", root->gameObject(), {0, 0}, {200, 200});
    Fill<TriangleGraphic>(maskRt, Color::white());
    maskRt->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    auto* grid = Fill<Grid>(Box("Grid", maskRt->gameObject(), {0, 0}, {200, 200}), kRed);
    Fill(Box("Over", root->gameObject(), {5, 5}, {20, 20}), Color(0, 0, 1, 0.5f));
    auto* cache = root->gameObject()->AddComponent<CachedSubtree>();
    Frame();
    ASSERT_EQ(cache->renders(), 1);

    auto sameAsWhole = [&](const char* what) {
        auto part = Frame();
        cache->Invalidate();
        auto whole = Frame();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(part->GetPixel32(x, y), whole->GetPixel32(x, y))
                    << what << " at " << x << "," << y;
    };
    std::vector<Color32> green(4, kGreen);
    const long parts = cache->partialRenders();
    ASSERT_TRUE(grid->SetMeshColors(grid->CellVertex(2, 2), green.data(), 4));
    sameAsWhole("one cell");
    EXPECT_EQ(cache->partialRenders() - parts, 1);
    EXPECT_TRUE(Near(Frame()->GetPixel32(12, 12), Color32(0, 128, 127, 255), 3));

    grid->hole = 2 * 40 + 2;  // cell (2, 2) taken out
    grid->SetVerticesDirty();
    sameAsWhole("a cell taken out");
    EXPECT_EQ(cache->partialRenders() - parts, 2);
    EXPECT_TRUE(Near(Frame()->GetPixel32(12, 12), Color32(0, 0, 160, 255), 3));  // the back
    grid->hole = -1;
    grid->SetVerticesDirty();
    sameAsWhole("the cell put back");
    EXPECT_EQ(cache->partialRenders() - parts, 3);

    ASSERT_TRUE(grid->SetMeshColors(grid->CellVertex(0, 0), green.data(), 4));
    ASSERT_TRUE(grid->SetMeshColors(grid->CellVertex(39, 39), green.data(), 4));
    sameAsWhole("two far cells");
    EXPECT_EQ(cache->partialRenders() - parts, 3);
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
