/*
 * Both setters mark the whole graphic dirty, and the texture drawn comes from the override sprite
 * whenever one is set.
 */
#include "framework/BaseImage.h"

#include <utility>

using namespace engine;

void BaseImage::SetSprite(SpritePtr s) {
    m_Sprite = std::move(s);
    SetAllDirty();
}

void BaseImage::SetOverrideSprite(SpritePtr s) {
    m_OverrideSprite = std::move(s);
    SetAllDirty();
}

Texture* BaseImage::mainTexture() const {
    const SpritePtr& s = overrideSprite();
    return s ? s->texture().get() : nullptr;
}
