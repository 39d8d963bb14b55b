/*
 * Starts the ads SDK once, then keeps the ads going from the SDK's own events. Initialize
 * registers for the initialisation event, which is passed through the main thread queue to
 * OnSdkInitialized; that picks the ad units, subscribes the handlers, creates the banner and
 * requests the first full-screen ads. From then on the handlers do the reloading and the show
 * methods only present what is loaded. Until the units are picked their ids are empty, so the
 * ready checks answer false and the load methods do nothing. Each subscription leaves a remover in
 * unsubscribe_ for OnDestroy.
 */
#include "services/MaxAds.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "framework/MainThreadQueue.h"
#include "sdk/DeviceBuild.h"
#include "services/CWAdsMediation.h"

namespace {

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Entries must be lower case: IsXiaomiDevice lowers the device's brand and looks for each entry
// inside it.
const std::set<std::string>& MaxAds::BlockedManufacturers() {
    static const std::set<std::string> brands{"xiaomi", "redmi", "poco"};
    return brands;
}

// Has to run before Initialize, which hands SdkKey to the SDK, and before OnSdkInitialized, which
// copies the unit ids; neither reads these fields a second time.
void MaxAds::ReadSettings(const engine::Config& config) {
    // The field's current value is the fallback, so a key missing from the config leaves it
    // unchanged.
    auto text = [&](const char* key, std::string& field) { field = config.String(key, field); };
    text("SdkKey", SdkKey);
    text("bannerIdAndroid", bannerIdAndroid);
    text("interstitialIDAndroid", interstitialIDAndroid);
    text("rewardIDAndroid", rewardIDAndroid);
    text("bannerIdAndroidStability", bannerIdAndroidStability);
    text("interstitialIDAndroidStability", interstitialIDAndroidStability);
    text("rewardIDAndroidStability", rewardIDAndroidStability);
    text("bannerIdIOS", bannerIdIOS);
    text("interstitialIDIOS", interstitialIDIOS);
    text("rewardIDIOS", rewardIDIOS);
    debug_log = config.Bool("debug_log", debug_log);
}

// Two to the power of the failure count, capped at six: 1 failure gives 2 s, 3 give 8 s, 6 or more
// give 64 s. The handlers raise their counter before calling, so the first wait is 2 s, not 1.
double MaxAds::RetryDelay(int failures) {
    return std::pow(2.0, std::min(failures, 6));
}

void MaxAds::Dump(const std::string& v) const {
    if (debug_log) engine::Log::Info(TAG + " " + v);
}

// Matches by substring, so a brand of "Redmi" is lowered to "redmi" and found. A missing brand or
// a failed read answers false, which leads to the default ad units.
bool MaxAds::IsXiaomiDevice() const {
    try {
        auto build = sdk::DeviceBuild::Read();
        if (!build.BRAND) return false;
        std::string brand = Lower(*build.BRAND);
        engine::Log::Info("IsXiaomiDevice:" + brand);
        for (auto& blocked : BlockedManufacturers())
            if (brand.find(blocked) != std::string::npos) return true;
        return false;
    } catch (...) {
        return false;
    }
}

engine::Routine MaxAds::Initialize(std::function<void(bool)> onComplete) {
    // Reached as a start-up module and again through the mediation: the SDK starts once.
    if (!initStarted_) {
        initStarted_ = true;
        auto& ads = sdk::AdsSdk::Get();
        // A weak handle instead of a bare this: the event, or the queued task after it, may arrive
        // when this object is gone, and Get() is then null.
        engine::Ref<MaxAds> self(this);
        // Registered before InitializeSdk below, so the answer cannot slip past unheard.
        int id = ads.OnSdkInitializedEvent.Add([self] {
            // On the SDK's thread: the set-up waits for the main thread.
            MainThreadQueue::Enqueue([self] {
                if (auto* me = self.Get()) me->OnSdkInitialized();
            });
        });
        // The remover looks the SDK up again when it runs, and does nothing if the engine or the
        // service no longer exists.
        unsubscribe_.push_back([id] {
            if (auto* e = engine::Engine::Current())
                if (auto* ads = e->FindService<sdk::AdsSdk>())
                    ads->OnSdkInitializedEvent.Remove(id);
        });
        ads.SetSdkKey(SdkKey);
        ads.SetVerboseLogging(false);
        ads.InitializeSdk();
    }
    // Start-up never waits for the ads SDK.
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

void MaxAds::OnSdkInitialized() {
    // A repeated initialisation event must not subscribe the handlers a second time, or each
    // failure would count twice.
    if (setUp_) return;
    setUp_ = true;
    Dump("SDK initialised");
    if (IsXiaomiDevice()) {
        BannerId = bannerIdAndroidStability;
        InterstitialId = interstitialIDAndroidStability;
        RewardID = rewardIDAndroidStability;
        engine::Log::Info("加载稳定的广告组");
    } else {
        BannerId = bannerIdAndroid;
        InterstitialId = interstitialIDAndroid;
        RewardID = rewardIDAndroid;
        engine::Log::Info("加载默认的广告组");
    }
    // The order matters: the ids are set first because the handlers compare against them, and the
    // handlers are in place before the first loads so that no result is missed.
    Subscribe();
    auto& ads = sdk::AdsSdk::Get();
    ads.CreateBanner(BannerId, sdk::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(BannerId, engine::Color::white());
    // The desktop banner strip keeps the height the game leaves free for it.
    ads.BannerHeight = [] {
        auto* mediation = CWAdsMediation::ShareInstance.Get();
        return mediation ? mediation->GetBannerHeight() : 0.0f;
    };
    LoadInterstitial();
    LoadRewardedAd();
}

void MaxAds::Subscribe() {
    auto& ads = sdk::AdsSdk::Get();
    engine::Ref<MaxAds> self(this);
    // Handlers for this network's own units only; the SDK serves every network.
    auto mine = [self](const std::string& unit, std::string MaxAds::*field) -> MaxAds* {
        auto* me = self.Get();
        return me && !unit.empty() && unit == me->*field ? me : nullptr;
    };
    // The remover holds a reference to the SDK's event, so it may run only while the SDK exists;
    // OnDestroy checks for that.
    auto keep = [this](auto& event, int id) {
        unsubscribe_.push_back([&event, id] { event.Remove(id); });
    };

    keep(ads.Banner.OnAdLoadedEvent,
         ads.Banner.OnAdLoadedEvent.Add([mine](const std::string& u, sdk::AdInfo) {
             auto* me = mine(u, &MaxAds::BannerId);
             if (!me) return;
             me->Dump("OnBannerAdLoadedEvent");
             me->flag_Bannerload = true;
             auto* mediation = CWAdsMediation::ShareInstance.Get();
             // A banner that finishes loading while the mediation wants none is hidden here, since
             // HideBanner does nothing before the first load.
             if (mediation && !mediation->Flag_ShowBanner) sdk::AdsSdk::Get().HideBanner(u);
         }));

    keep(ads.Interstitial.OnAdLoadedEvent,
         ads.Interstitial.OnAdLoadedEvent.Add([mine](const std::string& u, sdk::AdInfo) {
             auto* me = mine(u, &MaxAds::InterstitialId);
             if (!me) return;
             me->Dump("OnInterstitialLoadedEvent");
             // A successful load ends the run of failures, so the next failure waits 2 s again.
             me->retryAttempt = 0;
         }));
    keep(ads.Interstitial.OnAdLoadFailedEvent,
         ads.Interstitial.OnAdLoadFailedEvent.Add([mine](const std::string& u, sdk::ErrorInfo) {
             auto* me = mine(u, &MaxAds::InterstitialId);
             if (!me) return;
             // Counted before the delay is computed: the first failure retries after 2 s, the
             // second after 4 s.
             ++me->retryAttempt;
             me->Invoke([me] { me->LoadInterstitial(); }, RetryDelay(me->retryAttempt), true);
         }));
    keep(ads.Interstitial.OnAdDisplayFailedEvent,
         ads.Interstitial.OnAdDisplayFailedEvent.Add(
             [mine](const std::string& u, sdk::ErrorInfo, sdk::AdInfo) {
                 if (auto* me = mine(u, &MaxAds::InterstitialId)) me->LoadInterstitial();
             }));
    keep(ads.Interstitial.OnAdHiddenEvent,
         ads.Interstitial.OnAdHiddenEvent.Add([mine](const std::string& u, sdk::AdInfo) {
             auto* me = mine(u, &MaxAds::InterstitialId);
             if (!me) return;
             me->LoadInterstitial();
             // Moved out and cleared before the call, so the callback runs once, and a new one
             // stored while it runs is not wiped afterwards. The explicit null is needed because a
             // moved-from std::function has an unspecified state.
             if (auto close = std::move(me->_CallbackClosedInterstitial)) {
                 me->_CallbackClosedInterstitial = nullptr;
                 close();
             }
         }));

    keep(ads.Rewarded.OnAdLoadedEvent,
         ads.Rewarded.OnAdLoadedEvent.Add([mine](const std::string& u, sdk::AdInfo) {
             auto* me = mine(u, &MaxAds::RewardID);
             if (!me) return;
             me->Dump("OnRewardedAdLoadedEvent");
             me->rewardTryAttempt = 0;
         }));
    keep(ads.Rewarded.OnAdLoadFailedEvent,
         ads.Rewarded.OnAdLoadFailedEvent.Add([mine](const std::string& u, sdk::ErrorInfo) {
             auto* me = mine(u, &MaxAds::RewardID);
             if (!me) return;
             ++me->rewardTryAttempt;
             me->Invoke([me] { me->LoadRewardedAd(); }, RetryDelay(me->rewardTryAttempt), true);
         }));
    keep(ads.Rewarded.OnAdDisplayFailedEvent,
         ads.Rewarded.OnAdDisplayFailedEvent.Add(
             [mine](const std::string& u, sdk::ErrorInfo, sdk::AdInfo) {
                 auto* me = mine(u, &MaxAds::RewardID);
                 if (!me) return;
                 // A video that never played pays nothing, now or later.
                 me->_callBack_Reward = nullptr;
                 me->LoadRewardedAd();
             }));
    keep(ads.Rewarded.OnAdHiddenEvent,
         ads.Rewarded.OnAdHiddenEvent.Add([mine](const std::string& u, sdk::AdInfo) {
             auto* me = mine(u, &MaxAds::RewardID);
             if (!me) return;
             // Closed: a reward not received by now is not coming.
             me->_callBack_Reward = nullptr;
             me->LoadRewardedAd();
         }));
    keep(ads.Rewarded.OnAdReceivedRewardEvent,
         ads.Rewarded.OnAdReceivedRewardEvent.Add(
             [mine](const std::string& u, sdk::Reward, sdk::AdInfo) {
                 auto* me = mine(u, &MaxAds::RewardID);
                 if (!me) return;
                 engine::Log::Info("OnRewardedAdReceivedRewardEvent");
                 // Taken out before the call, so a second reward event for the same show finds
                 // nothing to pay.
                 if (auto callback = std::move(me->_callBack_Reward)) {
                     me->_callBack_Reward = nullptr;
                     engine::Log::Info("_callBack_Reward callback");
                     callback(true);
                 }
             }));
}

void MaxAds::Unsubscribe() {
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

// Without the SDK the removers are dropped unrun, as the events they refer to are gone.
void MaxAds::OnDestroy() {
    // The SDK's events of the running engine; at the engine's end the SDK goes after us.
    if (auto* e = engine::Engine::Current(); e && e->FindService<sdk::AdsSdk>()) Unsubscribe();
    unsubscribe_.clear();
}

// Has no effect until a banner has loaded; the loaded handler then goes by the mediation's flag.
void MaxAds::ShowBanner() {
    if (flag_Bannerload) sdk::AdsSdk::Get().ShowBanner(BannerId);
}

void MaxAds::HideBanner() {
    if (flag_Bannerload) sdk::AdsSdk::Get().HideBanner(BannerId);
}

bool MaxAds::IsInterstitialReady() {
    // The empty check answers false before set-up, or when no unit is configured, without asking
    // the SDK.
    return !InterstitialId.empty() && sdk::AdsSdk::Get().IsInterstitialReady(InterstitialId);
}

void MaxAds::ShowInterstitial(const std::string&, CallBackFunction callBackFunction) {
    _CallbackClosedInterstitial = std::move(callBackFunction);
    if (IsInterstitialReady()) sdk::AdsSdk::Get().ShowInterstitial(InterstitialId);
}

bool MaxAds::IsRewardVideoReady() {
    return !RewardID.empty() && sdk::AdsSdk::Get().IsRewardedAdReady(RewardID);
}

void MaxAds::ShowRewardVideo(const std::string&, IR_CALLBACK_RewardVideo callback) {
    // Held only while a video is on screen: a show that never starts pays nothing later.
    if (!IsRewardVideoReady()) {
        _callBack_Reward = nullptr;
        return;
    }
    _callBack_Reward = std::move(callback);
    sdk::AdsSdk::Get().ShowRewardedAd(RewardID);
}

void MaxAds::LoadInterstitial() {
    // Also the target of the delayed retries; with no unit configured there is nothing to request.
    if (!InterstitialId.empty()) sdk::AdsSdk::Get().LoadInterstitial(InterstitialId);
}

void MaxAds::LoadRewardedAd() {
    if (!RewardID.empty()) sdk::AdsSdk::Get().LoadRewardedAd(RewardID);
}
