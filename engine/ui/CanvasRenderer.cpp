/*
 * Turns the object trees of root canvases into lists of draw commands and hands them to the render
 * device. Draw picks and sorts the roots, DrawCanvas sets the view, and Walk goes down each tree
 * in drawing order, carrying alpha, clip and stencil state. Meshes are kept per graphic and reused
 * while their stamps match. Cached subtrees are drawn into their own targets during the walk, by
 * the same Walk with the view and the maps swapped, and appear in the outer list as one quad.
 * EndFrame then drops what the frame did not touch.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LabelBatch.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshBuilder.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The stencil byte is split: the low five bits count nested mask shapes, up to 31, and the three
// high bits each mark the area of one nested inverse mask.
constexpr int kLevelMask = 0x1F;
constexpr int kInverseBits[] = {0x80, 0x40, 0x20};
// UI meshes may carry any z; none of it is depth.
constexpr float kDepthRange = 1e6f;

enum Kind : unsigned {
    kCanvas = 1,
    kCachedSubtree = 2,
    kRectMask = 4,
    kGraphic = 8,
    kMask = 16,
    kCanvasGroup = 32,
    kBackdrop = 64,
    kLabelBatch = 128
};

// One component can set several bits. A Backdrop is also a Graphic and fills both slots, which is
// why Walk can compare the two pointers.
unsigned KindOf(Component* c) {
    return (dynamic_cast<Canvas*>(c) ? unsigned{kCanvas} : 0u) |
           (dynamic_cast<CachedSubtree*>(c) ? unsigned{kCachedSubtree} : 0u) |
           (dynamic_cast<RectMask2D*>(c) ? unsigned{kRectMask} : 0u) |
           (dynamic_cast<Graphic*>(c) ? unsigned{kGraphic} : 0u) |
           (dynamic_cast<Mask*>(c) ? unsigned{kMask} : 0u) |
           (dynamic_cast<CanvasGroup*>(c) ? unsigned{kCanvasGroup} : 0u) |
           (dynamic_cast<Backdrop*>(c) ? unsigned{kBackdrop} : 0u) |
           (dynamic_cast<LabelBatch*>(c) ? unsigned{kLabelBatch} : 0u);
}

// The first enabled component of a kind wins. The enabled flag is tested here, on every scan,
// because switching it does not have to change the component list that the stored kinds depend on.
template <class T>
void First(Behaviour* b, unsigned kinds, unsigned kind, T*& slot) {
    if (!slot && (kinds & kind) && b->enabled()) slot = static_cast<T*>(b);
}
}  // namespace

// What an object holds that drawing cares about, found by casting once per change of its
// component list rather than every frame.
const CanvasRenderer::Kinds& CanvasRenderer::KindsOf(const GameObject* o) {
    // The map is keyed by address, which a new object may reuse after the old one is gone; the
    // lifetime check tells them apart and the version check catches added or removed components.
    auto& slot = (*kindsMap_)[o];
    if (!slot || slot->owner != o->GetLifetime() || slot->version != o->componentsVersion()) {
        if (!slot) slot = std::make_unique<Kinds>();
        slot->owner = o->GetLifetime();
        slot->version = o->componentsVersion();
        slot->rect = RectOf(o);
        slot->drawing.clear();
        for (auto& owned : o->Components())
            if (unsigned k = KindOf(owned.get()))
                slot->drawing.emplace_back(static_cast<Behaviour*>(owned.get()), k);
    }
    slot->seen = true;
    return *slot;
}

CanvasRenderer::Parts CanvasRenderer::Scan(const GameObject* o) {
    Parts p;
    const Kinds& kinds = KindsOf(o);
    p.rect = kinds.rect;
    for (auto [b, k] : kinds.drawing) {
        First(b, k, kCanvas, p.canvas);
        First(b, k, kCachedSubtree, p.cached);
        First(b, k, kRectMask, p.rectMask);
        First(b, k, kGraphic, p.graphic);
        First(b, k, kMask, p.mask);
        First(b, k, kBackdrop, p.backdrop);
        First(b, k, kLabelBatch, p.labels);
        if ((k & kCanvasGroup) && b->enabled()) {
            auto* g = static_cast<CanvasGroup*>(b);
            p.groupAlpha *= g->alpha();
            p.ignoreParentGroups = p.ignoreParentGroups || g->ignoreParentGroups;
        }
    }
    return p;
}

namespace {
Rect WorldBounds(const Affine2D& m, Rect local) {
    return m.MapRect(local);
}

// Rects that do not meet give an empty rect, never a negative size: 0..10 with 20..30 becomes
// 20..20.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Union(Rect a, Rect b) {
    return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                        std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

// Touching edges count as overlap, so a rect without area is still kept when it lies on or inside
// the other.
bool Overlaps(Rect a, Rect b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
           b.yMin() <= a.yMax();
}

bool Contains(Rect outer, Rect inner) {
    constexpr float e = 1e-3f;
    return inner.xMin() >= outer.xMin() - e && inner.yMin() >= outer.yMin() - e &&
           inner.xMax() <= outer.xMax() + e && inner.yMax() <= outer.yMax() + e;
}

// Compares scale and rotation but not position. The tolerance grows with the value: at a scale of
// 1 it is 0.00002.
bool SameLinear(const Affine2D& a, const Affine2D& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * (1 + std::fabs(x)); };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d);
}

// Existing entries stay where they are and keep their ids and GPU meshes; only new slots are
// filled.
template <class T>
void Resize(std::vector<std::unique_ptr<T>>& v, size_t n) {
    v.resize(n);
    for (auto& p : v)
        if (!p) p = std::make_unique<T>();
}

// What a graphic under `level` masks must pass. Outside every mask the stencil is all zeros,
// so no test is needed there (and the rasteriser skips the stencil buffer).
StencilState Test(int level, int inverseBits) {
    if (level == 0 && inverseBits == 0) return {};
    return {true, StencilFunc::Equal, static_cast<std::uint8_t>(level), 0xFF, 0, StencilOp::Keep};
}
}  // namespace

CanvasRenderer::CanvasRenderer(Engine& engine) : engine_(engine) {
    engine_.Service<Renderer>().AddDrawer(this);
}

CanvasRenderer::~CanvasRenderer() {
    // The renderer is an older service than this one, so it is still there.
    if (auto* r = engine_.FindService<Renderer>()) r->RemoveDrawer(this);
}

// These maps own the GPU meshes and picture targets. Their entries are made again on demand by the
// next walk.
void CanvasRenderer::ReleaseGpu() {
    cache_.clear();
    pictures_.clear();
    kinds_.clear();
}

// A request with a camera draws only that camera's canvases. One without draws the overlays and
// the canvases whose camera has no target texture of its own.
void CanvasRenderer::Draw(RenderDevice& device, const DrawRequest& request) {
    std::vector<Canvas*> roots;
    for (auto& ref : engine_.Service<UISystem>().Canvases()) {
        Canvas* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || !c->isRootCanvas()) continue;
        Camera* cam =
            c->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->EventCamera();
        bool here = request.camera ? cam == request.camera : !cam || !cam->targetTexture();
        if (here) roots.push_back(c);
    }
    // Camera canvases by camera depth, then overlays; each by sorting order, ties in the order
    // they were enabled.
    auto depth = [](Canvas* c) {
        Camera* cam =
            c->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->EventCamera();
        return cam ? cam->depth : 1e30f;
    };
    std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) {
        if (depth(a) != depth(b)) return depth(a) < depth(b);
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* c : roots) DrawCanvas(device, *c, request.width, request.height);
}

// The walk only gathers commands; nothing of the canvas itself reaches the framebuffer until the
// end. The framebuffer binding is saved first because pictures and blurs made during the walk draw
// into other targets.
void CanvasRenderer::DrawCanvas(RenderDevice& device, Canvas& root, int targetWidth,
                                int targetHeight) {
    RectTransform* rt = RectOf(&root);
    if (!rt || !root.gameObject()->activeInHierarchy()) return;
    device_ = &device;
    RenderMode mode = root.EffectiveMode();
    Camera* cam = root.EventCamera();
    if (mode == RenderMode::WorldSpace && !cam) return;
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    DrawList list;
    Rect viewport{0, 0, static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    captures_.clear();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        view_.rect = viewport;
        view_.worldToPixel = 1;
    } else {
        viewport = {cam->rect.x * viewport.width, cam->rect.y * viewport.height,
                    cam->rect.width * viewport.width, cam->rect.height * viewport.height};
        // orthographicSize is half the height and the width follows the viewport's shape: 5 on
        // 1600x900 shows 10 units by about 17.8, at 90 pixels a unit.
        float halfH = cam->orthographicSize;
        float halfW = viewport.height > 0 ? halfH * viewport.width / viewport.height : halfH;
        view_.rect = Rect::MinMax(cam->position.x - halfW, cam->position.y - halfH,
                                  cam->position.x + halfW, cam->position.y + halfH);
        view_.worldToPixel = halfH > 0 ? viewport.height / (2 * halfH) : 1;
    }
    viewport_ = viewport;
    list.viewProjection = Matrix4::Ortho(view_.rect.xMin(), view_.rect.xMax(), view_.rect.yMin(),
                                         view_.rect.yMax(), -kDepthRange, kDepthRange);
    std::vector<Canvas*> deferred;
    Walk(root.gameObject(), State{}, list, &deferred, true);
    // Nested canvases with their own sorting draw over their root's content.
    std::stable_sort(deferred.begin(), deferred.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Indexed, because Walk may append to this list while it is being read. Canvases found that
    // way come after the sorted ones, in the order they are met.
    for (size_t i = 0; i < deferred.size(); ++i) {
        GameObject* o = deferred[i]->gameObject();
        State s;
        // A canvas with its own sorting starts outside its parents' clips and masks, so only the
        // alpha of the groups above is carried over.
        s.alpha = o->Parent() ? CanvasGroup::GroupAlpha(o->Parent()) : 1;
        Walk(o, s, list, &deferred, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y),
               static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    if (captures_.empty()) {
        device.Execute(list);
        return;
    }
    // Drawn up to each backdrop, whose copy of what lies beneath is taken there.
    DrawList part;
    // The list is cut at each capture's command index. With captures at 12 and 30, commands 0 to
    // 11 are drawn and copied from, then 12 to 29, then the rest.
    part.viewProjection = list.viewProjection;
    size_t from = 0;
    for (const Capture& c : captures_) {
        part.commands.assign(list.commands.begin() + static_cast<long>(from),
                             list.commands.begin() + static_cast<long>(c.at));
        device.Execute(part);
        from = c.at;
        CopyBeneath(c, static_cast<unsigned>(framebuffer), viewport);
    }
    part.commands.assign(list.commands.begin() + static_cast<long>(from), list.commands.end());
    device.Execute(part);
    captures_.clear();
}

// Runs during the walk, before the backdrop's own command is added, so the stored command count
// marks exactly what lies beneath it. The copy itself waits until DrawCanvas has drawn that far.
void CanvasRenderer::QueueCapture(Backdrop& backdrop, const DrawList& out) {
    RectTransform* rt = backdrop.rectTransform();
    if (!rt) return;
    // The rect in target pixels, and the whole pixels around it that are copied.
    const Rect world = WorldBounds(rt->LocalToWorld(), rt->rect());
    const float k = view_.worldToPixel;
    const Rect px = Rect::MinMax(viewport_.x + (world.xMin() - view_.rect.xMin()) * k,
                                 viewport_.y + (world.yMin() - view_.rect.yMin()) * k,
                                 viewport_.x + (world.xMax() - view_.rect.xMin()) * k,
                                 viewport_.y + (world.yMax() - view_.rect.yMin()) * k);
    // A rect from 10.3 to 50.6 pixels is copied as pixels 10 to 51, 41 wide; its uv then starts at
    // 0.3 / 41, so the image still lines up with the screen.
    const int x0 = static_cast<int>(std::floor(px.xMin())),
              y0 = static_cast<int>(std::floor(px.yMin()));
    const int w = std::max(1, static_cast<int>(std::ceil(px.xMax())) - x0),
              h = std::max(1, static_cast<int>(std::ceil(px.yMax())) - y0);
    const Rect uv{(px.xMin() - static_cast<float>(x0)) / static_cast<float>(w),
                  (px.yMin() - static_cast<float>(y0)) / static_cast<float>(h),
                  px.width / static_cast<float>(w), px.height / static_cast<float>(h)};
    RenderTexture* target = backdrop.TakeCapture(w, h, uv);
    captures_.push_back({out.commands.size(), target, x0, y0, w, h});
}

void CanvasRenderer::CopyBeneath(const Capture& c, unsigned framebuffer, Rect viewport) {
    const unsigned into = c.target->framebuffer();
    if (!into) return;
    // Only the draw side is bound for the clear; the read side is set below once there is
    // something to copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only what lies inside the viewport was drawn; the rest of the copy stays clear.
    const int vx0 = static_cast<int>(viewport.x), vy0 = static_cast<int>(viewport.y);
    const int vx1 = vx0 + static_cast<int>(viewport.width),
              vy1 = vy0 + static_cast<int>(viewport.height);
    // A copy starting at x = -5 and 20 wide over a viewport from 0 reads pixels 0 to 15 and writes
    // them to 5 to 20 of the target.
    const int x0 = std::max(c.x, vx0), y0 = std::max(c.y, vy0);
    const int x1 = std::min(c.x + c.width, vx1), y1 = std::min(c.y + c.height, vy1);
    if (x1 > x0 && y1 > y0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(x0, y0, x1, y1, x0 - c.x, y0 - c.y, x1 - c.x, y1 - c.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// State is passed by value, so what an object adds reaches its children but not its siblings.
// `start` marks the object a walk begins at: its own canvas or cache is then not looked at again,
// since otherwise a deferred canvas would be put off once more and a picture would try to draw
// itself from itself.
void CanvasRenderer::Walk(GameObject* o, State state, DrawList& out, std::vector<Canvas*>* deferred,
                          bool start) {
    if (!o->activeInHierarchy()) return;
    Parts p = Scan(o);
    if (!start) {
        if (p.canvas && p.canvas->overrideSorting && deferred) {
            deferred->push_back(p.canvas);
            return;
        }
        if (p.cached) {
            DrawCachedSubtree(*p.cached, o, state, Test(state.level, state.inverseBits), out);
            return;
        }
    }
    // The object's own groups always apply; ignoring the parents drops only the alpha inherited
    // from above.
    state.alpha = p.ignoreParentGroups ? p.groupAlpha : state.alpha * p.groupAlpha;
    RectTransform* rt = p.rect;
    if (p.rectMask && rt) {
        Affine2D m = rt->LocalToWorld();
        Rect r = WorldBounds(m, p.rectMask->clipRect());
        state.clip.rect = state.clip.enabled ? Intersect(state.clip.rect, r) : r;
        state.clip.enabled = true;
        // The larger part of the x axis gives the scale even when turned: at 90 degrees m.a is 0
        // and m.b carries it.
        float s = std::max(std::fabs(m.a), std::fabs(m.b));
        state.clip.softness = p.rectMask->softness * s;
    }
    if (p.labels && p.graphic == p.labels) {
        // Its labels are its children: drawn by it, not walked. Inside a cached picture they
        // are drawn over it every frame instead, so showing or hiding them (as a zoom does,
        // label by label) never draws the picture again.
        if (picture_)
            picture_->labels.push_back({p.labels, state.alpha});
        else
            DrawLabels(*p.labels, state, Test(state.level, state.inverseBits), out);
        return;
    }
    Graphic* g = p.graphic;
    Mask* mask = p.mask;
    // Needs a graphic to give the mask its shape. A mask beyond the 31 levels or the three inverse
    // bits falls through to the last branch, where it is drawn as a plain graphic and its children
    // keep the state they had.
    bool masking = mask && mask->MaskEnabled() && g;
    bool shape = masking && !mask->inverse && state.level < kLevelMask;
    bool inverse = masking && mask->inverse && state.inverseDepth < 3;
    State childState = state;
    if (shape) {
        // Shape: count up where it lies inside every mask above.
        StencilState write{true, StencilFunc::Equal,  static_cast<std::uint8_t>(state.level), 0xFF,
                           0xFF, StencilOp::Increment};
        DrawGraphic(*g, state, write, mask->showMaskGraphic, true, out);
        childState.level = state.level + 1;
    } else if (inverse) {
        if (mask->showMaskGraphic)
            DrawGraphic(*g, state, Test(state.level, state.inverseBits), true, false, out);
        // Sets one bit where the graphic lies. Under two shapes and one inverse mask a child
        // passes where the stencil is exactly 2; where the inverse graphic lies it reads 0x82, and
        // the child is hidden there.
        auto bit = static_cast<std::uint8_t>(kInverseBits[state.inverseDepth]);
        DrawGraphic(*g, state, {true, StencilFunc::Always, bit, bit, bit, StencilOp::Replace},
                    false, true, out);
        childState.inverseDepth = state.inverseDepth + 1;
        childState.inverseBits = state.inverseBits | bit;
    } else if (g) {
        // The order matters: the capture is queued first, so that it sees only earlier commands,
        // and the blur is settled before DrawGraphic, because the texture drawn depends on whether
        // the blurred copy is ready.
        const bool copying = p.backdrop == g && p.backdrop->captureWanted() && !picture_;
        if (copying) QueueCapture(*p.backdrop, out);
        const bool blurred = p.backdrop == g && !picture_ && SettleBackdrop(*p.backdrop, copying);
        const size_t first = out.commands.size();
        auto* mg = dynamic_cast<MaskableGraphic*>(g);
        if (mg && !mg->maskable) {
            // A graphic that is not maskable leaves both the clip and the stencil test behind but
            // still fades with its groups.
            State unmasked;
            unmasked.alpha = state.alpha;
            DrawGraphic(*g, unmasked, {}, true, false, out);
        } else {
            DrawGraphic(*g, state, Test(state.level, state.inverseBits), true, false, out);
        }
        // The blurred copy is drawn as it is.
        if (blurred)
            for (size_t i = first; i < out.commands.size(); ++i)
                out.commands[i].state.material = nullptr;
        // A copy over the whole view hides what was drawn before it: that is not drawn.
        const bool unmasked = state.level == 0 && state.inverseBits == 0;
        // Dropping the earlier commands needs an image that is opaque, unmasked, unclipped and
        // larger than the view. It also needs no pending captures: they hold indices into this
        // list, and the erase would shift what those point at.
        const bool unclipped = !state.clip.enabled || Contains(state.clip.rect, view_.rect);
        if (blurred && unmasked && unclipped && captures_.empty() &&
            state.alpha * g->rendererAlpha() * g->color().a >= 1 && rt &&
            Contains(WorldBounds(rt->LocalToWorld(), rt->rect()), view_.rect))
            out.commands.erase(out.commands.begin(),
                               out.commands.begin() + static_cast<long>(first));
    }
    for (int i = 0; i < o->ChildCount(); ++i) Walk(o->Child(i), childState, out, deferred, false);
    if (shape) {
        // Undo the shape so siblings see the stencil as it was.
        DrawGraphic(*g, state,
                    {true, StencilFunc::Equal, static_cast<std::uint8_t>(state.level + 1), 0xFF,
                     0xFF, StencilOp::Decrement},
                    false, true, out);
    } else if (inverse) {
        auto bit = static_cast<std::uint8_t>(kInverseBits[state.inverseDepth]);
        // Writes 0 through a mask of just this bit, so the level count and the other inverse bits
        // stay as they are.
        DrawGraphic(*g, state, {true, StencilFunc::Always, 0, bit, bit, StencilOp::Replace}, false,
                    true, out);
    }
}

// The root of the determinant is the mean scale of the two axes: a scale of 2 by 8 gives 4, times
// the view's pixels per unit.
float CanvasRenderer::PixelsPerUnit(const Affine2D& m) const {
    return std::sqrt(std::fabs(m.Determinant())) * view_.worldToPixel;
}

CanvasRenderer::Cached& CanvasRenderer::CacheOf(const Graphic& g) {
    // The lifetime check keeps a new graphic at a freed address from inheriting the old one's
    // meshes.
    auto& slot = (*cacheMap_)[&g];
    if (!slot || slot->owner != g.GetLifetime()) {
        slot = std::make_unique<Cached>();
        slot->owner = g.GetLifetime();
    }
    slot->seen = true;
    return *slot;
}

// Brings a graphic's parts up to date and records how they changed. stamp moves with every change
// of the mesh and shapeStamp only with its geometry. changeBase is the last stamp at which the
// whole graphic counts as changed, and `changed` gathers the smaller areas touched since then, in
// local space. A picture compares these to decide what to redraw.
CanvasRenderer::Cached& CanvasRenderer::Refresh(Graphic& g) {
    if (g.NeedsRebuild()) g.Rebuild();
    Cached& c = CacheOf(g);
    if (picture_ && g.materialDirty()) {
        // A material's values are not compared: a change told is a change of the whole look.
        ++c.materialChanges;
        g.ClearMaterialDirty();
    }
    auto* text = dynamic_cast<Text*>(&g);
    if (text) {
        TextMeshBuilder* builder = TextMeshBuilder::Current();
        if (!builder) {
            c.parts.clear();
            return c;
        }
        RectTransform* rt = g.rectTransform();
        // Text is built for its size on screen, so a zoom that leads to another glyph size
        // rebuilds the mesh even though the text itself is the same.
        int px =
            builder->GlyphPixelSize(text->fontSize(), rt ? PixelsPerUnit(rt->LocalToWorld()) : 1);
        if (c.rebuild == g.rebuildCount() && c.epoch == builder->Epoch() && c.glyphPixels == px)
            return c;
        std::vector<TextRun> runs;
        builder->Build(*text, static_cast<float>(px) / std::max(1, text->fontSize()), runs);
        Resize(c.parts, runs.size());
        c.bounds = {};
        for (size_t i = 0; i < runs.size(); ++i) {
            Part& part = *c.parts[i];
            part.texture = runs[i].texture;
            part.own = std::move(runs[i].mesh);
            part.data = &part.own;
            if (!part.id) part.id = nextId_++;
            Rect b = part.own.Bounds();
            c.bounds = i == 0 ? b : Union(c.bounds, b);
        }
        c.rebuild = g.rebuildCount();
        c.epoch = builder->Epoch();
        c.glyphPixels = px;
        c.colorVersion = g.colorVersion();
        // Text is not compared with its last mesh: any rebuild counts as a change of the whole
        // label.
        c.shapeStamp = c.changeBase = ++c.stamp;
        c.changed.reset();
        return c;
    }
    if (c.rebuild != g.rebuildCount()) {
        Resize(c.parts, 1);
        c.parts[0]->data = &g.mesh();
        if (!c.parts[0]->id) c.parts[0]->id = nextId_++;
        c.bounds = g.mesh().Bounds();
        c.rebuild = g.rebuildCount();
        c.colorVersion = g.colorVersion();
        g.TakeColorChanges();
        c.shapeStamp = ++c.stamp;
        if (picture_ && c.drawnMesh) {
            // A picture redraws only where the rebuilt mesh differs from the one it drew.
            IncludeChangedTriangles(*c.drawnMesh, g.mesh(), c.changed);
        } else {
            c.changeBase = c.stamp;
            c.changed.reset();
        }
        if (picture_) c.drawnMesh = g.mesh();
    } else if (c.colorVersion != g.colorVersion()) {
        c.colorVersion = g.colorVersion();
        ++c.stamp;
        auto [first, count] = g.TakeColorChanges();
        if (picture_) {
            // A picture redraws only where the recoloured triangles lie.
            const auto& colors = g.mesh().colors;
            // Only the recoloured range is copied into the remembered mesh, which must have the
            // same vertex count; otherwise there is nothing to compare with and the whole graphic
            // counts as changed.
            if (count && c.drawnMesh && c.drawnMesh->colors.size() == colors.size()) {
                IncludeTrianglesUsing(g.mesh(), first, count, c.changed);
                std::copy_n(colors.begin() + static_cast<long>(first), count,
                            c.drawnMesh->colors.begin() + static_cast<long>(first));
            } else {
                c.changeBase = c.stamp;
                c.drawnMesh = g.mesh();
            }
        }
        // A GPU copy at stamp 7 needs only the new colours when the mesh reaches 8. One further
        // behind has missed other changes and is uploaded whole by AddPart, as is one whose colour
        // upload fails.
        Part& part = *c.parts[0];
        // Only the recoloured vertices go up, when the mesh lives on the GPU already.
        if (part.gpu.valid() && part.gpuStamp + 1 == c.stamp && count &&
            part.gpu.UploadColors(g.mesh().colors.data() + first, first, count))
            part.gpuStamp = c.stamp;
    }
    // Read on every call, since a texture can be swapped without a new mesh.
    c.parts[0]->texture = g.mainTexture();
    return c;
}

void CanvasRenderer::DrawGraphic(Graphic& g, const State& state, const StencilState& stencil,
                                 bool colorWrite, bool maskWrite, DrawList& out) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Cached& c = Refresh(g);
    float alpha = state.alpha * g.rendererAlpha();
    // A fully faded graphic is still drawn when it writes a mask, because its shape decides where
    // the children show.
    if ((alpha <= 0 && !maskWrite) || c.parts.empty()) return;
    Affine2D m = rt->LocalToWorld();
    Rect world = WorldBounds(m, c.bounds);
    if (!maskWrite) {
        if (!Overlaps(world, view_.rect) ||
            (state.clip.enabled && !Overlaps(world, state.clip.rect))) {
            ++culledNow_;
            // Recorded without a command, so the next comparison still knows the graphic was
            // there, although there is nothing to draw for it.
            if (picture_) {
                RenderState culled;
                culled.stencil = stencil;
                culled.colorWrite = colorWrite;
                for (auto& owned : c.parts) Record(*owned, c, m, world, alpha, culled, -1);
            }
            return;
        }
        ++drawnNow_;
    }
    MaterialPtr material = g.materialForRendering();
    // Glyph pages only gain glyphs beside those drawn, or start over with a new epoch: text
    // changes what it shows through its own mesh.
    const bool glyphs = picture_ && dynamic_cast<Text*>(&g);
    for (auto& owned : c.parts) {
        Part& part = *owned;
        DrawCommand& cmd = AddPart(part, c.stamp, m, alpha, out, !glyphs);
        cmd.state.material = material.get();
        cmd.state.clip = state.clip;
        cmd.state.stencil = stencil;
        cmd.state.colorWrite = colorWrite;
        cmd.state.maskWrite = maskWrite;
        if (picture_)
            Record(part, c, m, world, cmd.alpha, cmd.state,
                   static_cast<int>(out.commands.size()) - 1);
    }
}

// Small meshes are passed as CPU data with an id and a stamp, so that the device can batch them.
// Larger ones keep a GPU mesh of their own, uploaded again only when its stamp differs from the
// given one.
DrawCommand& CanvasRenderer::AddPart(Part& part, std::uint64_t stamp, const Affine2D& m,
                                     float alpha, DrawList& out, bool trackTexture) {
    if (picture_ && trackTexture)
        if (auto* t = dynamic_cast<Texture2D*>(part.texture)) {
            auto& shown = picture_->shown;
            // Each texture is listed once, with the version it had when drawn; DrawCachedSubtree
            // later compares these to find changed pixels.
            if (std::none_of(shown.begin(), shown.end(), [t](auto& s) { return s.first == t; }))
                shown.emplace_back(t, t->version());
        }
    DrawCommand& cmd = out.commands.emplace_back();
    cmd.state.texture = part.texture;
    cmd.model = Matrix4::FromAffine(m);
    cmd.alpha = std::max(alpha, 0.0f);
    if (part.data->VertexCount() <= RenderDevice::kBatchableVertices) {
        cmd.batchable = part.data;
        cmd.batchId = part.id;
        cmd.batchStamp = stamp;
    } else {
        if (!part.gpu.valid() || part.gpuStamp != stamp) {
            part.gpu.Upload(*part.data);
            part.gpuStamp = stamp;
        }
        cmd.mesh = &part.gpu;
    }
    return cmd;
}

void CanvasRenderer::DrawLabels(LabelBatch& batch, const State& state, const StencilState& stencil,
                                DrawList& out) {
    RectTransform* rt = batch.rectTransform();
    TextMeshBuilder* builder = TextMeshBuilder::Current();
    const float alpha = state.alpha * batch.rendererAlpha();
    if (!rt || !builder || alpha <= 0) return;
    const Affine2D m = rt->LocalToWorld();
    // Each label is kept or left out against the view (and the clip) here, before batching.
    const Rect view = state.clip.enabled ? Intersect(view_.rect, state.clip.rect) : view_.rect;
    // The view is mapped back into the batch's own space, where the labels are placed. The mesh,
    // texture and version read below are those that Prepare leaves behind.
    batch.Prepare(WorldBounds(m.Inverse(), view), PixelsPerUnit(m), *builder);
    const MeshData& mesh = batch.labelMesh();
    if (mesh.indices.empty()) return;
    Cached& c = CacheOf(batch);
    Resize(c.parts, 1);
    Part& part = *c.parts[0];
    if (!part.id) part.id = nextId_++;
    part.data = &mesh;
    part.texture = batch.labelTexture();
    c.stamp = batch.meshVersion();
    ++drawnNow_;
    DrawCommand& cmd = AddPart(part, c.stamp, m, alpha, out);
    cmd.state.material = MaterialLibrary::Find(batch.material()).get();
    cmd.state.clip = state.clip;
    cmd.state.stencil = stencil;
}

// Adds up the world bounds of every active graphic, refreshing each on the way, because the bounds
// come from its current mesh. Clips and masks are not applied, so the result can be larger than
// what shows.
Rect CanvasRenderer::SubtreeBounds(GameObject* root) {
    bool any = false;
    Rect bounds;
    auto visit = [&](auto& self, GameObject* o) -> void {
        if (!o->activeInHierarchy()) return;
        Parts p = Scan(o);
        if (p.labels && p.graphic == p.labels) {
            if (RectTransform* rt = RectOf(o)) {
                Rect w = WorldBounds(rt->LocalToWorld(), p.labels->LocalBounds());
                // The first rect is taken as it is; a union with the empty starting rect would
                // pull the bounds to the origin.
                bounds = any ? Union(bounds, w) : w;
                any = true;
            }
            return;
        }
        if (p.graphic)
            if (RectTransform* rt = RectOf(o)) {
                Cached& c = Refresh(*p.graphic);
                if (!c.parts.empty()) {
                    Rect w = WorldBounds(rt->LocalToWorld(), c.bounds);
                    bounds = any ? Union(bounds, w) : w;
                    any = true;
                }
            }
        for (int i = 0; i < o->ChildCount(); ++i) self(self, o->Child(i));
    };
    visit(visit, root);
    return bounds;
}

// Points the caches at the picture's own maps while f runs, then puts back the previous ones. A
// graphic's stamps and glyph sizes inside a picture thus stay apart from those outside, and since
// the old pointers are held on the stack, pictures can nest.
template <class F>
void CanvasRenderer::InPicture(Picture& pic, F&& f) {
    CacheMap* cache = cacheMap_;
    KindsMap* kinds = kindsMap_;
    Picture* outer = picture_;
    cacheMap_ = &pic.cache;
    kindsMap_ = &pic.kinds;
    picture_ = &pic;
    f();
    cacheMap_ = cache;
    kindsMap_ = kinds;
    picture_ = outer;
}

void CanvasRenderer::Record(Part& part, const Cached& c, const Affine2D& m, Rect bounds,
                            float alpha, const RenderState& state, int command) {
    // Large meshes get one local bounding box per run of triangles, so that a small change need
    // not draw the whole mesh. The boxes are remade only when shapeStamp moves, as a recolour
    // leaves them valid. Indices past the end of the positions are skipped.
    if (command >= 0 && part.gpu.valid() && part.chunksStamp != c.shapeStamp) {
        part.chunks.clear();
        const auto& idx = part.data->indices;
        const auto& pos = part.data->positions;
        const size_t run = size_t{PictureDraw::kChunkTriangles} * 3;
        for (size_t t = 0; t < idx.size(); t += run) {
            std::optional<Rect> r;
            for (size_t k = t; k < std::min(idx.size(), t + run); ++k)
                if (idx[k] < pos.size()) Include(r, {pos[idx[k]].x, pos[idx[k]].y, 0, 0});
            part.chunks.push_back(r.value_or(Rect{}));
        }
        part.chunksStamp = c.shapeStamp;
    }
    PictureDraw& d = picture_->drawing.emplace_back();
    d.key = PictureDrawKey(part.id, state.stencil, state.colorWrite, state.maskWrite);
    d.stamp = c.stamp;
    d.changeBase = c.changeBase;
    d.look = c.materialChanges;
    // Stored in world space, since a draw's bounds are compared with those of other graphics.
    if (c.changed) d.changed = WorldBounds(m, *c.changed);
    d.bounds = bounds;
    d.state = state;
    d.model = m;
    d.alpha = alpha;
    d.command = command;
    if (command >= 0 && part.gpu.valid()) d.chunks = &part.chunks;
}

namespace {
// The part of the view a picture covers: the subtree's bounds within the view grown by the
// margin, in whole target pixels, so that at rest each texel lands on one pixel.
Rect PictureRegion(Rect bounds, Rect grown, float wtp) {
    // At 2 pixels a unit, 1.3 to 4.1 is 2.6 to 8.2 pixels, widened to 2 to 9, which is 1.0 to 4.5
    // units.
    Rect r = Intersect(bounds, grown);
    return Rect::MinMax(std::floor(r.xMin() * wtp) / wtp, std::floor(r.yMin() * wtp) / wtp,
                        std::ceil(r.xMax() * wtp) / wtp, std::ceil(r.yMax() * wtp) / wtp);
}

// Exact, and with the position included, unlike SameLinear: a partial redraw is laid beside old
// texels, and even a small shift would show as a seam.
bool SameMap(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Draws `list` into the picture's target: over all of it, or over the pixels of `part` only.
void DrawIntoTarget(RenderDevice& device, RenderTexture& target, const DrawList& list,
                    const std::array<int, 4>* part) {
    // This runs in the middle of a walk, so the caller's framebuffer and viewport are read here
    // and put back at the end.
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, target.width(), target.height());
    if (part) {
        // The scissor also limits glClear, so only the damaged pixels are wiped and the rest of
        // the old picture stays.
        glEnable(GL_SCISSOR_TEST);
        glScissor((*part)[0], (*part)[1], (*part)[2], (*part)[3]);
    }
    // glClear obeys the write masks, and an earlier draw may have left some of them off.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    device.Execute(list);
    if (part) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

constexpr float kWholeShare = 0.5f;  // damage over more of the picture than this: all of it
}  // namespace

// Walks the subtree as if the region were the whole view, so culling and glyph sizes fit the
// picture. It starts from a plain State: the alpha, clip and stencil from above are applied to the
// finished quad, and would count twice if drawn in. With no deferred list, nested canvases that
// override sorting are drawn in place.
void CanvasRenderer::WalkPicture(GameObject* o, Picture& pic, Rect region, float worldToPixel,
                                 DrawList& list) {
    list.viewProjection = Matrix4::Ortho(region.xMin(), region.xMax(), region.yMin(), region.yMax(),
                                         -kDepthRange, kDepthRange);
    pic.shown.clear();
    pic.drawing.clear();
    View outer = view_;
    view_.rect = region;
    view_.worldToPixel = worldToPixel;
    Walk(o, State{}, list, nullptr, true);
    view_ = outer;
}

void CanvasRenderer::DrawDamage(Picture& pic, const DrawList& list, Rect damage) {
    const Rect region = pic.region;
    const int pw = pic.target->width(), ph = pic.target->height();
    const float sx = static_cast<float>(pw) / region.width;
    const float sy = static_cast<float>(ph) / region.height;
    // Whole pixels, one more all round for rounding.
    auto pixel = [](float v, bool up) {
        return static_cast<int>(up ? std::ceil(v) + 1 : std::floor(v) - 1);
    };
    const int x0 = std::max(0, pixel((damage.xMin() - region.xMin()) * sx, false));
    const int y0 = std::max(0, pixel((damage.yMin() - region.yMin()) * sy, false));
    const int x1 = std::min(pw, pixel((damage.xMax() - region.xMin()) * sx, true));
    const int y1 = std::min(ph, pixel((damage.yMax() - region.yMin()) * sy, true));
    if (x1 <= x0 || y1 <= y0) return;
    // Only draws that reach into those pixels (a pixel more, so that rounding never drops one
    // that touches them), and of a large mesh only the runs of triangles that do.
    const Rect reach = Rect::MinMax(region.xMin() + static_cast<float>(x0 - 1) / sx,
                                    region.yMin() + static_cast<float>(y0 - 1) / sy,
                                    region.xMin() + static_cast<float>(x1 + 1) / sx,
                                    region.yMin() + static_cast<float>(y1 + 1) / sy);
    DrawList part;
    part.viewProjection = list.viewProjection;
    for (const PictureDraw& d : pic.drawing) {
        if (d.command < 0 || !Overlaps(d.bounds, reach)) continue;
        const DrawCommand& cmd = list.commands[static_cast<size_t>(d.command)];
        // A draw without boxes, or one passed as CPU data, is repeated whole; the scissor cuts off
        // what lies outside.
        if (!d.chunks || !cmd.mesh || d.chunks->empty()) {
            part.commands.push_back(cmd);
            continue;
        }
        const auto& chunks = *d.chunks;
        const std::uint32_t run = PictureDraw::kChunkTriangles * 3;
        for (size_t k = 0; k < chunks.size();) {
            if (!Overlaps(WorldBounds(d.model, chunks[k]), reach)) {
                ++k;
                continue;
            }
            // Neighbouring runs that all reach into the area are joined into one command, to keep
            // the number of draws low.
            size_t end = k + 1;
            while (end < chunks.size() && Overlaps(WorldBounds(d.model, chunks[end]), reach)) ++end;
            DrawCommand& some = part.commands.emplace_back(cmd);
            some.firstIndex = static_cast<std::uint32_t>(k) * run;
            some.indexCount = static_cast<std::uint32_t>(end - k) * run;
            k = end;
        }
    }
    const std::array<int, 4> pixels{x0, y0, x1 - x0, y1 - y0};
    DrawIntoTarget(*device_, *pic.target, part, &pixels);
}

// Tries a partial redraw first and falls back to a full one. Must run inside InPicture, because
// the walks and SubtreeBounds use the picture's maps and add to its records. Each way out goes
// through settle, which makes the new records the base of the next comparison.
void CanvasRenderer::RedrawPicture(CachedSubtree& cache, GameObject* o, Picture& pic,
                                   const Affine2D& world, long epoch, bool whole) {
    const float wtp = view_.worldToPixel;
    // A view from 0 to 1000 with a margin of 0.5 allows a picture from -500 to 1500, so small pans
    // need no redraw.
    const float mx = view_.rect.width * cache.margin, my = view_.rect.height * cache.margin;
    const Rect grown = Rect::MinMax(view_.rect.xMin() - mx, view_.rect.yMin() - my,
                                    view_.rect.xMax() + mx, view_.rect.yMax() + my);
    // What was drawn is current once drawn: changes the walk itself brings about (a mesh built
    // lazily, a transform brought up to date) are in the picture already.
    auto settle = [&](bool drew) {
        // The serial moves only when the target may have changed; an enclosing picture uses it to
        // see that its copy of this one is out of date.
        pic.serial += drew;
        pic.version = cache.version();
        pic.wholeVersion = cache.wholeVersion();
        pic.textEpoch = epoch;
        pic.textures = Texture2D::AnyVersion();
        pic.drawn.swap(pic.drawing);
        pic.drawing.clear();
        for (auto& [g, c] : pic.cache) {
            // All changes so far are now drawn, so the next partial areas are counted from here.
            c->changeBase = c->stamp;
            c->changed.reset();
        }
        DropUnseen(pic.cache);
        DropUnseen(pic.kinds);
    };
    DrawList list;
    bool walked = false;
    // Standing where it was drawn, the picture is drawn again only where the subtree now draws
    // differently; unless that reaches past the part of it drawn, or over most of it.
    if (!whole && pic.valid && SameMap(world, pic.drawnWorld) && grown == pic.grown &&
        wtp == pic.worldToPixel) {
        WalkPicture(o, pic, pic.region, pic.targetScale, list);
        walked = true;
        size_t recorded = 0;
        // Commands without a record, such as labels drawn over a nested picture, cannot be
        // repeated by DrawDamage. When the counts differ, the whole picture is drawn instead.
        for (const PictureDraw& d : pic.drawing) recorded += d.command >= 0;
        const DamageRects damage = PictureDamage(pic.drawn, pic.drawing);
        std::vector<Rect> seen;
        float share = 0;
        bool inside = true;
        for (Rect r : damage.rects()) {
            // Grown even by damage outside the view's reach, so that a later pan toward it finds
            // content there and asks for a redraw.
            pic.bounds = Union(pic.bounds, r);
            Rect v = Intersect(r, grown);
            if (v.width <= 0 || v.height <= 0) continue;
            seen.push_back(v);
            inside = inside && Contains(pic.region, v);
            // Areas are summed, so overlapping ones count twice. The division holds because a
            // valid picture has a region with area.
            share += v.width * v.height / (pic.region.width * pic.region.height);
        }
        // Nothing changed within the view's reach.
        if (seen.empty()) return settle(false);
        if (recorded == list.commands.size() && inside && share <= kWholeShare) {
            for (Rect v : seen) DrawDamage(pic, list, v);
            cache.CountRender(true);
            return settle(true);
        }
    }
    Rect bounds = SubtreeBounds(o);
    Rect region = PictureRegion(bounds, grown, wtp);
    // Cleared before the work and set again only at the end, so an empty region or a failed target
    // leaves no quad to draw and the next frame tries again.
    pic.valid = false;
    pic.drawnWorld = world;
    pic.bounds = bounds;
    pic.grown = grown;
    pic.worldToPixel = wtp;
    if (region.width <= 0 || region.height <= 0) {
        pic.region = region;
        pic.drawing.clear();
        return settle(true);
    }
    float w = region.width * wtp, h = region.height * wtp;
    // An 8192x2048 picture with a limit of 4096 is halved to 4096x1024; both sides shrink alike,
    // so the shape is kept.
    float shrink = std::min(1.0f, static_cast<float>(cache.maxTextureSize) / std::max(w, h));
    int pw = std::max(1, static_cast<int>(std::lround(w * shrink)));
    int ph = std::max(1, static_cast<int>(std::lround(h * shrink)));
    // The walk above stands when it was made for this region.
    if (!walked || !(region == pic.region) || pic.target->width() != pw ||
        pic.target->height() != ph) {
        list.Clear();
        walked = false;
    }
    pic.region = region;
    if (!pic.target) pic.target = RenderTexture::Create(pw, ph, "CachedSubtree");
    pic.target->Resize(pw, ph);
    if (!pic.target->Create()) {
        pic.drawing.clear();
        return settle(true);
    }
    if (!walked) WalkPicture(o, pic, region, wtp * shrink, list);
    // Kept for later partial redraws, which must walk at this same scale to match the texels
    // around them.
    pic.targetScale = wtp * shrink;
    DrawIntoTarget(*device_, *pic.target, list, nullptr);
    // The quad in the root's local space, so the root's world map places it.
    Affine2D toLocal = world.Inverse();
    pic.quad.Clear();
    Vector2 corners[4] = {{region.xMin(), region.yMin()},
                          {region.xMin(), region.yMax()},
                          {region.xMax(), region.yMax()},
                          {region.xMax(), region.yMin()}};
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        Vector2 l = toLocal.Apply(corners[i]);
        pic.quad.positions.push_back({l.x, l.y, 0});
        pic.quad.uv0.push_back(uvs[i]);
    }
    pic.quad.indices = {0, 1, 2, 2, 3, 0};
    // Tells the device that the quad's corners under this id are new.
    ++pic.quadStamp;
    pic.valid = true;
    cache.CountRender(false);
    settle(true);
}

void CanvasRenderer::DrawCachedSubtree(CachedSubtree& cache, GameObject* o, const State& state,
                                       const StencilState& stencil, DrawList& out) {
    RectTransform* rt = RectOf(o);
    if (!rt) return;
    auto& slot = pictures_[&cache];
    if (!slot || slot->owner != cache.GetLifetime()) {
        slot = std::make_unique<Picture>();
        slot->owner = cache.GetLifetime();
        slot->id = nextId_++;
    }
    Picture& pic = *slot;
    pic.seen = true;
    Affine2D world = rt->LocalToWorld();
    // The components inside report their changes to the cache's version; glyphs and texture
    // pixels are shared, so a new font atlas redraws, and a texture with new pixels somewhere
    // asks whether it is one of those the picture shows (which live while their graphics do:
    // a graphic that lets go of one has reported a change).
    TextMeshBuilder* text = TextMeshBuilder::Current();
    const long epoch = text ? text->Epoch() : -1;
    // Any of these makes the old pixels useless as a base, so the comparison of draws is skipped.
    // The later reasons for a redraw leave `whole` false and may end in a partial one.
    bool whole = !pic.valid || !pic.target || !pic.target->created() ||
                 pic.wholeVersion != cache.wholeVersion() || pic.textEpoch != epoch;
    // The global version moves when any texture changes anywhere, so the list is searched only
    // then, and the new value is stored to avoid searching again next frame.
    if (!whole && pic.textures != Texture2D::AnyVersion()) {
        for (auto [t, v] : pic.shown) whole = whole || t->version() != v;
        pic.textures = Texture2D::AnyVersion();
    }
    bool redraw = whole || pic.version != cache.version();
    if (!redraw && !SameLinear(world, pic.drawnWorld)) {
        // Still zooming: show the old picture scaled; once the scale holds, draw it anew.
        redraw = SameLinear(world, pic.lastWorld);
    }
    if (!redraw) {
        // The view mapped back to where the picture was drawn must stay inside it.
        Affine2D back = pic.drawnWorld * world.Inverse();
        Rect seen =
            Intersect(WorldBounds(back, state.clip.enabled ? Intersect(view_.rect, state.clip.rect)
                                                           : view_.rect),
                      pic.bounds);
        redraw = seen.width > 0 && seen.height > 0 && !Contains(pic.region, seen);
    }
    // Set only after the test above, which needs the map of the previous draw.
    pic.lastWorld = world;
    if (redraw) {
        pic.labels.clear();
        InPicture(pic, [&] { RedrawPicture(cache, o, pic, world, epoch, whole); });
    }
    // Called after the quad is added, so the labels lie over the picture. They are still drawn
    // when there is no valid picture, and take both the outer alpha and the one found inside.
    auto labels = [&] {
        for (auto& [batch, alpha] : pic.labels)
            if (batch) {
                State s = state;
                s.alpha *= alpha;
                DrawLabels(*batch, s, stencil, out);
            }
    };
    if (!pic.valid || state.alpha <= 0) return labels();
    DrawCommand& cmd = out.commands.emplace_back();
    cmd.state.texture = pic.target.get();
    cmd.state.clip = state.clip;
    cmd.state.stencil = stencil;
    // Drawn over a transparent clear, the texels hold colour already multiplied by alpha; ordinary
    // blending would multiply it a second time and darken soft edges.
    cmd.state.blend = BlendMode::Premultiplied;
    // Only moved since it was drawn: texels land on pixels one to one.
    cmd.state.pointSampling = SameLinear(world, pic.drawnWorld);
    cmd.model = Matrix4::FromAffine(world);
    cmd.alpha = state.alpha;
    cmd.batchable = &pic.quad;
    cmd.batchId = pic.id;
    cmd.batchStamp = pic.quadStamp;
    if (picture_) {
        // Inside another picture: that one redraws where this one's quad lies when this one
        // was drawn again (its serial as its mesh version).
        PictureDraw& d = picture_->drawing.emplace_back();
        d.key = PictureDrawKey(pic.id, stencil, true, false);
        // Stamp and change base are the same serial, so a redraw of this picture counts as a
        // change of its whole quad.
        d.stamp = d.changeBase = pic.serial;
        d.bounds = WorldBounds(world, pic.quad.Bounds());
        d.state = cmd.state;
        d.model = world;
        d.alpha = state.alpha;
        d.command = static_cast<int>(out.commands.size()) - 1;
    }
    labels();
}

// Returns true when the blurred copy is ready to be drawn plain. NoteBlur has to run on each draw,
// even while the size changes, because it compares with the size of the previous call. If the
// target cannot be made the result is false, and the copy goes through the blur material as
// before.
bool CanvasRenderer::SettleBackdrop(Backdrop& backdrop, bool copying) {
    MaterialPtr material = backdrop.materialForRendering();
    if (!backdrop.NoteBlur(material ? material->GetFloat("_Size") : 0, copying)) return false;
    if (!backdrop.NeedsBlurring()) return true;
    RenderTexture* into = backdrop.BlurTarget();
    if (!device_ || !into->Create()) return false;
    // The copy through the blur, texel for texel, raw into the target.
    if (!blurQuadId_) {
        blurQuad_.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        blurQuad_.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        blurQuad_.indices = {0, 1, 2, 2, 3, 0};
        blurQuadId_ = nextId_++;
    }
    DrawList list;
    list.viewProjection = Matrix4::Ortho(0, 1, 0, 1, -1, 1);
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.state.material = material.get();
    cmd.state.texture = backdrop.texture().get();
    cmd.state.blend = BlendMode::Premultiplied;
    cmd.batchable = &blurQuad_;
    cmd.batchId = blurQuadId_;
    cmd.batchStamp = 1;
    DrawIntoTarget(*device_, *into, list, nullptr);
    // Marked only after the draw, so a failed attempt above is tried again next time.
    backdrop.Blurred();
    return true;
}

// The counters cover every target drawn in the frame, so they are handed over here and not in
// Draw. Entries not marked seen since the last call belong to objects that were hidden or
// destroyed, and dropping them frees their meshes and targets.
void CanvasRenderer::EndFrame() {
    drawn_ = drawnNow_, culled_ = culledNow_;
    drawnNow_ = culledNow_ = 0;
    DropUnseen(cache_);
    DropUnseen(pictures_);
    DropUnseen(kinds_);
}

}  // namespace engine
