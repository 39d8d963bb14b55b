#pragma once
// A texture as a bundle carries it: the PNG or JPEG file, undecoded. The size comes from the
// image header so layout code can use it before any renderer decodes the pixels.
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

class EncodedTexture : public Texture {
  public:
    EncodedTexture(std::string name, int width, int height, ImageFormat format, std::string bytes)
        : Texture(std::move(name), width, height), format_(format), bytes_(std::move(bytes)) {}

    ImageFormat format() const { return format_; }
    const std::string& bytes() const { return bytes_; }

    // Null (with `error` set) when the bytes are neither a PNG nor a JPEG with a readable size.
    static std::shared_ptr<EncodedTexture> FromBytes(std::string name, std::string bytes,
                                                     std::string* error = nullptr);

  private:
    ImageFormat format_;
    std::string bytes_;
};

struct ImageSize {
    int width = 0, height = 0;
    ImageFormat format = ImageFormat::Png;
};
// Reads the size from a PNG IHDR chunk or a JPEG start-of-frame segment.
bool ReadImageSize(const std::string& bytes, ImageSize& out, std::string* error = nullptr);

}  // namespace engine
