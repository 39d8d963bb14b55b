#pragma once
// The mouse-release tap input: a release of the primary button over the picture ("Puzzle")
// becomes a tap, unless a control on the "Ignore" layer is hit first. It fills only while the
// painting controller takes its taps from this source.
#include "engine/core/Engine.h"

namespace Calderwyn {

class TouchColor : public engine::Behaviour {
  public:
    void Update() override;
};

}  // namespace Calderwyn
