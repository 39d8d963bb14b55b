#pragma once
// Fits a canvas to the screen's aspect when it is created: a world-space canvas (with UIWorld)
// grows its width or height to the screen's aspect; any other canvas's scaler matches height
// when the screen is wider than its reference resolution, else width.
#include "engine/core/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace Torvesk {

class UIResolution : public engine::Behaviour {
  public:
    bool UIWorld = false;
    int DefaultOri = 1;     // the orientation the layout was made for (portrait)
    bool IsLiuHai = false;  // a screen with a notch
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Awake() override;
    void Resolution();
    void show() const;
};

}  // namespace Torvesk
