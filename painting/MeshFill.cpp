/*
 * Fills a fresh mesh and hands it to the object's mesh filter only once each index has passed its
 * check, so an early return has nothing to undo.
 */
#include "painting/MeshFill.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"

namespace Calderwyn {

bool MeshFill::SetClipping(const std::vector<Vert>& verts, const std::vector<int>& triangles) {
    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter) {
        engine::Log::Error("MeshFill: " + gameObject()->name() + " has no mesh filter");
        return false;
    }
    auto mesh = std::make_shared<engine::MeshData>();
    for (const Vert& v : verts) {
        mesh->positions.push_back(v.Position);
        mesh->uv0.push_back(v.uv);
        engine::Log::Info(fmt::format("({:.2f}, {:.2f})", v.uv.x, v.uv.y));
    }
    for (int i : triangles) {
        // With 4 vertices, indices 0 to 3 pass, while 4 or -1 ends the call. The mesh built so far
        // is local and goes away on return.
        if (i < 0 || static_cast<size_t>(i) >= verts.size()) {
            engine::Log::Error("MeshFill: triangle index " + std::to_string(i) +
                               " outside the vertices, mesh kept");
            return false;
        }
        mesh->indices.push_back(static_cast<std::uint32_t>(i));
    }
    filter->mesh = std::move(mesh);
    return true;
}

}  // namespace Calderwyn
