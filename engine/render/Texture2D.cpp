/*
 * Keeps texture pixels in a CPU byte array and mirrors them to GL lazily. Setters change only the
 * bytes; Apply marks them for sending, and NativeHandle, called with a current context, creates
 * the GL texture if needed, uploads what is pending and leaves the texture bound. Upload may then
 * drop the CPU copy, after which pixel access is refused until LoadRawTextureData or Reinitialize
 * supplies new bytes. The context generation tells whether the stored GL name still belongs to the
 * present context.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/log/MainThread.h"
#include "engine/render/GL.h"
#include "engine/render/RenderContext.h"

namespace engine {

int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32:
            return 4;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGBA4444:
            return 2;
    }
    return 4;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name), std::max(0, width), std::max(0, height)), format_(format) {
    AssertMainThread("Texture2D");
    // Uses the clamped size from the base class, as the parameters may be negative. Widening to
    // size_t before multiplying keeps large sizes from overflowing int.
    data_.assign(static_cast<size_t>(this->width()) * static_cast<size_t>(this->height()) *
                     static_cast<size_t>(BytesPerPixel(format)),
                 0);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format,
                                             std::string name) {
    return std::make_shared<Texture2D>(width, height, format, std::move(name));
}

Texture2D::~Texture2D() {
    AssertMainThread("Texture2D");
    // A texture from a context that is gone went with it.
    if (gl_ && glGeneration_ == RenderContext::Generation() && RenderContext::AnyCurrent())
        glDeleteTextures(1, &gl_);
}

bool Texture2D::CheckReadable(const char* what) const {
    if (readable_) return true;
    Log::Error(std::string("Texture '") + name() + "' is not readable: " + what + " refused");
    return false;
}

Color32 Texture2D::Decode(size_t i) const {
    const std::uint8_t* p = data_.data() + i * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32:
            return {p[0], p[1], p[2], p[3]};
        case TextureFormat::RGB24:
            return {p[0], p[1], p[2], 255};
        case TextureFormat::RGBA4444: {
            auto v = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
            // Multiplying by 17 spreads 4 bits over the full byte range: 0 stays 0, 8 becomes 136
            // and 15 becomes 255.
            auto nib = [&](int shift) {
                return static_cast<std::uint8_t>(((v >> shift) & 15) * 17);
            };
            return {nib(12), nib(8), nib(4), nib(0)};
        }
    }
    return {};
}

void Texture2D::Encode(size_t i, Color32 c) {
    std::uint8_t* p = data_.data() + i * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32:
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            break;
        case TextureFormat::RGB24:
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            break;
        case TextureFormat::RGBA4444: {
            // Rounds to the nearest of 16 levels: 128 gives (1920 + 127) / 255 = 8, which decodes
            // as 136, while 0 and 255 survive the round trip exactly.
            auto q = [](std::uint8_t b) { return static_cast<unsigned>((b * 15 + 127) / 255); };
            auto v = static_cast<std::uint16_t>(q(c.r) << 12 | q(c.g) << 8 | q(c.b) << 4 | q(c.a));
            // Low byte first, matching how Decode puts the word together.
            p[0] = static_cast<std::uint8_t>(v & 0xFF);
            p[1] = static_cast<std::uint8_t>(v >> 8);
            break;
        }
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    AssertMainThread("Texture2D");
    // An empty texture has to leave here, since clamping to an upper limit of -1 is undefined.
    if (!CheckReadable("GetPixel") || width() == 0 || height() == 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return Decode(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    AssertMainThread("Texture2D");
    if (!CheckReadable("GetPixels")) return {};
    size_t n = static_cast<size_t>(width()) * static_cast<size_t>(height());
    std::vector<Color32> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = Decode(i);
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    auto p = GetPixels32();
    return {p.begin(), p.end()};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    AssertMainThread("Texture2D");
    if (!CheckReadable("SetPixel")) return;
    // Writes outside the texture are dropped silently, unlike reads, which clamp to the edge.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    Encode(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x), c);
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    AssertMainThread("Texture2D");
    if (!CheckReadable("SetPixels")) return false;
    size_t n = static_cast<size_t>(width()) * static_cast<size_t>(height());
    // Checked before the first write, so a wrong count can't leave the texture half changed.
    if (pixels.size() != n) {
        Log::Error("Texture '" + name() + "': SetPixels needs " + std::to_string(n) +
                   " pixels, got " + std::to_string(pixels.size()));
        return false;
    }
    for (size_t i = 0; i < n; ++i) Encode(i, pixels[i]);
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> p;
    p.reserve(pixels.size());
    for (const Color& c : pixels) p.push_back(ToColor32(c));
    return SetPixels32(p);
}

bool Texture2D::LoadRawTextureData(std::vector<std::uint8_t> bytes) {
    AssertMainThread("Texture2D");
    size_t n = static_cast<size_t>(width()) * static_cast<size_t>(height()) *
               static_cast<size_t>(BytesPerPixel(format_));
    if (bytes.size() != n) {
        Log::Error("Texture '" + name() + "': raw data needs " + std::to_string(n) +
                   " bytes, got " + std::to_string(bytes.size()));
        return false;
    }
    data_ = std::move(bytes);
    // There is no readability check above: a full set of bytes makes a texture whose copy was
    // dropped readable again.
    readable_ = true;
    return true;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    AssertMainThread("Texture2D");
    // At the largest size, 16384x16384 in RGBA32, the buffer below takes 1 GiB.
    if (width < 0 || height < 0 || width > 16384 || height > 16384) {
        Log::Error("Texture '" + name() + "': size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is not valid");
        return false;
    }
    SetSize(width, height);
    format_ = format;
    data_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) *
                     static_cast<size_t>(BytesPerPixel(format)),
                 0);
    readable_ = true;
    uploadPending_ = true;
    return true;
}

namespace {
// Shared by all textures and not locked, so it relies on Apply staying on the main thread.
long gAnyVersion = 0;
}  // namespace

long Texture2D::AnyVersion() {
    return gAnyVersion;
}

void Texture2D::Apply(bool makeNoLongerReadable) {
    AssertMainThread("Texture2D");
    if (!readable_) return;  // nothing new to send
    // Only a request: several calls before the next NativeHandle cost one upload, and the last
    // call decides whether the CPU copy is dropped. The versions still rise on each call.
    uploadPending_ = true;
    dropAfterUpload_ = makeNoLongerReadable;
    ++version_;
    ++gAnyVersion;
}

unsigned Texture2D::NativeHandle() {
    AssertMainThread("Texture2D");
    if (!RenderContext::AnyCurrent()) return 0;
    if (glGeneration_ != RenderContext::Generation()) {
        // The old name is forgotten without deleting it, because in the new context that number
        // may belong to something else.
        gl_ = 0;  // made in a context that is gone
        glGeneration_ = RenderContext::Generation();
        // Only a readable texture still has bytes to send again.
        uploadPending_ = uploadPending_ || readable_;
    }
    if (!gl_) {
        glGenTextures(1, &gl_);
        // No real size equals -1, so the first upload takes the glTexImage2D branch and allocates
        // storage.
        glWidth_ = glHeight_ = -1;
    }
    // Must come before the parameter calls only in the sense that Upload binds too; the bind below
    // is still needed when nothing is pending.
    if (uploadPending_ && readable_) Upload();
    glBindTexture(GL_TEXTURE_2D, gl_);
    GLint wrap = wrapMode == TextureWrapMode::Repeat   ? GL_REPEAT
                 : wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                       : GL_CLAMP_TO_EDGE;
    // Bilinear and Trilinear both map to GL_LINEAR, as only level 0 is uploaded. The minifying
    // filter must be set explicitly, because GL's default expects mipmaps and would treat the
    // texture as incomplete. Wrap and filter are public fields that can change at any time, so
    // they are sent on each call.
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return gl_;
}

void Texture2D::Upload() {
    glBindTexture(GL_TEXTURE_2D, gl_);
    // Rows are tightly packed. An RGB24 row 3 pixels wide is 9 bytes, and GL's default alignment
    // of 4 would step 12 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = GL_RGBA8;
    GLenum fmt = GL_RGBA, type = GL_UNSIGNED_BYTE;
    if (format_ == TextureFormat::RGB24) internal = GL_RGB8, fmt = GL_RGB;
    // 4444 stays packed on the GPU too; GL reads the 16-bit words in host order.
    if (format_ == TextureFormat::RGBA4444) internal = GL_RGBA4, type = GL_UNSIGNED_SHORT_4_4_4_4;
    const void* pixels = data_.empty() ? nullptr : data_.data();
    // Storage of the same size and format is refilled in place; a change of either, or an empty
    // texture, goes through a fresh allocation.
    if (glWidth_ == width() && glHeight_ == height() && glFormat_ == format_ && pixels)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), fmt, type, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, internal, width(), height(), 0, fmt, type, pixels);
    glWidth_ = width();
    glHeight_ = height();
    glFormat_ = format_;
    // Back to GL's default, so other uploads that count on it are not affected.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploadPending_ = false;
    // Comes last because GL has copied the bytes by the time the calls above return. Clearing
    // alone would keep the vector's capacity, hence the shrink.
    if (dropAfterUpload_) {
        data_.clear();
        data_.shrink_to_fit();
        readable_ = false;
        dropAfterUpload_ = false;
    }
}

}  // namespace engine
