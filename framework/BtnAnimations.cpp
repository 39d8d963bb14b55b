/*
 * Scales buttons with tween sequences that are kept in members, so that a running one can be
 * killed before the next starts and two tweens don't fight over one scale. The looping animations
 * start from OnEnable and end in OnDisable, while the press bounce follows pointer events.
 */
#include "framework/BtnAnimations.h"

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"

using namespace engine;

namespace {
void KillSeq(SequencePtr& s) {
    if (s) s->Kill();
    s.reset();
}
}  // namespace

// --- BtnAdsHint

void BtnAdsHint::Awake() {
    // The x scale stands for all three axes as the rest size; at 0.8 the button pulses between 0.8
    // and 0.96.
    DefaultScale = RectOf(this)->localScale().x;
}

void BtnAdsHint::OnEnable() {
    RectTransform* rt = RectOf(this);
    // A disable in mid-pulse leaves the scale where it was, so the rest size is restored before
    // the loop is built again.
    rt->SetLocalScale({DefaultScale, DefaultScale, DefaultScale});
    KillSeq(sequence);
    sequence = Sequence::Create();
    sequence->Append(UITweens::Scale(rt, 1.2f * DefaultScale, 0.65f)->SetEase(Ease::InOutSine))
        ->Append(UITweens::Scale(rt, DefaultScale, 0.65f)->SetEase(Ease::InOutSine))
        ->SetLoops(-1);
    sequence->SetTarget(this);
}

void BtnAdsHint::OnDisable() {
    KillSeq(sequence);
}

// --- BtnAnimation

void BtnAnimation::Awake() {
    Btn = gameObject()->GetComponent<Button>();
    if (Target) defaultScale = Target->localScale().x, haveScale_ = true;
}

void BtnAnimation::Start() {
    // The target may be given after the component was added.
    if (!haveScale_ && Target) defaultScale = Target->localScale().x, haveScale_ = true;
}

SequencePtr BtnAnimation::NewSequence() {
    if (TweenAnimaton && TweenAnimaton->IsActive()) TweenAnimaton->Kill();
    TweenAnimaton = Sequence::Create();
    TweenAnimaton->SetTarget(this);
    if (TimeDetal) TweenAnimaton->SetUpdate(true);
    return TweenAnimaton;
}

void BtnAnimation::OnPointerDown(PointerEventData&) {
    if (!Target || !Btn || !Btn->interactable()) return;
    auto s = NewSequence();
    s->Append(UITweens::Scale(Target.Get(), 0.95f * defaultScale, 0.15f)->SetEase(Ease::OutSine));
    // Only an accepted press sets this, and OnPointerUp relies on it alone: a button made
    // non-interactable while held still bounces back.
    flag_down = true;
}

void BtnAnimation::OnPointerUp(PointerEventData&) {
    if (!flag_down || !Target) return;
    auto s = NewSequence();
    for (float k : {1.1f, 0.95f, 1.0f})
        s->Append(UITweens::Scale(Target.Get(), k * defaultScale, 0.15f)->SetEase(Ease::OutSine));
    // A new press during the bounce kills this sequence together with its callback, so the flag
    // stays set for the release that follows.
    Ref<BtnAnimation> self(this);
    s->AppendCallback([self] {
        if (self) self->flag_down = false;
    });
}

// --- BtnHilghLightAnimation

void BtnHilghLightAnimation::OnEnable() {
    StopRoutine(startRoutine_);
    startRoutine_ = StartRoutine(Ie_Start());
}

Routine BtnHilghLightAnimation::Ie_Start() {
    // The sweep distance comes from the target's width, which layout may not have settled in the
    // frame of enabling.
    co_await NextFrame();
    StartAnimation();
}

void BtnHilghLightAnimation::KillAll() {
    KillSeq(sequenceAnimation);
    KillSeq(sequenceLight);
}

void BtnHilghLightAnimation::StartAnimation() {
    KillAll();
    if (!Target) Target = RectOf(this);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Target.Get());
    const float s = std::fabs(Target->rect().width);
    Target->SetLocalScale({DefaultScale, DefaultScale, DefaultScale});
    const float r =
        std::uniform_real_distribution<float>(0.0f, 1.5f)(Random::Current().Generator());

    if (Light) {
        Light->SetAnchoredPosition({-s, 0});
        Ref<RectTransform> light = Light;
        sequenceLight = Sequence::Create();
        // One round lasts r + 3.1 + DefaultTime + 0.1 s, which at the default 0.3 is r + 3.5 s,
        // the same as the squash loop's r + 3.0 + 5 * 0.1. Another DefaultTime makes the two loops
        // drift apart.
        sequenceLight->AppendInterval(r)
            ->AppendInterval(3.1f)
            ->Append(UITweens::AnchorPosX(Light.Get(), s, DefaultTime)->SetEase(Ease::OutQuad))
            ->AppendCallback([light, s] {
                if (light) light->SetAnchoredPositionX(-s);
            })
            ->AppendInterval(0.1f)
            ->SetLoops(-1);
        sequenceLight->SetTarget(this);
    }

    RectTransform* t = Target.Get();
    sequenceAnimation = Sequence::Create();
    sequenceAnimation->AppendInterval(r)->AppendInterval(3.0f);
    sequenceAnimation->Append(UITweens::Scale(t, 0.9f * DefaultScale, 0.1f)->SetEase(Ease::InSine));
    for (float k : {1.1f, 0.95f, 1.025f, 1.0f})
        sequenceAnimation->Append(
            UITweens::Scale(t, k * DefaultScale, 0.1f)->SetEase(Ease::InOutSine));
    sequenceAnimation->SetLoops(-1);
    sequenceAnimation->SetTarget(this);
}

void BtnHilghLightAnimation::OnDisable() {
    // Also stops a start that is still waiting for its frame, which would otherwise build the
    // loops after the kill.
    StopRoutine(startRoutine_);
    KillAll();
}
