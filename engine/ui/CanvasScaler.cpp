/*
 * Turns the screen size into a canvas's scale factor and hands it over together with the pixels
 * per unit. Enabling asks the canvas to fit the screen; Handle then changes root canvases that are
 * not in world space.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float t = Mathf::Clamp01(matchWidthOrHeight);
            // On a 1600x600 screen against 800x600, the ratios 2 and 1 have logs 1 and 0; a match
            // of 0.5 gives 0.5, a scale of about 1.41.
            float logScale = Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t);
            return std::pow(2.0f, logScale);
        }
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
    }
    return 1;
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = gameObject()->GetComponent<Canvas>())
        canvas->FitToScreen();  // applies this scaler first
}

void CanvasScaler::Handle() {
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    if (canvas->renderMode == RenderMode::WorldSpace) return;
    auto& s = Screen::Get();
    float scale = ComputeScale({static_cast<float>(s.width()), static_cast<float>(s.height())});
    // Negated so that NaN is refused too; the canvas then keeps its previous factor.
    if (!(scale > 0)) {
        Log::Error("CanvasScaler: scale factor must be above 0");
        return;
    }
    canvas->SetScaleFactor(scale);
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine
