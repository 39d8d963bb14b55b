// The highlight of the selected colour on a built-in picture, headless with a renderer: a fill
// shows its region's own colour, with the highlight tinting only the open regions of that
// colour over their grey forms.
#include <gtest/gtest.h>

#include <cmath>

#include "BuiltinPainting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "painting/CWSVGManager.h"
#include "painting/CWSVGMask.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"

namespace fs = std::filesystem;
using namespace Calderwyn;

namespace {
// The labelled regions of a group, widest label first.
std::vector<SVGColorBlock*> WidestRegions(const SVGColorGroup& group) {
    std::vector<SVGColorBlock*> out;
    for (const BlockPtr& b : group.ListBlock)
        if (b->dotRadius() > 0) out.push_back(b.get());
    std::sort(out.begin(), out.end(),
              [](auto* a, auto* b) { return a->dotRadius() > b->dotRadius(); });
    return out;
}

// `colour` over `under` at the tint's alpha, in 0..255.
int Over(float colour, int under) {
    const float a = CWSVGMask::kHighlightTint.a;
    return static_cast<int>(std::lround(colour * 255 * a + under * (1 - a)));
}

void ExpectNear(engine::Color32 got, int r, int g, int b, const char* what) {
    constexpr int kTolerance = 3;
    EXPECT_NEAR(got.r, r, kTolerance) << what;
    EXPECT_NEAR(got.g, g, kTolerance) << what;
    EXPECT_NEAR(got.b, b, kTolerance) << what;
}
}  // namespace

TEST(HighlightMask, FillsShowTheirColourAndOnlyOpenRegionsOfTheSelectedColourAreTinted) {
    const std::string id = GeneratedBuiltinPicture();
    ASSERT_FALSE(id.empty());
    if (!fs::exists(BuiltinBundleFile(id)))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::test::Harness harness;
    ASSERT_NE(StartBuiltinPainting(harness, 540, 960, "highlight"), nullptr);
    auto& renderer = harness.engine().Service<engine::Renderer>();
    CWSVGManager* manager = InstantiateBuiltinPainting(CreateBuiltinPaintingCanvas());
    ASSERT_NE(manager, nullptr);

    ASSERT_TRUE(OpenBuiltinPicture(harness, *manager, id));

    // The selected colour's two widest regions (one filled, one left open) and the widest of
    // another colour.
    SVGColorGroup *selected = nullptr, *other = nullptr;
    for (SVGColorGroup* g : manager->NumberedGroups()) {
        if (!selected && WidestRegions(*g).size() >= 2)
            selected = g;
        else if (!other && !WidestRegions(*g).empty())
            other = g;
    }
    ASSERT_TRUE(selected && other);
    SVGColorBlock* filled = WidestRegions(*selected)[0];
    SVGColorBlock* open = WidestRegions(*selected)[1];
    SVGColorBlock* elsewhere = WidestRegions(*other)[0];
    // The labels sit where the pixels are read.
    for (SVGColorBlock* b : {filled, open, elsewhere})
        if (b->TextObject) b->TextObject->SetActive(false);

    auto pixel = [&](const SVGColorBlock* b) {
        const engine::Vector2 d = b->dotPos();
        const engine::Vector3 at =
            manager->ListSVG[0]->rectTransform()->TransformPoint({d.x, d.y, 0});
        auto frame = renderer.CaptureFrame();
        return frame->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    harness.Step(2);
    const engine::Color32 greyOpen = pixel(open), greyElsewhere = pixel(elsewhere);
    ASSERT_EQ(greyOpen.r, greyOpen.g) << "an open region shows its grey form";

    manager->ChooseColor(selected, false, false);
    harness.Step(60);
    ASSERT_TRUE(manager->TouchLayerPoint(filled->dotPos()));
    harness.Step(60);
    ASSERT_TRUE(filled->Flag_Color);

    const engine::Color32 colour(selected->c);
    ExpectNear(pixel(filled), colour.r, colour.g, colour.b, "the filled region");
    const Color tint = CWSVGMask::kHighlightTint;
    ExpectNear(pixel(open), Over(tint.r, greyOpen.r), Over(tint.g, greyOpen.g),
               Over(tint.b, greyOpen.b), "the open region of the selected colour");
    ExpectNear(pixel(elsewhere), greyElsewhere.r, greyElsewhere.g, greyElsewhere.b,
               "the open region of another colour");

    PaintingHooks::Clear();
    CWSVGManager::LoadPictureBundle = nullptr;
    GamePanel::UICanvas = nullptr;
}
