#pragma once
// The region model of one read of a layer: its vertices and colour groups. Label searches hold
// it by shared ownership, so a search that outlives its picture still reads valid memory.
#include <memory>
#include <vector>

#include "painting/SVGColorGroup.h"

namespace Calderwyn {

struct SVGLayerModel {
    // Sized once before any triangle is joined, so region and edge pointers into it stay valid.
    std::vector<SVGVertices> ListVertices;
    std::vector<GroupPtr> ListGroup;
};

using LayerModelPtr = std::shared_ptr<SVGLayerModel>;

}  // namespace Calderwyn
