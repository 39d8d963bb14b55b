#pragma once
// The size a PNG or JPEG file says it has, read from its header without decoding, so that
// nothing is allocated for an image before its size is known to be sane.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageSize {
    int width = 0, height = 0;
    ImageFormat format = ImageFormat::Png;
};

// A header may claim any size up to 65536 x 65536; decoding that would take gigabytes.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t(8192) * 8192;

// Reads the size from a PNG IHDR chunk or a JPEG start-of-frame segment.
bool ReadImageSize(const std::uint8_t* bytes, size_t size, ImageSize& out,
                   std::string* error = nullptr);
bool ReadImageSize(const std::string& bytes, ImageSize& out, std::string* error = nullptr);

}  // namespace engine
