#pragma once
// The rate-us dialog ("Prefabs/UI/Panel/RateUsPanel"): over a blurred copy of the screen, it
// sends the player to the game's store page to write a review.
#include "engine/core/Engine.h"
#include "engine/ui/Backdrop.h"

class RateUSPanel : public engine::Behaviour {
  public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.5f;

    engine::Ref<engine::Backdrop> BgImage;
    float backblur = 6;
    engine::Color BgColor;

    static engine::GameObject* Build(engine::GameObject* parent);

    void Awake() override;
    void OnEnable() override;
    void ShowPanel();
    void show() { ShowPanel(); }
    void OnClickRate();
    void OnClickClosed();
    void closed();
    // Fades `target` and every child in (f) or out; no flow of the game uses it.
    void ShowAnimation(engine::GameObject* target, bool f);

  private:
    bool closing_ = false;
};
