#pragma once
// The palette bar: one slot per colour group in bar order, with buttons only for the slots in
// view. The colour groups belong to the painting engine, which registers itself through
// OnSlotAdded / OnSlotRemoved / OnReset to keep its own list in step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "screens/painting/PaintingTypes.h"

class ColorButton;

struct UBtnData {
    SVGColorGroup* Group = nullptr;
    int Number = 0;
    float Width = 0;
    ColorButton* btn = nullptr;  // none while out of view

    // Every region of Group filled or being revealed (false without regions).
    static inline std::function<bool(const SVGColorGroup&)> GroupComplete;
    bool Complete() const { return Group && GroupComplete && GroupComplete(*Group); }
};

class UBtnScroll : public engine::Behaviour {
  public:
    static constexpr int kPoolSize = 25;
    float SlotWidth = 130;

    static inline std::function<void(UBtnData&)> OnSlotAdded;
    static inline std::function<void(UBtnData&)> OnSlotRemoved;
    static inline std::function<void()> OnReset;
    // Same colour (and, with "LayerColor", the same layer) as the painting engine decides.
    static inline std::function<bool(const SVGColorGroup&, const SVGColorGroup&)> SameSlot;

    std::vector<std::unique_ptr<UBtnData>> Pool;  // made on first use
    std::vector<UBtnData*> Slots;                 // bar order
    float ContentWidth = 0;
    float ScrollX = 0;

    void ResetBtn();
    void AddBtn(int number, SVGColorGroup* group);
    void RemoveBtn(SVGColorGroup* colorGroup);
    void SetScrollToLeft() { ScrollX = 0; }
    void ReflashBtnPos() {}

  private:
    void MakePool();
    void Layout();
};
