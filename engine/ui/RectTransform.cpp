/*
 * Turns anchors, pivot, offsets, scale and rotation into rects and matrices, and maps points
 * between screen, world and local space. Setters only store values and mark caches stale; reading
 * a rect or matrix refreshes what it needs, parents first. Rect and local matrix are cached apart
 * from the world matrix, so a plain move does not force the rects below to be measured again.
 * Changes are also reported to cached subtrees, and size changes to the layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->AddComponent<RectTransform>();
    return o;
}

GameObject* CreateStretchedUIObject(std::string name, GameObject* parent) {
    GameObject* o = CreateUIObject(std::move(name), parent);
    RectTransform* rt = RectOf(o);
    // Anchors at opposite corners with no extra size make the rect as large as its parent: 800 by
    // 600 in an 800 by 600 parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return o;
}

RectTransform* RectOf(const GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectOf(const Component* component) {
    return component ? RectOf(component->gameObject()) : nullptr;
}

// The anchor doubles as the pivot, so `at` runs from a point of the parent to the same point of
// the object: anchor (1, 1) with at (-10, -10) puts the top right corner 10 inside. The object
// must already have a RectTransform.
RectTransform* PlaceAt(GameObject* object, Vector2 anchor, Vector2 size, Vector2 at) {
    RectTransform* rt = RectOf(object);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Looks only one object up: a parent object without a RectTransform ends the chain, even if one
// exists further above.
RectTransform* RectTransform::parent() const {
    GameObject* o = gameObject();
    return o ? RectOf(o->Parent()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parent();
    return p ? p->rect() : Rect{};
}

namespace {
// One sequence for every transform, so a version is never reused by another object either.
long gWorldVersions = 0;

bool SameAffine(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

RectTransform::~RectTransform() {
    // Children that measured against this transform now have none above them.
    MarkChildrenStale();
}

void RectTransform::OnAttached() {
    // Children already under the object now measure against this transform.
    MarkChildrenStale();
    // Remembered because, once the parent has changed, Parent() no longer gives the old one.
    lastParent_ = gameObject()->Parent();
    CachedSubtree::NoteChange(gameObject());
}

void RectTransform::OnTransformParentChanged() {
    MarkStale();
    // Both the subtree it left and the one it joined draw differently now.
    if (GameObject* old = lastParent_.Get()) CachedSubtree::NoteChange(old);
    lastParent_ = gameObject()->Parent();
    CachedSubtree::NoteChange(lastParent_.Get());
}

void RectTransform::OnSiblingIndexChanged() {
    CachedSubtree::NoteChange(gameObject()->Parent());
}

void RectTransform::MarkStale() const {
    // Stopping here is sound because a child refreshes its parent before clearing its own flag, so
    // below a stale transform the children are stale already.
    if (stale_) return;
    stale_ = worldStale_ = true;
    MarkChildrenStale();
}

void RectTransform::MarkChildrenStale() const {
    GameObject* o = gameObject();
    if (!o) return;
    for (int i = 0; i < o->ChildCount(); ++i)
        if (RectTransform* child = RectOf(o->Child(i))) child->MarkStale();
}

void RectTransform::MarkMoved() const {
    // Set outside MarkWorldStale, which returns early when the world matrix is already stale and
    // would then lose the change to the local one.
    localStale_ = true;
    MarkWorldStale();
}

void RectTransform::MarkWorldStale() const {
    if (worldStale_) return;
    worldStale_ = true;
    GameObject* o = gameObject();
    if (!o) return;
    for (int i = 0; i < o->ChildCount(); ++i)
        if (RectTransform* child = RectOf(o->Child(i))) child->MarkWorldStale();
}

void RectTransform::RefreshLocal() const {
    if (!stale_ && !localStale_) return;
    Rect parentRect;
    if (RectTransform* p = parent()) {
        // The parent's rect must be current before it is read; this climbs as far as there are
        // stale parents.
        p->RefreshLocal();
        parentRect = p->rect_;
    }
    const Rect oldRect = rect_;
    const Affine2D oldLocal = local_;
    // Anchors take a share of the parent and sizeDelta is added: parent width 800, anchors 0.25 to
    // 0.75 and sizeDelta -20 give 800 * 0.5 - 20 = 380.
    Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // The local origin is the pivot: width 380 with pivot 0.5 runs from -190 to 190.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // The pivot also picks the point between the anchors that the position is measured from:
    // anchors 0.25 to 0.75 with pivot 0.5 give 0.5.
    Vector2 along = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    Vector2 position =
        parentRect.min() + Vector2::Scale(parentRect.size(), along) + anchoredPosition_;
    local_ = Affine2D::TRS(position, rotationZ_, {localScale_.x, localScale_.y});
    // A parent's new size moves and resizes anchored children without a call of theirs: what
    // a cached subtree above shows changed all the same.
    const bool first = worldVersion_ == 0;
    // A new rect changes what this object draws; a new matrix alone only changes how the subtree
    // above shows it.
    if (first || !(rect_ == oldRect))
        CachedSubtree::NoteChange(gameObject());
    else if (!SameAffine(local_, oldLocal))
        CachedSubtree::NoteChange(gameObject() ? gameObject()->Parent() : nullptr);
    worldVersion_ = ++gWorldVersions;
    stale_ = localStale_ = false;
}

void RectTransform::Refresh() const {
    // The local matrix goes first, as the world matrix is built from it.
    RefreshLocal();
    if (!worldStale_) return;
    Affine2D parentWorld;
    float parentZ = 0;
    if (RectTransform* p = parent()) {
        p->Refresh();
        parentWorld = p->world_;
        parentZ = p->worldZ_;
    }
    world_ = parentWorld * local_;
    // Depth only adds up and is untouched by scale or rotation: 5 above and 2 here give 7.
    worldZ_ = parentZ + z_;
    worldVersion_ = ++gWorldVersions;
    worldStale_ = false;
}

long RectTransform::worldVersion() const {
    Refresh();
    return worldVersion_;
}

void RectTransform::Changed(bool sizeChanged) {
    // A move leaves every rect below as it was: only world matrices follow it.
    if (sizeChanged)
        MarkStale();
    else
        MarkMoved();
    // A move changes what the subtrees above draw; a new size also what this one draws.
    GameObject* o = gameObject();
    CachedSubtree::NoteChange(sizeChanged || !o ? o : o->Parent());
    // Ignored during a rebuild, so controllers that set sizes do not queue another one.
    if (sizeChanged) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(this);
    CachedSubtree::NoteChange(gameObject()->Parent());
}
void RectTransform::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(this);
    CachedSubtree::NoteChange(gameObject()->Parent());
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    // Treated as a size change although the size stays, because rect() is measured from the pivot
    // and anchored children depend on it.
    Changed(true);
}

void RectTransform::SetPivotKeepPosition(Vector2 v) {
    // Keep the rectangle's corner fixed in the parent: the pivot moves inside the rectangle
    // and, with stretched anchors, the anchor reference point moves with it.
    Vector2 size = rect().size();
    // How far the pivot travels in the parent's space: width 100 and pivot 0 to 0.5 give 50 when
    // unscaled and unrotated.
    Vector2 inRect = Affine2D::TRS({}, rotationZ_, {localScale_.x, localScale_.y})
                         .ApplyVector(Vector2::Scale(size, v - pivot_));
    // Cancels the shift of the anchor reference: with anchors 0 to 1 in a parent 800 wide, the
    // same pivot change moves the reference by 400, so this is -400.
    Vector2 anchorShift =
        Vector2::Scale(ParentRect().size(), Vector2::Scale(anchorMax_ - anchorMin_, pivot_ - v));
    anchoredPosition_ += inRect + anchorShift;
    pivot_ = v;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed(false);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    if (v.z != z_) {
        z_ = v.z;
        Changed(false);
    }
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(true);
}

// Distance of the lower left corner from anchorMin: position 10, sizeDelta 100 and pivot 0.5 give
// -40, and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves one corner and keeps the opposite one. From -40 to -30 the offset is 10, sizeDelta
    // falls from 100 to 90 and the position rises from 10 to 15, so offsetMax stays 15 + 45 = 60.
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Changed(true);
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    // Must stay the same formula as in RefreshLocal, or localPosition would disagree with the
    // local matrix.
    Vector2 along = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vector2::Scale(p.size(), along);
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    if (p.z != z_) {
        z_ = p.z;
        Changed(false);
    }
    // Solves for the anchored position, so the anchors stay as they are.
    SetAnchoredPosition(Vector2{p.x, p.y} - AnchorReference());
}

void RectTransform::SetLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Changed(false);
}

void RectTransform::SetLocalRotation(float degrees) {
    if (degrees == rotationZ_) return;
    rotationZ_ = degrees;
    Changed(false);
}

Rect RectTransform::rect() const {
    RefreshLocal();
    return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentRect().size();
    Vector2 sd = sizeDelta_;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    float ps = i == 0 ? parentSize.x : parentSize.y;
    (i == 0 ? sd.x : sd.y) = size - ps * span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    // References into the local copies, so one path serves both axes and leaves the other axis
    // alone.
    float& mn = vertical ? amin.y : amin.x;
    float& mx = vertical ? amax.y : amax.x;
    mn = mx = anchor;
    (vertical ? sd.y : sd.x) = size;
    float pv = vertical ? pivot_.y : pivot_.x;
    (vertical ? ap.y : ap.x) = end ? -inset - size * (1 - pv) : inset + size * pv;
    // Written directly instead of through the setters, so that four fields cause one Changed call.
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    Changed(true);
}

Affine2D RectTransform::LocalMatrix() const {
    RefreshLocal();
    return local_;
}

Affine2D RectTransform::LocalToWorld() const {
    Refresh();
    return world_;
}

float RectTransform::worldZ() const {
    Refresh();
    return worldZ_;
}

Vector3 RectTransform::position() const {
    // The local origin is the pivot, so this is the pivot's place in the world and not the centre
    // of the rect.
    Vector2 p = LocalToWorld().Apply({0, 0});
    return {p.x, p.y, worldZ()};
}

void RectTransform::SetPosition(Vector3 world) {
    RectTransform* p = parent();
    // Local positions are relative to the parent, so the point goes through the parent's inverse;
    // without a parent, world and local agree.
    Vector2 local = p ? p->WorldToLocal().Apply({world.x, world.y}) : Vector2{world.x, world.y};
    float z = world.z - (p ? p->worldZ() : 0.0f);
    SetLocalPosition({local.x, local.y, z});
}

// Multiplies the scales up the chain axis by axis and takes no account of rotations in between.
Vector3 RectTransform::lossyScale() const {
    RectTransform* p = parent();
    Vector3 s = p ? p->lossyScale() : Vector3::one();
    return Vector3::Scale(s, localScale_);
}

float RectTransform::worldRotation() const {
    RectTransform* p = parent();
    // A plain sum of degrees that is not wrapped: 270 and 180 give 450.
    return (p ? p->worldRotation() : 0.0f) + rotationZ_;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    Vector2 w = LocalToWorld().Apply({local.x, local.y});
    return {w.x, w.y, worldZ() + local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    Vector2 l = WorldToLocal().Apply({world.x, world.y});
    return {l.x, l.y, world.z - worldZ()};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    // The order is lower left, upper left, upper right, lower right, and GetWorldCorners keeps it.
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Affine2D m = LocalToWorld();
    float z = worldZ();
    for (auto& c : corners) {
        Vector2 w = m.Apply({c.x, c.y});
        c = {w.x, w.y, z};
    }
    return corners;
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint) {
    if (!rect) return false;
    float z = rect->worldZ();
    if (camera) {
        // The depth handed over is the distance in z from the camera to the rect: a rect at 0 and
        // a camera at -10 give 10.
        Vector3 w =
            camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, z - camera->position.z});
        worldPoint = {w.x, w.y, z};
    } else {
        // Without a camera, screen and world coordinates are taken as the same.
        worldPoint = {screenPoint.x, screenPoint.y, z};
    }
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Affine2D m = rect->LocalToWorld();
    // A scale of 0, for one, flattens the matrix; localPoint is then left unwritten.
    if (!m.Invertible()) return false;
    localPoint = m.Inverse().Apply({world.x, world.y});
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                  const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace RectTransformUtility
}  // namespace engine
