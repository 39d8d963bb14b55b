#pragma once
// The picture-opening overlay: a black cover with a spinner and a line of text while a picture
// opens; it fades out and removes itself.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ULoadingGraph : public engine::Behaviour {
  public:
    // Clears the UI root's reference once the overlay is gone.
    static inline std::function<void()> OnHidden;
    // The spinner component lives in the shell, which sets these; unset, the spinner's object
    // is only shown.
    static inline std::function<void(engine::GameObject*)> PlayWait;

    engine::Ref<engine::GameObject> Wait;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> BgImage;
    float FadeSeconds = 0.8f;

    void OnEnable() override;
    void HidePanel();

  private:
    bool hiding_ = false;
};
