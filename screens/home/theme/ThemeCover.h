#pragma once
// A theme's cover as the card and the buy pop-up show it: asked of the content layer under the
// theme id, then looked up in its texture cache once a frame until it is there or the content
// layer reports that it will not come.
#include <functional>
#include <string>

#include "data/ThemeData.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace theme_cover {

// The grey a cover shows when its picture never came.
inline const engine::Color kPlaceholder{0.86f, 0.86f, 0.88f, 1};

void Request(const ThemeData& theme);
// Ends with the cover's sprite, or with none (logged) when the content layer gave up on it.
engine::Routine Await(std::string id, std::function<void(engine::SpritePtr)> done);
// Puts the sprite into the image (sprite and override sprite), white; no sprite: the grey
// placeholder. With a `box`, the image is sized to cover it with the sprite's aspect.
void Show(engine::Image* image, const engine::SpritePtr& sprite, engine::Vector2 box);

}  // namespace theme_cover
