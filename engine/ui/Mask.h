#pragma once
// Clipping of a subtree. RectMask2D clips to its rect. Mask clips to the mesh of the graphic
// on its object (a stencil for the renderer); with `inverse` it cuts that shape out of what
// lies beneath instead. Hits below a Mask or RectMask2D must fall inside its rect; an inverse
// mask leaves hits alone, since its children show everywhere except inside the shape.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class Graphic;

class Mask : public Behaviour, public ICanvasRaycastFilter {
  public:
    bool showMaskGraphic = true;
    bool inverse = false;
    Graphic* graphic() const;
    // A mask without a graphic clips nothing.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
  public:
    Vector4 padding;  // left, bottom, right, top, inward
    Vector2 softness;
    // The clip rect in this object's local space.
    Rect clipRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
