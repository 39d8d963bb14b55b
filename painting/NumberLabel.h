#pragma once
// A number label on the picture: the colour's number at a region's label point. The painting
// screen's template draws it; the engine only sets its text, place, scale and colour.
#include <string>

#include "engine/core/Engine.h"

namespace Calderwyn {

class NumberLabel : public engine::Behaviour {
  public:
    std::string text;
    engine::Color color{0, 0, 0, 1};
};

}  // namespace Calderwyn
