#pragma once
// Small inputs for bundle tests: image headers with a known size, and a coloured mesh sprite.
#include <string>

#include "engine/ui/Sprite.h"

namespace bundle_test {

inline std::string Be32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Signature and IHDR only: enough for the size, which is all a bundle reads.
inline std::string PngHeader(unsigned width, unsigned height) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += Be32(13) + "IHDR" + Be32(width) + Be32(height);
    s += std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
    return s;
}

inline std::string JpegHeader(unsigned width, unsigned height) {
    std::string s("\xFF\xD8", 2);
    s += std::string("\xFF\xE0\x00\x04\x00\x00", 6);  // an APP0 to skip
    s += std::string("\xFF\xC0\x00\x0B\x08", 5);
    s += {char(height >> 8), char(height), char(width >> 8), char(width)};
    s += std::string("\x01\x01\x11\x00", 4);
    return s;
}

// Two separate triangles, with vertex colours and second uvs.
inline engine::SpritePtr MeshSprite(engine::TexturePtr texture = nullptr) {
    auto sprite = engine::Sprite::Create("layer", texture, {0, 0, 200, 100}, {100, 50}, 100);
    sprite->SetGeometry({{-1, -0.5f}, {0, 0.5f}, {0.25f, -0.5f}, {0.5f, 0}, {1, 0.5f}, {1, -0.5f}},
                        {{0, 0}, {0.5f, 1}, {0.6f, 0}, {0.75f, 0.5f}, {1, 1}, {1, 0}},
                        {0, 1, 2, 3, 4, 5},
                        {{255, 0, 0, 255},
                         {255, 0, 0, 255},
                         {255, 0, 0, 255},
                         {0, 10, 200, 128},
                         {0, 10, 200, 128},
                         {0, 10, 200, 128}},
                        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0.5f}, {0.25f, 0.75f}});
    return sprite;
}

}  // namespace bundle_test
