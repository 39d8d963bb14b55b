/*
 * Collects vertices and triangles in a mesh of parallel arrays, then gives the arrays away through
 * MoveInto. Positions, colours and uv0 have one entry per vertex; each further uv array is either
 * empty or just as long, which AddVert and SetExtraUv keep true between them. Indices are not
 * checked when added, only in MoveInto.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

VertexHelper::VertexHelper(UIMesh&& storage) : mesh_(std::move(storage)) {
    mesh_.Clear();
}

void VertexHelper::Clear() {
    mesh_.Clear();
}

void VertexHelper::SetExtraUv(std::vector<Vector2>& uv, size_t index, Vector2 value) {
    // Too short means not in use yet. A zero needs no array; the first other value creates one for
    // all vertices so far, so a uv1 first set on the third vertex gives three entries, the first
    // two zero.
    if (uv.size() <= index) {
        if (value == Vector2{}) return;
        uv.resize(mesh_.positions.size());
    }
    uv[index] = value;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    mesh_.positions.push_back(position);
    mesh_.colors.push_back(color);
    mesh_.uv0.push_back(uv0);
    // Arrays already in use must grow with each vertex to stay aligned.
    for (auto* uv : {&mesh_.uv1, &mesh_.uv2, &mesh_.uv3})
        if (!uv->empty()) uv->emplace_back();
}

void VertexHelper::AddVert(const UIVertex& v) {
    AddVert(v.position, v.color, v.uv0);
    size_t i = mesh_.positions.size() - 1;
    SetExtraUv(mesh_.uv1, i, v.uv1);
    SetExtraUv(mesh_.uv2, i, v.uv2);
    SetExtraUv(mesh_.uv3, i, v.uv3);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Indices count from the vertices already present: after 8 of them the quad's triangles are 8,
    // 9, 10 and 10, 11, 8.
    auto start = static_cast<std::uint32_t>(mesh_.positions.size());
    for (auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    auto start = static_cast<std::uint32_t>(mesh_.positions.size());
    for (auto& v : stream) AddVert(v);
    // Only whole triples form triangles: of 7 vertices the last is added but not drawn.
    for (size_t i = 0; i + 2 < stream.size(); i += 3)
        AddTriangle(start + static_cast<std::uint32_t>(i),
                    start + static_cast<std::uint32_t>(i + 1),
                    start + static_cast<std::uint32_t>(i + 2));
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    // An index out of range leaves `v` as the caller passed it.
    if (index < 0 || index >= currentVertCount()) return;
    auto i = static_cast<size_t>(index);
    auto uv = [i](const std::vector<Vector2>& a) { return i < a.size() ? a[i] : Vector2{}; };
    v = {mesh_.positions[i], mesh_.colors[i], mesh_.uv0[i],
         uv(mesh_.uv1),      uv(mesh_.uv2),   uv(mesh_.uv3)};
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    if (index < 0 || index >= currentVertCount()) return;
    auto i = static_cast<size_t>(index);
    mesh_.positions[i] = v.position;
    mesh_.colors[i] = v.color;
    mesh_.uv0[i] = v.uv0;
    SetExtraUv(mesh_.uv1, i, v.uv1);
    SetExtraUv(mesh_.uv2, i, v.uv2);
    SetExtraUv(mesh_.uv3, i, v.uv3);
}

bool VertexHelper::IndicesValid() const {
    for (auto i : mesh_.indices)
        if (i >= mesh_.positions.size()) {
            Log::Error("Mesh index " + std::to_string(i) + " is beyond its " +
                       std::to_string(mesh_.positions.size()) + " vertices; mesh left empty");
            return false;
        }
    return true;
}

void VertexHelper::MoveInto(UIMesh& mesh) {
    if (!IndicesValid()) {
        mesh.Clear();
        mesh_.Clear();
        return;
    }
    mesh = std::move(mesh_);
    // A moved-from mesh has no promised content, so it is replaced by an empty one and the helper
    // can be filled again.
    mesh_ = UIMesh{};
}

}  // namespace engine
