#pragma once
// The circular reveal of a filled region: a disc in the region's colour grows from the tap
// point until it covers the region's farthest point, seen only through the region's shape.
// Over a background picture the disc cuts its shape out of a covering overlay instead of
// drawing its colour, so the picture shows through as it grows.
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/CircleImage.h"
#include "painting/FillReveal.h"
#include "painting/MskPattern.h"

class FillMask : public Calderwyn::FillReveal {
  public:
    // The disc object under `parent` (one fill mask): centred on the parent, idle.
    static FillMask* Make(engine::GameObject* parent);
    // Every fill mask made from now on carries this disc.
    static void Install();

    static constexpr float kRevealSeconds = 0.4f, kFadeSeconds = 0.2f;
    engine::Ref<CircleImage> FillCircle;
    float defaultSize = 512;
    // The cut-out, and the overlay it cuts (a child, so it stays put while the disc grows).
    engine::Ref<engine::Mask> unMaskScript;
    engine::Ref<engine::Image> Cover;
    engine::Ref<Calderwyn::MskPattern> CoverPattern;
    engine::SequencePtr sequence;

    void StartMask(float MaxDistance, engine::Color color, std::function<void()> callBackFunction,
                   bool quickfill) override;
    void Finish() override;
    void Cancel() override;
    void SetCover(engine::Color color, engine::Rect area, engine::SpritePtr pattern,
                  engine::Vector2 tileOrigin) override;
    bool CutsOut() const override;

    // The disc's scale: its diameter is `defaultSize` times this.
    float Scale() const { return scale_; }
    float Alpha() const;
    // The scale at which the disc's diameter is twice the farthest distance plus 15 % of `size`.
    static float TargetScale(float maxDistance, float size);

  private:
    void SetScale(float s);
    void SetAlpha(float a);
    void SetCutOut(bool on);
    // After the callback: back to idle unless the controller keeps its masks.
    void EndStep();
    float scale_ = 0;
    engine::Rect coverArea_;
    engine::Vector2 tileOrigin_;
};
