/*
 * Builds a disc or ring mesh and hit-tests points against the same outline. OnPopulateMesh stores
 * the rim points it draws in innerVertices and outterVertices, and IsRaycastLocationValid reads
 * them back, so with a sprite set hits follow the last mesh built. Until a mesh has been built
 * both lists are empty and no point counts as inside.
 */
#include "framework/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

using namespace engine;

// At width 100 a thickness of 80 becomes 50. The mesh is marked dirty only when clamping changed
// the value, so a settled image causes no rebuild here.
void CircleImage::Update() {
    const float w = rectTransform()->rect().width;
    const float t = std::clamp(thickness, 0.0f, w / 2);
    if (t != thickness) {
        thickness = t;
        SetVerticesDirty();
    }
}

void CircleImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    innerVertices.clear();
    outterVertices.clear();
    const Rect rect = GetPixelAdjustedRect();
    const float w = rect.width, h = rect.height;
    if (w <= 0 || h <= 0 || segements <= 0) return;
    const float px = rectTransform()->pivot().x;

    Rect uv{0, 0, 0, 0};
    if (const SpritePtr& s = overrideSprite()) uv = s->outerUV();
    const float uMin = uv.xMin(), uMax = uv.xMax(), vMin = uv.yMin(), vMax = uv.yMax();
    const Color32 c = color_;
    // Positions are relative to the pivot: x = 0 takes the middle of the sprite's UV range and x =
    // w / 2 its right edge.
    auto add = [&](float x, float y) {
        vh.AddVert(
            {x, y, 0}, c,
            {(uMin + uMax) / 2 + x * (uMax - uMin) / w, (vMin + vMax) / 2 + y * (vMax - vMin) / h});
    };

    const float R = w * px;
    const float r = w * px - thickness;
    const int n = segements;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    // Truncates to whole segments: 0.33 of 20 gives 6.
    const int s = static_cast<int>(fillPercent * static_cast<float>(n));
    const bool whole = fillPercent == 1.0f;
    if (s <= 0) return;

    if (fill) {
        add(0, 0);
        for (int k = 0; k < s; ++k) {
            const float a = static_cast<float>(k) * step;
            add(R * std::cos(a), R * std::sin(a));
            outterVertices.push_back({R * std::cos(a), R * std::sin(a), 0});
        }
        for (int k = 1; k < s; ++k)
            vh.AddTriangle(static_cast<std::uint32_t>(k), 0, static_cast<std::uint32_t>(k + 1));
        // Only a full disc joins its last rim point to the first, which is vertex 1 because vertex
        // 0 is the centre.
        if (whole) vh.AddTriangle(static_cast<std::uint32_t>(s), 0, 1);
        return;
    }
    for (int k = 0; k < s; ++k) {
        const float a = static_cast<float>(k) * step;
        add(r * std::cos(a), r * std::sin(a));
        innerVertices.push_back({r * std::cos(a), r * std::sin(a), 0});
        add(R * std::cos(a), R * std::sin(a));
        outterVertices.push_back({R * std::cos(a), R * std::sin(a), 0});
    }
    // Inner points have even indices and outer ones odd, so k = 0 gives the triangles 1, 0, 3 and
    // 0, 2, 3.
    for (int k = 0; k + 1 < s; ++k) {
        const auto j = static_cast<std::uint32_t>(2 * k);
        vh.AddTriangle(j + 1, j, j + 3);
        vh.AddTriangle(j, j + 2, j + 3);
    }
    if (whole) {
        const auto last = static_cast<std::uint32_t>(2 * s);
        vh.AddTriangle(last - 1, last - 2, 1);
        vh.AddTriangle(last - 2, 0, 1);
    }
}

bool CircleImage::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!overrideSprite()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                  eventCamera, local))
        return false;
    return Contains(local, outterVertices, innerVertices);
}

bool CircleImage::Contains(Vector2 p, const std::vector<Vector3>& outter,
                           const std::vector<Vector3>& inner) {
    // The centre of a full ring crosses both outlines once, making 2, a miss; a point between them
    // crosses only the outer, making 1, a hit.
    int crossNumber = 0;
    RayCrossing(p, inner, crossNumber);
    RayCrossing(p, outter, crossNumber);
    return (crossNumber & 1) == 1;
}

void CircleImage::RayCrossing(Vector2 p, const std::vector<Vector3>& vertices, int& crossNumber) {
    const size_t count = vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector3 a = vertices[i];
        const Vector3 b = vertices[(i + 1) % count];
        // Half-open in y, so a corner between two rising edges counts once, and level edges are
        // skipped, which keeps the divisor below from being zero.
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
            if (p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) ++crossNumber;
        }
    }
}
