/*
 * Turns the vertex list into a cached mesh, then copies that mesh out whenever the graphic is
 * populated. Edits to Vertexes show only after Refresh.
 */
#include "framework/TCSoftMask.h"

#include <algorithm>

using namespace engine;

void TCSoftMask::Start() {
    Refresh();
}

void TCSoftMask::Refresh() {
    mesh_.Clear();
    mesh_.positions = Vertexes;
    const size_t n = Vertexes.size();
    // Five vertices give (0,1,2), (0,2,3) and (0,3,4). Writing i + 2 < n avoids unsigned
    // wrap-around for short lists.
    for (size_t i = 0; i + 2 < n; ++i)
        mesh_.indices.insert(mesh_.indices.end(), {0, static_cast<std::uint32_t>(i + 1),
                                                   static_cast<std::uint32_t>(i + 2)});
    if (n == 3) {
        mesh_.uv0 = {{0, 0}, {1, 0}, {0, 1}};
    } else if (n > 0) {
        // Beyond a triangle the texture spans the shape's bounds.
        Rect b = mesh_.Bounds();
        for (const Vector3& p : Vertexes)
            mesh_.uv0.push_back({b.width > 0 ? (p.x - b.xMin()) / b.width : 0,
                                 b.height > 0 ? (p.y - b.yMin()) / b.height : 0});
    }
    SetVerticesDirty();
}

void TCSoftMask::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Color32 c = color_;
    // Relies on Refresh having made one uv0 entry for each position.
    for (size_t i = 0; i < mesh_.positions.size(); ++i)
        vh.AddVert(mesh_.positions[i], c, mesh_.uv0[i]);
    for (size_t i = 0; i + 2 < mesh_.indices.size(); i += 3)
        vh.AddTriangle(mesh_.indices[i], mesh_.indices[i + 1], mesh_.indices[i + 2]);
}
