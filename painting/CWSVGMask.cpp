#include "painting/CWSVGMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGIMAGE.h"

namespace Calderwyn {

using engine::Vector2;

namespace {
float SineOut(float k) {
    return std::sin(std::clamp(k, 0.0f, 1.0f) * 3.14159265f / 2);
}
}  // namespace

void CWSVGMask::ResetAll(CWSVGIMAGE& image) {
    StopRoutine(reveal_);
    StopRoutine(fade_);
    TargetImage = &image;
    shift_ = {image.svgWidth / 2, image.svgHeight / 2};
    vertices.clear();
    triangles.clear();
    FillBlock = nullptr;
    BgMaskActive = false;
    CircleActive = false;
    CircleScale = CircleAlpha = 0;
    flag_Complete = true;
    SetVerticesDirty();
}

void CWSVGMask::CreateMask(std::vector<Vector2> srcvertices,
                           std::vector<std::uint32_t> srctriangles, bool setDirty) {
    // Mask coordinates run from 0 to the design size of the picture.
    const Vector2 size = shift_ * 2;
    bool error = false;
    for (const Vector2& v : srcvertices) {
        if (v.x > size.x || v.y > size.y) error = true;
        if (v.x < 0) engine::Log::Info("mask vertex x < 0: " + std::to_string(v.x));
        if (v.y < 0) engine::Log::Info("mask vertex y < 0: " + std::to_string(v.y));
    }
    if (error)
        engine::Log::Error((GraphID ? GraphID() : std::string()) + " OverrideGeometry Error");
    vertices = std::move(srcvertices);
    triangles = std::move(srctriangles);
    if (setDirty) SetVerticesDirty();
}

void CWSVGMask::FillColorWithBlock(SVGColorBlock& block, float MaxDistance, Vector2 position,
                                   std::function<void()> callBackFunction, bool quickfill) {
    FillBlock = &block;
    FillColor = block.group ? block.group->c : Color();
    BgMaskActive = true;
    const bool hasBg = CWSVGIMAGE::GraphHasBackground && CWSVGIMAGE::GraphHasBackground();
    defaultAlpha = hasBg ? 0.1f : 1;
    gameObject()->SetActive(true);
    SetVerticesDirty();
    block.Flag_ColorMask = false;
    flag_Complete = false;
    StopRoutine(reveal_);
    CirclePosition = position;
    CircleActive = true;
    CircleScale = 0;
    CircleAlpha = 0;
    const float target = TargetScale(MaxDistance);
    if (quickfill) {
        CircleScale = target;
        CircleAlpha = 1;
        EndReveal(callBackFunction);
        return;
    }
    reveal_ = StartRoutine(Reveal(target, std::move(callBackFunction)));
}

engine::Routine CWSVGMask::Reveal(float target, std::function<void()> done) {
    float t = 0;
    while (t < kRevealSeconds) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        CircleScale = target * SineOut(t / kRevealSeconds);
        CircleAlpha = SineOut(t / kFadeSeconds);
        SetVerticesDirty();
    }
    EndReveal(done);
}

void CWSVGMask::EndReveal(const std::function<void()>& done) {
    // The caller's step first (the region counts as filled), then the mask's own.
    if (done) done();
    const bool keep = MoreMaskForever && MoreMaskForever();
    if (!keep) {
        CircleScale = 0;
        CircleActive = false;
    }
    flag_Complete = true;
    SetVerticesDirty();
    if (FillBlock) FillBlock->Flag_ColorMask = true;
    BgMaskActive = false;
    if (TargetImage) TargetImage->CompleteMask(*this);
    if (!keep) gameObject()->SetActive(false);
}

void CWSVGMask::HideMask() {
    StopRoutine(reveal_);
    gameObject()->SetActive(false);
    if (FillBlock) FillBlock->Flag_ColorMask = false;
}

void CWSVGMask::FadeInBgMask() {
    StopRoutine(fade_);
    BgMaskColor = {1, 1, 1, 0};
    fade_ = StartRoutine(Fade());
}

engine::Routine CWSVGMask::Fade() {
    float t = 0;
    while (t < 0.25f) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        BgMaskColor.a = SineOut(t / 0.25f);
        SetVerticesDirty();
    }
    BgMaskColor.a = 1;
    SetVerticesDirty();
}

Color CWSVGMask::DrawnColor() const {
    // The layer draws open regions as grey forms and leaves finished fills to the masks, so a
    // fill mask shows its colour fading in with the circle and keeps it once finished.
    switch (kind) {
        case Kind::Highlight:
            return {kHighlightTint.r, kHighlightTint.g, kHighlightTint.b,
                    kHighlightTint.a * BgMaskColor.a};
        case Kind::Merged:
            return {BgMaskColor.r, BgMaskColor.g, BgMaskColor.b, defaultAlpha};
        case Kind::Fill:
            break;
    }
    const float a = flag_Complete ? 1 : CircleAlpha;
    return {FillColor.r, FillColor.g, FillColor.b, FillColor.a * a * defaultAlpha};
}

void CWSVGMask::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Color32 drawn(DrawnColor());
    for (const Vector2& v : vertices) {
        engine::UIVertex out;
        out.position = {v.x - shift_.x, v.y - shift_.y, 0};
        out.color = drawn;
        vh.AddVert(out);
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        vh.AddTriangle(triangles[t], triangles[t + 1], triangles[t + 2]);
}

}  // namespace Calderwyn
