#pragma once
// One slot of the palette bar, in bar order. The bar owns the records and the painting
// controller walks the same records after every fill; a slot scrolled out of view has no
// button. The controller knows a button only as a PaletteButton, which the painting screen's
// colour button is.
#include <memory>

#include "engine/core/Engine.h"
#include "painting/SVGColorGroup.h"

namespace Calderwyn {

struct UBtnData;

class PaletteButton : public engine::Behaviour {
  public:
    SVGColorGroup* Group = nullptr;
    UBtnData* ParentData = nullptr;  // the slot it shows

    // The selection rings show for `group`; the progress ring follows the group's share still
    // to paint (at once with `First`).
    virtual void SetChooseButton(SVGColorGroup* group, bool First) = 0;
};

struct UBtnData {
    float DataWidth = 0;  // the button's width, shrinking to 0 while it is removed
    engine::Vector2 pos;  // centre in the bar's content
    engine::Ref<PaletteButton> btn;
    SVGColorGroup* Group = nullptr;  // none: a free record
    int Number = 0;

    void SetBtn(PaletteButton* button) {
        if (PaletteButton* old = btn.Get(); old && old->ParentData == this)
            old->ParentData = nullptr;
        if (button && button->ParentData && button->ParentData != this)
            button->ParentData->btn = nullptr;
        btn = button;
        if (button) button->ParentData = this;
    }
    void Reset() {
        SetBtn(nullptr);
        Group = nullptr;
    }
    // Every region of Group filled or being revealed (false without regions).
    bool Complete() const {
        return Group && !Group->ListBlock.empty() && Group->IsCompleteColorGroup();
    }
    void SetChooseColor(SVGColorGroup*, bool) {}
};

using SlotPtr = std::shared_ptr<UBtnData>;

}  // namespace Calderwyn
