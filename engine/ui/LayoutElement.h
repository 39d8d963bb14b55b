/*
 * Stores layout sizes for one object and asks for a rebuild whenever they are set. The setters do
 * not compare with the old value, so setting the same number again still requests a rebuild.
 */
#pragma once
// Overrides the sizes that the other components of its object report to layout groups.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    // LayoutGroup::CollectChildren reads this flag and leaves the object out of its list while it
    // is true, so the group neither measures nor places it.
    void SetIgnoreLayout(bool v) {
        ignoreLayout_ = v;
        SetDirty();
    }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) {
        minWidth_ = v;
        SetDirty();
    }
    void SetMinHeight(float v) {
        minHeight_ = v;
        SetDirty();
    }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        SetDirty();
    }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        SetDirty();
    }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        SetDirty();
    }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        SetDirty();
    }
    void SetLayoutPriority(int v) {
        layoutPriority_ = v;
        SetDirty();
    }

    // SetDirty checks only for an object, not for the enabled state, so the request made while
    // disabling still goes out.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

  private:
    void SetDirty();
    bool ignoreLayout_ = false;
    // -1 lies below any real size, which keeps an untouched value distinct from a size set to
    // zero.
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
