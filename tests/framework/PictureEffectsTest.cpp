/*
 * Checks two picture operations by reading back pixels: a colour filter that renders a source
 * texture into a destination through a material, and a watermark that stamps a logo onto a photo.
 * The watermark is tried first as a plain function on textures and then as a component that shows
 * its result on a target image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/ColorAdjustEffect.h"
#include "framework/WaterMark.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

Texture2DPtr Solid(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

TEST_F(RenderTest, ColorAdjustFiltersTheCameraImageThroughItsMaterial) {
    GameObject* cam = CreateUIObject("Camera");
    auto* effect = cam->AddComponent<ColorAdjustEffect>();
    auto source = Solid(8, 8, {200, 40, 40, 255});
    auto destination = RenderTexture::Create(8, 8);

    effect->saturation = 0;
    ASSERT_TRUE(effect->OnRenderImage(*source, *destination));
    // Luminance of (200, 40, 40): 0.2125 * 200 + 0.7154 * 40 + 0.0721 * 40 = 74.
    EXPECT_TRUE(Near(destination->ToTexture2D()->GetPixel32(4, 4), {74, 74, 74, 255}));

    // Saturation goes back to 1 so that only brightness acts: 0.5 halves 200 to 100 and 40 to 20,
    // and alpha stays 255.
    effect->saturation = 1;
    effect->brightness = 0.5f;
    ASSERT_TRUE(effect->OnRenderImage(*source, *destination));
    EXPECT_TRUE(Near(destination->ToTexture2D()->GetPixel32(4, 4), {100, 20, 20, 255}));

    // Without a shader the image is copied unchanged.
    auto* plain = cam->AddComponent<ColorAdjustEffect>();
    plain->shader = "No/SuchShader";
    EXPECT_EQ(plain->_Material(), nullptr);
    // Brightness 0 would give black if it were applied, so getting the source colour back proves
    // that the filter was bypassed.
    plain->brightness = 0;
    ASSERT_TRUE(plain->OnRenderImage(*source, *destination));
    EXPECT_TRUE(Near(destination->ToTexture2D()->GetPixel32(4, 4), {200, 40, 40, 255}));
}

TEST_F(RenderTest, WaterMarkPutsTheLogoOverTheLowerLeftCornerAndShowsIt) {
    const Color32 photo{10, 20, 30, 255}, ink{250, 0, 0, 200};
    auto image = Solid(3, 2, photo);
    auto logo = Texture2D::Create(4, 1);
    // Pixels run from the lower left, row by row. The logo is 4 wide on a photo 3 wide, so its
    // last pixel has no place, and its clear second pixel lets the photo show.
    logo->SetPixels32({ink, {0, 0, 0, 0}, ink, ink});
    auto out = WaterMark::AddLogo(image.get(), logo.get());
    ASSERT_TRUE(out);
    // The ink arrives with its own alpha of 200, which shows that it is copied and not blended.
    EXPECT_EQ(out->GetPixels32(), (std::vector<Color32>{ink, photo, ink, photo, photo, photo}))
        << "opaque-enough logo pixels replace, clear ones keep, the overhang is clipped";

    GameObject* canvas = RootCanvas();
    auto* target = Fill(Box("Stamp", canvas, {0, 0}, {30, 20}), Color{1, 1, 1, 1});
    auto* mark = canvas->AddComponent<WaterMark>();
    mark->imageSprite = Sprite::Create("photo", image, {0, 0, 3, 2}, {1.5f, 1});
    mark->logoSprite = Sprite::Create("logo", logo, {0, 0, 4, 1}, {2, 0.5f});
    mark->Target = target;
    harness->Step();
    ASSERT_TRUE(target->activeSprite());
    // A width of 3 is that of the photo; the bare logo would give 4.
    EXPECT_EQ(target->activeSprite()->texture()->width(), 3);
    EXPECT_TRUE(target->preserveAspect());
}

}  // namespace
