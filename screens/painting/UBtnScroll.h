#pragma once
// The palette bar: one slot per colour still to paint, in colour-number order, on a horizontal
// scroll view. Only the slots in the visible window (reaching half a button past the right
// edge) and the selected colour's slot hold a button; buttons come from a pool and move from
// slot to slot as the bar scrolls. The slot records are shared with the painting controller,
// which walks them after every fill.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "painting/UBtnData.h"
#include "screens/painting/PaintingTypes.h"

class ColorButton;
using Calderwyn::SlotPtr;
using Calderwyn::UBtnData;

class UBtnScroll : public engine::Behaviour {
  public:
    static inline engine::Ref<UBtnScroll> ShareInstance;

    float LeftPad = 34, RightPad = 34, Spacing = 44;
    // Makes one colour button under `parent` (the template).
    std::function<ColorButton*(engine::GameObject* parent)> BtnTemplate;
    engine::Ref<engine::ScrollRect> Scroll;

    std::vector<SlotPtr> ListBtnData;   // the slots of the bar
    std::vector<SlotPtr> ListDataPool;  // every record made; one without a Group is free
    std::vector<engine::Ref<ColorButton>> ListBtn;  // every button made; an inactive one is free
    float btnWidth = 0, btnHalfWidth = 0;
    float viewLeft = 0, viewRight = 0;
    bool flag_init = false;

    // Builds the bar's scroll view (`height` high, along the bottom of `parent`) with its
    // button template.
    static UBtnScroll* Build(engine::GameObject* parent, float height);

    void Awake() override;
    void OnDestroy() override;

    void Init(int Count);
    // Returns the slot, registered with the painting controller.
    SlotPtr AddBtn(int number, SVGColorGroup* group);
    void SetScrollToLeft();
    void ReflashBtnPos();
    void ResetBtn();
    void RemoveBtn(SVGColorGroup* colorGroup);
    void OnValueChange();
    ColorButton* FindEmptyBtn();
    ColorButton* SpawnBtn();
    SlotPtr FindEmptyBtnData();

    // The button showing `group`'s slot, or none while it is out of view.
    ColorButton* ButtonOf(const SVGColorGroup* group) const;
    float ContentWidth() const;

  private:
    void SetViewRight();
};
