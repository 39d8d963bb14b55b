#pragma once
// Sets its canvas's scale factor: a constant factor, or one that follows the screen size
// against a reference resolution.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height; between, a blend in log space so that halving one
    // side and doubling the other cancel out.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    // The factor for a screen of that size.
    float ComputeScale(Vector2 screen) const;
    // Applies it to the canvas on this object.
    void Handle();

    void OnEnable() override;
};

}  // namespace engine
