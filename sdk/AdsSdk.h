#pragma once
// The desktop stand-in of the ads mediation SDK: banner, interstitial and rewarded video by ad
// unit, with the SDK's operations and events. Initialisation finishes on a worker thread, as
// on a phone; every other event comes on the main thread. An ad is an in-game overlay (see
// AdOverlay); nothing goes over the network. Each ad unit can be scripted by tests: load time,
// failed loads, a failed show, the video's length and whether watching it pays.
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/SdkEvent.h"

namespace engine {
class Engine;
}

namespace sdk {

class AdOverlay;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { BottomCenter, TopCenter };

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName = "DesktopStandIn";
    double Revenue = 0;  // of this impression, in the account's currency
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label = "reward";
    int Amount = 1;
};

// How one ad unit behaves.
struct AdUnitScript {
    double loadSeconds = 1;   // unscaled seconds a load takes
    int failLoads = 0;        // this many of the next loads fail
    bool failShow = false;    // every show fails to display
    double videoSeconds = 5;  // count-down of a full-screen ad
    bool payReward = true;    // a rewarded ad watched to its end pays out
    double revenue = 0.002;   // revenue of each paid impression
};

struct BannerEvents {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, AdInfo> OnAdExpandedEvent;
    SdkEvent<std::string, AdInfo> OnAdCollapsedEvent;
};

struct InterstitialEvents {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
};

struct RewardedEvents {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
    SdkEvent<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
};

class AdsSdk {
  public:
    explicit AdsSdk(engine::Engine& engine);
    ~AdsSdk();
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;
    // The running engine's SDK.
    static AdsSdk& Get();

    // --- Script.
    bool answerInitialization = true;  // false: initialisation never finishes
    double initializationSeconds = 0.5;
    AdUnitScript defaultScript;
    // The script of one unit; made from defaultScript on first use.
    AdUnitScript& Script(const std::string& unit);
    // Height of the banner strip in screen pixels, asked every frame; 50 when unset.
    std::function<float()> BannerHeight;

    // --- Events. Initialisation finished: raised on a worker thread.
    SdkEvent<> OnSdkInitializedEvent;
    BannerEvents Banner;
    InterstitialEvents Interstitial;
    RewardedEvents Rewarded;

    // --- Operations.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    const std::string& SdkKey() const { return sdkKey_; }
    void SetVerboseLogging(bool on) { verbose_ = on; }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_.load(std::memory_order_acquire); }

    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unit, engine::Color colour);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    bool IsBannerShowing(const std::string& unit) const;

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                          const std::string& customData = "");

    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                        const std::string& customData = "");

    // --- What is on screen, for tests and the overlay.
    struct Showing {
        AdFormat format;
        std::string unit;
        double remaining;  // seconds of the count-down
        bool earned;       // a rewarded ad has paid out
    };
    std::optional<Showing> ShowingAd() const;
    // The overlay, once something has been shown.
    AdOverlay* overlay() const { return overlay_.Get(); }
    // The viewer presses close on the full-screen ad.
    void CloseAd();
    // When each load of a unit started, on the unscaled clock.
    std::vector<double> LoadTimes(const std::string& unit) const;
    // Joins the initialisation thread once it has run.
    void WaitIdle();

    // Called by the overlay.
    void OnCountdownEnded();

  private:
    struct Unit {
        AdUnitScript script;
        bool loaded = false;
        bool loading = false;
        bool banner = false;
        bool bannerVisible = false;
        engine::Color bannerColour{1, 1, 1, 1};
        std::vector<double> loadTimes;
    };
    Unit& UnitOf(const std::string& unit);
    void Load(const std::string& unit, AdFormat format);
    void FinishLoad(const std::string& unit, AdFormat format);
    void ShowFullScreen(const std::string& unit, AdFormat format);
    AdOverlay& Overlay();
    AdInfo Info(const std::string& unit, bool paid);

    engine::Engine& engine_;
    std::string sdkKey_;
    bool verbose_ = true;
    bool initializing_ = false;
    std::atomic<bool> initialized_{false};
    std::thread initThread_;
    std::map<std::string, Unit> units_;
    std::optional<Showing> showing_;
    engine::Ref<AdOverlay> overlay_;
};

}  // namespace sdk
