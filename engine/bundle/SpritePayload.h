#pragma once
// The binary form of a sprite inside a bundle ("TSPR", little-endian, version 1):
//   char[4] "TSPR"; u32 version
//   f32 rect x, y, width, height; f32 pivot x, y; f32 pixelsPerUnit
//   f32 bounds centre x, y; extents x, y
//   u32 flags (bit 0 colours, bit 1 uv2, bit 2 texture)
//   u32 n; f32[2n] positions; f32[2n] uv; f32[2n] uv2?; u8[4n] RGBA?
//   u32 m; u32[m] indices (three a triangle)
//   u32 length, bytes: texture asset name?
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpritePayload {
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit = 100;
    Vector2 boundsCenter, boundsExtents;
    std::vector<Vector2> vertices, uv, uv2;
    std::vector<Color32> colors;
    std::vector<std::uint32_t> triangles;
    std::string textureName;  // empty: no texture

    // The payload of a sprite's current geometry and bounds.
    static SpritePayload FromSprite(const Sprite& sprite, std::string textureName = {});
    // A sprite built from the payload, with its stored bounds and `texture` (which may be
    // null). Null (logged) when the geometry or bounds are refused.
    SpritePtr ToSprite(std::string name, TexturePtr texture) const;
};

namespace sprite_payload {
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kFlagColors = 1u << 0;
inline constexpr std::uint32_t kFlagUv2 = 1u << 1;
inline constexpr std::uint32_t kFlagTexture = 1u << 2;
}  // namespace sprite_payload

// Nullopt (with `error`) when the arrays do not match or an index is out of range.
std::optional<std::string> EncodeSpritePayload(const SpritePayload& payload,
                                               std::string* error = nullptr);
// Strict: every count is checked against the bytes left, every index against the vertex
// count, every float must be finite and nothing may follow the last field.
bool DecodeSpritePayload(std::string_view bytes, SpritePayload& out, std::string& error);

}  // namespace engine
