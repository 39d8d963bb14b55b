#pragma once
// An unpainted-area pattern for tests: a 64 x 64 tile of four 32-pixel squares, black at the
// lower left and top right, white elsewhere.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace painting_test {

inline engine::SpritePtr CheckerTile() {
    auto tile = engine::Texture2D::Create(64, 64);
    std::vector<engine::Color32> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px[y * 64 + x] = (x / 32 + y / 32) % 2 ? engine::Color32{255, 255, 255, 255}
                                                   : engine::Color32{0, 0, 0, 255};
    tile->SetPixels32(px);
    tile->Apply();
    return engine::Sprite::Create("checker", tile, {0, 0, 64, 64}, {32, 32}, 1);
}

}  // namespace painting_test
