#include "shell/LoadingAnimationManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "shell/LoadingAnimation.h"

void LoadingAnimationManager::AddAnimation(LoadingAnimation* animation) {
    if (!animation) return;
    std::erase_if(ListData, [](const engine::Ref<LoadingAnimation>& r) { return !r; });
    for (auto& r : ListData)
        if (r.Get() == animation) return;
    ListData.emplace_back(animation);
}

void LoadingAnimationManager::RemoveAnimation(LoadingAnimation* animation) {
    std::erase_if(ListData, [animation](const engine::Ref<LoadingAnimation>& r) {
        return !r || r.Get() == animation;
    });
}

engine::SpritePtr LoadingAnimationManager::GetSprite(int i) const {
    if (i < 0 || i >= static_cast<int>(ListSprite.size())) return nullptr;
    return ListSprite[i];
}

engine::Routine LoadingAnimationManager::Initialize(std::function<void(bool)> onComplete) {
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

void LoadingAnimationManager::Awake() {
    ShareInstance = this;
}

void LoadingAnimationManager::OnDestroy() {
    if (ShareInstance == this) ShareInstance.Reset();
}

void LoadingAnimationManager::Start() {
    auto lookup = GetSpriteWithName ? GetSpriteWithName : LoadBuiltinSprite;
    ListSprite.clear();
    for (int i = 1; i <= MaxIndex; ++i) ListSprite.push_back(lookup("load" + std::to_string(i)));
    StartRoutine(Clock());
}

void LoadingAnimationManager::Step() {
    if (!ListSprite.empty()) index = (index + 1) % static_cast<int>(ListSprite.size());
    engine::SpritePtr frame = GetSprite(index);
    for (auto& ref : ListData) {
        LoadingAnimation* spinner = ref.Get();
        if (!spinner || !spinner->flag_play || !spinner->gameObject()->activeInHierarchy())
            continue;
        engine::Image* image = spinner->LoadingImage.Get();
        if (!image) continue;
        image->SetOverrideSprite(frame);
        image->SetSprite(frame);
    }
}

engine::Routine LoadingAnimationManager::Clock() {
    const float interval = Interval;
    for (;;) {
        Step();
        co_await engine::WaitSeconds(interval);
    }
}

void LoadingAnimationManager::Bak_Update() {
    if (ListData.empty()) return;
    time += engine::Time::deltaTime();
    if (time < Interval) return;
    time = 0;
    Step();
}

engine::SpritePtr LoadBuiltinSprite(const std::string& name) {
    const std::string path = "Sprites/Loading/" + name;
    auto file = engine::Resources::Find(path);
    auto bytes = file ? engine::ReadFile(*file) : std::nullopt;
    auto image = bytes ? engine::ImageConversion::Decode(
                             reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())
                       : std::nullopt;
    if (!image) {
        engine::Log::Error("Sprite not found: " + path);
        return nullptr;
    }
    auto texture =
        engine::Texture2D::Create(image->width, image->height, engine::TextureFormat::RGBA32, name);
    texture->SetPixels32(image->pixels);
    texture->Apply();
    float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    return engine::Sprite::Create(name, texture, {0, 0, w, h}, {w / 2, h / 2});
}
