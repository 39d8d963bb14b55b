#include "engine/ui/VertexHelper.h"

#include "engine/log/Log.h"

namespace engine {

void VertexHelper::Clear() {
    verts_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    verts_.push_back(v);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    auto start = static_cast<std::uint32_t>(verts_.size());
    for (auto& v : quad) verts_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    auto start = static_cast<std::uint32_t>(verts_.size());
    for (auto& v : stream) verts_.push_back(v);
    for (size_t i = 0; i + 2 < stream.size(); i += 3)
        AddTriangle(start + static_cast<std::uint32_t>(i),
                    start + static_cast<std::uint32_t>(i + 1),
                    start + static_cast<std::uint32_t>(i + 2));
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    if (index >= 0 && index < currentVertCount()) v = verts_[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    if (index >= 0 && index < currentVertCount()) verts_[static_cast<size_t>(index)] = v;
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    mesh.Clear();
    for (auto i : indices_)
        if (i >= verts_.size()) {
            Log::Error("Mesh index " + std::to_string(i) + " is beyond its " +
                       std::to_string(verts_.size()) + " vertices; mesh left empty");
            return;
        }
    size_t n = verts_.size();
    mesh.positions.reserve(n);
    mesh.colors.reserve(n);
    mesh.uv0.reserve(n);
    mesh.uv1.reserve(n);
    mesh.uv2.reserve(n);
    mesh.uv3.reserve(n);
    for (auto& v : verts_) {
        mesh.positions.push_back(v.position);
        mesh.colors.push_back(v.color);
        mesh.uv0.push_back(v.uv0);
        mesh.uv1.push_back(v.uv1);
        mesh.uv2.push_back(v.uv2);
        mesh.uv3.push_back(v.uv3);
    }
    mesh.indices = indices_;
}

}  // namespace engine
