#pragma once
// The privacy consent: agreeing records it and opens the interest choice; refusing, or
// closing without agreeing, quits the game.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

class UPrivacypanel : public engine::Behaviour {
  public:
    // The interest choice and the privacy-policy page (set by the UI root).
    static inline std::function<void()> ShowGuidePanel, OpenPrivacyPolicy;

    engine::Ref<engine::Image> BgImage;
    engine::Color BgColor{0, 0, 0, 0.6f};
    float backblur = 0;

    void Awake() override;
    void Start() override;
    void OnShow();
    void OnClickAgree();
    void OnClickRefuse();
    void OnClickClosed();
    void OnClickPrivacy();
    // Fades the target's image and text in (or out), then its children's, depth first,
    // skipping children named "no".
    static void ShowAnimation(engine::GameObject* target, bool f);

  private:
    void Close(bool quitUnlessAgreed);
    static void Quit();
};
