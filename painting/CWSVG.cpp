/*
 * Draws a sprite's triangles stretched over a UI rectangle and, for dot sprites, sorts them into
 * colour groups while doing so. BuildSpriteMesh does the drawing for both graphics, and CWSVGDot
 * hooks into its per-vertex callback to record vertices and groups in the same pass. ReadData only
 * raises a flag; the read happens in the next OnPopulateMesh that has a sprite, after which
 * ReadDot is told. DotLabelPoints then works on the recorded groups.
 */
#include "painting/CWSVG.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/ColorRules.h"

namespace Calderwyn {

using engine::Vector2;

// The offset makes up for the sprite and the rectangle having different pivots. A sprite 200 wide
// with its pivot at 100 has a share of 0.5; in a rectangle 400 wide with pivot 0 the offset is (0
// - 0.5) * 400 = -200. With bounds 2 wide, Map sends x = 1 to 1 / 2 * 400 + 200 = 400, the right
// edge. A sprite rect of zero size counts as share 0.
SpriteMeshMapping::SpriteMeshMapping(const engine::Sprite& sprite, engine::Rect rect, Vector2 pivot)
    : rectSize(rect.size()), boundsSize(sprite.boundsSize()) {
    const engine::Rect sr = sprite.rect();
    const Vector2 sp = sprite.pivot();
    const Vector2 share{sr.width != 0 ? sp.x / sr.width : 0, sr.height != 0 ? sp.y / sr.height : 0};
    offset = {(pivot.x - share.x) * rectSize.x, (pivot.y - share.y) * rectSize.y};
}

Vector2 SpriteMeshMapping::Map(Vector2 v) const {
    // A flat sprite has a zero bound on one axis; dividing by 1 instead keeps the result finite.
    const float bx = boundsSize.x != 0 ? boundsSize.x : 1,
                by = boundsSize.y != 0 ? boundsSize.y : 1;
    return {v.x / bx * rectSize.x - offset.x, v.y / by * rectSize.y - offset.y};
}

void CWSVGGraphicBase::SetSprite(engine::SpritePtr sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

engine::Texture* CWSVGGraphicBase::mainTexture() const {
    return m_Sprite ? m_Sprite->texture().get() : nullptr;
}

// Needs m_Sprite to be set, which both OnPopulateMesh methods check first. It clears vh, so the
// mesh replaces what was there.
void CWSVGGraphicBase::BuildSpriteMesh(
    engine::VertexHelper& vh, bool hideGrey,
    const std::function<void(size_t, Color, Vector2)>& perVertex) {
    vh.Clear();
    const engine::RectTransform* rt = rectTransform();
    const SpriteMeshMapping map(*m_Sprite, GetPixelAdjustedRect(),
                                rt ? rt->pivot() : Vector2{0.5f, 0.5f});
    const auto& vertices = m_Sprite->vertices();
    const auto& colors = m_Sprite->colors();
    const auto& uv = m_Sprite->uv();
    const auto& uv2 = m_Sprite->uv2();
    // Vertex colours are used only when there is one for each vertex; otherwise the graphic's own
    // colour fills the whole mesh.
    const bool hasColors = colors.size() == vertices.size();
    for (size_t i = 0; i < vertices.size(); ++i) {
        Color c = hasColors ? color_ * static_cast<Color>(colors[i]) : color_;
        // The test sees the colour after tinting, and only the alpha changes, so vertex indices
        // still match the triangles.
        if (hideGrey && IsGrey191(c)) c.a = 0;
        const Vector2 pos = map.Map(vertices[i]);
        engine::UIVertex v;
        v.position = {pos.x, pos.y, 0};
        v.color = engine::Color32(c);
        if (i < uv.size()) v.uv0 = uv[i];
        if (i < uv2.size()) v.uv2 = uv2[i];
        vh.AddVert(v);
        if (perVertex) perVertex(i, c, pos);
    }
    const auto& tris = m_Sprite->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        vh.AddTriangle(tris[t], tris[t + 1], tris[t + 2]);
}

void CWSVG::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    BuildSpriteMesh(vh, true, nullptr);
}

// The old groups must go here, because the read itself only adds to ListGroup. The triangles in
// them point into ListVertices, so both lists are emptied together.
void CWSVGDot::ReadData() {
    flag_FirstRead = true;
    ListGroup.clear();
    ListVertices.clear();
    SetVerticesDirty();
}

SVGColorGroup* CWSVGDot::FindGroup(Color color) const {
    for (const GroupPtr& g : ListGroup)
        if (ColorEqual(g->c, color)) return g.get();
    return nullptr;
}

// The pointer is good only until ListVertices is next cleared or refilled.
SVGVertices* CWSVGDot::FindSVGTriangle(int index) {
    if (index < 0 || size_t(index) >= ListVertices.size()) return nullptr;
    return &ListVertices[size_t(index)];
}

void CWSVGDot::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    if (!flag_FirstRead) {
        BuildSpriteMesh(vh, false, nullptr);
        return;
    }
    const size_t n = m_Sprite->vertices().size();
    // Sized in full before any triangle is read: triangles keep pointers to these elements, and
    // growing the vector later would leave them dangling.
    ListVertices.assign(n, SVGVertices{});
    std::vector<SVGColorGroup*> vertexGroup(n, nullptr);
    BuildSpriteMesh(vh, false, [&](size_t i, Color c, Vector2 pos) {
        SVGColorGroup* g = FindGroup(c);
        if (!g) {
            auto group = std::make_shared<SVGColorGroup>();
            group->c = c;
            // The raw pointer stays valid as ListGroup grows, since the list holds shared pointers
            // and the group itself does not move.
            g = group.get();
            ListGroup.push_back(std::move(group));
        }
        vertexGroup[i] = g;
        SVGVertices& v = ListVertices[i];
        v.Index = int(i);
        v.c = c;
        v.vx = m_Sprite->vertices()[i].x;
        v.vy = m_Sprite->vertices()[i].y;
        v.vector = pos;
    });
    const auto& tris = m_Sprite->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) ReadTriangle(&tris[t], vertexGroup);
    // Lowered before ReadDot runs, so a callback that calls ReadData gets its new read on the next
    // build.
    flag_FirstRead = false;
    for (size_t g = 0; g < ListGroup.size(); ++g)
        engine::Log::Info(
            fmt::format("{} {} {}", g, ColorText(ListGroup[g]->c), ListGroup[g]->ListBlock.size()));
    if (ReadDot) ReadDot(*this);
}

