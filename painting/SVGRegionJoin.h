#pragma once
// Region building shared by the painting layer and the completion-panel graphic: a triangle
// joins the regions of its own colour that own one of its vertices (several such regions
// merge into the first), else it starts a new region with the next id.
#include <cstdint>

#include "painting/SVGLayerModel.h"

namespace Calderwyn {

class CWSVGIMAGE;

// `corners` are three vertex indices into model.ListVertices; `group` is the triangle's own
// colour group. The new region's Image is `image` (may be none).
void JoinTriangle(SVGLayerModel& model, SVGColorGroup& group, const std::uint32_t* corners,
                  int& blockIndex, CWSVGIMAGE* image);

}  // namespace Calderwyn
