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
}

RenderTexture* Backdrop::TakeCapture(int width, int height, Rect uv) {
    if (!target_) target_ = RenderTexture::Create(width, height, "Backdrop");
    target_->Resize(width, height);
    SetTexture(target_);
    SetUVRect(uv);
    captureWanted_ = false;
    ++captures_;
    return target_.get();
}

void Backdrop::OnPopulateMesh(VertexHelper& vh) {
    if (!texture()) return;
    RawImage::OnPopulateMesh(vh);
}

}  // namespace engine
