#pragma once
// The mesh of an object outside the UI: what a 3D renderer draws for it, or what tools read
// back. Replacing the mesh replaces the pointer, so a reader holding the old one keeps it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshFilter : public Component {
  public:
    std::shared_ptr<const MeshData> mesh;
};

}  // namespace engine
