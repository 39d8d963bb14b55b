#pragma once
// One colour of a layer (or, in the painting controller's list, one palette colour) and its
// regions. Regions are shared with the controller's merged groups, so a flag set through
// either list is seen by both.
#include <memory>
#include <vector>

#include "painting/SVGColorBlock.h"

namespace Calderwyn {

using BlockPtr = std::shared_ptr<SVGColorBlock>;

class SVGColorGroup {
  public:
    Color c;
    int LayerID = 0;
    std::vector<BlockPtr> ListBlock;

    // Joins the triangle into the regions it touches (the first of them takes the others).
    void AddPoint(const SVGTriangle& point);
    void MergeOtherGroup(const SVGColorGroup& group);
    bool IsCompleteColorGroup() const;
};

using GroupPtr = std::shared_ptr<SVGColorGroup>;

}  // namespace Calderwyn
