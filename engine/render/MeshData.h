#pragma once
// Mesh geometry on the CPU, one array per vertex attribute (as GPU buffers take them):
// positions, RGBA8 colours and four uv sets, and 32-bit triangle indices. Attribute arrays
// shorter than the positions read as white (colours) or zero (uvs): uv1 to uv3 are often empty.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uv0, uv1, uv2, uv3;
    std::vector<std::uint32_t> indices;
    void Clear() {
        positions.clear();
        colors.clear();
        uv0.clear();
        uv1.clear();
        uv2.clear();
        uv3.clear();
        indices.clear();
    }
    size_t VertexCount() const { return positions.size(); }
    // The axis-aligned box of the positions in x and y; empty at the origin with no vertices.
    Rect Bounds() const {
        if (positions.empty()) return {};
        float x0 = positions[0].x, x1 = x0, y0 = positions[0].y, y1 = y0;
        for (const Vector3& p : positions) {
            x0 = p.x < x0 ? p.x : x0, x1 = p.x > x1 ? p.x : x1;
            y0 = p.y < y0 ? p.y : y0, y1 = p.y > y1 ? p.y : y1;
        }
        return Rect::MinMax(x0, y0, x1, y1);
    }
};

}  // namespace engine
