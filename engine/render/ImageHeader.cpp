/*
 * Finds an image's width and height from its first bytes without decoding any pixels.
 * ReadImageSize picks the PNG or JPEG reader by signature, and each reader checks the length
 * before it reads a field. `out` is written only on success, and a failure's reason goes to
 * `error` when the caller gave one.
 */
#include "engine/render/ImageHeader.h"

#include <cstring>

namespace engine {
namespace {

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
// Both formats store numbers with the high byte first: bytes 01 2C give 300.
std::uint16_t Be16(const unsigned char* p) {
    return std::uint16_t((p[0] << 8) | p[1]);
}

// Returns false so that a reader can record the reason and leave in one statement.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Sizes beyond this are not images any texture could hold; treat them as damage.
constexpr std::uint32_t kMaxDimension = 1u << 16;

bool ReadPng(const unsigned char* p, size_t n, ImageSize& out, std::string* error) {
    // Signature, then the first chunk must be IHDR of length 13.
    if (n < 8 + 8 + 13) return Fail(error, "PNG too short for its header");
    if (Be32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return Fail(error, "PNG does not start with an IHDR chunk");
    std::uint32_t w = Be32(p + 16), h = Be32(p + 20);
    // Checked while still unsigned, so a value such as 0xFFFFFFFF is refused before the cast to
    // int.
    if (w == 0 || h == 0 || w > kMaxDimension || h > kMaxDimension)
        return Fail(error, "PNG size out of range");
    out = {int(w), int(h), ImageFormat::Png};
    return true;
}

bool IsSof(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool ReadJpeg(const unsigned char* p, size_t n, ImageSize& out, std::string* error) {
    size_t i = 2;  // past SOI
    // Two marker bytes and two length bytes must be there before they are read.
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return Fail(error, "JPEG segment marker expected");
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, as the second FF may itself begin the marker.
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;  // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan before any frame
        std::uint16_t length = Be16(p + i + 2);
        // The length counts its own two bytes but not the marker, so a segment ends at i + 2 +
        // length. A length of 16 at i = 2 ends at 20.
        if (length < 2 || i + 2 + length > n) return Fail(error, "JPEG segment runs past the end");
        if (IsSof(marker)) {
            // Two length bytes, one of precision, two of height and two of width make 7, so the
            // reads up to p[i + 8] stay inside the segment.
            if (length < 7) return Fail(error, "JPEG frame header too short");
            // Height comes before width in a frame header. Sixteen bits cannot exceed
            // kMaxDimension, so only zero is refused.
            std::uint16_t h = Be16(p + i + 5), w = Be16(p + i + 7);
            if (w == 0 || h == 0) return Fail(error, "JPEG size out of range");
            out = {int(w), int(h), ImageFormat::Jpeg};
            return true;
        }
        // The length is at least 2 here, so each step moves forward by 4 bytes or more and the
        // loop ends.
        i += 2 + length;
    }
    return Fail(error, "JPEG has no frame header");
}

}  // namespace

bool ReadImageSize(const std::uint8_t* p, size_t n, ImageSize& out, std::string* error) {
    if (!p) return Fail(error, "not a PNG or JPEG image");
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 8 && std::memcmp(p, kPng, 8) == 0) return ReadPng(p, n, out, error);
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return ReadJpeg(p, n, out, error);
    return Fail(error, "not a PNG or JPEG image");
}

bool ReadImageSize(const std::string& bytes, ImageSize& out, std::string* error) {
    return ReadImageSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out,
                         error);
}

}  // namespace engine
