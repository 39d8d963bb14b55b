#include "screens/painting/FillMask.h"

#include <cmath>

#include "engine/log/Log.h"

float FillMask::TargetScale(float maxDistance, float size) {
    return std::sqrt(std::max(0.0f, maxDistance)) * 2.0f / size + 0.15f;
}

void FillMask::StartMask(float MaxDistance, engine::Color color, CallBackFunction callBackFunction,
                         bool quickfill) {
    StopRoutine(running_);
    CircleColor = color;
    CircleColor.a = 0;
    Alpha = 0;
    Scale = 0;
    float target = TargetScale(MaxDistance, defaultSize);
    if (quickfill) {
        Scale = target;
        Alpha = 1;
        CutOutEnabled = false;
        Finish(callBackFunction);
        return;
    }
    CutOutEnabled = HasBackground;
    running_ = StartRoutine(Reveal(target, std::move(callBackFunction)));
}

engine::Routine FillMask::Reveal(float target, CallBackFunction callBack) {
    float t = 0;
    while (t < Duration) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        float k = std::min(1.0f, t / Duration), a = std::min(1.0f, t / FadeDuration);
        Scale = target * std::sin(k * 3.14159265f / 2);
        Alpha = std::sin(a * 3.14159265f / 2);
    }
    Scale = target;
    Alpha = 1;
    Finish(callBack);
}

void FillMask::Finish(CallBackFunction& callBack) {
    CircleColor.a = Alpha;
    if (callBack) callBack();
    if (!MoreMaskForever) {
        Scale = 0;
        gameObject()->SetActive(false);
    }
}
