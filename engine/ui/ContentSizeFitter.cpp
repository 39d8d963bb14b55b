/*
 * Resizes a rect to its content, one axis per layout call. Changes to the fitter only request a
 * rebuild; Fit does the measuring and sizing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void ContentSizeFitter::SetDirty() {
    if (gameObject() && IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(this));
}

void ContentSizeFitter::OnDisable() {
    // Skips SetDirty's active-and-enabled test, so that switching off requests a rebuild whatever
    // that test would say.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(this));
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = RectOf(this);
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (!rt || mode == FitMode::Unconstrained) return;
    // Any mode left here besides MinSize is PreferredSize, as Unconstrained has returned.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
