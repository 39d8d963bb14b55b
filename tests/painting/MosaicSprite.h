#pragma once
// A seeded mosaic picture built in code: cells x cells jittered cells, each split into k x k
// quads (two triangles each) with its own vertices, some quads left out (holes, notches and
// split cells), coloured from a small palette with a few white, black and grey-191 cells.
#include <cstdint>
#include <random>

#include "engine/bundle/SpritePayload.h"

namespace painting_test {

inline engine::SpritePayload MosaicPayload(int cells, int k, std::uint32_t seed,
                                           float size = 2048) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    static const engine::Color32 palette[] = {
        {230, 80, 60},   {60, 140, 220},  {250, 200, 40}, {90, 190, 100},  {160, 90, 200},
        {240, 150, 180}, {40, 60, 120},   {200, 120, 50}, {120, 200, 210}, {180, 40, 90},
        {110, 110, 40},  {250, 240, 200}, {30, 120, 80},  {210, 170, 230}, {140, 70, 40},
        {70, 200, 160},  {255, 255, 255}, {0, 0, 0},      {191, 191, 191}, {100, 150, 255}};
    engine::SpritePayload p;
    const float cell = size / cells, half = size / 2;
    for (int cy = 0; cy < cells; ++cy) {
        for (int cx = 0; cx < cells; ++cx) {
            const engine::Color32 c = palette[rng() % 20];
            const auto base = static_cast<std::uint32_t>(p.vertices.size());
            for (int j = 0; j <= k; ++j)
                for (int i = 0; i <= k; ++i) {
                    const float jitter = (i == 0 || j == 0 || i == k || j == k) ? 0.08f : 0.35f;
                    const float x = cx * cell + (i + (unit(rng) - 0.5f) * jitter) * cell / k;
                    const float y = cy * cell + (j + (unit(rng) - 0.5f) * jitter) * cell / k;
                    p.vertices.push_back({x - half, y - half});
                    p.uv.push_back({x / size, y / size});
                    p.colors.push_back(c);
                }
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    if (k > 2 && rng() % 9 == 0) continue;
                    const std::uint32_t a = base + j * (k + 1) + i, b = a + 1, d = a + k + 1,
                                        e = d + 1;
                    p.triangles.insert(p.triangles.end(), {a, b, e, a, e, d});
                }
        }
    }
    p.rect = {0, 0, size, size};
    p.pivot = {half, half};
    p.pixelsPerUnit = 1;
    p.boundsExtents = {half, half};
    return p;
}

}  // namespace painting_test
