/*
 * Builds a stamped copy of a picture when the component starts and puts it on Target. Start copies
 * both sprite textures into readable ones, AddLogo combines their pixels into a third texture, and
 * a new sprite wraps that one, so the source textures are not written to.
 */
#include "framework/WaterMark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/TKHelper.h"

using namespace engine;

Texture2DPtr WaterMark::CopyTexture(Texture* Source) {
    if (!Source) return nullptr;
    auto* t2d = dynamic_cast<Texture2D*>(Source);
    if (t2d && t2d->isReadable()) {
        auto copy =
            Texture2D::Create(t2d->width(), t2d->height(), TextureFormat::RGBA32, Source->name());
        copy->SetPixels32(t2d->GetPixels32());
        copy->Apply();
        return copy;
    }
    return TKHelper::CopyTextureWithRenderTexture(Source);
}

Texture2DPtr WaterMark::AddLogo(const Texture2D* image, const Texture2D* logo) {
    if (!image || !logo) return nullptr;
    auto out =
        Texture2D::Create(image->width(), image->height(), TextureFormat::RGBA32, image->name());
    std::vector<Color32> pixels = image->GetPixels32();
    const std::vector<Color32> stamp = logo->GetPixels32();
    const int w = std::min(image->width(), logo->width());
    const int h = std::min(image->height(), logo->height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each index uses its own texture's width, since the rows differ in length: with a
            // picture 100 wide and a logo 20 wide, pixel (3, 2) is 203 in one and 43 in the other.
            const Color32 c = stamp[static_cast<size_t>(y * logo->width() + x)];
            // The logo pixel replaces the picture's, alpha included; nothing is blended.
            if (c.a != 0) pixels[static_cast<size_t>(y * image->width() + x)] = c;
        }
    out->SetPixels32(pixels);
    out->Apply();
    return out;
}

void WaterMark::Start() {
    if (!imageSprite || !logoSprite || !Target) {
        Log::Warning("WaterMark: image, logo or target missing on " + gameObject()->name());
        return;
    }
    auto image = CopyTexture(imageSprite->texture().get());
    auto logo = CopyTexture(logoSprite->texture().get());
    auto stamped = AddLogo(image.get(), logo.get());
    // AddLogo gives null when either copy is null, so this one test covers both.
    if (!stamped) {
        Log::Warning("WaterMark: the picture or logo could not be read");
        return;
    }
    const float w = static_cast<float>(stamped->width()), h = static_cast<float>(stamped->height());
    // The pivot is in pixels: a 200 by 100 picture gets (100, 50), its centre.
    auto sprite = Sprite::Create("WaterMark", stamped, {0, 0, w, h}, {w / 2, h / 2});
    Target->SetSprite(sprite);
    Target->SetOverrideSprite(sprite);
    Target->SetPreserveAspect(true);
}
