#pragma once
// Makes neighbouring polygons share their boundary vertex for vertex. Each region comes from
// its own boolean operations, whose integer rounding may put a vertex of one region a hair
// off the edge of its neighbour (a T-junction); triangulated as they are, the two would
// overlap or leave a gap along that sliver. Every vertex that lies within `tolerance` of
// another polygon's edge is inserted into that edge.
#include <vector>

#include "tools/picture-import/PlanarMap.h"

namespace picture_import {

void ConformBoundaries(std::vector<Polygon*>& polygons, double tolerance);

}  // namespace picture_import
