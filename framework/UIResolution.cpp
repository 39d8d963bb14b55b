/*
 * Compares the screen's aspect with that of the canvas and adjusts either the canvas rectangle or
 * its scaler, never both. Awake finds the scaler and runs the fit once; Resolution can be called
 * again to repeat it. Each completed fit ends by logging the resulting width and match value.
 */
#include "framework/UIResolution.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/TKHelper.h"

namespace Torvesk {

void UIResolution::Awake() {
    // A scaler that was already assigned is kept.
    if (!canvasScaler.Get()) canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
    Resolution();
}

void UIResolution::Resolution() {
    auto& screen = engine::Screen::Get();
    // Avoids dividing by zero below; nothing is changed or logged in that case.
    if (screen.height() <= 0) return;
    float s = TKHelper::FloatRound(
        static_cast<float>(screen.width()) / static_cast<float>(screen.height()), 2);
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    auto* rt = engine::RectOf(this);
    if (UIWorld && canvas && canvas->renderMode == engine::RenderMode::WorldSpace && rt) {
        engine::Rect r = rt->rect();
        // With no height there is no aspect to compute, so the screen's is used, which leads to
        // the else branch.
        float a = r.height > 0 ? TKHelper::FloatRound(r.width / r.height, 2) : s;
        // Only the side that is too short changes. For s = 0.5, a 400 x 1000 canvas becomes 500
        // wide, and a 600 x 1000 one becomes 1200 high.
        if (a < s)
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.height * s);
        else
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.width / s);
    } else if (engine::CanvasScaler* scaler = canvasScaler.Get()) {
        engine::Vector2 ref = scaler->referenceResolution;
        float reference = ref.y > 0 ? TKHelper::FloatRound(ref.x / ref.y, 2) : s;
        scaler->matchWidthOrHeight = reference < s ? 1.0f : 0.0f;
    }
    engine::Canvas::ForceUpdateCanvases();
    show();
}

void UIResolution::show() const {
    auto* rt = engine::RectOf(this);
    engine::CanvasScaler* scaler = canvasScaler.Get();
    engine::Log::Info(fmt::format("{} show UIResolution Resolution Over {} {}",
                                  gameObject()->name(), rt ? rt->rect().width : 0.0f,
                                  scaler ? scaler->matchWidthOrHeight : 0.0f));
}

}  // namespace Torvesk
