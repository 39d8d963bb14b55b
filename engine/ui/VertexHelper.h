#pragma once
// The geometry a graphic hands to the renderer (MeshData: positions, RGBA8 colours, four uv
// sets, 32-bit triangle indices). VertexHelper is the builder that OnPopulateMesh fills.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0, uv1, uv2, uv3;
};

using UIMesh = MeshData;

class VertexHelper {
  public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four corners in order; two triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A list of triangles, three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);
    const std::vector<UIVertex>& Vertices() const { return verts_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    void FillMesh(UIMesh& mesh) const;

  private:
    std::vector<UIVertex> verts_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
