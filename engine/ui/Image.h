/*
 * Keeps the settings that decide how a sprite fills a rect and reports the resulting sizes to
 * layout through ILayoutElement. Most settings are private and change through setters, while
 * pixelsPerUnitMultiplier is a plain field, so writing it runs no code of this class. One integer
 * origin serves all the fill methods, so its meaning depends on the method chosen.
 */
#pragma once
// A sprite drawn into the rect: stretched (Simple), nine-sliced by the sprite's borders
// (Sliced), or partly revealed by a fill amount (Filled). Tiled draws as Simple for now.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    // The same number names a different place in each enum: 1 is Right for Horizontal, Top for
    // Vertical, TopLeft for Radial90, Left for Radial180 and Right for Radial360.
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    const SpritePtr& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(SpritePtr sprite);
    // The override wins while it is set; clearing it brings sprite_ back, which is never
    // overwritten by it. Both branches are members, so the reference returned stays bound to this
    // object.
    const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void SetUseSpriteMesh(bool v);
    float pixelsPerUnitMultiplier = 1;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    void SetNativeSize();
    Texture* mainTexture() const override;

    // Zero means the image itself asks for no least size.
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    Rect DrawingRect() const;
    void SimpleMesh(VertexHelper& vh);
    void SpriteMesh(VertexHelper& vh);
    void SlicedMesh(VertexHelper& vh);
    void FilledMesh(VertexHelper& vh);

    SpritePtr sprite_, overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // With the default Radial360 method, 0 is Origin360::Bottom.
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool useSpriteMesh_ = false;
};

}  // namespace engine
