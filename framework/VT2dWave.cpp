/*
 * Moves a sine-shaped surface up or down by adding a growing or shrinking deltaYSum to it and
 * clamping each top to the rect. ShowWave and HideWave reset the shared offsets and start a
 * routine; CalcShowWave and CalcHideWave do one frame each and decide from the clamped tops
 * whether the end is reached. With AutoRoll each end starts the opposite move.
 */
#include "framework/VT2dWave.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace engine;

void VT2dWave::ShowWave(CallBackFunction call) {
    WaveUpCallBack = std::move(call);
    waveXStartCount = 0;
    deltaYSum = -2 * A;
    Q = static_cast<float>(Random::Current().Range(0, 9));
    flag_Show = true;
    deltaSum = 0;
    StartShowRoutine();
}

void VT2dWave::CalcShowWave() {
    const float h = Height();
    deltaSum += Time::deltaTime() * Speed;
    deltaYSum += Time::deltaTime() * SpeedUpY;
    bool full = true;
    SetTops([&](float x) {
        // With K = 0, A = 5 and h = 100, every top is sure to be at 100 once deltaYSum reaches
        // 105, as even a trough is then clamped.
        float y = std::clamp(K + A * std::sin(Q + W * (x + deltaSum)) + deltaYSum, 0.0f, h);
        if (y < h) full = false;
        return y;
    });
    waveXStartCount += AddSpeed;
    if (full) {
        flag_Show = false;
        // Taken out first: the callback may start the next rise.
        if (auto up = std::exchange(WaveUpCallBack, nullptr)) up();
        if (AutoRoll) HideWave(nullptr);
    }
    Apply();
}

void VT2dWave::HideWave(CallBackFunction call) {
    flag_Show = false;
    WaveDownCallBack = std::move(call);
    flag_hide = true;
    deltaSum = 0;
    deltaYSum = Height();
    // Two falls running together would lower deltaYSum twice a frame.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(Ie_HideWave());
}

// Ends the fall without calling WaveDownCallBack; the routine's loop stops at its next test.
void VT2dWave::StopHideWave() {
    flag_hide = false;
    deltaYSum = 0;
}

Routine VT2dWave::Ie_HideWave() {
    while (flag_hide) {
        CalcHideWave();
        co_await NextFrame();
    }
}

void VT2dWave::CalcHideWave() {
    const float h = Height();
    deltaSum += Time::deltaTime() * DownSpeedX;
    deltaYSum -= Time::deltaTime() * SpeedDownY;
    bool empty = true;
    SetTops([&](float x) {
        float y = std::clamp(DK + DA * std::sin(DQ + DW * (x + deltaSum)) + deltaYSum, 0.0f, h);
        if (y > 0) empty = false;
        return y;
    });
    Apply();
    if (!empty) return;
    flag_hide = false;
    deltaYSum = 0;
    if (auto down = std::exchange(WaveDownCallBack, nullptr)) down();
    if (AutoRoll) ShowWave(nullptr);
}
