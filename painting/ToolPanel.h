#pragma once
// The overlay of a tool; the area-fill overlay hands taps inside it to the painting engine and
// plays its effect where the tap landed.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
// The tool enum is the data layer's own header-only definition (no link dependency).
#include "data/ToolType.h"

class ToolPanel : public engine::Behaviour {
  public:
    ToolType Tool = ToolType::None;
    engine::Ref<engine::GameObject> PaintZoom;  // its drawing rectangle
    // The area fill's effect at the tap; when none is set, the default's (the UI root's) is
    // taken at the first tap.
    engine::Ref<engine::GameObject> CompleteParticle;
    static inline std::function<engine::GameObject*()> DefaultCompleteParticle;
    static inline std::function<void(engine::Vector2)> Tool_Dropper_TouchPosition;

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void OnTap(engine::Vector2 screenPoint);
};
