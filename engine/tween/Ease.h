#pragma once
// Easing equations: map a tween's linear progress 0..1 to an eased progress. Most end at 1;
// Back and Elastic overshoot on the way, Bounce touches 1 several times.
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // A function or curve given with SetEase(EaseFunction) / SetEase(AnimationCurve).
    Custom,
};

// Tweens use this unless told otherwise; sequences use Linear.
constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back eases pull past their ends.
constexpr float kDefaultOvershoot = 1.70158f;

using EaseFunction = std::function<float(float)>;

// Eased progress for linear progress `t` (0..1) with the default shape parameters.
// Custom reads as Linear here: its shape lives in the tween.
float EaseValue(Ease ease, float t);
// `param` is the overshoot of Back eases and the amplitude of Elastic ones (values below 1
// read as 1); `period` is the Elastic period (0: 0.3, or 0.45 for InOutElastic). Other eases
// ignore both.
float EaseValue(Ease ease, float t, float param, float period);

const char* EaseName(Ease ease);

}  // namespace engine
