#include "painting/CWSVGMask.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGIMAGE.h"

namespace Calderwyn {

using engine::Vector2;
using Torvesk::CWNotificationDelegateCenter;
using Torvesk::CWOnNotificationDelegate;

namespace {
float SineOut(float k) {
    return std::sin(std::clamp(k, 0.0f, 1.0f) * 3.14159265f / 2);
}

// `top` laid over the opaque `under`.
Color Over(Color top, Color under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}
}  // namespace

void CWSVGMask::Awake() {
    MaskableGraphic::Awake();
    Listen();
}

void CWSVGMask::Listen() {
    // From the mask's making on (a pooled mask is made under an inactive layer, so its Awake
    // may come late): every mask swaps its pattern at once, shown or not.
    if (listening_) return;
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashMSK, CWOnNotificationDelegate(this, &CWSVGMask::doEventReflashMsk));
    listening_ = true;
}

void CWSVGMask::OnEnable() {
    MaskableGraphic::OnEnable();
    ReflashMsk();
}

void CWSVGMask::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashMSK,
            CWOnNotificationDelegate(this, &CWSVGMask::doEventReflashMsk));
    listening_ = false;
}

void CWSVGMask::Compose() {
    Listen();
    clip_ = gameObject()->AddComponent<engine::Mask>();
    clip_->SetEnabled(false);
    engine::GameObject* bg = engine::CreateUIObject("BgMask", gameObject());
    bgImage_ = bg->AddComponent<engine::Image>();
    bgImage_->raycastTarget = false;
    bgImage_->SetColor(Color::clear());
    auto* pattern = engine::CreateStretchedUIObject("MskImage", bg)->AddComponent<MskPattern>();
    pattern->raycastTarget = false;
    MskImage = pattern;
    BgMask = bg;
    bg->SetActive(false);
    ReflashMsk();
}

