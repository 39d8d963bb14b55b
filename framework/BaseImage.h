#pragma once
// A maskable graphic with a sprite and an override sprite, for custom-mesh images.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class BaseImage : public engine::MaskableGraphic {
  public:
    engine::SpritePtr m_Sprite, m_OverrideSprite;

    const engine::SpritePtr& overrideSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    void SetSprite(engine::SpritePtr s);
    void SetOverrideSprite(engine::SpritePtr s);
    engine::Texture* mainTexture() const override;
};
