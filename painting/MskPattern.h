#pragma once
// The unpainted-area pattern: a small tile repeated over the graphic's rect at its pixel size
// in layer units, so it keeps its look however large the rect is.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Calderwyn {

class MskPattern : public engine::MaskableGraphic {
  public:
    const engine::SpritePtr& sprite() const { return sprite_; }
    // None draws nothing.
    void SetSprite(engine::SpritePtr sprite);
    engine::Texture* mainTexture() const override;
    // Where the tiles start, in the graphic's local space: masks of one layer share it, so a
    // pattern reads as one piece across them.
    void SetTileOrigin(engine::Vector2 origin);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::SpritePtr sprite_;
    engine::Vector2 origin_;
    bool originSet_ = false;
};

}  // namespace Calderwyn
