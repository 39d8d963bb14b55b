#pragma once
// The tool guides: which tool button to introduce when, and whether a tool's guide is done.
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Engine.h"

// What a rewarded tool offer pays out.
enum class AdsGetRewardType {
    Diamond = 0,
    ToolHint = 1,
    ToolFillColor = 2,
    ToolDropper = 3,
    ToolBrush = 4
};

class ToolGuide;

class ToolGuideData {
  public:
    int Trigger = 0;      // 0 none, 1 hint, 2 bucket, 3 brush, 4 area fill
    int BlockCount = -1;  // start condition on the painting engine's fill count; -1: none
    bool Showing = false;
    ToolGuide* owner = nullptr;

    // Pops the tool button in after `delay` unless shown already or another guide shows.
    void ShowGuide(float delay);
};

class ToolGuide : public engine::Behaviour {
  public:
    static inline engine::Ref<ToolGuide> ShareInstance;
    // The painting engine's count of filled regions.
    static inline std::function<int()> BlockCount;

    std::vector<ToolGuideData> ListGuide;
    // Triggers of the guides the saved progress marks complete; none: nothing saved yet.
    std::optional<std::set<int>> SavedComplete;
    double FinderTimerStart = -1;
    bool FingerShowing = false;

    void Awake() override;
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    bool IsComplete(int trigger) const { return SavedComplete && SavedComplete->count(trigger); }
    ToolGuideData* GetStartGraph_ToolGuideData();
    void FinderHelper();
    void StopFinderHelper() { FingerShowing = false; }
    void ColorBlockHelper(int block);
    bool AnyShowing() const;

    static int TriggerOf(AdsGetRewardType type);
    static bool IsCompleteGuideWithTool(AdsGetRewardType adsGetRewardType);
};
