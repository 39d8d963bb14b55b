#pragma once
// Scales a world-space UI root to the screen: a design size, a fitting policy picked from the
// design's and the screen's aspects (cut to two decimals), and the camera's view in world
// units. Sized when created and again whenever the screen changes size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Torvesk {

enum class ResolutionPolicy { SHOW_ALL = 0, EXACT_FIT = 1, FIXED_HEIGHT = 2, FIXED_WIDTH = 3 };

class OGUIRoot : public engine::Behaviour {
  public:
    float ResolutionWidth = 750;
    float ResolutionHeight = 1334;
    float PixelPerUnit = 100;
    Torvesk::ResolutionPolicy ResolutionPolicy = Torvesk::ResolutionPolicy::EXACT_FIT;
    engine::Ref<engine::Camera> camera;
    float screenWidth = 0, screenHeight = 0;
    float scaleX = 1, scaleY = 1;
    float rr = 0;

    // Always the design's half-size in world units: (-3.5, -6.67) to (3.5, 6.67).
    engine::Vector4 getResolutionRect() const { return {-3.5f, -6.67f, 3.5f, 6.67f}; }
    // x min, y min, width, height of the camera's view (width and height are half-extents).
    engine::Vector4 getViewportWorldRect() const { return viewport_; }
    engine::Vector2 getScreenViewSize() const { return {screenWidth, screenHeight}; }

    void Awake() override;
    void Update() override;
    // Reads the screen size and scales the root for it.
    void UpdateSize();

  private:
    long screenVersion_ = -1;
    engine::Vector4 viewport_;
};

}  // namespace Torvesk
