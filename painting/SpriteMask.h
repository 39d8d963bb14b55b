#pragma once
// A probe beside the painting flow: one overlay mask over the whole sprite of a painting
// layer, mapped the way a plain vector graphic places its vertices, in mask coordinates.
#include "engine/core/Component.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGMask.h"

namespace Calderwyn {

class SpriteMask : public engine::Behaviour {
  public:
    engine::Ref<CWSVGMask> change;
    engine::Ref<CWSVGIMAGE> target;

    // False, with a log line and the mask left as it was, without a mask, a layer or a sprite.
    bool CreateMask();
};

}  // namespace Calderwyn
