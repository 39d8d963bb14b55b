/*
 * Holds the state and size reporting that row and column layouts share. Width figures sit in slot
 * 0 and height figures in slot 1 of three total arrays, and the size getters only read those
 * slots, so they are as fresh as the last calculation. A rebuild calls a group four times in a
 * fixed order: calculate widths, set widths, calculate heights, set heights. Setters store their
 * value and mark the group dirty instead of laying anything out themselves.
 */
#pragma once
// Base of the layout groups: padding, child alignment, the list of children that take part
// (active, not ignoring layout) and the sizes the group reports to its own parent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    // Padding lost along one axis: left 4 and right 6 take 10 from the width.
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset padding() const { return padding_; }
    // There is no check for an equal value, so setting the same padding again still marks the
    // group dirty.
    void SetPadding(RectOffset p) {
        padding_ = p;
        SetDirty();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    // The totals start at 0, not at the -1 that means "no opinion", so a group takes part in the
    // choice of size even before its first calculation.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // Equals the interface's default, so beside another element of priority 0 the larger value
    // counts: 120 here against 80 there gives 120.
    int layoutPriority() const override { return 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Marks the layout when the taking-part children or the own size changed since the last
    // look (children activated, added or removed do not mark anything by themselves).
    void CheckChildrenChanged();
    void SetDirty();

  protected:
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    std::vector<RectTransform*> CollectChildren() const;

    // Subclasses can write this directly, but only SetPadding also marks the layout dirty.
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

  private:
    // Plain pointers: this list does not keep the children alive.
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
    std::vector<const void*> signature_;
    Vector2 lastSize_{-1, -1};
};

// Lays children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        SetDirty();
    }
    // These flags are plain fields, so writing one runs no code and marks nothing; call SetDirty()
    // after changing them, which SetSpacing does by itself.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
    float spacing_ = 0;
};

// Supplies the two SetLayout methods that are still pure in its base, which is why this class can
// be created and the base cannot.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
