#pragma once
// The clipping prototype's mesh: recorded geometry copied into the mesh filter of its object.
#include <vector>

#include "engine/core/Component.h"
#include "painting/SVGRecords.h"

namespace Calderwyn {

class MeshFill : public engine::Behaviour {
  public:
    // A new mesh of the vertices' positions and uvs and the given triangles, replacing the
    // filter's mesh. False, with a log line and the old mesh kept, without a mesh filter or
    // for an index outside the vertices.
    bool SetClipping(const std::vector<Vert>& verts, const std::vector<int>& triangles);
};

}  // namespace Calderwyn
