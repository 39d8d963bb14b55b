/*
 * Converts sprites to and from a compact binary form that starts with the tag TSPR. FromSprite and
 * EncodeSpritePayload lead from a live sprite to bytes, DecodeSpritePayload and ToSprite lead
 * back. Writer and Reader define the number format, and the field order in the encoder and decoder
 * must match step by step. The decoder compares each count with the bytes left before it
 * allocates, and it fills the caller's payload only on success.
 */
#include "engine/bundle/SpritePayload.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

using namespace sprite_payload;

class Writer {
  public:
    // Lowest byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
    }
    void F32(float f) { U32(std::bit_cast<std::uint32_t>(f)); }
    void V2(Vector2 v) {
        F32(v.x);
        F32(v.y);
    }
    void Bytes(std::string_view b) { out.append(b); }
    std::string out;
};

class Reader {
  public:
    explicit Reader(std::string_view b) : bytes(b) {}
    size_t Left() const { return bytes.size() - pos; }
    bool U32(std::uint32_t& v) {
        if (Left() < 4) return false;
        // Read as unsigned char, because a byte such as 0x80 in a signed char would be negative
        // and spoil the upper bits.
        auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + pos);
        v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
            (std::uint32_t(p[3]) << 24);
        pos += 4;
        return true;
    }
    bool F32(float& f) {
        std::uint32_t v;
        if (!U32(v)) return false;
        f = std::bit_cast<float>(v);
        // NaN and infinity count as failures, so a false result means either too few bytes or a
        // bad number.
        return std::isfinite(f);
    }
    bool V2(Vector2& v) { return F32(v.x) && F32(v.y); }
    // The result is a view into the input, not a copy, and on failure the position does not move.
    bool Take(size_t n, std::string_view& b) {
        if (Left() < n) return false;
        b = bytes.substr(pos, n);
        pos += n;
        return true;
    }
    std::string_view bytes;
    size_t pos = 0;
};

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

SpritePayload SpritePayload::FromSprite(const Sprite& sprite, std::string textureName) {
    SpritePayload p;
    p.rect = sprite.rect();
    p.pivot = sprite.pivot();
    p.pixelsPerUnit = sprite.pixelsPerUnit();
    p.vertices = sprite.vertices();
    p.uv = sprite.uv();
    p.uv2 = sprite.uv2();
    p.colors = sprite.colors();
    p.triangles = sprite.triangles();
    p.textureName = std::move(textureName);
    p.boundsCenter = sprite.boundsCenter();
    p.boundsExtents = sprite.boundsExtents();
    return p;
}

SpritePtr SpritePayload::ToSprite(std::string name, TexturePtr texture) const {
    auto sprite = Sprite::Create(std::move(name), std::move(texture), rect, pivot, pixelsPerUnit);
    // The argument order differs from the field order, and swapping uv with uv2 would still
    // compile.
    if (!sprite->SetGeometry(vertices, uv, triangles, colors, uv2)) return nullptr;
    // The payload stores half sizes while SetBounds is given the full size: extents of 1.5 by 1
    // are passed as 3 by 2.
    if (!sprite->SetBounds(boundsCenter, boundsExtents * 2)) return nullptr;
    return sprite;
}

std::optional<std::string> EncodeSpritePayload(const SpritePayload& p, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Each vertex needs one uv, whereas uv2 and colours are optional as a whole: either empty or
    // one per vertex.
    size_t n = p.vertices.size();
    if (p.uv.size() != n) return fail("uv count differs from vertex count");
    if (!p.uv2.empty() && p.uv2.size() != n) return fail("uv2 count differs from vertex count");
    if (!p.colors.empty() && p.colors.size() != n)
        return fail("colour count differs from vertex count");
    if (p.triangles.size() % 3 != 0) return fail("index count is not a multiple of three");
    // Also refuses triangles on a sprite without vertices, since no index is below 0.
    for (auto i : p.triangles)
        if (i >= n) return fail("triangle index out of range");
    // A vertex takes at most 28 bytes (position 8, uv 8, uv2 8, colour 4), so with this limit of
    // 134217727 the vertex data stays below 4 GiB.
    if (n > std::numeric_limits<std::uint32_t>::max() / 32) return fail("too many vertices");

    // The fixed part up to the bounds takes 52 bytes, flags and vertex count 8 more. A plain
    // triangle adds 48 for positions and uvs, 4 for the index count and 12 for the indices, 124
    // bytes in all.
    Writer w;
    w.Bytes("TSPR");
    w.U32(kVersion);
    w.F32(p.rect.x);
    w.F32(p.rect.y);
    w.F32(p.rect.width);
    w.F32(p.rect.height);
    w.V2(p.pivot);
    w.F32(p.pixelsPerUnit);
    w.V2(p.boundsCenter);
    w.V2(p.boundsExtents);
    // The flags tell the decoder which optional blocks follow; an absent block leaves no bytes
    // behind.
    std::uint32_t flags = (p.colors.empty() ? 0 : kFlagColors) | (p.uv2.empty() ? 0 : kFlagUv2) |
                          (p.textureName.empty() ? 0 : kFlagTexture);
    w.U32(flags);
    w.U32(std::uint32_t(n));
    for (auto v : p.vertices) w.V2(v);
    for (auto v : p.uv) w.V2(v);
    for (auto v : p.uv2) w.V2(v);
    for (auto c : p.colors) {
        char rgba[4] = {char(c.r), char(c.g), char(c.b), char(c.a)};
        w.Bytes(std::string_view(rgba, 4));
    }
    w.U32(std::uint32_t(p.triangles.size()));
    for (auto i : p.triangles) w.U32(i);
    if (!p.textureName.empty()) {
        w.U32(std::uint32_t(p.textureName.size()));
        w.Bytes(p.textureName);
    }
    return std::move(w.out);
}

