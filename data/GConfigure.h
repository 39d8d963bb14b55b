#pragma once
// The tunable reward settings of the game scene: the rewarded tool offers, the completion
// reward and switches read by other parts; and the count-down of the in-game token ladder.
#include <functional>
#include <memory>
#include <vector>

#include "data/ToolType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

enum class E_AdsGetRewardType {
    None = -1,
    Graph = 0,
    ToolHint = 1,
    ToolFillColor = 2,
    Diamond = 3,
    ToolDropper = 4,
    ToolBrush = 5,
};

// The tool an offer kind stands for; None for the kinds that are not tools.
ToolType ToolOf(E_AdsGetRewardType type);

// One rewarded tool offer.
struct ToolAdsConfigure {
    E_AdsGetRewardType eAdsRewardType = E_AdsGetRewardType::None;
    int Weight = 0;
    int WeightUp = 0;  // running sum of the weights up to this offer, written by the draws
    int RewardCount = 0;
    int DoubleRewardCount = 0;
    std::shared_ptr<engine::Sprite> ToolSprite;
    // The offer is only made while the player holds at most this many of the tool.
    int MaxCountToShowAds = 0;
};

class GConfigure : public engine::Behaviour {
  public:
    static inline engine::Ref<GConfigure> ShareInstance;

    // Whether the player has completed the tool guide of an offer's kind. Installed by the
    // painting screen's guides; until then no guide counts as complete.
    static inline std::function<bool(E_AdsGetRewardType)> IsCompleteGuideWithTool;

    bool Flag_DebugUseTool = true;
    bool flag_Diamond = false;
    bool Flag_DebugMonthNewest = false;
    int Year = 0;
    int Month = 0;
    int Day = 0;
    bool HideGameUI = false;
    bool ShowAutoColorButton = false;
    bool JumpGuidePanel = false;
    bool ForceGuide = false;
    bool HideAnalytics = false;
    bool AdsGetGraphDirect = true;
    int TakePhotoSize = 512;
    int CompleteGraphRewards = 5;
    int CompleteGraphRewardAdsMultiple = 3;
    int ToolsAdsCountDown = 10;
    std::vector<ToolAdsConfigure> ListToolAdsRewardConfigure;
    bool UseJobs = true;
    int ToolAdsIndex = 0;
    int ToolAdsWeightSum = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    ToolAdsConfigure* GetToolsAdsConfigure(E_AdsGetRewardType type);
    int GetRewardCount(E_AdsGetRewardType type, bool doubleAds);
    void RecordToolAds();
    // The kind of the next tool offer, drawn by weight among the offers the player may get;
    // None when there is none, or when the kept weights add up to nothing.
    E_AdsGetRewardType GetNextToolAds();

    // Starts the ladder count-down into the given texts unless one runs.
    void InGameRewardCountDown(std::vector<engine::Ref<engine::Text>> ListText, int CDTime);
    bool IsGameRewardCountDowning() const;

  private:
    engine::Routine Ie_InGameRewardCountDown(std::vector<engine::Ref<engine::Text>> ListText,
                                             int CDTime);
    engine::RoutineHandle countDown_;
    bool countDowning_ = false;
};
