#pragma once
// The ad network over the ads SDK: picks the ad units by the device's brand, keeps one ad of
// each full-screen format loaded, reloads after every show and after failures with a growing
// back-off (2 to 64 s), and turns the SDK's events into the mediation's two callbacks. Also a
// start-up module; starting it a second time only reports.
#include <set>
#include <string>
#include <vector>

#include "sdk/AdsSdk.h"
#include "services/CWAdsBase.h"

namespace engine {
class Config;
}

class MaxAds : public CWAdsBase {
  public:
    // Deployment values, empty by default; `ReadSettings` takes them from the config file.
    std::string SdkKey;
    std::string bannerIdAndroid, interstitialIDAndroid, rewardIDAndroid;
    std::string bannerIdAndroidStability, interstitialIDAndroidStability, rewardIDAndroidStability;
    std::string bannerIdIOS, interstitialIDIOS, rewardIDIOS;
    bool debug_log = false;

    // The chosen units: empty until the SDK reports its initialisation.
    std::string BannerId, InterstitialId, RewardID;
    bool flag_Bannerload = false;
    int retryAttempt = 0;
    int rewardTryAttempt = 0;
    // The result callback of the rewarded video on screen.
    IR_CALLBACK_RewardVideo _callBack_Reward;

    static inline const std::string TAG = "MaxAds";
    static const std::set<std::string>& BlockedManufacturers();

    // Each field from the config key of the same name, when present.
    void ReadSettings(const engine::Config& config);

    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerReady() override { return flag_Bannerload; }
    bool IsInterstitialReady() override;
    void ShowInterstitial(const std::string& EventName, CallBackFunction callBackFunction) override;
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(const std::string& SceneName, IR_CALLBACK_RewardVideo callback) override;

    void Dump(const std::string& v) const;
    bool IsXiaomiDevice() const;
    void LoadInterstitial();
    void LoadRewardedAd();
    // The back-off before the next load after `failures` failed loads in a row.
    static double RetryDelay(int failures);

    void OnDestroy() override;

  private:
    void OnSdkInitialized();
    void Subscribe();
    void Unsubscribe();

    bool initStarted_ = false;
    bool setUp_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};
