/*
 * Runs a sliding on/off switch whose clicks and drags both end in SetStatus, which stores the
 * state, animates the colours and knob and reports changes through ActionSwitch. Init measures the
 * knob's travel once, before the first use of it.
 */
#include "framework/USwitchButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void USwitchButton::Init() {
    if (flag_Init) return;
    if (!ImageFrame || !ImageButton) {
        Log::Warning("USwitchButton: track or knob missing on " + gameObject()->name());
        return;
    }
    // Set only once both images exist, so a failed Init is tried again on the next call.
    flag_Init = true;
    // The knob's travel to either side of the centre: a track of 100, SideOffset 5 and a knob of
    // 40 give 50 - 5 - 20 = 25. OnDrag clamps to plus or minus this value, so it must not be
    // negative.
    OffsetPositionX = RectOf(ImageFrame.Get())->rect().width / 2 - SideOffset -
                      RectOf(ImageButton.Get())->rect().width / 2;
}

void USwitchButton::SlideKnob() {
    RectTransform* knob = RectOf(ImageButton.Get());
    // Stops an earlier slide, so that two tweens do not move the knob at once.
    Tween::KillTarget(knob);
    UITweens::AnchorPosX(knob, flag_Switch ? OffsetPositionX : -OffsetPositionX, SwitchTime)
        ->SetEase(Ease::InOutSine);
}

void USwitchButton::SetStatus(bool flag, bool init) {
    Init();
    if (!flag_Init) return;
    RectTransform* knob = RectOf(ImageButton.Get());
    // Sets the state at once: running tweens are stopped so they cannot overwrite it, and
    // ActionSwitch is not called.
    if (init) {
        flag_Switch = flag;
        Tween::KillTarget(knob);
        Tween::KillTarget(ImageFrame.Get());
        Tween::KillTarget(ImageButton.Get());
        ImageFrame->SetColor(flag ? OnFrameColor : OffFrameColor);
        ImageButton->SetColor(flag ? OnButtonColor : OffButtonColor);
        knob->SetAnchoredPositionX(flag ? OffsetPositionX : -OffsetPositionX);
        return;
    }
    // A drag that ends on the side it started from lands here: the knob slides back to its end and
    // no change is reported.
    if (flag == flag_Switch) {
        SlideKnob();
        return;
    }
    flag_Switch = flag;
    Tween::KillTarget(ImageFrame.Get());
    Tween::KillTarget(ImageButton.Get());
    UITweens::Color(ImageFrame.Get(), flag ? OnFrameColor : OffFrameColor, SwitchTime);
    UITweens::Color(ImageButton.Get(), flag ? OnButtonColor : OffButtonColor, SwitchTime);
    SlideKnob();
    if (ActionSwitch) ActionSwitch(flag);
}

void USwitchButton::OnBeginDrag(PointerEventData& e) {
    if (!ImageButton) return;
    TouchPosition = e.position;
    // OnDrag adds the pointer's whole movement to this starting point, so nothing accumulates
    // between events.
    ButtonTouchPosition = RectOf(ImageButton.Get())->anchoredPosition();
    Log::Info("OnBeginDrag: (" + std::to_string(e.position.x) + ", " +
              std::to_string(e.position.y) + ")");
}

void USwitchButton::OnDrag(PointerEventData& e) {
    Init();
    if (!flag_Init) return;
    flag_Drag = true;
    RectTransform* knob = RectOf(ImageButton.Get());
    Tween::KillTarget(knob);
    const float x = std::clamp(ButtonTouchPosition.x + e.position.x - TouchPosition.x,
                               -OffsetPositionX, OffsetPositionX);
    knob->SetAnchoredPosition({x, 0});
}

void USwitchButton::OnEndDrag(PointerEventData&) {
    flag_Drag = false;
    if (!ImageButton) return;
    // The side the knob was left on decides the state; the exact centre counts as on.
    SetStatus(RectOf(ImageButton.Get())->anchoredPosition().x >= 0, false);
}

void USwitchButton::OnPointerClick(PointerEventData&) {
    // A click that arrives during a drag is ignored, leaving the result to OnEndDrag.
    if (flag_Drag) return;
    SetStatus(!flag_Switch, false);
}
