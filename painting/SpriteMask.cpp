/*
 * Turns the sprite mesh of a picture layer into one overlay mask. The vertices are scaled to the
 * layer's rectangle, shifted by the pivot difference and moved into mask coordinates, while the
 * triangle indices go over unchanged.
 */
#include "painting/SpriteMask.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace Calderwyn {

using engine::Vector2;

bool SpriteMask::CreateMask() {
    CWSVGMask* mask = change.Get();
    CWSVGIMAGE* layer = target.Get();
    const engine::SpritePtr sprite = layer ? layer->sprite() : nullptr;
    if (!mask || !sprite) {
        engine::Log::Warning("SpriteMask: needs a mask and a layer with a sprite");
        return false;
    }
    mask->ResetAll(*layer);
    // R x (v / B) - R x (P - p / S), moved by half the 2048 design size into mask coordinates.
    const Vector2 R = layer->GetPixelAdjustedRect().size();
    const Vector2 B = sprite->boundsSize();
    const engine::RectTransform* rt = layer->rectTransform();
    const Vector2 P = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    const Vector2 S = sprite->rect().size();
    const Vector2 p = sprite->pivot();
    // With R.x = 200, P.x = 0.5, S.x = 100 and p.x = 0 the shift is 100, so a vertex at v.x = 0
    // lands at 0 - 100 + 1024 = 924. A zero sprite size drops its pivot term instead of dividing
    // by zero.
    const Vector2 shift{R.x * (P.x - (S.x != 0 ? p.x / S.x : 0)),
                        R.y * (P.y - (S.y != 0 ? p.y / S.y : 0))};
    std::vector<Vector2> vertices;
    vertices.reserve(sprite->vertices().size());
    // The sprite's vertex order must be kept, because the triangles index into it.
    for (const Vector2& v : sprite->vertices())
        vertices.push_back({(B.x != 0 ? R.x * v.x / B.x : 0) - shift.x + 1024,
                            (B.y != 0 ? R.y * v.y / B.y : 0) - shift.y + 1024});
    engine::Log::Info("vertices " + std::to_string(vertices.size()) +
                      " uvs:" + std::to_string(sprite->uv().size()));
    mask->CreateMask(std::move(vertices), sprite->triangles(), false);
    return true;
}

}  // namespace Calderwyn
