#pragma once
// The pop-up entrance: the panel grows from a smaller scale while its backdrop mask fades in.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Torvesk::Core::UI {

class CWUIAnimUtil {
  public:
    // Shows the panel (and the mask, when given) at `startScale` with the mask clear, and
    // returns the started sequence: the panel scales to 1 with `ease` over `duration`, joined
    // by the mask fading to `maskAlpha`; `onComplete` runs when it ends.
    static engine::SequencePtr PopupWithMask(engine::RectTransform* panel, engine::Image* mask,
                                             float duration, float startScale, float maskAlpha,
                                             engine::Ease ease,
                                             std::function<void()> onComplete = {});
};

}  // namespace Torvesk::Core::UI
