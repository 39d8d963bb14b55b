/*
 * OnPopulateMesh picks a mesh builder from the image type and the sprite's data, and falls back to
 * the plain quad of Graphic when there is no sprite. Setters only store values and mark the mesh
 * dirty; replacing a sprite also dirties layout and material, since size and texture come from it.
 * Sprite pixels become canvas units through pixelsPerUnit, which sizes and sliced borders share.
 * Filled images are cut in a unit square and then mapped to both rect and texture, so a partial
 * fill reveals the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
    fillCenter_ = v;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // An origin number means a different edge or corner for each method, so the old one is not
    // carried over. Set the method first and the origin after it.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // The radial tables in FilledMesh have four entries and are indexed with this value unchecked,
    // so it must stay within 0 to 3.
    fillOrigin_ = std::clamp(origin, 0, 3);
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetUseSpriteMesh(bool v) {
    useSpriteMesh_ = v;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit() : 100;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit : 100;
    // Sprite pixels per canvas unit: a sprite of 200 on a canvas of 100 gives 2 with a multiplier
    // of 1, so 64 pixels span 32 units.
    return spritePpu / reference * pixelsPerUnitMultiplier;
}

Texture* Image::mainTexture() const {
    return activeSprite() ? activeSprite()->texture().get() : nullptr;
}

float Image::preferredWidth() const {
    if (!activeSprite()) return 0;
    if (type_ == Type::Sliced) {
        Vector4 b = activeSprite()->border();
        // A sliced sprite can stretch its middle, so it asks only for the room of its two borders.
        return (b.x + b.z) / pixelsPerUnit();
    }
    return activeSprite()->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!activeSprite()) return 0;
    if (type_ == Type::Sliced) {
        Vector4 b = activeSprite()->border();
        return (b.y + b.w) / pixelsPerUnit();
    }
    return activeSprite()->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite()) return;
    Vector2 size = activeSprite()->rect().size() / pixelsPerUnit();
    // With both anchors at the same point, the size delta is the size itself and no longer depends
    // on the parent.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const SpritePtr& s = activeSprite();
    // The height checks also protect the two ratio divisions below.
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // A sprite wider in shape than the rect keeps the full width and loses height. Ratio 2 in a
    // 100 by 100 rect gives height 50, and pivot 0.5 moves it up by 25; the pivot decides how the
    // spare room is split.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

namespace {
void Quad(VertexHelper& vh, Vector2 min, Vector2 max, Color32 c, Vector2 uvMin, Vector2 uvMax) {
    // Indices are relative to the vertices already present, so several quads can share one helper.
    auto start = static_cast<std::uint32_t>(vh.currentVertCount());
    vh.AddVert({min.x, min.y, 0}, c, {uvMin.x, uvMin.y});
    vh.AddVert({min.x, max.y, 0}, c, {uvMin.x, uvMax.y});
    vh.AddVert({max.x, max.y, 0}, c, {uvMax.x, uvMax.y});
    vh.AddVert({max.x, min.y, 0}, c, {uvMax.x, uvMin.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

Rect OuterUV(const SpritePtr& s) {
    return s ? s->outerUV() : Rect{0, 0, 1, 1};
}

// Where a ray from `c` (inside or on the unit square) leaves the square.
Vector2 RayExit(Vector2 c, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    // Takes the nearest side the ray is heading for. Components near zero are ignored, which
    // avoids dividing by them and lets a ray run along an edge: from (0, 0) at 90 degrees it ends
    // at (0, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}
}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple:
        case Type::Tiled:
            if (useSpriteMesh_)
                SpriteMesh(vh);
            else
                SimpleMesh(vh);
            break;
        case Type::Sliced:
            if (activeSprite()->border() == Vector4{})
                SimpleMesh(vh);
            else
                SlicedMesh(vh);
            break;
        case Type::Filled:
            FilledMesh(vh);
            break;
    }
}

void Image::SimpleMesh(VertexHelper& vh) {
    Rect r = DrawingRect();
    Rect uv = OuterUV(activeSprite());
    Quad(vh, r.min(), r.max(), color_, uv.min(), uv.max());
}

void Image::SpriteMesh(VertexHelper& vh) {
    const Sprite& s = *activeSprite();
    Rect r = DrawingRect();
    Vector2 boundsSize = s.boundsSize();
    Vector2 boundsMin = s.boundsCenter() - boundsSize / 2;
    Color32 c = color_;
    for (size_t i = 0; i < s.vertices().size(); ++i) {
        Vector2 v = s.vertices()[i];
        // Places the vertex as a fraction of the sprite's bounds, so the mesh stretches with the
        // rect. A bounds side of zero length gives 0 instead of a division by zero.
        Vector2 n{boundsSize.x > 0 ? (v.x - boundsMin.x) / boundsSize.x : 0,
                  boundsSize.y > 0 ? (v.y - boundsMin.y) / boundsSize.y : 0};
        UIVertex vert;
        vert.position = {r.x + n.x * r.width, r.y + n.y * r.height, 0};
        vert.color = c;
        // uv() must have an entry for each vertex, while uv2() may be shorter or empty.
        vert.uv0 = s.uv()[i];
        if (i < s.uv2().size()) vert.uv2 = s.uv2()[i];
        vh.AddVert(vert);
    }
    const auto& t = s.triangles();
    // The sprite's indices are used without an offset, so its vertices must be the first in the
    // helper. Leftover indices that don't make a full triangle are dropped.
    for (size_t i = 0; i + 2 < t.size(); i += 3) vh.AddTriangle(t[i], t[i + 1], t[i + 2]);
}

void Image::SlicedMesh(VertexHelper& vh) {
    const Sprite& s = *activeSprite();
    Rect r = GetPixelAdjustedRect();
    Rect outer = OuterUV(activeSprite());
    Vector4 border = s.border();
    float ppu = pixelsPerUnit();
    // Borders in canvas units, shrunk in proportion when the rect is too small for them.
    Vector4 b{border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // Borders of 20 and 40 in a rect 30 wide get k = 0.5 and become 10 and 20, which leaves
        // the middle column with no width instead of letting the sides overlap.
        float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    Vector2 texSize = s.texture() ? Vector2{static_cast<float>(s.texture()->width()),
                                            static_cast<float>(s.texture()->height())}
                                  : s.rect().size();
    // Texture cuts use the original border in pixels, not the shrunk one, so a small rect squeezes
    // the whole border picture instead of cropping it.
    float ux[4] = {outer.xMin(), outer.xMin() + border.x / texSize.x,
                   outer.xMax() - border.z / texSize.x, outer.xMax()};
    float uy[4] = {outer.yMin(), outer.yMin() + border.y / texSize.y,
                   outer.yMax() - border.w / texSize.y, outer.yMax()};
    float px[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float py[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Only the middle of the nine cells is left out, which makes a hollow frame of 8
            // quads.
            if (!fillCenter_ && x == 1 && y == 1) continue;
            Quad(vh, {px[x], py[y]}, {px[x + 1], py[y + 1]}, color_, {ux[x], uy[y]},
                 {ux[x + 1], uy[y + 1]});
        }
}

void Image::FilledMesh(VertexHelper& vh) {
    // Below this amount no geometry is added and the mesh stays empty.
    if (fillAmount_ < 0.001f) return;
    Rect r = DrawingRect();
    Rect uv = OuterUV(activeSprite());
    auto toPos = [&](Vector2 n) { return Vector2{r.x + n.x * r.width, r.y + n.y * r.height}; };
    auto toUV = [&](Vector2 n) { return Vector2{uv.x + n.x * uv.width, uv.y + n.y * uv.height}; };
    Color32 c = color_;

    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 nmin{0, 0}, nmax{1, 1};
        // Only origin 1 starts at the right or top; any other value fills from the left or bottom.
        bool fromEnd = fillOrigin_ == 1;
        // The references choose the axis once, so both directions share the code below: amount
        // 0.25 from the end moves lo to 0.75 and leaves hi at 1.
        float& lo = fillMethod_ == FillMethod::Horizontal ? nmin.x : nmin.y;
        float& hi = fillMethod_ == FillMethod::Horizontal ? nmax.x : nmax.y;
        if (fromEnd)
            lo = 1 - fillAmount_;
        else
            hi = fillAmount_;
        Quad(vh, toPos(nmin), toPos(nmax), c, toUV(nmin), toUV(nmax));
        return;
    }

    // Radial fills: a fan from the centre over the part of the square the sweep covers,
    // worked out in the unit square so the sweep matches the texture.
    Vector2 centre;
    float cwStart = 0, sweep = 360;
    if (fillMethod_ == FillMethod::Radial90) {
        static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Start angles are in degrees, counter-clockwise from the right, and go with the centre of
        // the same index. From corner (0, 0), sweeping clockwise from 90 to 0 covers the whole
        // square.
        static const float starts[4] = {90, 0, -90, 180};
        centre = centres[fillOrigin_];
        cwStart = starts[fillOrigin_];
        sweep = 90;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[4] = {180, 90, 0, -90};
        centre = centres[fillOrigin_];
        cwStart = starts[fillOrigin_];
        sweep = 180;
    } else {
        static const float starts[4] = {-90, 0, 90, 180};
        centre = {0.5f, 0.5f};
        cwStart = starts[fillOrigin_];
    }
    float amount = sweep * fillAmount_;
    // Angles walk clockwise (down) from the start, or counter-clockwise up to the mirrored end.
    float from = fillClockwise_ ? cwStart : cwStart - sweep;
    // Counter-clockwise, Radial90 with origin 0 starts at 90 - 90 = 0 and climbs towards 90.
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> points;  // progress along the sweep, point
    points.push_back({0, RayExit(centre, from)});
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (auto k : corners) {
        Vector2 d = k - centre;
        // A corner that is the centre itself has no direction and is already the hub of the fan.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float progress = Wrap360((angle - from) * dir);
        // Corners at either end of the sweep are left out because RayExit supplies those points.
        // For a full Radial90 from (0, 0), only (1, 1) at progress 45 is added between (0, 1) and
        // (1, 0).
        if (progress > 1e-4f && progress < amount - 1e-4f) points.push_back({progress, k});
    }
    points.push_back({amount, RayExit(centre, from + dir * amount)});
    // The corners were tried in a fixed order, and the fan needs its rim points in sweep order or
    // its triangles would overlap.
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    auto start = static_cast<std::uint32_t>(vh.currentVertCount());
    vh.AddVert({toPos(centre).x, toPos(centre).y, 0}, c, toUV(centre));
    for (auto& [progress, p] : points) vh.AddVert({toPos(p).x, toPos(p).y, 0}, c, toUV(p));
    // Vertex start is the centre and start + i is rim point i - 1, so n points make n - 1
    // triangles.
    for (std::uint32_t i = 1; i < points.size(); ++i)
        vh.AddTriangle(start, start + i, start + i + 1);
}

}  // namespace engine
