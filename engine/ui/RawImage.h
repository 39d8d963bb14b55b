#pragma once
// A texture drawn into the rect with an explicit uv rectangle.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
  public:
    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr t);
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(Rect r);
    Texture* mainTexture() const override { return texture_.get(); }
    void SetNativeSize();

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    TexturePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
