#pragma once
// A point or spot light of the 3D scene. Each draw takes up to 16 point and 2 spot lights;
// a spot light with shadows renders a depth map that the lit shader samples (soft: filtered
// over several texels).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Point, Spot };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

class Light : public Behaviour {
  public:
    static constexpr int kMaxPointLights = 16;
    static constexpr int kMaxSpotLights = 2;

    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // degrees, the full cone
    LightShadows shadows = LightShadows::None;
    LightRenderMode renderMode = LightRenderMode::Auto;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
