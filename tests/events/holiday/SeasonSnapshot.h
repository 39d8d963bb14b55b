/*
 * Draws a 128 by 128 picture of concentric rings in memory and returns it encoded as PNG, with a
 * hue that depends only on k, so that pictures can be told apart.
 */
#pragma once
// A painted-looking snapshot for the event's tests: rings of the k-th picture's own hue, as the
// PNG bytes of "<id>c.png".
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "framework/TKHelper.h"

inline std::vector<std::uint8_t> SeasonSnapshotPng(const std::string& id, int k) {
    const int n = 128;
    auto tex = engine::Texture2D::Create(n, n, engine::TextureFormat::RGBA32, id);
    std::vector<engine::Color32> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The distance from the centre is 0 in the middle, 1 at the edge midpoints and about
            // 1.41 in the corners.
            const float r = std::hypot(x - n / 2.0f, y - n / 2.0f) / (n / 2.0f);
            // Bands a fifth of the radius wide alternate between two hues. For k = 3 they are 0.25
            // and 0.37; for k = 11 the second is 1.037, which fmod wraps to 0.037.
            const float hue = std::fmod(k / 12.0f + (static_cast<int>(r * 5) % 2) * 0.12f, 1.0f);
            engine::Color c = TKHelper::HSVToRGB(hue, 0.55f, 0.95f);
            px[y * n + x] = engine::Color32{static_cast<std::uint8_t>(c.r * 255),
                                            static_cast<std::uint8_t>(c.g * 255),
                                            static_cast<std::uint8_t>(c.b * 255), 255};
        }
    tex->SetPixels32(px);
    tex->Apply();
    return engine::ImageConversion::EncodeToPNG(*tex);
}
