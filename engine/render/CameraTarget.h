#pragma once
// Put on a camera's object: what that camera sees draws into `target` instead of the screen,
// cleared to `background` first when `clear` is set; every frame, or only when asked
// (Renderer::RenderCamera) when `onDemand` is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class CameraTarget : public Behaviour {
  public:
    RenderTexturePtr target;
    bool clear = true;
    Color background{0, 0, 0, 0};
    bool onDemand = false;
};

}  // namespace engine
