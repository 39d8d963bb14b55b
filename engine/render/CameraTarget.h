#pragma once
// Put on a camera's object: canvases seen through that camera draw into `target` instead of
// the screen, cleared to `background` first when `clear` is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class CameraTarget : public Behaviour {
  public:
    RenderTexturePtr target;
    bool clear = true;
    Color background{0, 0, 0, 0};
};

}  // namespace engine