void CWSVGDot::ReadTriangle(const std::uint32_t* corners,
                            const std::vector<SVGColorGroup*>& groups) {
    SVGTriangle tri;
    for (int k = 0; k < 3; ++k) tri.ListTriangle[k] = &ListVertices[corners[k]];
    // The first corner alone decides the group; the colours of the other two are not compared.
    SVGColorGroup* group = groups[corners[0]];
    if (!group) {
        engine::Log::Warning("color " + ColorText(tri.ListTriangle[0]->c) + " group not found");
        return;
    }
    group->AddPoint(tri);
}

std::vector<DotData> DotLabelPoints(const CWSVGDot& dots) {
    std::vector<DotData> out;
    const SVGColorGroup* black = dots.FindGroup(Color(0, 0, 0, 1));
    if (!black) return out;
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (const BlockPtr& b : black->ListBlock) {
        // Inverted infinities let the first corner set both ends of the box. Corners spanning 10
        // to 50 in x and 0 to 20 in y give the centre (30, 10) and the size 20.
        Vector2 lo{inf, inf}, hi{-inf, -inf};
        for (const SVGTriangle& t : b->ListPoint)
            for (const SVGVertices* v : t.ListTriangle) {
                lo = {std::min(lo.x, v->vector.x), std::min(lo.y, v->vector.y)};
                hi = {std::max(hi.x, v->vector.x), std::max(hi.y, v->vector.y)};
            }
        // Without a triangle the box would still be infinite and give no usable point.
        if (b->ListPoint.empty()) continue;
        out.push_back({{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, std::min(hi.x - lo.x, hi.y - lo.y)});
    }
    return out;
}

}  // namespace Calderwyn
