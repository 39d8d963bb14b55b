/*
 * The setters and enabling only mark the layout for rebuild; the rect changes size when the layout
 * pass calls SetLayoutHorizontal and SetLayoutVertical, each of which handles its own axis.
 */
#pragma once
// Sizes its own rect to the min or preferred size its layout elements report.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  public:
    // Unconstrained, the default on both axes, leaves that axis of the rect untouched.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void SetHorizontalFit(FitMode m) {
        horizontal_ = m;
        SetDirty();
    }
    void SetVerticalFit(FitMode m) {
        vertical_ = m;
        SetDirty();
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void SetDirty();

  private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
