/*
 * Keeps the state of a picture copied from beneath the image and of a blurred version of it, while
 * the canvas renderer does the GPU work. Enabling asks for a copy, and TakeCapture supplies its
 * target and counts it. NoteBlur must then run before NeedsBlurring, BlurTarget and Blurred, since
 * it records the blur size the others compare and checks that a target exists.
 */
#include "engine/ui/Backdrop.h"

#include "engine/render/Material.h"

namespace engine {

void Backdrop::Awake() {
    RawImage::Awake();
    SetOwnMaterial(Material::Create(kShader, "Backdrop"));
}

void Backdrop::OnEnable() {
    RawImage::OnEnable();
    captureWanted_ = true;
    showBlurred_ = false;
}

Texture* Backdrop::mainTexture() const {
    return showBlurred_ && blurred_ ? blurred_.get() : RawImage::mainTexture();
}

RenderTexture* Backdrop::TakeCapture(int width, int height, Rect uv) {
    if (!target_) target_ = RenderTexture::Create(width, height, "Backdrop");
    target_->Resize(width, height);
    SetTexture(target_);
    SetUVRect(uv);
    captureWanted_ = false;
    showBlurred_ = false;
    ++captures_;
    return target_.get();
}

// lastSize_ starts at -1, so a first size of 4 is not held; a second 4 in the next call is.
bool Backdrop::NoteBlur(float size, bool copying) {
    const bool held = size == lastSize_;
    lastSize_ = size;
    showBlurred_ = showBlurred_ && held && !copying;
    return held && !copying && size > 0 && target_ && texture();
}

bool Backdrop::NeedsBlurring() const {
    return !blurred_ || !showBlurred_ || blurredSize_ != lastSize_ ||
           blurredCapture_ != captures_ || blurred_->width() != target_->width() ||
           blurred_->height() != target_->height();
}

RenderTexture* Backdrop::BlurTarget() {
    if (!blurred_) blurred_ = RenderTexture::Create(target_->width(), target_->height(), "Blurred");
    blurred_->Resize(target_->width(), target_->height());
    return blurred_.get();
}

void Backdrop::Blurred() {
    blurredSize_ = lastSize_;
    blurredCapture_ = captures_;
    showBlurred_ = true;
    ++blurs_;
}

void Backdrop::OnPopulateMesh(VertexHelper& vh) {
    if (!texture()) return;
    RawImage::OnPopulateMesh(vh);
}

}  // namespace engine
