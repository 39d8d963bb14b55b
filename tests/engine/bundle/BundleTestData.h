#pragma once
// Small inputs for bundle tests: image headers with a known size, and a coloured mesh sprite.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"

namespace bundle_test {

inline std::string Be32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Signature and IHDR only: the bundle accepts the size, but the pixels do not decode.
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

// Whole images of a known size: pixel (x, y) is (x, y, 7, 255) modulo 256.
inline std::vector<engine::Color32> Ramp(int width, int height) {
    std::vector<engine::Color32> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) px.push_back({std::uint8_t(x), std::uint8_t(y), 7, 255});
    return px;
}
inline std::string PngImage(int width, int height) {
    auto bytes = engine::ImageConversion::EncodePNG(width, height, Ramp(width, height));
    return {bytes.begin(), bytes.end()};
}
inline std::string JpegImage(int width, int height) {
    auto bytes = engine::ImageConversion::EncodeJPG(width, height, Ramp(width, height), 90);
    return {bytes.begin(), bytes.end()};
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
