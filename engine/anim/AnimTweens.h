#pragma once
// Colour and alpha tweens of an animated graphic, next to those of images and texts: the
// graphic is the tween's target, so the tween dies with it and Tween::KillTarget stops it.
#include "engine/anim/AnimatedGraphic.h"
#include "engine/tween/Tween.h"

namespace engine::UITweens {

inline TweenPtr Color(AnimatedGraphic* g, engine::Color end, float duration) {
    Ref<AnimatedGraphic> r(g);
    return Tween::To(
        g, [r] { return r ? r->color() : engine::Color{}; },
        [r](engine::Color c) {
            if (r) r->SetColor(c);
        },
        end, duration);
}

inline TweenPtr Fade(AnimatedGraphic* g, float end, float duration) {
    Ref<AnimatedGraphic> r(g);
    return Tween::To(
        g, [r] { return r ? r->alpha() : 0.0f; },
        [r](float a) {
            if (r) r->SetAlpha(a);
        },
        end, duration);
}

}  // namespace engine::UITweens
