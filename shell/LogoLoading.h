#pragma once
// The logo screen of the start: the logo grows and fades in, the start sound plays, a band of
// flow lights runs across and a spinner turns; it can show the texture scan's progress text,
// and fades itself out when the UI root closes it.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/LoadingAnimation.h"

class LogoLoading : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> LogoImage;
    std::vector<engine::Ref<engine::Image>> ListFlowLight;
    float FLOffsetSpeed = 300;  // canvas units a second
    engine::Ref<LoadingAnimation> wait;
    engine::Ref<engine::Text> Text_ScanCompressTexture;  // optional
    float fadeOutTime = 1.25f;

    void Show();
    void Cloded();
    void ShowScaneCompressText();
    void UpdateText_ScanCompressTexture(const std::string& s);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fades the images, texts and animated graphics of the subtree of `target` in or out,
    // depth first; inactive objects are skipped with their children.
    void ShowAnimation(engine::GameObject* target, bool fadeIn);
};
