#pragma once
// The ink of number labels in the rendered frame: pixels inside the labels' boxes that are
// drawn in the labels' colour and are not once the labels are switched off.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/NumberLabel.h"

inline int LabelInkPixels(engine::test::Harness& h, Calderwyn::CWSVGManager& m,
                          const std::vector<const engine::GameObject*>& labels) {
    auto& renderer = h.engine().Service<engine::Renderer>();
    h.Step();
    const auto with = renderer.CaptureFrame();
    m.NumberParent->SetActive(false);
    h.Step();
    const auto without = renderer.CaptureFrame();
    m.NumberParent->SetActive(true);
    h.Step();
    if (!with || !without) return -1;
    auto near = [](engine::Color32 a, engine::Color32 b, int d) {
        return std::abs(a.r - b.r) <= d && std::abs(a.g - b.g) <= d && std::abs(a.b - b.b) <= d;
    };
    int n = 0;
    for (const engine::GameObject* label : labels) {
        const auto* number = label->GetComponent<Calderwyn::NumberLabel>();
        const engine::RectTransform* rt = engine::RectOf(label);
        if (!number || !rt) continue;
        const engine::Color32 ink =
            engine::Color{number->color().r, number->color().g, number->color().b, 1};
        // The number is centred in a 100-unit box; screen pixels are world units here.
        const engine::Vector3 at = rt->position();
        const float half = 50 * std::fabs(rt->lossyScale().x);
        const int x0 = std::max(0, static_cast<int>(at.x - half));
        const int y0 = std::max(0, static_cast<int>(at.y - half));
        const int x1 = std::min(with->width(), static_cast<int>(at.x + half) + 1);
        const int y1 = std::min(with->height(), static_cast<int>(at.y + half) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 c = with->GetPixel32(x, y);
                n += near(c, ink, 30) && !near(c, without->GetPixel32(x, y), 30);
            }
    }
    return n;
}
