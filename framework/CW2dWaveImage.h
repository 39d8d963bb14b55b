#pragma once
// A graphic that draws a sprite's overridden geometry in flat grey: the shape of a mask that
// is filled at run time (CreateMask), over its own rect.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class CW2dWaveImage : public engine::MaskableGraphic {
  public:
    engine::SpritePtr SrcSprite;
    float SVGImageWidth = 0, SVGMaxX = 0, SVGMinX = 0;
    bool flag_init = false;
    std::vector<std::uint32_t> triangles;
    std::vector<engine::Vector2> vertices;

    const engine::SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(engine::SpritePtr s);

    void Start() override;
    // Makes the drawn sprite from SrcSprite's texture over the own rect; once.
    void Init();
    // `srcvertices` in sprite pixels from the rect's lower-left corner.
    void CreateMask(const std::vector<engine::Vector2>& srcvertices,
                    const std::vector<std::uint32_t>& srctriangles, bool setDirty);
    void ReadData();
    void Reflash() { SetVerticesDirty(); }
    engine::Texture* mainTexture() const override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::SpritePtr m_Sprite;
};
