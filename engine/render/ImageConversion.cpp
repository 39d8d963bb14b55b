/*
 * Converts between encoded image bytes and pixel arrays, and between those and textures. Image
 * files and SDL surfaces hold the top row first while pixel arrays here hold the bottom row first,
 * so both directions flip the rows. The texture functions are thin layers: LoadImage goes through
 * Decode, and the EncodeTo pair through Encode, which writes into memory by way of VectorStream.
 */
#include "engine/render/ImageConversion.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/ImageHeader.h"

namespace engine::ImageConversion {

namespace {

// An SDL write stream into a growing byte vector (SDL has only fixed-size memory streams).
struct VectorStream {
    // The stream keeps only a pointer to `out`, so the vector must outlive it and stay where it
    // is.
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        // The position is an integer stored in the pointer field itself; it is never dereferenced.
        rw->hidden.unknown.data2 = nullptr;  // the write position
        rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(Buf(c).size()); };
        rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
            Sint64 base = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? Pos(c)
                                                  : static_cast<Sint64>(Buf(c).size());
            // A position past the end is accepted, as a file would; the next write fills the gap
            // with zeros. Only a negative one fails.
            Sint64 p = base + offset;
            if (p < 0) return -1;
            c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p));
            return p;
        };
        // The stream is for writing only, so a read reports no objects.
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* c, const void* ptr, size_t size, size_t num) -> size_t {
            auto& b = Buf(c);
            size_t n = size * num, p = static_cast<size_t>(Pos(c));
            // Grows only when the write passes the end, so an encoder can seek back and patch
            // earlier bytes: 4 bytes at position 8 of a 100-byte vector leave its size at 100.
            if (b.size() < p + n) b.resize(p + n);
            if (n) std::memcpy(b.data() + p, ptr, n);
            c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p + n));
            // SDL expects the number of objects written, not bytes.
            return num;
        };
        rw->close = [](SDL_RWops* c) -> int {
            // Frees the stream alone; the bytes stay in the caller's vector.
            SDL_FreeRW(c);
            return 0;
        };
        return rw;
    }
    static std::vector<std::uint8_t>& Buf(SDL_RWops* c) {
        return *static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
    }
    static Sint64 Pos(SDL_RWops* c) {
        return static_cast<Sint64>(reinterpret_cast<intptr_t>(c->hidden.unknown.data2));
    }
};

// Rows top first in RGBA byte order, as SDL surfaces and image files hold them.
std::vector<std::uint8_t> TopFirstBytes(int width, int height, const std::vector<Color32>& px) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row y of the output comes from row height - 1 - y: with height 3, output row 0 reads
            // pixel row 2.
            const Color32& c = px[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                                  static_cast<size_t>(x)];
            std::uint8_t* d =
                bytes.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    return bytes;
}

std::vector<std::uint8_t> Encode(int width, int height, const std::vector<Color32>& pixels,
                                 bool png, int quality) {
    // The signs are tested before the casts, as a negative size would turn into a huge size_t. The
    // exact pixel count keeps TopFirstBytes within the vector.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("Image encode: " + std::to_string(pixels.size()) + " pixels do not make a " +
                   std::to_string(width) + "x" + std::to_string(height) + " image");
        return {};
    }
    std::vector<std::uint8_t> bytes = TopFirstBytes(width, height, pixels);
    // The surface uses these bytes without copying them, so `bytes` has to live until
    // SDL_FreeSurface. The row pitch is width * 4, with no padding.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint8_t> out;
    if (!s) {
        Log::Error(std::string("Image encode: ") + SDL_GetError());
        return {};
    }
    SDL_RWops* rw = VectorStream::Open(out);
    // Starts as a failure, so a stream that could not be opened takes the same error path as a
    // failed save.
    int rc = -1;
    // The argument 1 hands the stream over to be closed by the save call, so it is not closed
    // again here. Quality matters to JPEG only and is clamped: 0 becomes 1 and 200 becomes 100.
    if (rw)
        rc = png ? IMG_SavePNG_RW(s, rw, 1) : IMG_SaveJPG_RW(s, rw, 1, std::clamp(quality, 1, 100));
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error(std::string("Image encode failed: ") + SDL_GetError());
        // Returns a fresh empty vector, so bytes written before the failure never reach the
        // caller.
        return {};
    }
    return out;
}

}  // namespace

std::optional<DecodedImage> Decode(const std::uint8_t* bytes, size_t size, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<DecodedImage> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!bytes || size == 0) return fail("no data");
    // SDL2_image allocates what the header claims before it reads a pixel. Formats without a
    // header reader here go through unchecked.
    if (ImageSize claimed; ReadImageSize(bytes, size, claimed) &&
                           std::int64_t(claimed.width) * claimed.height > kMaxImagePixels) {
        std::string why = fmt::format("{}x{} is above the limit of {} pixels", claimed.width,
                                      claimed.height, kMaxImagePixels);
        Log::Warning("Image decode refused: " + why);
        return fail("too large: " + why);
    }
    // SDL takes the length as an int, so a larger size is capped rather than wrapped to a negative
    // number.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    if (!rw) return fail(SDL_GetError());
    // The argument 1 makes the loader close the stream whether or not it succeeds.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(std::string("not an image: ") + IMG_GetError());
    // Has to be read before the conversion, since the RGBA32 surface has an alpha channel for any
    // source. A palette image counts as having alpha because its entries may be transparent.
    bool alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || loaded->format->palette;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    DecodedImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.hasAlpha = alpha;
    img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y) {
        // Steps by pitch and not by width * 4, as a surface may pad its rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = row + x * 4;
            // The top row of the surface goes last: with height 3, y = 0 fills pixel row 2.
            img.pixels[static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) +
                       static_cast<size_t>(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<DecodedImage> Decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return Decode(bytes.data(), bytes.size(), error);
}

std::vector<std::uint8_t> EncodePNG(int width, int height, const std::vector<Color32>& pixels) {
    return Encode(width, height, pixels, true, 0);
}

std::vector<std::uint8_t> EncodeJPG(int width, int height, const std::vector<Color32>& pixels,
                                    int quality) {
    return Encode(width, height, pixels, false, quality);
}

bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& bytes, bool markNonReadable) {
    std::string why;
    auto img = Decode(bytes, &why);
    // Decoding finishes before the texture is touched, so bytes that are no image leave it as it
    // was.
    if (!img) {
        Log::Error("Texture '" + texture.name() + "': cannot load image (" + why + ")");
        return false;
    }
    // Resizing comes before SetPixels32, so the texture has the image's dimensions when the pixels
    // arrive.
    if (!texture.Reinitialize(img->width, img->height, texture.format())) return false;
    texture.SetPixels32(img->pixels);
    texture.Apply(markNonReadable);
    return true;
}

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture) {
    // The pixels are read through GetPixels32, so a texture marked non-readable is refused before
    // that call.
    if (!texture.isReadable()) {
        Log::Error("Texture '" + texture.name() + "' is not readable: cannot encode");
        return {};
    }
    return EncodePNG(texture.width(), texture.height(), texture.GetPixels32());
}

std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality) {
    if (!texture.isReadable()) {
        Log::Error("Texture '" + texture.name() + "' is not readable: cannot encode");
        return {};
    }
    return EncodeJPG(texture.width(), texture.height(), texture.GetPixels32(), quality);
}

}  // namespace engine::ImageConversion
