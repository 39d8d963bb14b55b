#pragma once
// Two small UI mesh graphics over one tessellated vector sprite each. CWSVG only draws its
// sprite (the boundary grey 191/255 invisible). CWSVGDot draws a dot-marker sprite and, when
// asked with ReadData, reads it into colour groups and regions on its next mesh build, so that
// label points can be taken from its black regions.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "painting/SVGColorGroup.h"
#include "painting/SVGRecords.h"

namespace engine {
class Image;
}

namespace Calderwyn {

// The sprite-to-rectangle mapping both graphics draw with.
struct SpriteMeshMapping {
    engine::Vector2 rectSize, offset, boundsSize;
    SpriteMeshMapping(const engine::Sprite& sprite, engine::Rect rect, engine::Vector2 pivot);
    engine::Vector2 Map(engine::Vector2 v) const;
};

class CWSVGGraphicBase : public engine::MaskableGraphic {
  public:
    const engine::SpritePtr& sprite() const { return m_Sprite; }
    // A different sprite redraws everything.
    void SetSprite(engine::SpritePtr sprite);
    // The sprite's texture, else plain white.
    engine::Texture* mainTexture() const override;

  protected:
    // Appends the sprite's mesh; `hideGrey` drops the boundary grey's alpha. Calls `perVertex`
    // with each vertex's index, colour and mapped position.
    void BuildSpriteMesh(engine::VertexHelper& vh, bool hideGrey,
                         const std::function<void(size_t, Color, engine::Vector2)>& perVertex);

    engine::SpritePtr m_Sprite;
};

class CWSVG : public CWSVGGraphicBase {
  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

class CWSVGDot : public CWSVGGraphicBase {
  public:
    // The painting controller's dot reader, told after every read.
    static inline std::function<void(CWSVGDot&)> ReadDot;

    engine::Image* FillCircle = nullptr;  // kept for the scene; not drawn by this graphic
    std::vector<SVGVertices> ListVertices;
    std::vector<GroupPtr> ListGroup;
    bool flag_FirstRead = false;

    void ReadData();
    void Reflash() { SetVerticesDirty(); }
    SVGColorGroup* FindGroup(Color color) const;
    SVGVertices* FindSVGTriangle(int index);

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    void ReadTriangle(const std::uint32_t* corners, const std::vector<SVGColorGroup*>& groups);
};

// The label points a dot read gives: one per region of the black group, at the centre of the
// bounding box of its triangles' mapped corners, sized by the box's smaller side.
std::vector<DotData> DotLabelPoints(const CWSVGDot& dots);

}  // namespace Calderwyn