bool DecodeSpritePayload(std::string_view bytes, SpritePayload& out, std::string& error) {
    Reader r(bytes);
    std::string_view magic;
    if (!r.Take(4, magic) || magic != "TSPR") return Fail(error, "sprite payload has no TSPR tag");
    std::uint32_t version = 0;
    if (!r.U32(version)) return Fail(error, "sprite payload truncated in its header");
    // Only this exact version is read, so a change to the layout needs a new kVersion.
    if (version != kVersion)
        return Fail(error, "sprite payload version " + std::to_string(version) + " unsupported");

    SpritePayload p;
    if (!(r.F32(p.rect.x) && r.F32(p.rect.y) && r.F32(p.rect.width) && r.F32(p.rect.height) &&
          r.V2(p.pivot) && r.F32(p.pixelsPerUnit) && r.V2(p.boundsCenter) && r.V2(p.boundsExtents)))
        return Fail(error, "sprite header truncated or holds a non-finite number");
    if (p.rect.width < 0 || p.rect.height < 0) return Fail(error, "sprite rect has negative size");
    // Zero is refused as well as negative values.
    if (!(p.pixelsPerUnit > 0)) return Fail(error, "sprite pixelsPerUnit is not positive");
    if (p.boundsExtents.x < 0 || p.boundsExtents.y < 0)
        return Fail(error, "sprite bounds have negative extents");

    std::uint32_t flags = 0, n = 0;
    if (!r.U32(flags) || !r.U32(n)) return Fail(error, "sprite payload truncated before vertices");
    // An unknown flag could announce a block this code would misread as vertices or indices.
    if (flags & ~(kFlagColors | kFlagUv2 | kFlagTexture))
        return Fail(error, "sprite payload has unknown flags");
    // Bytes per vertex, so the count can be checked before anything is allocated.
    std::uint64_t perVertex = 16 + ((flags & kFlagUv2) ? 8 : 0) + ((flags & kFlagColors) ? 4 : 0);
    // The 4 is the index count that must follow. Four vertices with colours need 4 * 20 + 4 = 84
    // bytes. The 64-bit product cannot wrap, even for the largest 32-bit count.
    if (std::uint64_t(n) * perVertex + 4 > r.Left())
        return Fail(error, "sprite vertex count " + std::to_string(n) + " exceeds the payload");

    auto readVectors = [&](std::vector<Vector2>& into) {
        into.resize(n);
        for (auto& v : into)
            if (!r.V2(v)) return false;
        return true;
    };
    // The blocks lie one after another, all positions before all uvs. Their length is already
    // checked, so a failure here can only mean a non-finite number.
    if (!readVectors(p.vertices) || !readVectors(p.uv) ||
        ((flags & kFlagUv2) && !readVectors(p.uv2)))
        return Fail(error, "sprite vertex data holds a non-finite number");
    if (flags & kFlagColors) {
        std::string_view rgba;
        r.Take(size_t(n) * 4, rgba);  // length checked above
        p.colors.resize(n);
        for (size_t i = 0; i < n; ++i)
            p.colors[i] = Color32(std::uint8_t(rgba[4 * i]), std::uint8_t(rgba[4 * i + 1]),
                                  std::uint8_t(rgba[4 * i + 2]), std::uint8_t(rgba[4 * i + 3]));
    }

    std::uint32_t m = 0;
    if (!r.U32(m)) return Fail(error, "sprite payload truncated before indices");
    // Keeps a false count from causing a huge allocation, and means the reads in the loop below
    // cannot run out of bytes.
    if (std::uint64_t(m) * 4 > r.Left())
        return Fail(error, "sprite index count " + std::to_string(m) + " exceeds the payload");
    if (m % 3 != 0) return Fail(error, "sprite index count is not a multiple of three");
    p.triangles.resize(m);
    for (auto& i : p.triangles) {
        r.U32(i);
        if (i >= n)
            return Fail(error, "sprite triangle index " + std::to_string(i) + " out of range");
    }

    if (flags & kFlagTexture) {
        std::uint32_t length = 0;
        std::string_view name;
        // Length 0 is an error because a sprite without a texture is written with the flag clear.
        if (!r.U32(length) || length == 0 || !r.Take(length, name))
            return Fail(error, "sprite texture name missing or truncated");
        p.textureName = std::string(name);
    }
    // The payload must end exactly here, so data glued to its end is treated as damage.
    if (r.Left() != 0) return Fail(error, "sprite payload has trailing bytes");
    // The only write to out: after any failure the caller's payload is as it was.
    out = std::move(p);
    return true;
}

}  // namespace engine
