/*
 * Switches a spinner on and off, at once or through a fade of its image. Play registers it with
 * LoadingAnimationManager and raises flag_play, which the manager checks before setting a frame;
 * Stop lowers the flag but leaves the registration, which ends in OnDestroy.
 */
#include "shell/LoadingAnimation.h"

#include "engine/ui/UITweens.h"
#include "shell/LoadingAnimationManager.h"

void LoadingAnimation::Play() {
    LoadingAnimationManager::AddAnimation(this);
    flag_play = true;
    gameObject()->SetActive(true);
    if (auto* image = LoadingImage.Get()) {
        image->gameObject()->SetActive(true);
        // A spinner that has never been stepped shows the shared clock's frame, not a blank.
        if (!image->sprite())
            if (auto* manager = LoadingAnimationManager::ShareInstance.Get())
                if (auto frame = manager->GetSprite(manager->index)) {
                    image->SetOverrideSprite(frame);
                    image->SetSprite(frame);
                }
    }
}

void LoadingAnimation::Stop() {
    flag_play = false;
    // Going with its object: nothing left to hide.
    if (gameObject()->IsDestroying()) return;
    if (auto* image = LoadingImage.Get()) image->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void LoadingAnimation::FadeInPlay(float duration) {
    Play();
    // Play comes first because it activates the image's object; the fade starts from whatever
    // alpha the image has.
    if (auto* image = LoadingImage.Get()) engine::UITweens::Fade(image, 1, duration);
}

void LoadingAnimation::FadeOutStop(float duration) {
    auto* image = LoadingImage.Get();
    if (!image) {
        Stop();
        return;
    }
    // The fade can outlast the spinner, so the callback holds a Ref and stops it only if it still
    // exists.
    engine::Ref<LoadingAnimation> self(this);
    engine::UITweens::Fade(image, 0, duration)->OnComplete([self] {
        if (self) self->Stop();
    });
}

void LoadingAnimation::OnDestroy() {
    Stop();
    LoadingAnimationManager::RemoveAnimation(this);
}
