#pragma once
// A backdrop image: when it shows, the canvas renderer copies what has been drawn beneath its
// rect so far (everything before it in drawing order) into its own target, and from then on it
// draws that copy through its own "UI/Blur" material, whose "_Size" is the blur. The copy is
// taken each time it is shown, not every frame: what changes beneath an open dialog stays as
// it was when the dialog opened. Until the first copy it draws nothing. Inside a cached subtree
// it takes no copy.
//
// The blur samples the copy many times a pixel, so it runs only while "_Size" changes: once it
// holds for a frame the renderer blurs the copy once into a second target and draws that plain
// until the blur or the copy changes again.
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace engine {

class Backdrop : public RawImage {
  public:
    static constexpr const char* kShader = "UI/Blur";

    void Awake() override;
    void OnEnable() override;
    Texture* mainTexture() const override;

    bool captureWanted() const { return captureWanted_; }
    // The renderer's side: the target of `width` x `height` pixels to copy into, with the part
    // of it that the rect covers as uvs. The copy is then no longer wanted.
    RenderTexture* TakeCapture(int width, int height, Rect uv);
    long captureCount() const { return captures_; }

    // The renderer's side, each frame it draws the backdrop, with the blur of that frame and
    // whether the copy is being taken in it: true when the blurred copy is to be drawn (the
    // blur held since the last frame and there is a finished copy to blur); false while it
    // changes, and then the copy is drawn through the blur.
    bool NoteBlur(float size, bool copying);
    // With NoteBlur true: whether the blurred copy is to be made (again) first, and the target
    // of the copy's size to make it in; `Blurred` then marks it made.
    bool NeedsBlurring() const;
    RenderTexture* BlurTarget();
    void Blurred();
    bool showsBlurred() const { return showBlurred_; }
    long blurCount() const { return blurs_; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    RenderTexturePtr target_;
    bool captureWanted_ = true;
    long captures_ = 0;
    RenderTexturePtr blurred_;
    float lastSize_ = -1, blurredSize_ = -1;
    long blurredCapture_ = -1;
    bool showBlurred_ = false;
    long blurs_ = 0;
};

}  // namespace engine
