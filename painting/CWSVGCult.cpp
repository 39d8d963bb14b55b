/*
 * Draws a sprite over the graphic's rectangle and keeps a copy of its geometry, which SetClipping
 * can write back into that sprite. OnPopulateMesh fills ListLocalVert and ListLocalTriangle only
 * while they are empty, so Clean has to come before a fresh recording. SetClipping therefore needs
 * a mesh build to have run first if it is to have anything to write. Its checks come before the
 * override, and the new lists are stored only after that succeeds.
 */
#include "painting/CWSVGCult.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/ColorRules.h"

namespace Calderwyn {

using engine::Color;
using engine::Vector2;

void CWSVGCult::Awake() {
    MaskableGraphic::Awake();
    ListLocalVert.clear();
    ListLocalTriangle.clear();
}

// The record is not touched here, so it still describes the earlier sprite until Clean is called.
void CWSVGCult::SetSprite(engine::SpritePtr sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

engine::Texture* CWSVGCult::mainTexture() const {
    // Without one the renderer takes the material's texture, else white.
    return m_Sprite ? m_Sprite->texture().get() : nullptr;
}

void CWSVGCult::Clean() {
    ListLocalVert.clear();
    ListLocalTriangle.clear();
    SetVerticesDirty();
}

void CWSVGCult::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    const Vector2 drawingSize = GetPixelAdjustedRect().size();
    const engine::RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    const engine::Rect sr = m_Sprite->rect();
    const Vector2 sp = m_Sprite->pivot();
    // The gap between the two pivots, scaled to the drawing size. For a sprite pivot at half its
    // width, a graphic pivot of 0 and a drawing 300 wide it is (0 - 0.5) * 300 = -150, which moves
    // the mesh 150 to the right.
    const Vector2 drawOffset{(pivot.x - (sr.width != 0 ? sp.x / sr.width : 0)) * drawingSize.x,
                             (pivot.y - (sr.height != 0 ? sp.y / sr.height : 0)) * drawingSize.y};
    const Vector2 spriteBoundSize = m_Sprite->boundsExtents() * 2;
    engine::Log::Info("spriteBoundSize.x" + std::to_string(spriteBoundSize.x));
    engine::Log::Info("drawingSize.x" + std::to_string(drawingSize.x));
    engine::Log::Info("drawOffset.x" + std::to_string(drawOffset.x));

    const auto& vertices = m_Sprite->vertices();
    const auto& colors = m_Sprite->colors();
    if (!m_Sprite->uv().empty())
        engine::Log::Info("hasTextCord1Attribute " + std::to_string(m_Sprite->uv().size()));
    if (!m_Sprite->uv2().empty())
        engine::Log::Info("hasTextCord1 " + std::to_string(m_Sprite->uv2().size()));
    if (!vertices.empty()) engine::Log::Info("hasPos " + std::to_string(vertices.size()));

    vh.Clear();
    // Decided once before the loop: the list grows inside it, so a test for each vertex would stop
    // recording after the first.
    const bool record = ListLocalVert.empty();
    // For a sprite centred on its pivot the shares run from -0.5 to 0.5. They serve both as the
    // vertex's uv and as its place in the drawing. A zero bound gives 0 rather than a division by
    // zero.
    auto share = [&](Vector2 v) {
        return Vector2{spriteBoundSize.x != 0 ? v.x / spriteBoundSize.x : 0,
                       spriteBoundSize.y != 0 ? v.y / spriteBoundSize.y : 0};
    };
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 v = vertices[i];
        // A sprite without vertex colours (one whose geometry was overridden) draws white.
        Color c = i < colors.size() ? color_ * static_cast<Color>(colors[i]) : color_;
        // Hidden by alpha alone, so the vertex stays and the triangle indices keep their meaning.
        if (IsGrey191(c)) c.a = 0;
        const Vector2 uv = share(v);
        const Vector2 pos{uv.x * drawingSize.x - drawOffset.x, uv.y * drawingSize.y - drawOffset.y};
        vh.AddVert({pos.x, pos.y, 0}, engine::Color32(c), uv);
        if (record) {
            // Half the bounds moves the origin to the lower left, then units become pixels: in a
            // sprite 2 units wide, x = -1 gives 0 and x = 1 gives 200.
            const Vector2 local = (v + spriteBoundSize * 0.5f) * 100.0f;
            ListLocalVert.push_back({{local.x, local.y, 0}, Color{0, 0, 0, 0}, uv});
        }
    }
    const auto& tris = m_Sprite->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        vh.AddTriangle(tris[t], tris[t + 1], tris[t + 2]);
    // Tested apart from the vertices, so either list can be recorded again by itself.
    if (ListLocalTriangle.empty() && !tris.empty())
        ListLocalTriangle.assign(tris.begin(), tris.end());
    engine::Log::Info(" " + gameObject()->name() +
                      " vertices.Length:" + std::to_string(vertices.size()) +
                      " triangles.Length:" + std::to_string(tris.size() / 3));
    engine::Log::Info("ListLocalTriangle.Count:" + std::to_string(ListLocalTriangle.size()));
}

// The contents of the two arguments are only stored; the sprite gets the recorded positions and
// indices, and the arguments set no more than the array lengths.
bool CWSVGCult::SetClipping(const std::vector<Vert>& verts, const std::vector<int>& triangles) {
    if (!m_Sprite) {
        engine::Log::Warning("CWSVGCult: no sprite to clip");
        return false;
    }
    // Copying a longer record would write past the ends of the arrays sized below.
    if (ListLocalVert.size() > verts.size() || ListLocalTriangle.size() > triangles.size()) {
        engine::Log::Error("CWSVGCult: the recorded geometry is longer than the one given, kept");
        return false;
    }
    std::vector<Vector2> points(verts.size());
    for (size_t i = 0; i < ListLocalVert.size(); ++i) {
        const engine::Vector3 p = ListLocalVert[i].Position;
        points[i] = {p.x, p.y};
        engine::Log::Info(
            fmt::format("ListLocalVert[{}].Position:({:.2f}, {:.2f}, {:.2f})", i, p.x, p.y, p.z));
    }
    // Spare entries stay 0. With 6 recorded indices and 9 given, the last three form the triangle
    // (0, 0, 0), which has no area.
    std::vector<std::uint32_t> indices(triangles.size());
    for (size_t i = 0; i < ListLocalTriangle.size(); ++i) {
        // A negative value would turn into a huge unsigned index. Only local arrays have been
        // filled so far, so returning here leaves the sprite as it was.
        if (ListLocalTriangle[i] < 0) {
            engine::Log::Error("CWSVGCult: a negative triangle index, geometry kept");
            return false;
        }
        indices[i] = static_cast<std::uint32_t>(ListLocalTriangle[i]);
    }
    // When the sprite refuses the geometry, ListVert and ListTriangles keep their earlier
    // contents.
    if (!m_Sprite->OverrideGeometry(points, indices)) return false;
    ListVert = verts;
    ListTriangles = triangles;
    SetAllDirty();
    return true;
}

}  // namespace Calderwyn
