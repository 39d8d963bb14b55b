#pragma once
// The painting screen's heads-up display: where it hangs (the UI canvas while painting, the
// snapshot canvas for a snapshot), leaving a picture, the interstitial on resume, the on-screen
// part of the rewarded tool offer, the grant of a tool reward, the token frame and the gallery
// download of the picture's snapshot.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CallBackFunction.h"
#include "framework/Notification.h"
#include "screens/painting/RewardTipsAnimation.h"

namespace Calderwyn {
class CWSVGManager;
}
class UBtnScroll;

// One kind of the tool offer: its picture inside the offer frame and the counter that pulses
// after a grant of the kind.
struct DoubleAdsRewardConfigure {
    E_AdsGetRewardType RewardType = E_AdsGetRewardType::None;
    engine::Ref<engine::GameObject> FrameRoot;
    engine::Ref<engine::GameObject> ToolObject;
    engine::Ref<engine::RectTransform> NumberFrame;
};

class GamePanel : public engine::Behaviour {
  public:
    static inline engine::Ref<GamePanel> ShareInstance;

    // What the UI root answers (set when it exists). The canvases; the safe-area insets in
    // canvas units; screen pixels to canvas units; the start-up sequencer that outlives the
    // panel; the download failure's tip.
    static inline std::function<engine::GameObject*()> UICanvas;
    static inline std::function<engine::GameObject*()> CapCanvas;
    static inline std::function<float()> SafeAreaTopHeight;
    static inline std::function<float()> SafeAreaBottomHeight;
    static inline std::function<float(float)> ScreenPiexlToCanvasPiexl;
    static inline std::function<engine::Behaviour*()> StartupSequencer;
    static inline std::function<void()> ShowDownloadFailedTip;
    // Builds the in-painting settings panel on the HUD (hidden); unset: the HUD has none.
    static inline std::function<engine::GameObject*(engine::GameObject* hud)> BuildSettingPanel;
    // Picture openings, theme taps and shares counted so far (from the data layer).
    static inline std::function<int()> GraphClickCount;

    // The tool offer's scheduler, set when it exists; unset, each does nothing.
    struct AdsToolHooks {
        std::function<void()> ResetAll;
        std::function<void()> TriggerIntervalTimer;
        std::function<void(CallBackFunction show)> Timer_Touch;
        std::function<void(CallBackFunction show)> Timer_Global;
    };
    static inline AdsToolHooks AdsTool;

    // Template references.
    engine::Ref<Calderwyn::CWSVGManager> Manager;
    engine::Ref<UBtnScroll> btnScroll;
    engine::Ref<engine::RectTransform> Target;
    engine::Ref<engine::RectTransform> HudBottomFrameRegion;
    engine::Ref<engine::RectTransform> DoubleADsRewardRoot;
    engine::Ref<engine::Text> DoubleAdsCountDown;
    engine::Ref<engine::RectTransform> DoubleAdsCountDownFrame;
    std::vector<DoubleAdsRewardConfigure> ListDoubleAdsRewardConfigure;
    engine::Ref<RewardTipsAnimation> ScriptRewardTips;
    engine::Ref<engine::GameObject> AutoColorButton;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::RectTransform> TokenRewardFrame;
    engine::Ref<engine::Text> TextTokenReward;
    std::vector<engine::Ref<engine::Text>> ListTokenAddText;
    engine::Ref<engine::Text> Progress;

    engine::SequencePtr sequenceAdsGetHint;
    bool AppPauseCheck = false;
    E_AdsGetRewardType adsGetRewardType = E_AdsGetRewardType::None;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void PanelInUICanvas();
    void PanelInCapCanvas();
    void TouchColor();

    // Controls.
    void OnClickBack();
    void CompleteBack();
    void OnClickAdsGetHint();
    void OnClickDownLoad();
    void OnClickSetting() {
        if (engine::GameObject* panel = SettingPanel.Get()) panel->SetActive(true);
    }
    void FaceBookShare() {}

    // The tool offer on screen, and its end (handed to the scheduler).
    void ShowAdsTool();
    void EndShowAdsTool();
    void ShowAdsDoubleRewardAnimation(E_AdsGetRewardType rewardType, bool doubleAds);
    void ShowTokenFrame(int addvalue, CallBackFunction callBackFunction);
    void ShowAdsGetTokenPanel();

    void LoopScale(float t, float delay, float big, float small, engine::RectTransform* target);
    bool BackRunning() const { return backRunning_; }

  private:
    void Shown();
    void Layout();
    void AfterTakePhoto(const std::optional<std::string>& path);
    static void WaitAndShowAd();
    engine::Routine Ie_CountDown(int cd);
    void doEventReflashHint(const Torvesk::Notification&) {}

    std::optional<float> designedTargetY_;
    bool backRunning_ = false;
    bool listening_ = false;
    engine::RoutineHandle countDown_;
};
