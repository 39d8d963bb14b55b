/*
 * Plays a popup's entrance: the start state is set at once, then the panel's scale and the mask's
 * fade run in one returned sequence.
 */
#include "framework/CWUIAnimUtil.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UITweens.h"

namespace Torvesk::Core::UI {

engine::SequencePtr CWUIAnimUtil::PopupWithMask(engine::RectTransform* panel, engine::Image* mask,
                                                float duration, float startScale, float maskAlpha,
                                                engine::Ease ease,
                                                std::function<void()> onComplete) {
    // Nothing is played and onComplete is not called, so callers must expect a null sequence.
    if (!panel) {
        engine::Log::Warning("CWUIAnimUtil.PopupWithMask: no panel");
        return nullptr;
    }
    panel->gameObject()->SetActive(true);
    panel->SetLocalScale({startScale, startScale, startScale});
    if (mask) {
        mask->gameObject()->SetActive(true);
        // Only alpha is reset; the mask keeps its tint.
        engine::Color c = mask->color();
        c.a = 0;
        mask->SetColor(c);
    }
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Scale(panel, 1.0f, duration)->SetEase(ease));
    // Join starts the fade together with the scale, so the whole takes one duration, not two.
    if (mask) sequence->Join(engine::UITweens::Fade(mask, maskAlpha, duration));
    if (onComplete) sequence->OnComplete(std::move(onComplete));
    return sequence;
}

}  // namespace Torvesk::Core::UI
