/*
 * Loads built-in images in two ways: as named sprites out of an atlas bundle, or as one sprite
 * made from an encoded image file. SpriteAtlas keeps its bundle for as long as it lives and loads
 * a sprite from it on each request. Failures come back as null.
 */
#include "shell/SpriteAtlas.h"

#include "engine/bundle/EncodedTexture.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourcePath) {
    auto file = engine::Resources::Find(resourcePath);
    if (!file) return nullptr;
    auto bundle = engine::AssetBundle::LoadFromFile(*file);
    if (!bundle) return nullptr;
    return std::make_shared<SpriteAtlas>(std::move(bundle));
}

engine::SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
    // The type is checked first, so a name that belongs to another kind of asset gives null as
    // well.
    if (!bundle_ || bundle_->TypeOf(name) != engine::AssetType::Sprite) return nullptr;
    return bundle_->LoadSprite(name);
}

int SpriteAtlas::spriteCount() const {
    int n = 0;
    if (bundle_)
        for (const auto& name : bundle_->GetAllAssetNames())
            n += bundle_->TypeOf(name) == engine::AssetType::Sprite;
    return n;
}

engine::SpritePtr LoadResourceSprite(const std::string& resourcePath) {
    auto file = engine::Resources::Find(resourcePath);
    if (!file) return nullptr;
    auto bytes = engine::ReadFile(*file);
    if (!bytes) return nullptr;
    std::string error;
    auto texture = engine::EncodedTexture::FromBytes(resourcePath, std::move(*bytes), &error);
    // Only a failed decode is logged; a missing or unreadable file returns null silently above.
    if (!texture) {
        engine::Log::Error("LoadResourceSprite " + resourcePath + ": " + error);
        return nullptr;
    }
    const float w = float(texture->width()), h = float(texture->height());
    // The rectangle covers the whole texture and the pivot is its centre in pixels: {32, 16} for a
    // 64 by 32 image.
    return engine::Sprite::Create(file->stem().string(), texture, {0, 0, w, h}, {w / 2, h / 2});
}
