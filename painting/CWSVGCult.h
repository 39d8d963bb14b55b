#pragma once
// The clipping prototype's graphic: draws a tessellated vector sprite the way a paintable layer
// does and records its geometry in the sprite's pixel space (100 pixels a unit, from the lower
// left of a sprite centred on its pivot), so that recorded geometry can be written back into
// the sprite or copied into a mesh. No clipping is computed yet.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "painting/SVGRecords.h"

namespace Calderwyn {

class CWSVGCult : public engine::MaskableGraphic {
  public:
    const engine::SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(engine::SpritePtr sprite);

    // Recorded at the first mesh build after they were emptied.
    std::vector<Vert> ListLocalVert;
    std::vector<int> ListLocalTriangle;
    // What SetClipping was last given.
    std::vector<Vert> ListVert;
    std::vector<int> ListTriangles;

    engine::Texture* mainTexture() const override;
    // Empties the record; the next mesh build records again.
    void Clean();
    // Overrides the sprite's geometry with the record, in arrays of the given lists' lengths
    // (entries beyond the record stay zero). False, with a log line and nothing changed,
    // without a sprite, when the record is longer than the lists, or for a bad index.
    bool SetClipping(const std::vector<Vert>& verts, const std::vector<int>& triangles);

    void Awake() override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::SpritePtr m_Sprite;
};

}  // namespace Calderwyn
