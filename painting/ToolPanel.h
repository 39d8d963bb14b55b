#pragma once
// The overlay of a tool; the area-fill overlay hands taps inside it to the painting engine.
#include <functional>

#include "engine/core/Engine.h"
// The tool enum is the data layer's own header-only definition (no link dependency).
#include "data/ToolType.h"

class ToolPanel : public engine::Behaviour {
  public:
    ToolType Tool = ToolType::None;
    engine::Ref<engine::GameObject> PaintZoom;  // its drawing rectangle
    static inline std::function<void(engine::Vector2)> Tool_Dropper_TouchPosition;

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void OnTap(engine::Vector2 screenPoint) {
        if (Tool == ToolType::Dropper && Tool_Dropper_TouchPosition)
            Tool_Dropper_TouchPosition(screenPoint);
    }
};
