#pragma once
// Distinct colours in a coarse grid of a frame: a blank or one-colour frame has one or two.
#include <cstdint>
#include <set>

#include "engine/render/Texture2D.h"

inline int Colours(const engine::Texture2D& frame) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < frame.height(); y += 37)
        for (int x = 0; x < frame.width(); x += 37) {
            engine::Color32 c = frame.GetPixel32(x, y);
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return static_cast<int>(seen.size());
}
