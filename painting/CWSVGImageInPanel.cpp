/*
 * Splits a sprite into colour regions during one mesh build and then replays their colouring
 * through later builds. ReadData only resets the model and requests a build; the reading happens
 * in OnPopulateMesh, which then runs the callback. FillAllColor needs that model and starts two
 * routines: one marks regions as running on a time schedule, the other requests a build each
 * frame. Each later build draws the regions from their flags and alpha and then advances the
 * fades, so fades move only when the mesh is rebuilt. The build also ends the redraw routine once
 * nothing is left to do.
 */
#include "painting/CWSVGImageInPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/SVGRegionJoin.h"

namespace Calderwyn {

namespace {
// Frame times add up in single precision: a tenth of a millisecond keeps a due region from
// slipping to the next frame.
constexpr double kTimeSlack = 1e-4;
}  // namespace

using engine::Color32;
using engine::Vector2;

// Only requests a redraw. The regions of the previous sprite stay in the model until ReadData is
// called and the mesh is built again.
void CWSVGImageInPanel::SetSprite(engine::SpritePtr sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

engine::Texture* CWSVGImageInPanel::mainTexture() const {
    return m_Sprite ? m_Sprite->texture().get() : nullptr;
}

void CWSVGImageInPanel::StopReplay() {
    StopRoutine(redraw_);
    StopRoutine(fill_);
    flag_StartFill = false;
}

void CWSVGImageInPanel::ReadData(std::function<void()> callBackFunction) {
    // Must come before the model is cleared, because the fill routine holds raw pointers to its
    // regions.
    StopReplay();
    model_.ListGroup.clear();
    model_.ListVertices.clear();
    blockIndex = 0;
    flag_FirstRead = true;
    SVGMaxX = -std::numeric_limits<float>::infinity();
    SVGMinX = std::numeric_limits<float>::infinity();
    ReadCallBack = std::move(callBackFunction);
    SetVerticesDirty();
}

SVGColorGroup* CWSVGImageInPanel::FindGroup(Color c) const {
    for (const GroupPtr& g : model_.ListGroup)
        if (ColorEqual(g->c, c)) return g.get();
    return nullptr;
}

// Scans every region and returns null for an unknown id, which FillAllColor relies on to drop ids
// that do not belong here.
SVGColorBlock* CWSVGImageInPanel::FindBlockWithID(int id) const {
    for (const GroupPtr& g : model_.ListGroup)
        for (const BlockPtr& b : g->ListBlock)
            if (b->BlockID == id) return b.get();
    return nullptr;
}

// The index counts vertices, not triangles. The pointer holds only until the model is cleared or
// read again.
SVGVertices* CWSVGImageInPanel::FindSVGTriangle(int index) {
    if (index < 0 || static_cast<size_t>(index) >= model_.ListVertices.size()) return nullptr;
    return &model_.ListVertices[static_cast<size_t>(index)];
}

// The list is also an output: a caller that passes an empty one gets the generated order back.
// White and black groups are left out of it.
void CWSVGImageInPanel::FillAllColor(std::vector<int>& ListSort) {
    if (ListSort.empty())
        for (const GroupPtr& g : model_.ListGroup) {
            if (IsWhite(g->c) || IsBlack(g->c)) continue;
            for (const BlockPtr& b : g->ListBlock) ListSort.push_back(b->BlockID);
        }
    // A new replay starts over: the previous one stops and every region is white again.
    StopReplay();
    for (const GroupPtr& g : model_.ListGroup)
        for (const BlockPtr& b : g->ListBlock) {
            b->Flag_Color = b->Flag_Coloring = false;
            b->alpha = 0;
        }
    // Ids of the picture's other layers (100000 and above) never name a region here.
    std::vector<SVGColorBlock*> order;
    order.reserve(ListSort.size());
    for (int id : ListSort)
        if (SVGColorBlock* b = FindBlockWithID(id)) order.push_back(b);
    redraw_ = StartRoutine(Ie_Redraw());
    fill_ = StartRoutine(Ie_Fill(std::move(order)));
}

// Never ends by itself; OnPopulateMesh or StopReplay stops it.
engine::Routine CWSVGImageInPanel::Ie_Redraw() {
    while (true) {
        SetVerticesDirty();
        co_await engine::NextFrame();
    }
}

// The order is taken by value so that the coroutine owns it across its suspensions; a reference
// would dangle once FillAllColor returns.
engine::Routine CWSVGImageInPanel::Ie_Fill(std::vector<SVGColorBlock*> order) {
    // Regions start by the time passed, so the order takes FillTime whatever its length.
    flag_StartFill = true;
    const double start = engine::Time::time();
    const size_t n = order.size();
    size_t next = 0;
    while (next < n) {
        // A FillTime of zero or less gives a share of 1, which starts every region at once.
        const double share =
            FillTime > 0 ? (engine::Time::time() - start + kTimeSlack) / FillTime : 1;
        // The added 1 starts the first region immediately. With 10 regions over 5 seconds, one is
        // due at 0 s, three at 1 s (floor of 2.0002, plus 1) and the tenth at 4.5 s. A slow frame
        // starts all the regions that came due in it.
        const size_t due =
            share >= 1
                ? n
                : std::min(n, static_cast<size_t>(std::floor(share * static_cast<double>(n))) + 1);
        for (; next < due; ++next)
            if (!order[next]->Flag_Color) order[next]->Flag_Coloring = true;
        if (next < n) co_await engine::NextFrame();
    }
    flag_StartFill = false;
}

void CWSVGImageInPanel::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    const engine::Rect sr = m_Sprite->rect();
    const Vector2 sp = m_Sprite->pivot();
    const Vector2 bounds = m_Sprite->boundsSize();
    // The sprite's pivot as a fraction of its size, with zero for an empty side to avoid a
    // division by zero.
    const Vector2 share{sr.width != 0 ? sp.x / sr.width : 0, sr.height != 0 ? sp.y / sr.height : 0};
    const auto& vertices = m_Sprite->vertices();
    const auto& colors = m_Sprite->colors();
    const auto& uv = m_Sprite->uv();
    const auto& uv2 = m_Sprite->uv2();
    const size_t n = vertices.size();
    const bool first = flag_FirstRead;
    if (first) {
        model_.ListVertices.assign(n, SVGVertices{});
        model_.ListGroup.clear();
        vertexGroup_.assign(n, nullptr);
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector2 v = vertices[i];
        // Scales sprite units to the rect and shifts by the difference of the two pivots. With a
        // rect 200 wide, bounds of 100, a rect pivot of 0.5 and a sprite pivot share of 0, x = 25
        // becomes 50 - 100 = -50.
        const Vector2 pos{
            bounds.x != 0 ? r.width * (v.x / bounds.x) - r.width * (pivot.x - share.x) : 0,
            bounds.y != 0 ? r.height * (v.y / bounds.y) - r.height * (pivot.y - share.y) : 0};
        const Color c = i < colors.size() ? color_ * static_cast<Color>(colors[i]) : color_;
        Color drawn = c;
        if (first) {
            // Groups are created at the first vertex of each colour, so their order follows the
            // sprite's vertex order.
            SVGColorGroup* g = FindGroup(c);
            if (!g) {
                auto group = std::make_shared<SVGColorGroup>();
                group->c = c;
                g = group.get();
                model_.ListGroup.push_back(std::move(group));
            }
            vertexGroup_[i] = g;
            SVGVertices& rec = model_.ListVertices[i];
            rec.c = c;
            rec.Index = static_cast<int>(i);
            rec.vx = v.x;
            rec.vy = v.y;
            rec.vector = pos;
            // White vertices do not widen the horizontal extent that SVGImageWidth is taken from.
            if (!IsWhite(c)) {
                SVGMinX = std::min(SVGMinX, pos.x);
                SVGMaxX = std::max(SVGMaxX, pos.x);
            }
            // The reading build shows black only; everything else is transparent until the next
            // build.
            if (!IsBlack(c)) drawn.a = 0;
        } else if (i < model_.ListVertices.size()) {
            const SVGColorBlock* b = model_.ListVertices[i].block;
            // A waiting region is opaque white, a running one has its own colour at the current
            // alpha, and a filled one keeps the full colour. White and black groups always draw as
            // they are.
            if (b && b->group && !IsWhite(b->group->c) && !IsBlack(b->group->c) && !b->Flag_Color)
                drawn = b->Flag_Coloring ? Color(c.r, c.g, c.b, b->alpha) : Color(1, 1, 1, 1);
        }
        engine::UIVertex out;
        out.position = {pos.x, pos.y, 0};
        out.color = Color32(drawn);
        if (i < uv.size()) out.uv0 = uv[i];
        if (i < uv2.size()) out.uv2 = uv2[i];
        vh.AddVert(out);
    }
    const auto& tris = m_Sprite->triangles();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        vh.AddTriangle(tris[t], tris[t + 1], tris[t + 2]);
        if (!first) continue;
        // The first corner decides which colour group the whole triangle joins.
        SVGColorGroup* group = vertexGroup_[tris[t]];
        if (!group) {
            engine::Log::Warning("color " + ColorText(model_.ListVertices[tris[t]].c) +
                                 " group not found");
            continue;
        }
        JoinTriangle(model_, *group, &tris[t], blockIndex, nullptr);
    }
    if (first) {
        SVGImageWidth = SVGMaxX - SVGMinX;
        // The regions, the width and the flag are all settled before the callback runs, so it can
        // use the finished model.
        flag_FirstRead = false;
        vertexGroup_.clear();
        if (ReadCallBack) ReadCallBack();
        return;
    }
    // Fades advance with the redraws: about half a second each.
    bool fading = false;
    // A frame of 0.02 s adds 0.04, so a fade takes about 25 builds. The step comes after drawing,
    // so a region is marked filled only in a build that has already drawn it at full alpha.
    const float step = 2 * engine::Time::deltaTime();
    for (const GroupPtr& g : model_.ListGroup)
        for (const BlockPtr& b : g->ListBlock) {
            if (!b->Flag_Coloring || b->Flag_Color) continue;
            if (b->alpha >= 1) {
                b->Flag_Color = true;
                b->Flag_Coloring = false;
            } else {
                b->alpha += step;
                fading = true;
            }
        }
    // Starts can lie farther apart than a fade lasts: 5 regions over 5 s start 1 s apart but fade
    // in half a second. Without the flag_StartFill test the redraws would stop in the first gap.
    if (!fading && !flag_StartFill && !redraw_.IsDone()) StopRoutine(redraw_);
}

}  // namespace Calderwyn
