// A tap on a built-in picture in the painting screen, headless with a renderer: the cached
// picture is redrawn only in part while the fill's reveal runs and when it ends, and each such
// frame has the very pixels of the picture drawn whole.
#include <gtest/gtest.h>

#include "BuiltinPainting.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "painting/CWSVGManager.h"
#include "painting/CWSVGMask.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "tests/painting/PatternTile.h"

namespace fs = std::filesystem;
using namespace Calderwyn;

TEST(TapRedraw, ATapRedrawsOnlyItsPartOfThePictureWithThePixelsOfAWholeRedraw) {
    const std::string id = GeneratedBuiltinPicture();
    ASSERT_FALSE(id.empty());
    if (!fs::exists(BuiltinBundleFile(id)))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::test::Harness harness;
    ASSERT_NE(StartBuiltinPainting(harness, 540, 960, "tap"), nullptr);
    auto& renderer = harness.engine().Service<engine::Renderer>();
    CWSVGManager* manager = InstantiateBuiltinPainting(CreateBuiltinPaintingCanvas());
    ASSERT_NE(manager, nullptr);
    auto* cache = manager->gameObject()->GetComponent<engine::CachedSubtree>();
    ASSERT_NE(cache, nullptr);

    // With the unpainted-area pattern over the highlight, as the game draws it.
    const engine::SpritePtr pattern = painting_test::CheckerTile();
    CWSVGMask::GetMskSprite = [pattern](int) { return pattern; };
    ASSERT_TRUE(OpenBuiltinPicture(harness, *manager, id));

    // The smallest labelled region of the first colour, its colour chosen and its highlight
    // shown.
    SVGColorGroup* group = manager->NumberedGroups().at(0);
    const SVGColorBlock* region = nullptr;
    for (const BlockPtr& b : group->ListBlock)
        if (b->dotRadius() > 0 && (!region || b->dotRadius() < region->dotRadius()))
            region = b.get();
    ASSERT_NE(region, nullptr);
    manager->ChooseColor(group, false, false);
    harness.Step(60);

    // With the clock held, the frame after shows the same state drawn whole.
    auto sameAsWhole = [&](const char* when) {
        harness.clock().SetDelta(0);
        harness.Step();
        auto part = renderer.CaptureFrame();
        const long wholes = cache->renders() - cache->partialRenders();
        cache->Invalidate();
        harness.Step();
        auto whole = renderer.CaptureFrame();
        EXPECT_EQ(cache->renders() - cache->partialRenders(), wholes + 1) << when;
        harness.clock().SetDelta(1.0 / 60.0);
        ASSERT_TRUE(part && whole);
        for (int y = 0; y < part->height(); ++y)
            for (int x = 0; x < part->width(); ++x)
                ASSERT_EQ(part->GetPixel32(x, y), whole->GetPixel32(x, y))
                    << when << " at " << x << "," << y;
    };
    const long renders = cache->renders(), parts = cache->partialRenders();
    ASSERT_TRUE(manager->TouchLayerPoint(region->dotPos()));
    harness.Step(6);
    sameAsWhole("mid-reveal");
    EXPECT_GE(cache->partialRenders() - parts, 5) << "the tap and its reveal redraw in part";
    EXPECT_EQ(cache->renders() - renders, cache->partialRenders() - parts + 1)
        << "only the whole redraw asked for";
    harness.Step(60);
    ASSERT_TRUE(region->IsDone());
    sameAsWhole("after the reveal");

    CWSVGMask::GetMskSprite = nullptr;
    PaintingHooks::Clear();
    CWSVGManager::LoadPictureBundle = nullptr;
    GamePanel::UICanvas = nullptr;
}
