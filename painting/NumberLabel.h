#pragma once
// A number label on the picture: the colour's number at a region's label point. It owns its
// text and its colour, alpha included (the zoom view shows and hides it by alpha); the label
// batch on the labels' parent draws it, one quad from a picture of the whole number.
#include "engine/ui/LabelBatch.h"

namespace Calderwyn {

class NumberLabel : public engine::BatchedLabel {
  public:
    // Dark grey rather than black, which reads heavy on light colours.
    NumberLabel() : BatchedLabel({0.18f, 0.18f, 0.2f, 1}) {}
};

}  // namespace Calderwyn
