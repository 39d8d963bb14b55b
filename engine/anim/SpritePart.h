#pragma once
// One part of an animated graphic: its sprite stretched over the part's rect, tinted by the
// part's colour. A part without a sprite draws nothing and only carries its children. Parts
// take no pointer hits, so a graphic over a control leaves the control its touches.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SpritePart : public MaskableGraphic {
  public:
    SpritePart() { raycastTarget = false; }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Texture* mainTexture() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    SpritePtr sprite_;
};

}  // namespace engine
