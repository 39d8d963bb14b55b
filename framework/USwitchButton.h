#pragma once
// An on/off switch: a knob that slides in a track, toggled by a click or dragged across.
// On is the knob at +OffsetPositionX, off at -OffsetPositionX.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"

class USwitchButton : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerClickHandler {
  public:
    engine::Color OnFrameColor = engine::Color::white(), OnButtonColor = engine::Color::white();
    engine::Color OffFrameColor = engine::Color::white(), OffButtonColor = engine::Color::white();
    engine::Ref<engine::Image> ImageFrame;   // the track
    engine::Ref<engine::Image> ImageButton;  // the knob
    float SwitchTime = 0.15f;
    float SideOffset = 6;
    std::function<void(bool)> ActionSwitch;
    float OffsetPositionX = 0;
    engine::Vector2 TouchPosition, ButtonTouchPosition;
    bool flag_Drag = false;
    bool flag_Switch = false;
    bool flag_Init = false;

    void Init();
    // With `init` the look is set at once and nobody is told; otherwise it animates and a
    // changed state is reported through ActionSwitch.
    void SetStatus(bool flag, bool init);
    bool GetStatus() const { return flag_Switch; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

  private:
    void SlideKnob();
};
