#pragma once
// The tools on the painting screen: a button per tool with its counter, the area-fill overlay
// that takes one tap, and the brush overlay, whose picture frame holds the stroke surface.
#include <string>

#include "data/ToolType.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"

namespace Calderwyn {
class CWSVGManager;
}

// A tool button's label follows the tool's counter, which the shop and rewards change too.
class ToolButton : public engine::Behaviour {
  public:
    ToolType Tool = ToolType::None;
    std::string Name;  // the button's object name, and its label without a term
    std::string Term;  // the tool's name in the language tables
    engine::Ref<engine::Text> Label;
    void LateUpdate() override;

  private:
    int shown_ = -1;
    std::string shownName_;
};

// The area-fill overlay's surface: a tap on it is where the area fill lands.
class DropperTapSurface : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

// Builds the overlay holder (the controller's `UseToolPanel`, off until a tool opens it) with
// the area-fill and brush overlays as the last child of `panel`, so that it lies over the
// bars, and the row of tool buttons over the palette's right end, `paletteHeight` from the
// bottom.
void BuildToolOverlays(engine::GameObject* panel, Calderwyn::CWSVGManager* manager,
                       float paletteHeight);
