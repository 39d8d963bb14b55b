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

// Vertices go straight into per-attribute arrays, so a large mesh is built once and handed
// over without copying. uv1 to uv3 stay empty until some vertex has a non-zero one.
class VertexHelper {
  public:
    VertexHelper() = default;
    // Starts from `storage`'s arrays (emptied, their capacity kept): rebuilding a mesh of the
    // same size allocates nothing.
    explicit VertexHelper(UIMesh&& storage);
    void Clear();
    int currentVertCount() const { return static_cast<int>(mesh_.positions.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(const UIVertex& v);
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four corners in order; two triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A list of triangles, three vertices each.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);
    const std::vector<std::uint32_t>& Indices() const { return mesh_.indices; }
    // Moves the geometry into `mesh`; the helper is left empty. An index beyond the vertices
    // leaves the mesh empty (logged).
    void MoveInto(UIMesh& mesh);

  private:
    bool IndicesValid() const;
    void SetExtraUv(std::vector<Vector2>& uv, size_t index, Vector2 value);

    UIMesh mesh_;
};

}  // namespace engine
