#pragma once
// The one entry point for ads: the banner, interstitials paced by a clock, and rewarded
// videos, each over an ordered list of networks used in rotation.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/CWAdsBase.h"

struct AdsRecordData {
    bool NewUse = true;  // until the first start of the app was recorded
};

class CWAdsMediation : public engine::Behaviour {
  public:
    static inline engine::Ref<CWAdsMediation> ShareInstance;

    // What the mediation asks of the game's state. The data and UI layers set these when they
    // start; unset, the tutorial counts as incomplete (no ads) and the layout as a phone.
    static inline std::function<bool()> IsCompleteGameGuide;
    static inline std::function<int()> GraphClickCount;  // picture openings counted so far
    static inline std::function<float()> GetCanvasScale;
    static inline std::function<void()> ShowNoAdsPanel;

    // Settings.
    bool AdsOff = false;  // every ad shut down
    bool CountDownToZero = false;
    bool Flag_ShowBanner = true;
    int FirstInterstitialInterval = 180;
    int RetainInterstitialInterval = 10;
    bool InterstitialIntervalWithReward = true;
    std::vector<engine::Ref<CWAdsBase>> ListBanner, ListInterstitial, ListRewardVideo;

    // State.
    int InterstitialInterval = 10;
    int _intervalInterstitial = 0;
    bool isShowwingBanner = false;
    int _indexBanner = 0, _indexInterstitial = 0, _indexRewardVideo = 0;
    AdsRecordData adsRecord;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    bool IsShowingBanner() const;
    // Screen pixels to keep free at the bottom for the banner.
    float GetBannerHeight() const;
    bool IsInterstitialReady();
    void ShowInterstitial(const std::string& EventName);
    bool IsRewardVideoReady();
    void ShowRewardVideo(IR_CALLBACK_RewardVideo callback, const std::string& SceneName,
                         const std::string& XTimingSceneName);
    void CountDownIntervalInterstitial(int moreTime);
    void initInterstitial();
    void SaveRecord();

    // The banner rule on its own: dpi × k ÷ 160 + 20, k = 90 in the tablet layout (canvas
    // scale above 0), else 32 above 720 dpi, 50 above 400 dpi, 90 otherwise.
    static float BannerHeightFor(float dpi, float canvasScale);

  private:
    bool GuideComplete() const { return IsCompleteGameGuide && IsCompleteGameGuide(); }
};
