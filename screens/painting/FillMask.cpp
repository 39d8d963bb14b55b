/*
 * Animates a coloured disc that grows from its own anchored position, with an optional overlay
 * that the disc cuts open. Install registers Make as the factory for these discs, and Make
 * assembles disc, inverse mask and overlay in their idle state. SetCover only stores the overlay's
 * area and tile origin; StartMask turns them into positions, so it has to come after SetCover and
 * after the disc has been placed. The member sequence holds the running reveal, which ends through
 * the callback and then EndStep, or is dropped by Cancel.
 */
#include "screens/painting/FillMask.h"

#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/CWSVGMask.h"

using Calderwyn::CWSVGManager;

FillMask* FillMask::Make(engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateUIObject("FillMask", parent);
    auto* disc = go->AddComponent<CircleImage>();
    disc->raycastTarget = false;
    disc->segements = 128;  // smooth at the largest reveal
    disc->fill = true;
    auto* cut = go->AddComponent<engine::Mask>();
    cut->inverse = true;
    cut->showMaskGraphic = false;
    // The mask and the cover start switched off together; SetCutOut later toggles them as a pair.
    cut->SetEnabled(false);
    auto* mask = go->AddComponent<FillMask>();
    mask->FillCircle = disc;
    mask->unMaskScript = cut;
    engine::GameObject* cover = engine::CreateUIObject("Cover", go);
    auto* image = cover->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* pattern =
        engine::CreateStretchedUIObject("MskImage", cover)->AddComponent<Calderwyn::MskPattern>();
    pattern->raycastTarget = false;
    cover->SetActive(false);
    mask->Cover = image;
    mask->CoverPattern = pattern;
    mask->SetScale(0);
    return mask;
}

void FillMask::Install() {
    Calderwyn::CWSVGMask::MakeFillMask = [](engine::GameObject* parent) -> Calderwyn::FillReveal* {
        return Make(parent);
    };
}

// The distance comes in squared, hence the root. For 65536 and a size of 512 the root is 256, 256
// * 2 / 512 gives 1, and the margin makes it 1.15, a disc 588.8 wide. A negative input counts as 0
// and leaves the margin of 0.15.
float FillMask::TargetScale(float maxDistance, float size) {
    return std::sqrt(std::max(0.0f, maxDistance)) * 2.0f / size + 0.15f;
}

float FillMask::Alpha() const {
    return FillCircle ? FillCircle->color().a : 0;
}

void FillMask::SetScale(float s) {
    scale_ = s;
    // The disc grows by its size, not its transform, so the overlay below it keeps its own.
    engine::RectOf(this)->SetSizeDelta({defaultSize * s, defaultSize * s});
}

void FillMask::SetAlpha(float a) {
    if (FillCircle) FillCircle->SetAlpha(a);
}

void FillMask::SetCutOut(bool on) {
    if (unMaskScript) unMaskScript->SetEnabled(on);
    if (Cover) Cover->gameObject()->SetActive(on);
}

bool FillMask::CutsOut() const {
    return unMaskScript && unMaskScript->enabled();
}

void FillMask::SetCover(engine::Color color, engine::Rect area, engine::SpritePtr pattern,
                        engine::Vector2 tileOrigin) {
    coverArea_ = area;
    tileOrigin_ = tileOrigin;
    if (Cover) {
        Cover->SetColor(color);
        engine::RectOf(Cover.Get())->SetSizeDelta(area.size());
    }
    if (CoverPattern) CoverPattern->SetSprite(std::move(pattern));
}

void FillMask::StartMask(float MaxDistance, engine::Color color,
                         std::function<void()> callBackFunction, bool quickfill) {
    // A reveal still running ends first, its end step included, so that its region counts as
    // filled rather than staying half-revealed for good.
    Finish();
    gameObject()->SetActive(true);
    if (FillCircle) FillCircle->SetColor({color.r, color.g, color.b, 0});
    const float target = TargetScale(MaxDistance, defaultSize);
    SetScale(0);
    // The overlay stays over its area of the mask wherever the disc starts.
    const engine::Vector2 at = engine::RectOf(this)->anchoredPosition();
    // The cover is a child of the disc, so the disc's own offset is subtracted. With the area
    // centred at (100, 50) and the disc at (30, 20) the cover sits at (70, 30), which is (100, 50)
    // again for the disc's parent.
    if (Cover) engine::RectOf(Cover.Get())->SetAnchoredPosition(coverArea_.center() - at);
    if (CoverPattern) CoverPattern->SetTileOrigin(tileOrigin_ - coverArea_.center());
    // A quick fill does the whole reveal inside this call: final size and opacity, callback, end
    // step. No sequence is created, so Finish has nothing to end afterwards.
    if (quickfill) {
        SetScale(target);
        SetAlpha(1);
        SetCutOut(false);
        if (callBackFunction) callBackFunction();
        EndStep();
        return;
    }
    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
    SetCutOut(manager && manager->flag_GraphBG);
    try {
        engine::Ref<FillMask> self(this);
        auto seq = engine::Sequence::Create();
        seq->Append(engine::Tween::To(
                        this, [self] { return self ? self->scale_ : 0.0f; },
                        [self](float v) {
                            if (self) self->SetScale(v);
                        },
                        target, kRevealSeconds)
                        ->SetEase(engine::Ease::OutSine));
        seq->Join(engine::Tween::To(
                      this, [self] { return self ? self->Alpha() : 0.0f; },
                      [self](float v) {
                          if (self) self->SetAlpha(v);
                      },
                      1.0f, kFadeSeconds)
                      ->SetEase(engine::Ease::OutSine));
        // The raw pointer serves purely as an identity: the handlers clear the member if it still
        // holds this very sequence, so a late handler can't drop a newer reveal.
        const engine::Tween* raw = seq.get();
        seq->OnComplete([self, raw, done = std::move(callBackFunction)] {
            // Cleared before the callback runs, so a callback that calls Finish or StartMask finds
            // no running reveal.
            if (self && self->sequence.get() == raw) self->sequence.reset();
            if (done) done();
            if (self) self->EndStep();
        });
        seq->OnKill([self, raw] {
            if (self && self->sequence.get() == raw) self->sequence.reset();
        });
        sequence = seq;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FillMask: ") + e.what());
    }
}

void FillMask::Finish() {
    // The local copy keeps the sequence alive during Kill, since its own handlers reset the
    // member.
    if (engine::SequencePtr running = sequence) running->Kill(true);
}

// Drops the reveal without completing it, then restores the idle size and switches the cut-out
// off. The object's active state is left alone.
void FillMask::Cancel() {
    if (engine::SequencePtr running = sequence) running->Kill(false);
    sequence.reset();
    SetScale(0);
    SetCutOut(false);
}

void FillMask::EndStep() {
    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
    // Without a manager, or when it keeps its masks, the disc stays at full size and active.
    if (manager && !manager->MoreMaskForever) {
        SetScale(0);
        gameObject()->SetActive(false);
    }
}
