#pragma once
// PNG and JPEG to and from textures, through SDL2_image. A failure is logged and reported;
// the texture keeps what it had.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Pixels rows bottom first, as textures hold them.
struct DecodedImage {
    int width = 0, height = 0;
    bool hasAlpha = true;
    std::vector<Color32> pixels;
};

namespace ImageConversion {
// Any format SDL2_image reads (PNG and JPEG among them). `error` gets the reason on failure.
std::optional<DecodedImage> Decode(const std::uint8_t* bytes, size_t size,
                                   std::string* error = nullptr);
std::optional<DecodedImage> Decode(const std::vector<std::uint8_t>& bytes,
                                   std::string* error = nullptr);
// Empty on failure.
std::vector<std::uint8_t> EncodePNG(int width, int height, const std::vector<Color32>& pixels);
std::vector<std::uint8_t> EncodeJPG(int width, int height, const std::vector<Color32>& pixels,
                                    int quality = 75);

// The texture takes the image's size, keeps its format, and is applied (uploaded at the next
// draw). False, with a log line, when the bytes are no image.
bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& bytes,
               bool markNonReadable = false);
std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);
}  // namespace ImageConversion

}  // namespace engine
