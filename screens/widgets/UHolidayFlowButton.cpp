/*
 * Starts one looping sequence in Awake that moves the button along its anchored y.
 */
#include "screens/widgets/UHolidayFlowButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void UHolidayFlowButton::Awake() {
    engine::RectTransform* rt = engine::RectOf(gameObject());
    auto sequence = engine::Sequence::Create();
    // Equal relative moves of 40 up and 40 down, 1 s each, bring the button back to its start, so
    // the 2 s loop doesn't drift.
    sequence->Append(engine::UITweens::AnchorPosY(rt, kRise, kSeconds)
                         ->SetRelative()
                         ->SetEase(engine::Ease::InOutSine));
    sequence->Append(engine::UITweens::AnchorPosY(rt, -kRise, kSeconds)
                         ->SetRelative()
                         ->SetEase(engine::Ease::InOutSine));
    sequence->SetLoops(-1);
    sequence->SetUpdate(true);
    sequence->SetTarget(this);
}
