#pragma once
// A picture held as pixels: groups of one colour, regions of pixels and one number label per
// region. Points refer to their pixel in a buffer that outlives them; a filled region writes
// its group's colour straight into those pixels.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Calderwyn {

class ColorBlock;

// Distances from a pixel to the region's edge up, down, left and right, and the smallest.
struct PointHelper {
    int UValue = 0, DValue = 0, LValue = 0, RValue = 0, MinSide = 0;
};

struct ColorPoint {
    engine::Color32* color = nullptr;  // the pixel in its buffer
    int Row = 0, Col = 0;
    ColorBlock* Block = nullptr;  // set by the block that takes the point
    PointHelper Helper;
};
using ColorPointPtr = std::shared_ptr<ColorPoint>;

class ColorGroup;

class ColorBlock {
  public:
    engine::Color color;
    ColorGroup* Group = nullptr;
    std::vector<ColorPointPtr> ListPoint;
    bool flag_Clean = false;
    ColorPointPtr NumberPoint;  // the label's pixel
    engine::Ref<engine::GameObject> NumberObject;

    void AddPoint(ColorPointPtr point);
    // Hides the label and paints every pixel of the region in the group's colour.
    void FillColor();
};
using ColorBlockPtr = std::shared_ptr<ColorBlock>;

class ColorGroup {
  public:
    engine::Color color;
    std::vector<ColorBlockPtr> ListBlock;
};

}  // namespace Calderwyn
