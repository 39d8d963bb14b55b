/*
 * Turns linear progress into eased progress with pure functions that share no state. The
 * two-argument EaseValue picks the default shape and passes it to the four-argument one, whose
 * switch selects a formula or a helper. Out curves are In curves turned about the centre, and
 * InOut curves join a half-size In to a half-size Out at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas with the same steepness. As n is d squared, the first reaches 1 exactly at 1/d,
// about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 and come back to 1. For t = 0.5 the
// second applies: 0.5 - 1.5/d is -0.125/d, whose square times n is 0.015625, giving 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic in the classic form: a decaying sine of the given amplitude and period.
struct ElasticShape {
    float amplitude, s, w;
};
// Chooses the shift s so that amplitude * sin(s * w) is 1, which makes the wave meet the curve's
// end. Amplitude 1 gives a quarter period, amplitude 2 a twelfth: 0.025 for a period of 0.3. The
// period must not be 0, as w divides by it.
ElasticShape Elastic(float amplitude, float period) {
    float s = period / 4;
    if (amplitude < 1)
        amplitude = 1;
    else
        s = period / kTwoPi * std::asin(1 / amplitude);
    return {amplitude, s, kTwoPi / period};
}

float InElastic(float t, float amplitude, float period) {
    // The decay only shrinks the wave to about a thousandth at the far end, so both ends are
    // returned exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto e = Elastic(amplitude, period);
    t -= 1;
    return -(e.amplitude * std::pow(2.0f, 10 * t) * std::sin((t - e.s) * e.w));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto e = Elastic(amplitude, period);
    return e.amplitude * std::pow(2.0f, -10 * t) * std::sin((t - e.s) * e.w) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto e = Elastic(amplitude, period);
    t = 2 * t - 1;
    // Both halves use this wave. In the middle t is 0 and the wave is -0.5, so either formula
    // gives 0.5 and they join without a jump.
    float wave = e.amplitude * std::sin((t - e.s) * e.w) / 2;
    if (t < 0) return -std::pow(2.0f, 10 * t) * wave;
    return std::pow(2.0f, -10 * t) * wave + 1;
}

// Negative while t is below s / (s + 1), about 0.63 with the default overshoot; that is the pull
// backwards.
float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would halve the overshoot. The larger s, 2.59 for
    // the default, brings it back to about a tenth of the range.
    s *= 1.525f;
    if (t < 0.5f) {
        t *= 2;
        return t * t * ((s + 1) * t - s) / 2;
    }
    t = 2 * t - 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
// With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    if (t < 0.5f) return std::pow(2 * t, static_cast<float>(n)) / 2;
    return 1 - std::pow(2 - 2 * t, static_cast<float>(n)) / 2;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return EaseValue(ease, t, kDefaultOvershoot, 0);
        default:
            // The 1 is the amplitude of Elastic eases; period 0 lets the other overload pick its
            // default.
            return EaseValue(ease, t, 1, 0);
    }
}

float EaseValue(Ease ease, float t, float param, float period) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The power alone would start at 2^-10, about 0.001, instead of 0; OutExpo has the
            // same gap at its end.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return std::pow(2.0f, 20 * t - 10) / 2;
            return (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // Progress slightly past 1 would make the root's argument negative and the result NaN,
            // hence the max.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            if (t < 0.5f) return (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2;
            return (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        case Ease::InBack:
            return InBack(t, param);
        case Ease::OutBack:
            return OutBack(t, param);
        case Ease::InOutBack:
            return InOutBack(t, param);
        case Ease::InElastic:
            return InElastic(t, param, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, param, period > 0 ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, param, period > 0 ? period : 0.45f);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) / 2;
            return (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached for a value outside the enum, which then reads as linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the names must keep the order of Ease.
    static const char* const names[] = {
        "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
        "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
        "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
        "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
        "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce", "Custom"};
    // A negative value turns into a huge index, so one comparison rejects both ends.
    auto i = static_cast<size_t>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace engine
