#pragma once
// A backdrop image: when it shows, the canvas renderer copies what has been drawn beneath its
// rect so far (everything before it in drawing order) into its own target, and from then on it
// draws that copy through its own "UI/Blur" material, whose "_Size" is the blur. The copy is
// taken each time it is shown, not every frame: what changes beneath an open dialog stays as
// it was when the dialog opened. Until the first copy it draws nothing. Inside a cached subtree
// it takes no copy.
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace engine {

class Backdrop : public RawImage {
  public:
    static constexpr const char* kShader = "UI/Blur";

    void Awake() override;
    void OnEnable() override;

    bool captureWanted() const { return captureWanted_; }
    // The renderer's side: the target of `width` x `height` pixels to copy into, with the part
    // of it that the rect covers as uvs. The copy is then no longer wanted.
    RenderTexture* TakeCapture(int width, int height, Rect uv);
    long captureCount() const { return captures_; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    RenderTexturePtr target_;
    bool captureWanted_ = true;
    long captures_ = 0;
};

}  // namespace engine
