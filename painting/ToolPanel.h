#pragma once
// The overlay of a tool, which the painting engine opens and closes. Each time it shows, its
// bottom bar clears the safe area and the banner, and its background dims in.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
// The tool enum is the data layer's own header-only definition (no link dependency).
#include "data/ToolType.h"

class ToolPanel : public engine::Behaviour {
  public:
    ToolType Tool = ToolType::None;
    engine::Ref<engine::GameObject> PaintZoom;  // its drawing rectangle
    engine::Ref<engine::RectTransform> ToolHUD;
    engine::Ref<engine::Image> BgImage;
    // The area fill's effect at the tap when the overlay has none (the UI root's).
    static inline std::function<engine::GameObject*()> DefaultCompleteParticle;
    // The engine's area fill at a screen point.
    static inline std::function<void(engine::Vector2)> Tool_Dropper_TouchPosition;
    // The bottom safe-area height plus the banner's, in canvas units (set by the UI root).
    static inline std::function<float()> BottomInset;

    void OnEnable() override;
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};
