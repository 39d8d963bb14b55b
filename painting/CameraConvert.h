#pragma once
// A probe that logs, when created, where a UI element lies in world and in screen coordinates.
#include "engine/core/Engine.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Calderwyn {

class CameraConvert : public engine::Behaviour {
  public:
    engine::Camera* camera = nullptr;
    engine::RectTransform* Target = nullptr;

    // On its first frame, once the scene has set its fields.
    void Start() override;
};

}  // namespace Calderwyn
