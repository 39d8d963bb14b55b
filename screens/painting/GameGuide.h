#pragma once
// The painting tutorial: a sequence of steps, the saved step, and the progress analytics.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/Notification.h"

class GameGuide : public engine::Behaviour {
  public:
    // The live tutorial, or none.
    static inline engine::Ref<GameGuide> ShareInstance;
    // The saved step (-1: none yet) and where it is kept (the player record's guide index).
    static inline std::function<int()> LoadIndex;
    static inline std::function<void(int)> SaveIndex;

    int StepCount = 0;
    std::vector<float> ProgressThresholds{0.25f, 0.5f, 0.75f, 1.0f};
    int CurrentStep = -1;  // the shown step
    bool Complete = false;
    int NextThreshold = 0;

    void Awake() override;
    void OnDestroy() override;

    void ResetGuide();
    void ShowNextGuide();
    void AnalyticsGuideImageProgress(const std::string& id, float p);
    void OnGuideEvent(const Torvesk::Notification& notification);
};
