#pragma once
// One pooled palette button: the colour disc, its number, the two selection rings and the
// inner ring that empties as the colour is painted. A finished colour's ring runs down, then
// the button shrinks away and the bar closes the gap.
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/CircleImage.h"
#include "painting/UBtnData.h"
#include "screens/painting/PaintingTypes.h"

class ColorButton : public Calderwyn::PaletteButton {
  public:
    engine::Ref<CircleImage> Mask;         // the colour disc
    engine::Ref<CircleImage> Bc1;          // outer selection ring
    engine::Ref<CircleImage> Bc2;          // inner ring: its fill is the share still to paint
    engine::Ref<engine::Text> TextNumber;  // lives in the bar's content, above every disc
    engine::Vector2 DefaultSize;
    engine::RectTransform* rt = nullptr;
    bool complete = false;
    bool flag_Animation = false;  // a ring or removal animation is running
    float upValue = 230.0f / 255.0f;

    // Builds the template's objects under `parent`.
    static ColorButton* Build(engine::GameObject* parent, float width);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitButton(int number, SVGColorGroup* group);
    void SetChooseButton(SVGColorGroup* group, bool First) override;
    void ReflashProcess(bool showAnimation);
    void RemoveAnimation(bool showAnimation);
    void SetAnchoredPosition(engine::Vector2 pos);
    void HideBtn();
    // Stops a ring or removal cut short (leaving the picture) so the button is free again.
    void ResetBtn();
    void OnClickColor();

    float Fill() const;
    // The ring after `filled` of `regions`: 1 − filled / regions (0 without regions).
    static float RingValue(int filled, int regions);
    // A decreasing ring is tweened over |change| / 4 s, 0.25 s when that is under 0.15 s,
    // at most 0.5 s.
    static float RingSeconds(float change);
    // Black numbers on colours with a channel above `upValue`, white on the others.
    static engine::Color NumberColor(engine::Color c, float upValue);

  private:
    engine::Routine Removal();
    void SetFill(float v);
    void StopAnimations();

    engine::TweenPtr ring_;
    float ringTarget_ = -1;
    engine::RoutineHandle removal_;
};
