#pragma once
// A sprite atlas: a built-in bundle of named sprites ("Atlas/UICommon"), each over its own
// texture. The atlases are drawn as SVG and rasterised into bundles at build time.
#include <memory>
#include <string>

#include "engine/bundle/AssetBundle.h"
#include "engine/render/Sprite.h"

class SpriteAtlas {
  public:
    explicit SpriteAtlas(engine::AssetBundlePtr bundle) : bundle_(std::move(bundle)) {}

    // The built-in atlas at `resourcePath`; null (not logged) when there is none or it does
    // not open.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& resourcePath);

    // The sprite of that name, or null.
    engine::SpritePtr GetSprite(const std::string& name) const;
    int spriteCount() const;

  private:
    engine::AssetBundlePtr bundle_;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

// A built-in PNG resource ("Msk/msk1") as a sprite over the whole image; null when missing or
// not an image.
engine::SpritePtr LoadResourceSprite(const std::string& resourcePath);
