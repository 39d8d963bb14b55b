#pragma once
// A texture with pixels: RGBA32, RGB24 or RGBA4444 data, a CPU copy while readable, wrap and
// filter modes, and an upload to the GPU on Apply (done when a GL context draws with it).
// Pixel (0, 0) is the bottom-left corner, rows go up, as GL reads them back.
// Main thread only, where the GL context lives (checked in debug builds): a worker decodes
// into plain bytes and the main thread makes the texture from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24, RGBA4444 };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

int BytesPerPixel(TextureFormat format);

class Texture2D : public Texture {
  public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              std::string name = "");
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             std::string name = "");

    TextureFormat format() const { return format_; }
    bool isReadable() const { return readable_; }
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    // Out-of-range coordinates clamp; a texture that is no longer readable logs and gives clear.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, ToColor32(c)); }
    void SetPixel32(int x, int y, Color32 c);
    // Whole texture, rows bottom first; a wrong count logs and changes nothing.
    bool SetPixels32(const std::vector<Color32>& pixels);
    bool SetPixels(const std::vector<Color>& pixels);
    // Raw bytes in this texture's format, rows bottom first.
    const std::vector<std::uint8_t>& GetRawTextureData() const { return data_; }
    bool LoadRawTextureData(std::vector<std::uint8_t> bytes);
    // New size (and format); the pixels become transparent black.
    bool Reinitialize(int width, int height, TextureFormat format);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_); }

    // Sends the pixels to the GPU at the next draw. `makeNoLongerReadable` drops the CPU copy
    // once uploaded.
    void Apply(bool makeNoLongerReadable = false);
    // Bumps on every Apply, so caches of derived data know to refresh.
    long version() const { return version_; }
    // Bumps on every Apply of any texture, so caches can tell cheaply that none changed.
    static long AnyVersion();

    // The GL texture name, uploading first when needed. Needs a current GL context; 0 on failure.
    unsigned NativeHandle();

    static Color32 ToColor32(Color c) {
        return {Color32::ToByte(c.r), Color32::ToByte(c.g), Color32::ToByte(c.b),
                Color32::ToByte(c.a)};
    }

  private:
    bool CheckReadable(const char* what) const;
    Color32 Decode(size_t index) const;
    void Encode(size_t index, Color32 c);
    void Upload();

    TextureFormat format_;
    std::vector<std::uint8_t> data_;
    bool readable_ = true;
    bool dropAfterUpload_ = false;
    bool uploadPending_ = true;
    long version_ = 0;
    unsigned gl_ = 0;
    long glGeneration_ = -1;
    int glWidth_ = 0, glHeight_ = 0;
    TextureFormat glFormat_ = TextureFormat::RGBA32;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
