#pragma once
// The one way TKHelper draws a sprite into a readable texture, shared by its texture files.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace tkhelper {

// `sprite` drawn into a temporary render target of the size, its bounds filling it, read back
// with straight alpha into a new RGBA32 texture called `name`. None without a running renderer
// or for a size of 0 or less.
engine::Texture2DPtr RenderSprite(const engine::Sprite& sprite, int width, int height,
                                  const engine::Material* material, std::string name);

}  // namespace tkhelper
