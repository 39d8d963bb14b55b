#pragma once
// The first picture's tutorial: tap a colour, zoom, tap to paint. One bubble at a time; the
// player's stored step says where the tutorial stands, and the painting screen's bus event
// for the step just done moves it on.
#include <string>
#include <vector>

#include "data/GameRecords.h"
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"

// One tutorial bubble; its text is the language table's term `GuideStringID`.
class GameGuideItem : public engine::Behaviour {
  public:
    std::string GuideStringID;
    engine::Ref<engine::Text> TextContent;
    engine::Ref<engine::GameObject> GuideItemRoot;

    // Builds a bubble under `parent` (anchored and placed by the caller).
    static GameGuideItem* Build(engine::GameObject* parent, const std::string& name,
                                std::string stringId);

    // The bubble pops open along x: 0 -> 1.05 -> 0.98 -> 1.
    void Show();
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::SequencePtr show_;
};

// A step and the hint shown while it is the stored step.
struct GuideTarget {
    UserGuideIndex GuideIndex = UserGuideIndex::None;
    engine::Ref<engine::GameObject> GuideTargetObject;
};

class GameGuide : public engine::Behaviour {
  public:
    // The live tutorial, or none.
    static inline engine::Ref<GameGuide> ShareInstance;

    // The hints in order; a hint's place in the list is its analytics step number.
    std::vector<GuideTarget> ListGuideTarget;
    // Completion fractions of the tutorial picture reported to analytics, ascending.
    std::vector<float> ListGuide_Progress;
    int _IndexProgress = 0;

    // The painting screen's tutorial under `panel`: bubbles for choosing a colour (just above
    // the palette bar of height `paletteHeight`), zooming and painting.
    static GameGuide* Build(engine::GameObject* panel, float paletteHeight);

    // The step that follows `stored` in the tutorial's order; None after the last step or
    // for a value that is no step.
    static UserGuideIndex NextGuideIndex(int stored);
    // Leaving the picture before the tutorial's end finishes it for good.
    static void SkipGuide();

    void Awake() override;
    void OnDestroy() override;

    void ResetGuide();
    void ShowNextGuide();
    void doEventGetGuide(const Torvesk::Notification& notification);
    void AnalyticsGuideImageProgress(const std::string& id, float p);

  private:
    void HideTargets();
};
