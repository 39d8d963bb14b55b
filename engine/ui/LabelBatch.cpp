/*
 * Gathers the child labels of one object into a single mesh with a quad per label. Labels never
 * touch the mesh: a change of text, colour, presence or parent only raises the batch's version.
 * Prepare then compares that version, the builder's epoch, the size step, the covered region and
 * the label transforms with those of the last build, and calls Build if one differs. Movement is
 * not announced by labels but found there by comparing matrices.
 */
#include "engine/ui/LabelBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeshBuilder.h"

namespace engine {

namespace {

// Exact comparison is meant: an untouched transform gives the same numbers again, and even a tiny
// move has to rebuild the mesh.
bool SameAffine(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

Rect Union(Rect a, Rect b) {
    return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                        std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

// Edges count, so a box that only shares a border with the region is kept rather than culled.
bool Touches(Rect a, Rect b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
           b.yMin() <= a.yMax();
}

bool Inside(Rect outer, Rect inner) {
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() &&
           inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// Looks at the direct parent only, matching Build, which walks direct children and no deeper.
LabelBatch* BatchAbove(const GameObject* o) {
    const GameObject* parent = o ? o->Parent() : nullptr;
    return parent ? parent->GetComponent<LabelBatch>() : nullptr;
}

}  // namespace

void BatchedLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void BatchedLabel::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

void BatchedLabel::Changed() {
    if (!IsActiveAndEnabled()) return;  // it tells its batch when it comes back
    if (batch_) batch_->MarkLabelsChanged();
}

void BatchedLabel::OnEnable() {
    batch_ = BatchAbove(gameObject());
    if (batch_) batch_->MarkLabelsChanged();
}

// batch_ is kept here; OnEnable looks it up afresh.
void BatchedLabel::OnDisable() {
    if (batch_) batch_->MarkLabelsChanged();
}

void BatchedLabel::OnTransformParentChanged() {
    if (!IsActiveAndEnabled()) return;
    // The old batch has to be told first, because OnEnable replaces batch_ with the one above the
    // new parent.
    if (batch_) batch_->MarkLabelsChanged();
    OnEnable();
}

void LabelBatch::Awake() {
    MaskableGraphic::Awake();
    raycastTarget = false;  // taps go to what lies under the labels
}

void LabelBatch::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    MarkLabelsChanged();
}

void LabelBatch::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkLabelsChanged();
}

// A counter lets many changes between two draws cost a single build.
void LabelBatch::MarkLabelsChanged() {
    // Nothing cached above needs drawing again: the renderer draws batches over cached
    // pictures, not into them.
    ++version_;
}

void LabelBatch::OnPopulateMesh(VertexHelper&) {}

// shownBounds_ keeps its old value when a build finds no labels, so it may be read only while
// anyShown_ is set. Culled labels are part of it.
Rect LabelBatch::LocalBounds() const {
    const RectTransform* rt = rectTransform();
    const Rect own = rt ? rt->rect() : Rect{};
    return anyShown_ ? Union(own, shownBounds_) : own;
}

// shown_ also lists culled labels, so one that slides into view from outside is noticed.
bool LabelBatch::Moved() const {
    for (const Shown& s : shown_)
        if (!SameAffine(s.rect->LocalMatrix(), s.local)) return true;
    return false;
}

bool LabelBatch::Prepare(Rect view, float pixelsPerUnit, TextMeshBuilder& builder) {
    // Sizes go in steps, so a zoom builds the mesh again only when it crosses one.
    const float step = fontSize_ > 0
                           ? static_cast<float>(builder.StringPixelSize(fontSize_, pixelsPerUnit)) /
                                 static_cast<float>(fontSize_)
                           : 0;
    // The region matters only if something was culled; otherwise the mesh already holds what any
    // view could need. With a view of 0 to 100 and a margin of 0.25 the region is -25 to 125: a
    // pan to 20 to 120 keeps the mesh, one to 30 to 130 does not. Moved comes last because it
    // walks the labels and reads stored pointers, which a version change makes outdated.
    const bool stale = version_ != builtVersion_ || builder.Epoch() != builtEpoch_ ||
                       step != builtStep_ || (culledAny_ && !Inside(region_, view)) || Moved();
    if (!stale) return false;
    Build(view, step, builder);
    return true;
}

void LabelBatch::Build(Rect view, float step, TextMeshBuilder& builder) {
    const float mx = view.width * margin, my = view.height * margin;
    region_ = Rect::MinMax(view.xMin() - mx, view.yMin() - my, view.xMax() + mx, view.yMax() + my);
    const auto size = static_cast<float>(fontSize_);
    const Color tint = color();
    // A page starting over part way leaves the quads so far pointing at a page that is gone:
    // build once more, so every quad samples the page as it is now.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Taken anew for each attempt, so the second is measured against the page as the first
        // left it.
        const long epoch = builder.Epoch();
        shown_.clear();
        mesh_.Clear();
        texture_ = nullptr;
        culledAny_ = anyShown_ = false;
        drawn_ = culled_ = 0;
        bool restarted = false;
        GameObject* o = gameObject();
        for (int i = 0; i < o->ChildCount() && !restarted; ++i) {
            const GameObject* child = o->Child(i);
            if (!child->activeSelf()) continue;
            const auto* label = child->GetComponent<BatchedLabel>();
            const RectTransform* rt = RectOf(child);
            if (!label || !rt || !label->enabled() || label->alpha() <= 0 || label->text().empty())
                continue;
            const Affine2D m = rt->LocalMatrix();
            // Recorded before culling, so that Moved watches labels outside the region too.
            shown_.push_back({rt, m});
            // Before any picture is made: the rect, or the room the text may take around its
            // middle if that is larger.
            const Rect r = rt->rect();
            const Vector2 mid = r.center();
            // A rough width from the byte count: at size 14, ten bytes give 0.75 * 14 * 10 = 105,
            // so the half width is at least 52.5.
            const float hw =
                0.5f * std::max(r.width, 0.75f * size * static_cast<float>(label->text().size()));
            const float hh = 0.5f * std::max(r.height, 1.25f * size);
            const Rect box =
                m.MapRect(Rect::MinMax(mid.x - hw, mid.y - hh, mid.x + hw, mid.y + hh));
            shownBounds_ = anyShown_ ? Union(shownBounds_, box) : box;
            anyShown_ = true;
            // Culling before BuildString spares making pictures for labels out of view.
            if (!Touches(box, region_)) {
                culledAny_ = true;
                ++culled_;
                continue;
            }
            // The root of the determinant is the mean scale of the matrix: scaling by 2 on both
            // axes gives 4, hence 2. The absolute value keeps mirrored labels valid.
            const float scale = std::sqrt(std::fabs(m.Determinant()));
            const int px = builder.StringPixelSize(fontSize_, step * scale);
            StringImage image;
            if (!builder.BuildString(font_, label->text(), px, image)) continue;
            if (builder.Epoch() != epoch) {
                restarted = true;
                break;
            }
            if (texture_ && image.texture != texture_) continue;  // one page per batch
            texture_ = image.texture;
            // Pixels of the picture to the label's local units.
            const float k = size / static_cast<float>(px);
            const Rect ink = image.ink;
            const Vector2 corners[4] = {{mid.x + ink.xMin() * k, mid.y + ink.yMin() * k},
                                        {mid.x + ink.xMin() * k, mid.y + ink.yMax() * k},
                                        {mid.x + ink.xMax() * k, mid.y + ink.yMax() * k},
                                        {mid.x + ink.xMax() * k, mid.y + ink.yMin() * k}};
            const Rect uv = image.uv;
            const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()},
                                    {uv.xMin(), uv.yMax()},
                                    {uv.xMax(), uv.yMax()},
                                    {uv.xMax(), uv.yMin()}};
            const Color32 c = label->color() * tint;
            // Index of this quad's first vertex: the third quad starts at 8 and uses 8, 9, 10 and
            // 10, 11, 8.
            const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
            for (int v = 0; v < 4; ++v) {
                const Vector2 p = m.Apply(corners[v]);
                mesh_.positions.push_back({p.x, p.y, 0});
                mesh_.colors.push_back(c);
                mesh_.uv0.push_back(uvs[v]);
            }
            for (std::uint32_t idx : {0u, 1u, 2u, 2u, 3u, 0u}) mesh_.indices.push_back(base + idx);
            ++drawn_;
        }
        if (!restarted) break;
    }
    // These are the keys Prepare compares. The epoch is read after the loop because making
    // pictures can advance it.
    builtVersion_ = version_;
    builtEpoch_ = builder.Epoch();
    builtStep_ = step;
    ++meshVersion_;
}

}  // namespace engine
