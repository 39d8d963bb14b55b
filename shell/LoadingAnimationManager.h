#pragma once
// The spinners' shared clock: every `Interval` seconds it moves to the next frame and shows
// it on every spinner that is playing. A start-up module; it loads the frames "load1" ...
// "load<MaxIndex>" and starts the clock when its object first runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "framework/IInitializable.h"

class LoadingAnimation;

class LoadingAnimationManager : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<LoadingAnimationManager> ShareInstance;
    // The registered spinners, each once.
    static inline std::vector<engine::Ref<LoadingAnimation>> ListData;
    // The sprite atlases' lookup by name ("Atlas/Loading" holds the frames and the logo); a
    // missing sprite is null (the lookup logs it). Unset: no sprites, the spinners stay empty.
    static inline std::function<engine::SpritePtr(const std::string&)> GetSpriteWithName;
    // A sprite by name through that lookup; null when it is unset or has none.
    static engine::SpritePtr FindSprite(const std::string& name);

    float Interval = 0.2f;
    int MaxIndex = 100;
    std::vector<engine::SpritePtr> ListSprite;
    int index = 0;
    float time = 0;

    static void AddAnimation(LoadingAnimation* animation);
    static void RemoveAnimation(LoadingAnimation* animation);
    engine::SpritePtr GetSprite(int i) const;

    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The same stepping driven by accumulated frame time; not wired to any frame event.
    void Bak_Update();

  private:
    engine::Routine Clock();
    void Step();
};
