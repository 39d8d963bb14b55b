/*
 * Decides when the two kinds of mask are in force and which pointer hits they let through.
 * Switching either on or off reports a change to the cached subtrees, since the picture below it
 * changes. Both test hits by their rect, not by the shape of a graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Mask::OnEnable() {
    CachedSubtree::NoteChange(gameObject());
}
void Mask::OnDisable() {
    CachedSubtree::NoteChange(gameObject());
}

Graphic* Mask::graphic() const {
    return gameObject()->GetComponent<Graphic>();
}

// Both the mask and its graphic must be active, so disabling the graphic also lifts the hit test.
bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return IsActiveAndEnabled() && g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!MaskEnabled() || inverse) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(RectOf(this), screenPoint,
                                                              eventCamera);
}

void RectMask2D::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void RectMask2D::OnEnable() {
    CachedSubtree::NoteChange(gameObject());
}
void RectMask2D::OnDisable() {
    CachedSubtree::NoteChange(gameObject());
}

Rect RectMask2D::clipRect() const {
    RectTransform* rt = RectOf(this);
    if (!rt) return {};
    Rect r = rt->rect();
    // Padding moves each edge inward: x from 0 to 100 with padding.x 10 and padding.z 20 leaves 10
    // to 80.
    return Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                        r.yMax() - padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return true;
    Vector2 local;
    // A point that cannot be mapped into the rect counts as outside.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(this), screenPoint,
                                                                  eventCamera, local))
        return false;
    return clipRect().Contains(local);
}

}  // namespace engine
