/*
 * Turns a canvas hierarchy into GL draw calls and keeps a GPU mesh per graphic between frames.
 * DrawCanvas fixes the viewport, projection and worldToPixel_, then Walk goes down the tree depth
 * first, handing clip and mask state on by value. Walk sets the stencil test and calls
 * DrawGraphic, which reuses or refills the cached mesh before painting. A mask's shape is drawn
 * before its children and again after them to undo its stencil change. EndFrame sweeps the cache,
 * so it belongs after all canvases of a frame.
 */
#include "engine/render/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/TextMeshBuilder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kLevelMask = 0x1F;
// Indexed by inverse depth. With kLevelMask they fill the eight stencil bits exactly (0x80 + 0x40
// + 0x20 + 0x1F = 0xFF), so flags and count do not overlap.
constexpr int kInverseBits[] = {0x80, 0x40, 0x20};

// Looks past disabled components, so a disabled one does not hide an enabled one of the same type
// behind it. Null when none is enabled.
template <class T>
T* Enabled(GameObject* o) {
    for (auto* c : o->GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

// Boxes the four transformed corners, so a rotated rect yields its axis-aligned bounds: a square
// of side 2 turned by 45 degrees gives a box about 2.83 wide.
Rect WorldBounds(RectTransform* rt, Rect local) {
    Affine2D m = rt->LocalToWorld();
    Vector2 p[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMin(), local.yMax()}),
                    m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMax(), local.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Disjoint rects give a zero size, not a negative one: x ranges 0 to 10 and 20 to 30 become 20
    // to 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void UIRenderer::DrawCanvas(Canvas& root, int targetWidth, int targetHeight) {
    RectTransform* rt = RectOf(&root);
    if (!rt || !root.gameObject()->activeInHierarchy()) return;
    RenderMode mode = root.EffectiveMode();
    Camera* cam = root.EventCamera();
    if (mode == RenderMode::WorldSpace && !cam) return;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        glViewport(0, 0, targetWidth, targetHeight);
        painter_.SetProjection(
            Ortho(0, static_cast<float>(targetWidth), 0, static_cast<float>(targetHeight)));
        worldToPixel_ = 1;
    } else {
        Rect vr{cam->rect.x * static_cast<float>(targetWidth),
                cam->rect.y * static_cast<float>(targetHeight),
                cam->rect.width * static_cast<float>(targetWidth),
                cam->rect.height * static_cast<float>(targetHeight)};
        glViewport(static_cast<int>(vr.x), static_cast<int>(vr.y), static_cast<int>(vr.width),
                   static_cast<int>(vr.height));
        float halfH = cam->orthographicSize;
        // The width follows the viewport's aspect: size 5 in 1920 x 1080 gives about 8.89. A
        // viewport without height would divide by zero, so it gets a square view.
        float halfW = vr.height > 0 ? halfH * vr.width / vr.height : halfH;
        painter_.SetProjection(Ortho(cam->position.x - halfW, cam->position.x + halfW,
                                     cam->position.y - halfH, cam->position.y + halfH));
        // The view is 2 * halfH units tall, so 1080 pixels at size 5 make 108 pixels per unit.
        worldToPixel_ = halfH > 0 ? vr.height / (2 * halfH) : 1;
    }
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that coverage adds up in the target: 0.5 over 0.5
    // gives 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    std::vector<Canvas*> deferred;
    Walk(root.gameObject(), State{}, root, deferred);
    // Nested canvases with their own sorting draw over their root's content.
    std::stable_sort(deferred.begin(), deferred.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Walk may append canvases found inside a deferred one, so the size is read again on each pass
    // and no iterator is held. Each starts from a fresh State, without the clips and masks of its
    // ancestors.
    for (size_t i = 0; i < deferred.size(); ++i)
        Walk(deferred[i]->gameObject(), State{}, *deferred[i], deferred);
    // glClear obeys the stencil write mask, so every bit is made writable again; otherwise a later
    // clear would leave bits behind.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Tests without writing. All eight bits are compared, so a pixel passes only if its count equals
// the level and no inverse bit is set: at level 2, a stored 0x82 fails.
void UIRenderer::ApplyStencil(const State& s) {
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, s.level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void UIRenderer::Walk(GameObject* o, State state, Canvas& root, std::vector<Canvas*>& deferred) {
    if (!o->activeInHierarchy()) return;
    // The canvas being walked is exempt, or a deferred canvas would defer itself again without
    // end.
    if (o != root.gameObject()) {
        if (auto* c = Enabled<Canvas>(o); c && c->overrideSorting) {
            deferred.push_back(c);
            return;
        }
    }
    RectTransform* rt = RectOf(o);
    if (auto* rm = Enabled<RectMask2D>(o); rm && rt) {
        Rect r = WorldBounds(rt, rm->clipRect());
        // A nested clip can only narrow the one above. The state is this call's own copy, so
        // siblings keep the wider rect.
        state.clip.rect = state.clip.enabled ? Intersect(state.clip.rect, r) : r;
        state.clip.enabled = true;
        // Under a quarter turn a is 0 and the scale sits in b, so the larger of the two is taken:
        // scale 2 turned by 90 degrees still gives 2.
        float s = std::max(std::fabs(rt->LocalToWorld().a), std::fabs(rt->LocalToWorld().b));
        state.clip.softness = rm->softness * s;
    }
    Graphic* g = Enabled<Graphic>(o);
    Mask* mask = Enabled<Mask>(o);
    bool masking = mask && mask->MaskEnabled() && g;
    State childState = state;
    // Stopping at 31 keeps the increment from carrying into the inverse bits. A mask beyond that
    // is drawn as a plain graphic and its children keep the current level.
    if (masking && !mask->inverse && state.level < kLevelMask) {
        // Shape: count up where it lies inside every mask above.
        glStencilMask(0xFF);
        // Overlapping triangles count once: after the first increment the pixel no longer equals
        // the level, so a second fragment fails the test.
        glStencilFunc(GL_EQUAL, state.level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(mask->showMaskGraphic, mask->showMaskGraphic, mask->showMaskGraphic,
                    mask->showMaskGraphic);
        DrawGraphic(*g, state, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        childState.level = state.level + 1;
    } else if (masking && mask->inverse && state.inverseDepth < 3) {
        // The visible graphic has to be painted before its bit is written, since ApplyStencil
        // rejects pixels with that bit set.
        if (mask->showMaskGraphic) {
            ApplyStencil(state);
            DrawGraphic(*g, state, false);
        }
        int bit = kInverseBits[state.inverseDepth];
        glStencilMask(static_cast<GLuint>(bit));
        glStencilFunc(GL_ALWAYS, bit, static_cast<GLuint>(bit));
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawGraphic(*g, state, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        childState.inverseDepth = state.inverseDepth + 1;
        childState.inverseBits = state.inverseBits | bit;
    } else if (g) {
        auto* mg = dynamic_cast<MaskableGraphic*>(g);
        // A graphic that opts out of masking also escapes rect clipping, because it is drawn with
        // a default State.
        if (mg && !mg->maskable) {
            glStencilMask(0);
            glStencilFunc(GL_ALWAYS, 0, 0xFF);
            DrawGraphic(*g, State{}, false);
        } else {
            ApplyStencil(state);
            DrawGraphic(*g, state, false);
        }
    }
    for (int i = 0; i < o->ChildCount(); ++i) Walk(o->Child(i), childState, root, deferred);
    if (masking && !mask->inverse && state.level < kLevelMask) {
        // Undo the shape so siblings see the stencil as it was.
        glStencilMask(0xFF);
        // Pixels the shape raised hold level + 1 and drop back to level. Drawing with the same
        // state repeats the clip used for the increment, so both passes cover the same area.
        glStencilFunc(GL_EQUAL, state.level + 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawGraphic(*g, state, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    } else if (masking && mask->inverse && state.inverseDepth < 3) {
        int bit = kInverseBits[state.inverseDepth];
        glStencilMask(static_cast<GLuint>(bit));
        // Replacing with 0 through the one-bit write mask clears this mask's flag and leaves the
        // count and outer flags alone.
        glStencilFunc(GL_ALWAYS, 0, static_cast<GLuint>(bit));
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawGraphic(*g, state, true);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

float UIRenderer::PixelsPerUnit(Graphic& g) const {
    RectTransform* rt = g.rectTransform();
    if (!rt) return worldToPixel_;
    Affine2D m = rt->LocalToWorld();
    // The determinant is an area scale, so its root is a mean length scale: axis scales of 2 and 8
    // give 4.
    return std::sqrt(std::fabs(m.Determinant())) * worldToPixel_;
}

void UIRenderer::DrawGraphic(Graphic& g, const State& state, bool maskWrite) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    if (g.NeedsRebuild()) g.Rebuild();
    float alpha = CanvasGroup::GroupAlpha(g.gameObject()) * g.rendererAlpha();
    // An invisible mask still has to write its shape, because its children depend on it. Other
    // invisible graphics return before being marked as seen, so EndFrame may drop their mesh.
    if (alpha <= 0 && !maskWrite) return;
    auto& slot = cache_[&g];
    // The entry shares ownership of the lifetime object, so that object's address cannot be reused
    // while the entry exists and comparing pointers is enough.
    if (!slot || slot->owner != g.GetLifetime()) {
        slot = std::make_unique<Cached>();
        slot->owner = g.GetLifetime();
    }
    Cached& c = *slot;
    c.seen = true;
    Affine2D m = rt->LocalToWorld();
    // The transform goes into the uploaded vertices, so a graphic that moved needs a new upload
    // even if its own mesh is unchanged.
    float key[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    auto* text = dynamic_cast<Text*>(&g);
    TextMeshBuilder* builder = text ? TextMeshBuilder::Current() : nullptr;
    if (text && !builder) return;
    long epoch = builder ? builder->Epoch() : 0;
    float ppu = text ? PixelsPerUnit(g) : 0;
    bool fresh = c.mesh.valid() && c.rebuild == g.rebuildCount() && c.epoch == epoch &&
                 std::equal(key, key + 6, c.key);
    if (!fresh) {
        std::vector<PaintVertex> verts;
        if (builder) {
            UIMesh glyphs;
            c.texture = builder->Build(*text, ppu, glyphs);
            ToPaintVertices(glyphs, m, verts);
            c.mesh.Upload(verts, glyphs.indices);
        } else {
            c.texture = g.mainTexture();
            ToPaintVertices(g.mesh(), m, verts);
            c.mesh.Upload(verts, g.mesh().indices);
        }
        c.rebuild = g.rebuildCount();
        c.epoch = epoch;
        std::copy(key, key + 6, c.key);
    }
    MaterialPtr material = MaterialLibrary::Find(g.material());
    // Text uses the texture its glyphs were built against, while other graphics are asked on each
    // draw, so a swapped texture shows without a new upload.
    Texture* texture = text ? c.texture : g.mainTexture();
    if (!texture && material && material->mainTexture()) texture = material->mainTexture().get();
    painter_.Draw(c.mesh, texture, material.get(), std::max(alpha, 0.0f), state.clip, maskWrite);
}

void UIRenderer::EndFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Survivors have their mark cleared and must be drawn again before the next call to stay.
        if (!it->second->seen)
            it = cache_.erase(it);
        else {
            it->second->seen = false;
            ++it;
        }
    }
}

}  // namespace engine
