#pragma once
// The painting screen's heads-up display: where it hangs (UI canvas while painting, snapshot
// canvas for a snapshot) and the touch timer of the rewarded tool offer.
#include <functional>

#include "engine/core/Engine.h"
#include "screens/painting/RewardTipsAnimation.h"

class GamePanel : public engine::Behaviour {
  public:
    static inline engine::Ref<GamePanel> ShareInstance;

    // The two canvases, given by the UI root.
    static inline std::function<engine::GameObject*()> UICanvas;
    static inline std::function<engine::GameObject*()> CapCanvas;
    // Picture openings counted so far (from the data layer).
    static inline std::function<int()> GraphClickCount;

    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<RewardTipsAnimation> ScriptRewardTips;

    // The rewarded tool offer's state as far as the painting engine touches it.
    bool ToolOfferFrameShowing = false;
    double TouchTimerStart = -1;  // game time of the last restart; -1: not running

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    void PanelInUICanvas();
    void PanelInCapCanvas();
    void TouchColor();
    void ResetToolOffer();
};
