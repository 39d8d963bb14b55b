#pragma once
// A texture as a bundle carries it: a PNG or JPEG file. The bundle checks the header when it
// loads; the pixels are decoded when the texture is first loaded from the bundle, so a texture
// that is never used costs no memory, and one that is used draws like any other Texture2D.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture2D.h"

namespace engine {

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

    static constexpr std::int64_t kMaxPixels = kMaxImagePixels;

  private:
    ImageFormat encoding_;
    std::string bytes_;
};

}  // namespace engine
