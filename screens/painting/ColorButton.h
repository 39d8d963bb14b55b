#pragma once
// One palette button: selection rings and the progress ring of its colour group.
#include <functional>

#include "engine/core/Engine.h"
#include "screens/painting/PaintingTypes.h"

class ColorButton : public engine::Behaviour {
  public:
    // Regions of a group, and those filled or being revealed (from the painting engine).
    static inline std::function<int(const SVGColorGroup&)> RegionCount;
    static inline std::function<int(const SVGColorGroup&)> FilledOrRevealing;
    // The painting engine's colour choice and next-colour step.
    static inline std::function<void(SVGColorGroup*, bool, bool)> ChooseColor;
    static inline std::function<void(SVGColorGroup*)> ChooseNextColor;
    static inline std::function<bool()> AutoChangeColor;
    static inline std::function<bool()> TutorialRunning;

    SVGColorGroup* Group = nullptr;
    bool Selected = false;
    float Ring = 1;  // 1 − filled share
    float RingTarget = 1;

    void SetChooseButton(SVGColorGroup* group, bool First);
    void OnClickColor();

    // The ring after `filled` of `regions`: 1 − filled / regions (0 without regions).
    static float RingValue(int filled, int regions);
    // A decreasing ring is tweened over |change| / 4 s, 0.25 s when that is under 0.15 s,
    // at most 0.5 s.
    static float RingSeconds(float change);

  private:
    void RingFinished(bool First);
};
