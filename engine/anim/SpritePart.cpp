/*
 * Draws a sprite as one tinted quad and marks for rebuilding just what a sprite change affects.
 */
#include "engine/anim/SpritePart.h"

namespace engine {

void SpritePart::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    // Compared before the move below empties `sprite`. Two sprites on one texture differ only in
    // their vertices, so the material is left alone.
    const bool textureChanged =
        !sprite || !sprite_ || sprite->texture().get() != sprite_->texture().get();
    sprite_ = std::move(sprite);
    SetVerticesDirty();
    if (textureChanged) SetMaterialDirty();
}

Texture* SpritePart::mainTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

void SpritePart::OnPopulateMesh(VertexHelper& vh) {
    if (!sprite_) return;
    const Rect r = GetPixelAdjustedRect();
    const Rect uv = sprite_->outerUV();
    const Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    // Both triangles share the diagonal from corner 0 to corner 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