void CWSVGMask::ResetAll(CWSVGIMAGE& image) {
    StopRoutine(fade_);
    if (FillReveal* disc = fillMask.Get()) {
        disc->Cancel();
        disc->gameObject()->SetActive(false);
    }
    TargetImage = &image;
    shift_ = {image.svgWidth / 2, image.svgHeight / 2};
    vertices.clear();
    triangles.clear();
    FillBlock = nullptr;
    SetBgMaskActive(false);
    PlaceBgMask({-shift_.x, -shift_.y, shift_.x * 2, shift_.y * 2});
    flag_Complete = true;
    ReflashMsk();
    UpdateClip();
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

FillReveal* CWSVGMask::EnsureFillMask() {
    if (!fillMask && MakeFillMask) {
        if (FillReveal* disc = MakeFillMask(gameObject())) {
            disc->gameObject()->SetActive(false);
            fillMask = disc;
        }
    }
    return fillMask.Get();
}

void CWSVGMask::FinishRunningReveal() {
    if (flag_Complete) return;
    if (FillReveal* disc = fillMask.Get()) disc->Finish();
}

void CWSVGMask::FillColorWithBlock(SVGColorBlock& block, float MaxDistance, Vector2 position,
                                   std::function<void()> callBackFunction, bool quickfill) {
    // A reveal still running here ends first, so that its region counts as filled.
    FinishRunningReveal();
    FillBlock = &block;
    FillColor = block.group ? block.group->c : Color();
    overBg_ = CWSVGIMAGE::GraphHasBackground && CWSVGIMAGE::GraphHasBackground();
    defaultAlpha = overBg_ ? 0.1f : 1;
    gameObject()->SetActive(true);
    block.Flag_ColorMask = false;
    flag_Complete = false;
    SetVerticesDirty();
    engine::Ref<CWSVGMask> self(this);
    SVGColorBlock* region = &block;
    auto completion = [self, region, done = std::move(callBackFunction)] {
        // Ended while hidden with its layer (the picture was left or covered), the region
        // still counts as filled, but the screen is not told.
        if (self && !self->gameObject()->activeInHierarchy()) {
            region->Flag_Color = true;
            region->Flag_Coloring = false;
        } else if (done) {
            done();
        }
        if (self) self->EndReveal(region);
    };
    FillReveal* disc = EnsureFillMask();
    if (!disc) {
        completion();
        return;
    }
    // Outside the disc the region keeps its unpainted look: the rectangle here, or over a
    // background picture the overlay that the disc cuts.
    // Only around the region, so that a reveal redraws no more of a cached picture than that.
    const engine::Rect area = GeometryBounds();
    bgImage_->SetColor(kHighlightTint);
    PlaceBgMask(area);
    SetBgMaskActive(!overBg_);
    disc->SetCover(Over(kHighlightTint, GreyForm(FillColor)), area, pattern_, -shift_);
    engine::RectOf(disc->gameObject())->SetAnchoredPosition(position);
    disc->gameObject()->SetActive(true);
    UpdateClip();
    disc->StartMask(MaxDistance, FillColor, std::move(completion), quickfill);
}

void CWSVGMask::EndReveal(SVGColorBlock* block) {
    const bool keep = MoreMaskForever && MoreMaskForever();
    flag_Complete = true;
    if (block) block->Flag_ColorMask = true;
    SetBgMaskActive(false);
    // The disc covers the whole region by now: the geometry shows the colour from here on, so a
    // kept mask needs no clip.
    if (FillReveal* disc = fillMask.Get()) disc->gameObject()->SetActive(false);
    UpdateClip();
    SetVerticesDirty();
    if (TargetImage) TargetImage->CompleteMask(*this);
    if (!keep) {
        gameObject()->SetActive(false);
        if (TargetImage && block) TargetImage->Reflash(*block);
    }
}

void CWSVGMask::HideMask() {
    FinishRunningReveal();
    gameObject()->SetActive(false);
    if (FillBlock) FillBlock->Flag_ColorMask = false;
}

void CWSVGMask::SetBgMaskActive(bool on) {
    if (!BgMask) return;
    BgMask->SetActive(on);
    UpdateClip();
}

engine::Rect CWSVGMask::GeometryBounds() const {
    if (vertices.empty()) return {};
    Vector2 lo = vertices[0], hi = vertices[0];
    for (const Vector2& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return engine::Rect::MinMax(lo.x - shift_.x - 1, lo.y - shift_.y - 1, hi.x - shift_.x + 1,
                                hi.y - shift_.y + 1);
}

void CWSVGMask::PlaceBgMask(engine::Rect area) {
    if (!BgMask) return;
    engine::RectTransform* rt = engine::RectOf(BgMask.Get());
    rt->SetSizeDelta(area.size());
    rt->SetAnchoredPosition(area.center());
    // The layer's lower-left corner, where every mask's tiles start.
    if (MskImage) MskImage->SetTileOrigin(-shift_ - area.center());
}

void CWSVGMask::SetBgMaskColor(Color c) {
    BgMaskColor = c;
    if (kind == Kind::Highlight && MskImage) MskImage->SetAlpha(c.a);
    SetVerticesDirty();
}

void CWSVGMask::UpdateClip() {
    if (!clip_) return;
    const bool disc = fillMask && fillMask->gameObject()->activeSelf();
    const bool on = disc || (BgMaskActive() && (pattern_ || kind == Kind::Fill));
    if (clip_->enabled() != on) clip_->SetEnabled(on);
}

void CWSVGMask::FadeInBgMask() {
    StopRoutine(fade_);
    SetBgMaskColor({1, 1, 1, 0});
    fade_ = StartRoutine(Fade());
}

engine::Routine CWSVGMask::Fade() {
    float t = 0;
    while (t < 0.25f) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        SetBgMaskColor({1, 1, 1, SineOut(t / 0.25f)});
    }
    SetBgMaskColor({1, 1, 1, 1});
}

void CWSVGMask::doEventReflashMsk(const Torvesk::Notification&) {
    ReflashMsk();
}

void CWSVGMask::ReflashMsk() {
    pattern_ = GetMskSprite ? GetMskSprite(DataManager::GetMskID()) : nullptr;
    if (MskImage) MskImage->SetSprite(pattern_);
    UpdateClip();
}

Color CWSVGMask::DrawnColor() const {
    switch (kind) {
        case Kind::Highlight:
            return {kHighlightTint.r, kHighlightTint.g, kHighlightTint.b,
                    kHighlightTint.a * BgMaskColor.a};
        case Kind::Merged:
            return {BgMaskColor.r, BgMaskColor.g, BgMaskColor.b, defaultAlpha};
        case Kind::Fill:
            break;
    }
    // While the disc grows the geometry keeps the region's grey form under it; a finished fill
    // shows its colour, or over a background picture only a faint veil of the grey.
    if (flag_Complete && !overBg_) return FillColor;
    Color grey = GreyForm(FillColor);
    grey.a = FillColor.a * defaultAlpha;
    return grey;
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
