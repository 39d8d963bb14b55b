#pragma once
// A render target: a framebuffer with an RGBA8 colour texture and a depth-stencil buffer.
// GL objects are made on first use in a context; read-back copies the pixels into a Texture2D.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, std::string name = "");
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "");

    FilterMode filterMode = FilterMode::Bilinear;
    // Makes the GL objects when they do not exist yet; false (logged) without a context.
    bool Create();
    void Release();
    bool created() const;
    bool Resize(int width, int height);
    unsigned framebuffer();
    unsigned colorHandle();

    // Copies the target's pixels into `into`, which takes the target's size; false (logged)
    // when there is no context or the target is not made.
    bool ReadPixels(Texture2D& into);
    // Only the pixels of [x, x + width) x [y, y + height) (from the lower-left corner), which
    // must lie inside the target; `into` takes that size.
    bool ReadPixels(Texture2D& into, int x, int y, int width, int height);
    std::shared_ptr<Texture2D> ToTexture2D();

  private:
    unsigned fbo_ = 0, color_ = 0, depthStencil_ = 0;
    long generation_ = -1;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
