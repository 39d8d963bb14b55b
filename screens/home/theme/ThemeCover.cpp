/*
 * Takes a theme's cover from request to screen: Request starts the load, Await polls for the
 * texture and hands a sprite or none to its callback, and Show draws either result.
 */
#include "screens/home/theme/ThemeCover.h"

#include <algorithm>

#include "content/TKGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace theme_cover {

void Request(const ThemeData& theme) {
    if (auto* content = TKGameManager::ShareInstance.Get()) content->GetThemeCover(theme);
}

// The id is taken by value because the routine reads it again after each suspension.
engine::Routine Await(std::string id, std::function<void(engine::SpritePtr)> done) {
    for (;;) {
        if (engine::TexturePtr texture = TKGameManager::GetTexture2DFromList(id)) {
            done(TKGameManager::CreateSpriteWithTexture(texture));
            co_return;
        }
        if (TKGameManager::IsPreviewFailed(id)) {
            engine::Log::Warning("theme cover " + id + " did not arrive; showing a placeholder");
            done(nullptr);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void Show(engine::Image* image, const engine::SpritePtr& sprite, engine::Vector2 box) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetOverrideSprite(sprite);
    image->SetColor(sprite ? engine::Color::white() : kPlaceholder);
    // The sprite is scaled until it covers the box on both sides: a 400 x 200 sprite in a 300 x
    // 200 box first gets 300 x 150, which is too low, so it becomes 400 x 200. A zero box leaves
    // the image's size alone.
    if (sprite && sprite->rect().width > 0 && sprite->rect().height > 0 && box.x > 0 && box.y > 0) {
        const float aspect = sprite->rect().height / sprite->rect().width;
        engine::Vector2 size{box.x, box.x * aspect};
        if (size.y < box.y) size = {box.y / aspect, box.y};
        engine::RectOf(image)->SetSizeDelta(size);
    }
    image->gameObject()->SetActive(true);
}

}  // namespace theme_cover
