#pragma once
// A mesh of the 3D scene: positions, normals, uvs and one index range per material slot
// (sub-mesh). It lives on the GPU as the draw layer's GpuMesh: the normal travels in uv1 (x, y)
// and uv2.x, so the 3D layer needs no vertex format of its own. Uploaded on first draw and
// again only after Changed().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshData.h"

namespace engine {

struct SubMesh {
    std::uint32_t first = 0, count = 0;
};

class Mesh3D {
  public:
    Mesh3D() = default;
    // A copy takes the data; it gets its own GPU copy when drawn.
    Mesh3D(const Mesh3D& o)
        : name(o.name),
          positions(o.positions),
          normals(o.normals),
          uvs(o.uvs),
          indices(o.indices),
          subMeshes(o.subMeshes) {}
    Mesh3D& operator=(const Mesh3D&) = delete;
    std::string name;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one covering every index

    void Changed() { ++version_; }
    // Appends another mesh (its vertices moved by `offset`) as a new sub-mesh or into the last.
    void Append(const Mesh3D& other, Vector3 offset = {}, bool newSubMesh = false);
    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t i) const;
    // The object-space box.
    void Bounds(Vector3& min, Vector3& max) const;
    // The GPU copy, uploading first when the data changed. Needs a current context.
    const GpuMesh& Gpu();

  private:
    long version_ = 0, uploaded_ = -1;
    long generation_ = -1;
    GpuMesh gpu_;
};

using Mesh3DPtr = std::shared_ptr<Mesh3D>;

}  // namespace engine
