/*
 * Draws one layer of the picture from its sprite and, on the first mesh rebuild after ReadData,
 * builds the layer's region model from the same vertices and triangles. OnPopulateMesh sorts
 * vertices into colour groups, passes triangles on to be joined into regions, and lets
 * FinishFirstRead compute outlines and report. After that the regions' flags decide the colours
 * through DrawnColor. The Reflash methods compare those colours with drawn_, the record of what
 * the mesh holds, and send just the changed range, or ask for a full rebuild when the mesh cannot
 * be patched.
 */
#include "painting/CWSVGIMAGE.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGHelper.h"
#include "painting/CWSVGMask.h"
#include "painting/SVGRegionJoin.h"

namespace Calderwyn {

using engine::Color32;
using engine::Vector2;

void CWSVGIMAGE::SetSprite(engine::SpritePtr sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

// Returns null when no group matches. The model owns the group, so the pointer must not be kept
// across a ReadData.
SVGColorGroup* CWSVGIMAGE::FindGroup(Color c) const {
    for (const GroupPtr& g : model_->ListGroup)
        if (ColorEqual(g->c, c)) return g.get();
    return nullptr;
}

// Only resets the state and marks the mesh dirty. The model stays empty until the next
// OnPopulateMesh, so code that needs the regions has to wait for ReadReport.
void CWSVGIMAGE::ReadData(int index, int maskCount, bool firstRead, float SVGWidth, float SVGHeight,
                          bool FillFlag) {
    layerID = index;
    svgWidth = SVGWidth;
    svgHeight = SVGHeight;
    flag_Fill = FillFlag;
    // Layers start 100000 apart, so layer 3 starts at 300000. ReadTriangle hands this value on
    // when it joins triangles.
    blockIndex = index * 100000;
    replayRefresh_ = false;
    // The group belongs to the model replaced below and would be left dangling.
    CurrentGroup = nullptr;
    flag_CompleteColor = flag_CompleteAllColor = false;
    flag_FirstRead = firstRead;
    flag_Line = maskCount <= 0;
    CancelLabelSearch();
    // A fresh model: searches still reading the old one keep it alive and write only into it.
    model_ = std::make_shared<SVGLayerModel>();
    // Starting from reversed infinities lets the first vertex that is not white set both limits.
    SVGMaxX = -std::numeric_limits<float>::infinity();
    SVGMinX = std::numeric_limits<float>::infinity();
    // Makes the next rebuild measure the rect and the sprite again.
    flag_InitGeneralSprite = false;
    SetVerticesDirty();
}

// Returns true only if the selection changed. A null group clears the selection and hides the mask
// object.
bool CWSVGIMAGE::SetCurrentGroup(SVGColorGroup* group) {
    if (flag_Line || group == CurrentGroup) return false;
    CurrentGroup = group;
    ShowHighLightMask(true);
    if (!group && FillColorMask) FillColorMask->gameObject()->SetActive(false);
    Reflash();
    return true;
}

void CWSVGIMAGE::Reflash() {
    if (flag_Line) return;
    const size_t n = m_Sprite ? m_Sprite->vertices().size() : 0;
    // Patching colours needs a mesh built from this sprite with one entry in drawn_ per vertex. If
    // the model is unread, a rebuild is pending or the counts differ, a full rebuild is requested
    // instead.
    if (flag_FirstRead || !flag_InitGeneralSprite || verticesDirty() || mesh().VertexCount() != n ||
        drawn_.size() != n) {
        SetVerticesDirty();
        return;
    }
    const bool hasBg = HasBackground();
    // An empty range to begin with. Changes at vertices 5 and 9 widen it to 5 up to 10, so five
    // colours are sent in one call.
    size_t from = n, to = 0;
    for (size_t i = 0; i < n; ++i) {
        Color c = VertexColor(i);
        // The same step as in OnPopulateMesh; without it the comparison with drawn_ would see
        // differences that are not there.
        if (IsGrey191(c)) c.a = 0;
        const Color32 d(DrawnColor(i, c, hasBg));
        if (d == drawn_[i]) continue;
        drawn_[i] = d;
        from = std::min(from, i);
        to = i + 1;
    }
    if (from < to) SetMeshColors(from, drawn_.data() + from, to - from);
}

// Visits only the vertices of one region, which is cheaper after a single fill. A region of
// another layer, or a mesh that cannot be patched, falls back to the full version.
void CWSVGIMAGE::Reflash(const SVGColorBlock& block) {
    if (flag_Line) return;
    const size_t n = m_Sprite ? m_Sprite->vertices().size() : 0;
    if (block.Image != this || flag_FirstRead || !flag_InitGeneralSprite || verticesDirty() ||
        mesh().VertexCount() != n || drawn_.size() != n) {
        Reflash();
        return;
    }
    const bool hasBg = HasBackground();
    size_t from = n, to = 0;
    for (const SVGTriangle& t : block.ListPoint)
        for (const SVGVertices* v : t.ListTriangle) {
            if (!v || v->Index < 0 || static_cast<size_t>(v->Index) >= n) continue;
            const size_t i = static_cast<size_t>(v->Index);
            Color c = VertexColor(i);
            if (IsGrey191(c)) c.a = 0;
            const Color32 d(DrawnColor(i, c, hasBg));
            if (d == drawn_[i]) continue;
            drawn_[i] = d;
            from = std::min(from, i);
            to = std::max(to, i + 1);
        }
    // The range between holds unchanged colours that are already in drawn_.
    if (from < to) SetMeshColors(from, drawn_.data() + from, to - from);
}

void CWSVGIMAGE::FillAll() {
    for (const GroupPtr& g : model_->ListGroup)
        for (const BlockPtr& b : g->ListBlock) b->Flag_Color = true;
    Reflash();
}

// From here Update asks for a rebuild every frame, so flags set on regions from outside become
// visible without a further call. An inactive object does not start this.
void CWSVGIMAGE::StartCompleteColor() {
    flag_CompleteColor = true;
    flag_CompleteAllColor = false;
    replayRefresh_ = gameObject() && gameObject()->activeInHierarchy();
}

// Fills whatever the replay had not reached yet, which also makes this the way to cut a replay
// short.
void CWSVGIMAGE::EndCompleteColor() {
    flag_CompleteColor = false;
    flag_CompleteAllColor = true;
    replayRefresh_ = false;
    bool changed = false;
    for (const GroupPtr& g : model_->ListGroup)
        for (const BlockPtr& b : g->ListBlock) {
            changed |= !b->Flag_Color;
            b->Flag_Color = true;
        }
    if (changed) SetVerticesDirty();
}

void CWSVGIMAGE::OnClickDetectBlank() {
    Detect_Blank = !Detect_Blank;
    SetVerticesDirty();
}

void CWSVGIMAGE::Changedetect_Black() {
    detect_Black = !detect_Black;
    SetVerticesDirty();
}

void CWSVGIMAGE::Update() {
    if (replayRefresh_) SetVerticesDirty();
}

// Builds a compact mesh of the region once and keeps it; a filled vectorsMask means it is done.
// Corners 7,9,12 and 12,9,20 give the vertices 7, 9, 12, 20 and the triangles 0,1,2 and 2,1,3.
void CWSVGIMAGE::CalcBlockToMask(SVGColorBlock& block) {
    if (!block.vectorsMask.empty()) return;
    std::vector<std::uint32_t> distinct;
    block.trianglesMask.clear();
    block.trianglesMask.reserve(block.ListPoint.size() * 3);
    for (const SVGTriangle& t : block.ListPoint)
        for (const SVGVertices* v : t.ListTriangle) {
            block.trianglesMask.push_back(static_cast<std::uint32_t>(v->Index));
            distinct.push_back(static_cast<std::uint32_t>(v->Index));
        }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Moves the points by half the picture size: at a width of 200, x -100 becomes 0.
    const Vector2 shift{svgWidth / 2, svgHeight / 2};
    block.vectorsMask.reserve(distinct.size());
    for (std::uint32_t index : distinct)
        block.vectorsMask.push_back(model_->ListVertices[index].vector + shift);
    // The list is sorted and holds each corner's index, so lower_bound finds its exact position,
    // which is the new number.
    for (std::uint32_t& corner : block.trianglesMask)
        corner = static_cast<std::uint32_t>(
            std::lower_bound(distinct.begin(), distinct.end(), corner) - distinct.begin());
    block.ArrayVectorMask = block.vectorsMask;
    block.ArrayTrianglesMask = block.trianglesMask;
}

void CWSVGIMAGE::AddBlockToMask(SVGColorBlock& block, std::vector<Vector2>& refListVector,
                                std::vector<std::uint32_t>& refListTriangle) {
    if (block.ArrayVectorMask.empty() || block.ArrayTrianglesMask.empty()) CalcBlockToMask(block);
    // Must be read before the insert. With ten points already in the list, the region's corners
    // 0,1,2 become 10,11,12, so several regions can share one mesh.
    const auto n = static_cast<std::uint32_t>(refListVector.size());
    refListVector.insert(refListVector.end(), block.ArrayVectorMask.begin(),
                         block.ArrayVectorMask.end());
    for (std::uint32_t i : block.ArrayTrianglesMask) refListTriangle.push_back(i + n);
}

// Needs a sprite. The measurements are cached and serve later rebuilds until ReadData clears the
// flag.
void CWSVGIMAGE::PrepareGeometry() {
    if (flag_InitGeneralSprite) return;
    const engine::Rect r = GetPixelAdjustedRect();
    drawingSize_ = r.size();
    const engine::RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    const engine::Rect sr = m_Sprite->rect();
    const Vector2 sp = m_Sprite->pivot();
    const Vector2 spriteShare{sr.width != 0 ? sp.x / sr.width : 0,
                              sr.height != 0 ? sp.y / sr.height : 0};
    // Lines up the sprite's pivot with that of the rect. With a rect pivot of 0.5, a sprite pivot
    // of 0 and a width of 200 the offset is 100, so a vertex at 0 is drawn at -100.
    drawOffset_ = {(pivot.x - spriteShare.x) * drawingSize_.x,
                   (pivot.y - spriteShare.y) * drawingSize_.y};
    spriteBoundSize_ = m_Sprite->boundsSize();
    hasColorAttribute_ = !m_Sprite->colors().empty();
    hasTextCord2Attribute_ = !m_Sprite->uv2().empty();
    flag_InitGeneralSprite = true;
}

// Without sprite colours each vertex takes the layer's own colour, so the first read ends up with
// a single group.
Color CWSVGIMAGE::VertexColor(size_t i) const {
    if (!hasColorAttribute_) return color_;
    return color_ * static_cast<Color>(m_Sprite->colors()[i]);
}

Vector2 CWSVGIMAGE::VertexPosition(size_t i) const {
    const Vector2 v = m_Sprite->vertices()[i];
    return {v.x / spriteBoundSize_.x * drawingSize_.x - drawOffset_.x,
            v.y / spriteBoundSize_.y * drawingSize_.y - drawOffset_.y};
}

// The order of the checks matters. Vertices without a region keep their colour, and so do white
// and black groups outside a replay, whatever their flags. Next, a filled region shows its colour,
// or turns transparent if there is a background, and what remains is drawn grey.
Color CWSVGIMAGE::DrawnColor(size_t i, Color computed, bool hasBg) const {
    const SVGColorBlock* b =
        model_->ListVertices.size() > i ? model_->ListVertices[i].block : nullptr;
    if (!b || !b->group) return computed;
    const Color gc = b->group->c;
    if (!flag_CompleteColor && (IsWhite(gc) || IsBlack(gc))) return computed;
    if (b->Flag_Color) return hasBg ? Color(computed.r, computed.g, computed.b, 0) : computed;
    return GreyForm(computed);
}

void CWSVGIMAGE::OnPopulateMesh(engine::VertexHelper& vh) {
    if (!m_Sprite) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    PrepareGeometry();
    vh.Clear();
    const bool hasBg = HasBackground();
    const bool first = flag_FirstRead && !flag_Line;
    const auto& uv = m_Sprite->uv();
    const auto& uv2 = m_Sprite->uv2();
    const size_t n = m_Sprite->vertices().size();
    // The vertex list gets its full size before the loops, so its entries keep their addresses
    // while the model is built.
    if (first) {
        model_->ListVertices.assign(n, SVGVertices{});
        model_->ListGroup.clear();
        vertexGroup_.assign(n, nullptr);
    }
    drawn_.resize(n);
    Color lastColor;
    SVGColorGroup* lastGroup = nullptr;
    for (size_t i = 0; i < n; ++i) {
        Color c = VertexColor(i);
        if (IsGrey191(c)) c.a = 0;
        const Vector2 pos = VertexPosition(i);
        // The model stores c and the mesh shows drawn, so hiding a vertex below does not alter its
        // group colour.
        Color drawn = c;
        if (first) {
            // Runs of one colour are common: the previous lookup answers for identical bits.
            SVGColorGroup* g =
                lastGroup && std::memcmp(&lastColor, &c, sizeof c) == 0 ? lastGroup : FindGroup(c);
            if (!g) {
                auto group = std::make_shared<SVGColorGroup>();
                group->c = c;
                group->LayerID = layerID;
                g = group.get();
                model_->ListGroup.push_back(std::move(group));
            }
            lastColor = c;
            lastGroup = g;
            vertexGroup_[i] = g;
            SVGVertices& v = model_->ListVertices[i];
            v.c = c;
            v.Index = static_cast<int>(i);
            v.vx = m_Sprite->vertices()[i].x;
            v.vy = m_Sprite->vertices()[i].y;
            v.vector = pos;
            if (!IsWhite(c)) {
                SVGMinX = std::min(SVGMinX, pos.x);
                SVGMaxX = std::max(SVGMaxX, pos.x);
            }
            // The first mesh shows only the line work while the model is built.
            if (!IsBlack(c)) drawn.a = 0;
            SVGImageWidth = SVGMaxX - SVGMinX;
        } else if (!flag_Line) {
            drawn = DrawnColor(i, c, hasBg);
        }
        engine::UIVertex uv_vertex;
        uv_vertex.position = {pos.x, pos.y, 0};
        uv_vertex.color = Color32(drawn);
        // Kept in the 8-bit form that the mesh receives, so Reflash can compare exactly.
        drawn_[i] = uv_vertex.color;
        if (i < uv.size()) uv_vertex.uv0 = uv[i];
        if (hasTextCord2Attribute_ && i < uv2.size()) uv_vertex.uv2 = uv2[i];
        vh.AddVert(uv_vertex);
    }
    const auto& tris = m_Sprite->triangles();
    // Runs after the vertex loop because ReadTriangle looks up the groups assigned there. An
    // incomplete triangle at the end is skipped: seven indices give two triangles.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        vh.AddTriangle(tris[t], tris[t + 1], tris[t + 2]);
        if (first) ReadTriangle(&tris[t]);
    }
    // Tests the flag and not first, so a line layer also finishes its read and reports, though it
    // has no regions.
    if (flag_FirstRead) FinishFirstRead();
    // Done after the mesh is filled: a region marked as colouring is still grey in this mesh and
    // shows its colour from the next rebuild on.
    if (flag_CompleteColor) {
        for (const GroupPtr& g : model_->ListGroup)
            for (const BlockPtr& b : g->ListBlock)
                if (b->Flag_Coloring) {
                    b->Flag_Color = true;
                    b->Flag_Coloring = false;
                }
        if (flag_CompleteAllColor) replayRefresh_ = false;
    }
}

void CWSVGIMAGE::ReadTriangle(const std::uint32_t* corners) {
    // The first corner alone decides the group, even if the other corners have different colours.
    SVGColorGroup* group = vertexGroup_[corners[0]];
    if (!group) {
        engine::Log::Warning("color " + ColorText(model_->ListVertices[corners[0]].c) +
                             " group not found");
        return;
    }
    JoinTriangle(*model_, *group, corners, blockIndex, this);
}

void CWSVGIMAGE::FinishFirstRead() {
    // Cleared before the report, so that a callback finds a finished layer and its Reflash calls
    // are not turned away as unread.
    flag_FirstRead = false;
    vertexGroup_.clear();
    vertexGroup_.shrink_to_fit();
    if (!flag_Line) {
        for (const GroupPtr& g : model_->ListGroup) {
            // Black groups get no outline, so ListPair is not filled for their regions.
            if (IsBlack(g->c)) continue;
            for (const BlockPtr& b : g->ListBlock) b->ListPair = CWSVGHelper::CalcPolygon(*b);
        }
    }
    // Comes last because the receiver may use the outlines. It runs inside the mesh rebuild.
    if (ReadReport) ReadReport(*this);
}

}  // namespace Calderwyn
