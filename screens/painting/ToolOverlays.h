#pragma once
// The brush tool on the painting screen: its button with the brush counter, and its overlay,
// whose picture frame holds the stroke surface.
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Calderwyn {
class CWSVGManager;
}

// The brush button's label follows the counter, which the shop and rewards change too.
class BrushButton : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> Label;
    void LateUpdate() override;

  private:
    int shown_ = -1;
};

// Builds the overlay holder (the controller's `UseToolPanel`, off until a tool opens it) with
// the brush overlay as the last child of `panel`, so that it lies over the bars, and the
// brush button over the palette's right end, `paletteHeight` from the bottom.
void BuildToolOverlays(engine::GameObject* panel, Calderwyn::CWSVGManager* manager,
                       float paletteHeight);
