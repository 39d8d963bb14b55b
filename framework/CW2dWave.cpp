/*
 * Builds a strip of columns for the target image and moves its top edge along a sine. Init must
 * run before a wave is shown, because it makes the sprite, the column edges and the triangles.
 * Each frame CalcShowWave only recomputes the vertices over those columns and hands them to the
 * sprite through Reflash, until flag_Show is cleared.
 */
#include "framework/CW2dWave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

float CW2dWave::Width() const {
    return RectOf(this)->rect().width;
}
float CW2dWave::Height() const {
    return RectOf(this)->rect().height;
}

void CW2dWave::Awake() {
    // For a positive A the crest lies at A + K, so the rect is made that tall, though no lower
    // than InitHeight.
    if (AutoSizeY)
        RectOf(this)->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                std::max(A + K, InitHeight));
}

void CW2dWave::Init() {
    if (!SrcSprite || !TagetImage) {
        Log::Warning("CW2dWave: no source sprite or target image on " + gameObject()->name());
        return;
    }
    const float width = Width(), height = Height();
    targetSprite = Sprite::Create("wave", SrcSprite->texture(), {0, 0, width, height},
                                  {width * 0.5f, height * 0.5f}, SrcSprite->pixelsPerUnit());
    TagetImage->SetSprite(targetSprite);
    TagetImage->SetOverrideSprite(targetSprite);
    TagetImage->SetType(Image::Type::Simple);
    TagetImage->SetUseSpriteMesh(true);

    if (IntervalWidthCount <= 0) IntervalWidthCount = 1;
    const float n = IntervalWidthCount;
    WidthInterval = width / n;
    columnX_.clear();
    float x = 0;
    for (int k = 0; k < n + 1; ++k) {
        columnX_.push_back(x);
        // The clamp keeps the last edge on the strip: a count of 2.5 gives edges at 0, 0.4, 0.8
        // and 1 times the width.
        x = std::min(x + WidthInterval, width);
    }
    SetTops([this](float) { return InitHeight; });
    ListTriangles.clear();
    const auto count = static_cast<std::uint32_t>(ListVectices.size());
    // Vertices alternate bottom and top, so each step of two is one column; the first gives
    // triangles 0-1-2 and 1-3-2.
    for (std::uint32_t i = 0; i + 3 < count; i += 2) {
        ListTriangles.insert(ListTriangles.end(), {i, i + 1, i + 2});
        ListTriangles.insert(ListTriangles.end(), {i + 1, i + 3, i + 2});
    }
    Apply();
    deltaSum = 0;
    if (AutoPlay) ShowWave(nullptr);
}

void CW2dWave::Reflash(const std::vector<Vector2>& vertices,
                       const std::vector<std::uint32_t>& triangles, bool /*ditry*/) {
    if (!targetSprite || !TagetImage) return;
    // The sprite takes pixels from its rect's lower-left corner, which is how the strip is laid.
    if (!targetSprite->OverrideGeometry(vertices, triangles)) return;
    TagetImage->SetSprite(targetSprite);
    TagetImage->SetOverrideSprite(targetSprite);
    TagetImage->SetAllDirty();
}

void CW2dWave::ShowWave(CallBackFunction /*call*/) {
    deltaSum = 0;
    flag_Show = true;
    StartShowRoutine();
}

void CW2dWave::StartShowRoutine() {
    // One stepping routine at a time, or a second show would run the wave twice as fast.
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(Ie_ShowWave());
}

Routine CW2dWave::Ie_ShowWave() {
    while (flag_Show) {
        CalcShowWave();
        co_await NextFrame();
    }
}

void CW2dWave::CalcShowWave() {
    deltaSum += Time::deltaTime() * Speed;
    // A growing deltaSum moves the crests toward smaller x, so a positive Speed runs the wave to
    // the left.
    SetTops([this](float x) { return K + A * std::sin(Q + W * (x + deltaSum)); });
    Apply();
}
