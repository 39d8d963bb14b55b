#pragma once
// Triangulates polygons with holes (the GLU tessellator, on the CPU) into one mesh each: a
// polygon's triangles share its vertices, and no vertex is shared with another polygon.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/picture-import/PlanarMap.h"

namespace picture_import {

struct Mesh {
    std::vector<Point> vertices;
    std::vector<std::uint32_t> triangles;  // three a triangle, counter-clockwise (y down)
};

// Appends the polygon's triangles, with vertices of its own, to `mesh`. False with `error`
// when the tessellator gives up on it.
bool Tessellate(const Polygon& polygon, Mesh& mesh, std::string& error);

}  // namespace picture_import
