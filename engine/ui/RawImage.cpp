/*
 * Draws a texture as a single quad over the pixel-adjusted rect; a new texture dirties everything,
 * while a new uv rect dirties only the vertices.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(TexturePtr t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetAllDirty();
}

void RawImage::SetUVRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    // With both anchors at one point the parent adds nothing, so sizeDelta is the size itself: a
    // 256 wide texture with uv width 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uvRect_.xMin(), uvRect_.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uvRect_.xMin(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uvRect_.xMax(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uvRect_.xMax(), uvRect_.yMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
