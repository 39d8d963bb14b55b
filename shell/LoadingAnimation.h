#pragma once
// A frame-by-frame spinner. It owns no clock: the manager sets the same frame on every
// spinner that is playing, so all spinners on screen turn in step.
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

class LoadingAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> LoadingImage;
    bool flag_play = false;

    void Play();
    void Stop();
    void FadeInPlay(float duration);
    void FadeOutStop(float duration);
    void OnDestroy() override;
};
