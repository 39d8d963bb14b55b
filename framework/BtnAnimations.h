#pragma once
// Button animations: the pulse of an ad-offer button, the press and release bounce, and the
// periodic shine sweep with a squash.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

// Pulses for ever while enabled.
class BtnAdsHint : public engine::Behaviour {
  public:
    float DefaultScale = 1;
    engine::SequencePtr sequence;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Shrinks a little while pressed and bounces back on release.
class BtnAnimation : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::RectTransform> Target;
    engine::Ref<engine::Button> Btn;
    bool TimeDetal = false;  // run on unscaled time
    float defaultScale = 1;
    engine::SequencePtr TweenAnimaton;
    bool flag_down = false;

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

  private:
    engine::SequencePtr NewSequence();
    bool haveScale_ = false;
};

// Every r + 3.5 s (r random per start) a shine sweeps across the target while it squashes.
class BtnHilghLightAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> Light;
    float DefaultScale = 1;
    engine::Ref<engine::RectTransform> Target;  // defaults to its own
    float DefaultTime = 0.3f;
    engine::SequencePtr sequenceAnimation;
    engine::SequencePtr sequenceLight;

    void OnEnable() override;
    void OnDisable() override;
    void StartAnimation();

  private:
    engine::Routine Ie_Start();
    void KillAll();
    engine::RoutineHandle startRoutine_;
};
