/*
 * Builds a usable texture from PNG or JPEG bytes: reads the header, decodes the body, compares the
 * two and hands the pixels to Texture2D. The original encoded bytes stay with the texture.
 */
#include "engine/bundle/EncodedTexture.h"

#include <cstdint>

#include "engine/render/ImageConversion.h"

namespace engine {
namespace {
// Callers may pass no error string; the reason is then dropped.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

std::shared_ptr<EncodedTexture> EncodedTexture::FromBytes(std::string name, std::string bytes,
                                                          std::string* error) {
    ImageSize size;
    if (!ReadImageSize(bytes, size, error)) return nullptr;
    // Tested on the header, before decoding allocates pixels. The product is 64-bit: 65536 x 65536
    // gives 4294967296, which would wrap to 0 in 32 bits.
    if (std::int64_t(size.width) * size.height > kMaxPixels) {
        Fail(error, "image too large to decode");
        return nullptr;
    }
    auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::string why;
    auto image = ImageConversion::Decode(data, bytes.size(), &why);
    if (!image) {
        if (error) *error = "cannot decode: " + why;
        return nullptr;
    }
    // The header is what layout code trusts before decoding; a body that disagrees is damage.
    if (image->width != size.width || image->height != size.height) {
        Fail(error, "decoded size differs from the header");
        return nullptr;
    }
    // bytes may be moved only now, since data points into it during the decode.
    auto texture = std::make_shared<EncodedTexture>(std::move(name), size.format, std::move(bytes));
    if (!texture->Reinitialize(image->width, image->height, TextureFormat::RGBA32) ||
        !texture->SetPixels32(image->pixels)) {
        Fail(error, "cannot hold the decoded pixels");
        return nullptr;
    }
    texture->Apply();
    return texture;
}

}  // namespace engine
