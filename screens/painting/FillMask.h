#pragma once
// The circular reveal of a filled region: a circle grows from the tap point until it covers
// the region's farthest outline vertex.
#include "engine/core/Engine.h"
#include "screens/painting/PaintingTypes.h"

class FillMask : public engine::Behaviour {
  public:
    float defaultSize = 512;
    float Duration = 0.4f, FadeDuration = 0.2f;
    bool HasBackground = false;    // the cut-out runs only over a background picture
    bool MoreMaskForever = false;  // the painting controller keeps its masks

    float Scale = 0, Alpha = 0;
    engine::Color CircleColor;
    bool CutOutEnabled = false;

    // `MaxDistance`: the largest squared distance from the tap point to the outline.
    void StartMask(float MaxDistance, engine::Color color, CallBackFunction callBackFunction,
                   bool quickfill);
    static float TargetScale(float maxDistance, float size);

  private:
    engine::Routine Reveal(float target, CallBackFunction callBack);
    void Finish(CallBackFunction& callBack);
    engine::RoutineHandle running_;
};
