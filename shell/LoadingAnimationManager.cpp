/*
 * Keeps the list of spinners and steps them through one shared frame index. Awake publishes the
 * instance, Start loads the frames and launches Clock, and each Step moves the index and puts that
 * frame on the registered spinners that are playing and active. The list is static, so spinners
 * can register before a manager exists.
 */
#include "shell/LoadingAnimationManager.h"

#include <algorithm>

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
    // Another instance may have taken over in its Awake; only the current one clears the
    // reference.
    if (ShareInstance == this) ShareInstance.Reset();
}

void LoadingAnimationManager::Start() {
    ListSprite.clear();
    // Missing sprites are stored as null too, so that slot i belongs to the frame numbered i + 1.
    for (int i = 1; i <= MaxIndex; ++i)
        ListSprite.push_back(FindSprite("load" + std::to_string(i)));
    StartRoutine(Clock());
}

void LoadingAnimationManager::Step() {
    // With 100 slots, 99 wraps to 0; the guard avoids a modulo by zero when there are no frames.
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
    // Read once: changing Interval later does not affect a clock already running.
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

engine::SpritePtr LoadingAnimationManager::FindSprite(const std::string& name) {
    return GetSpriteWithName ? GetSpriteWithName(name) : nullptr;
}
