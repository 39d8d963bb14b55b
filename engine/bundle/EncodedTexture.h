#pragma once
// A texture as a bundle carries it: a PNG or JPEG file. The bundle checks the header when it
// loads; the pixels are decoded when the texture is first loaded from the bundle, so a texture
// that is never used costs no memory, and one that is used draws like any other Texture2D.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

class EncodedTexture : public Texture2D {
  public:
    // Empty (0 x 0) until decoded; FromBytes is the way to make a usable one.
    EncodedTexture(std::string name, ImageFormat encoding, std::string bytes)
        : Texture2D(0, 0, TextureFormat::RGBA32, std::move(name)),
          encoding_(encoding),
          bytes_(std::move(bytes)) {}

    ImageFormat encoding() const { return encoding_; }
    const std::string& bytes() const { return bytes_; }

    // The decoded texture, applied (uploaded at the next draw). Null, with `error` set, when
    // the bytes are no PNG or JPEG, do not decode, decode to another size than their header
    // says, or are larger than kMaxPixels.
    static std::shared_ptr<EncodedTexture> FromBytes(std::string name, std::string bytes,
                                                     std::string* error = nullptr);

    // A header may claim any size up to 65536 x 65536; decoding that would take gigabytes.
    static constexpr std::int64_t kMaxPixels = std::int64_t(8192) * 8192;

  private:
    ImageFormat encoding_;
    std::string bytes_;
};

struct ImageSize {
    int width = 0, height = 0;
    ImageFormat format = ImageFormat::Png;
};
// Reads the size from a PNG IHDR chunk or a JPEG start-of-frame segment.
bool ReadImageSize(const std::string& bytes, ImageSize& out, std::string* error = nullptr);

}  // namespace engine
