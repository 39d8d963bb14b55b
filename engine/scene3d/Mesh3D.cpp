/*
 * Merges meshes, reports index ranges and the box, and keeps a GPU copy in step with the data.
 * Append raises the version through Changed; code that edits the public vectors directly must call
 * Changed itself, or Gpu goes on returning the old upload.
 */
#include "engine/scene3d/Mesh3D.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {

void Mesh3D::Append(const Mesh3D& o, Vector3 offset, bool newSubMesh) {
    // Taken before the vectors grow: appended indices are shifted past the existing vertices.
    auto base = static_cast<std::uint32_t>(positions.size());
    size_t firstIndex = indices.size();
    for (Vector3 p : o.positions) positions.push_back(p + offset);
    normals.insert(normals.end(), o.normals.begin(), o.normals.end());
    uvs.insert(uvs.end(), o.uvs.begin(), o.uvs.end());
    for (auto i : o.indices) indices.push_back(base + i);
    if (newSubMesh) {
        // Earlier indices had no explicit range, so they get one first: 36 indices plus 6 new ones
        // give {0, 36} and {36, 6}.
        if (subMeshes.empty() && firstIndex > 0)
            subMeshes.push_back({0, static_cast<std::uint32_t>(firstIndex)});
        subMeshes.push_back(
            {static_cast<std::uint32_t>(firstIndex), static_cast<std::uint32_t>(o.indices.size())});
    } else if (!subMeshes.empty()) {
        // Holds only while the last range ends at the end of the index list.
        subMeshes.back().count += static_cast<std::uint32_t>(o.indices.size());
    }
    Changed();
}

SubMesh Mesh3D::GetSubMesh(size_t i) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    // A slot past the end yields an empty range.
    return i < subMeshes.size() ? subMeshes[i] : SubMesh{};
}

void Mesh3D::Bounds(Vector3& mn, Vector3& mx) const {
    mn = mx = positions.empty() ? Vector3{} : positions[0];
    for (Vector3 p : positions) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    }
}

const GpuMesh& Mesh3D::Gpu() {
    // Also uploads again when the render context's generation has moved on, even if the data is
    // unchanged.
    if (uploaded_ != version_ || generation_ != RenderContext::Generation() || !gpu_.valid()) {
        MeshData d;
        d.positions = positions;
        d.uv0 = uvs;
        d.uv0.resize(positions.size());
        d.uv1.resize(positions.size());
        d.uv2.resize(positions.size());
        for (size_t i = 0; i < positions.size() && i < normals.size(); ++i) {
            d.uv1[i] = {normals[i].x, normals[i].y};
            d.uv2[i] = {normals[i].z, 0};
        }
        d.indices = indices;
        gpu_.Upload(d);
        uploaded_ = version_;
        generation_ = RenderContext::Generation();
    }
    return gpu_;
}

}  // namespace engine
