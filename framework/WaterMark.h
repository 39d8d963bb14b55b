#pragma once
// Stamps a logo over a picture's lower-left corner and shows the result on an image.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

class WaterMark : public engine::Behaviour {
  public:
    engine::SpritePtr imageSprite, logoSprite;
    engine::Ref<engine::Image> Target;

    void Start() override;
    // A new RGBA texture: the image with every logo pixel of non-zero alpha put in its place,
    // both from their lower-left corners; a larger logo is clipped. None without both.
    static engine::Texture2DPtr AddLogo(const engine::Texture2D* image,
                                        const engine::Texture2D* logo);
    // A readable RGBA copy of any texture (through a render target when it has no pixels).
    static engine::Texture2DPtr CopyTexture(engine::Texture* Source);
};
