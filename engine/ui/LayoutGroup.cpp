/*
 * Measures and places the children of a layout object, in rows or columns. The base class collects
 * the children, keeps the totals per axis and turns alignment and padding into positions; the
 * horizontal and vertical groups share one measuring and one placing routine and differ only in
 * the isVertical flag they pass. CalculateLayoutInputHorizontal has to run first, since it
 * refreshes the child list that the later steps read. Placing on an axis relies on the totals
 * measured for that axis. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return RectOf(this);
}

// Placing code uses rectTransform() without a null check, so the object is given one here if it
// has none.
void LayoutGroup::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
    UISystem::Get().Register(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UISystem::Get().Unregister(this);
    // Goes to the rebuilder directly, as the enabled check in SetDirty could swallow the request
    // of a group being switched off.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetDirty() {
    if (gameObject() && IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> list;
    GameObject* o = gameObject();
    for (int i = 0; i < o->ChildCount(); ++i) {
        GameObject* child = o->Child(i);
        if (!child->activeInHierarchy()) continue;
        RectTransform* rt = RectOf(child);
        if (!rt) continue;
        bool ignore = false;
        // One ignorer that says yes is enough to drop the child, whatever the others on it answer.
        for (auto* ig : ComponentsWith<ILayoutIgnorer>(child))
            ignore = ignore || ig->ignoreLayout();
        if (!ignore) list.push_back(rt);
    }
    return list;
}

// Finds changes by polling: children added, removed, hidden or reordered, and a new size of the
// group itself. A child's own change of size does not show up here.
void LayoutGroup::CheckChildrenChanged() {
    if (!IsActiveAndEnabled()) return;
    auto children = CollectChildren();
    // The addresses serve only for comparison and are not followed, so it does no harm if a child
    // in the old signature is gone. Their order counts, so swapping two siblings also triggers a
    // layout.
    std::vector<const void*> signature(children.begin(), children.end());
    Vector2 size = rectTransform() ? rectTransform()->rect().size() : Vector2{};
    if (signature != signature_ || !(size == lastSize_)) {
        signature_ = std::move(signature);
        lastSize_ = size;
        SetDirty();
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_ = CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Alignment values run in rows of three, left to right and then top to bottom. Value 5 gives 5 % 3
// = 2, so 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to the content. With a width of 200, padding of 10 on each
// side and 100 required, the surplus is 80; centred, the start is 10 + 40 = 50. If the content is
// too large the surplus is negative, and a centred start moves back so that the overflow is split
// between both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    Vector2 size = rectTransform()->rect().size();
    float available = axis == 0 ? size.x : size.y;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    Vector2 sd = rect->sizeDelta();
    SetChildAlongAxis(rect, axis, pos, axis == 0 ? sd.x : sd.y);
}

// The position is an inset from the left or top edge, so on axis 1 it grows downwards.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it is never counted as able to shrink.
    if (!controlSize) {
        Vector2 sd = child->sizeDelta();
        min = axis == 0 ? sd.x : sd.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1, so children with no flexible size share spare room equally,
    // while larger weights are kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the stacking direction: axis 0 of a column or axis 1 of a
    // row.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across the stack the largest child decides; along it the sizes add up.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 50 with spacing 10
    // and padding 20 give 20 + 180 - 10 = 190. Without children nothing was added, so nothing is
    // taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Vector2 rsize = rectTransform()->rect().size();
    float size = axis == 0 ? rsize.x : rsize.y;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float axisPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // A copy, so that reversing leaves the cached order alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) {
        return useScale ? (axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f;
    };
    auto sizeDeltaOf = [&](RectTransform* c) {
        return axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
    };

    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (auto* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(child);
            // With size 200, padding 20, minimum 50 and preferred 100, a child gets 100 if it is
            // not flexible and the inner 180 if it is. The minimum wins even when the inner space
            // is smaller.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the cell it was allotted.
                float offsetInCell = (required - sizeDeltaOf(child)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell * scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0;
    // Spare room goes one of two ways. With no flexible child the whole run is shifted by the
    // alignment; the padding is taken off first because GetStartOffset adds it again. Otherwise it
    // is shared by weight: a surplus of 60 over weights 1 and 2 gives 20 and 40.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Places each child between its minimum and preferred size by the same fraction: totals of 100
    // and 200 in a size of 150 give 0.5. Below the total minimum the fraction stays 0 and the
    // children overflow. Equal totals are skipped to avoid dividing by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (auto* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(child);
        float childSize =
            Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - sizeDeltaOf(child)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell * scale);
        }
        // Advances by the scaled size, as the totals were measured with scale too; an unscaled
        // step would leave gaps or overlaps.
        pos += childSize * scale + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalcAlongAxis, which reads the child list collected by this call.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
// Reuses the list from the horizontal step rather than collecting again.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // For a column axis 0 runs across the stack, so the widest child sets the width.
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace engine
