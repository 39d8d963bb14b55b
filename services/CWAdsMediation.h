#pragma once
// The one entry point for ads: the banner, interstitials paced by a clock, and rewarded
// videos, each over an ordered list of networks used in rotation. A start-up module: its
// initialisation starts the rewarded networks one after another.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/IInitializable.h"
#include "framework/Notification.h"
#include "services/AdsRecordData.h"
#include "services/CWAdsBase.h"

class CWAdsMediation : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<CWAdsMediation> ShareInstance;

    // What the mediation asks of the UI root, which sits above it; set when the UI root
    // exists. Unset: the phone layout, and no panel when nothing is ready.
    static inline std::function<float()> GetCanvasScale;
    static inline std::function<void()> ShowNoAdsPanel;

    // Settings.
    bool InitSelf = false;
    bool AdsOff = false;  // every ad shut down
    bool CountDownToZero = false;
    bool Flag_ShowBanner = true;
    int FirstInterstitialInterval = 180;
    int RetainInterstitialInterval = 10;
    bool InterstitialIntervalWithReward = true;
    std::vector<engine::Ref<CWAdsBase>> ListBanner, ListInterstitial, ListRewardVideo;
    bool UseRemoteConfigure = false;
    bool RemoteConfigureDebug = false;
    std::vector<CWAdsDataBase> ListAdsDataBase;

    // State.
    int InterstitialInterval = 10;
    // The pacing clock: seconds of the game's unscaled clock, which only moves forward, so
    // setting the wall clock cannot show an interstitial early or hold it off.
    double _intervalInterstitial = 0;
    bool isShowwingBanner = false;
    int _indexBanner = 0, _indexInterstitial = 0, _indexRewardVideo = 0;
    AdsRecordData adsRecord;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;

    void ShowBanner();
    void HideBanner();
    bool IsShowingBanner() const;
    // Screen pixels to keep free at the bottom for the banner.
    float GetBannerHeight() const;
    bool IsInterstitialReady();
    void ShowInterstitial(const std::string& EventName);
    bool IsRewardVideoReady();
    // `callback` comes once with true when the reward was earned and never otherwise; only
    // without any rewarded network does it come at once with false.
    void ShowRewardVideo(IR_CALLBACK_RewardVideo callback, const std::string& SceneName,
                         const std::string& XTimingSceneName);
    void CountDownIntervalInterstitial(int moreTime);
    void initInterstitial();
    void SaveRecord();
    void doEventReflashRemoteConfigure(const Torvesk::Notification& notification);

    // The debug action: asks for a rewarded video under the placement "Debug" and logs
    // "DebugRewardVideo granted" when it pays. False when there is no mediation.
    static bool DebugRequestRewardVideo(IR_CALLBACK_RewardVideo onResult = {});

    // The banner rule on its own: dpi × k ÷ 160 + 20, k = 90 in the tablet layout (canvas
    // scale above 0), else 32 above 720 dpi, 50 above 400 dpi, 90 otherwise.
    static float BannerHeightFor(float dpi, float canvasScale);

  private:
    static bool GuideComplete();
    static double Now();
};
