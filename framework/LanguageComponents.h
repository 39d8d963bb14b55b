#pragma once
// Small components that put the current language's sprites and texts on UI objects.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Notification.h"
#include "framework/SystemLanguage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Puts the sprite `LanId` on its image when created, sized to the sprite when `ReSize`.
class LAssetChange : public engine::Behaviour {
  public:
    bool ReSize = false;
    std::string LanId;
    std::string BtnDisableID;
    // The button's disabled look; the engine's buttons tint rather than swap sprites, so it is
    // kept here for the button to use.
    engine::SpritePtr DisabledSprite;
    void Awake() override;
};

// Sizes its rect to its image's sprite each time it is enabled.
class LImageChange : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> image;
    void Awake() override;
    void OnEnable() override;
};

struct LanTextConfigure {
    SystemLanguage language = SystemLanguage::English;
    std::string fontAsset;  // a font name
    std::string FontID;     // id into the font table
};

// Sets the font of the current language and the text `ContextID` on its text. English, the
// app's own language, keeps the text as the template made it.
class LTextChange : public engine::Behaviour {
  public:
    std::string ContextID;
    std::vector<LanTextConfigure> LanArray;
    engine::Ref<engine::Text> text;
    void Awake() override { Reflash(); }
    void OnEnable() override { Reflash(); }
    void Start() override;
    void OnDestroy() override;
    void Reflash();
    void doEventReflashFontAssets(const Torvesk::Notification&) { Reflash(); }

  private:
    bool listening_ = false;
};

// Sizes a rect to a sprite's bounds: 2 x extent x 100 each way.
engine::Vector2 SpriteBoundsSize(const engine::Sprite& sprite);
