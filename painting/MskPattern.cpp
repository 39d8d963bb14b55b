/*
 * Draws one quad over the graphic's rect and leaves the tiling to the texture's repeat mode. The
 * setters only store state and mark the graphic dirty; OnPopulateMesh later turns the sprite size,
 * rect and origin into uvs counted in tiles.
 */
#include "painting/MskPattern.h"

#include "engine/render/Texture2D.h"

namespace Calderwyn {

void MskPattern::SetSprite(engine::SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The tile repeats across the rect.
    if (auto* t = sprite_ ? dynamic_cast<engine::Texture2D*>(sprite_->texture().get()) : nullptr)
        t->wrapMode = engine::TextureWrapMode::Repeat;
    SetAllDirty();
}

engine::Texture* MskPattern::mainTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

void MskPattern::SetTileOrigin(engine::Vector2 origin) {
    // The flag is tested first because an unset origin means the rect's corner: a first call with
    // (0, 0) must be stored even if origin_ already holds that value.
    if (originSet_ && origin == origin_) return;
    origin_ = origin;
    originSet_ = true;
    SetVerticesDirty();
}

void MskPattern::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Texture* t = mainTexture();
    if (!t || t->width() <= 0 || t->height() <= 0) return;
    const engine::Rect r = GetPixelAdjustedRect();
    // Unless told otherwise, tiles start at the rect's lower-left corner.
    const engine::Vector2 o = originSet_ ? origin_ : engine::Vector2{r.xMin(), r.yMin()};
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    // One uv unit is one tile. A rect from x = -50 to 50 with a 20-wide tile gives u 0 to 5 by
    // default, and -2.5 to 2.5 with the origin at 0.
    const float u0 = (r.xMin() - o.x) / tw, u1 = (r.xMax() - o.x) / tw;
    const float v0 = (r.yMin() - o.y) / th, v1 = (r.yMax() - o.y) / th;
    const engine::Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {u0, v0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {u0, v1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {u1, v1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {u1, v0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace Calderwyn
