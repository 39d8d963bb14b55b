/*
 * Decides when an ad may show and which network shows it. Awake loads the stored record and picks
 * the interstitial interval, Start sets the pacing clock, and the interstitial and rewarded
 * methods each walk their list with an index that moves on after a show. A finished interstitial
 * and an earned reward both restart the pacing clock, so a reward also holds off the next
 * interstitial. Callbacks given to networks hold a Ref to the mediation and test it, since it may
 * be gone when they run.
 */
#include "services/CWAdsMediation.h"

#include <cmath>
#include <memory>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "services/TKAnalytics.h"

using Torvesk::CWNotificationDelegateCenter;

bool CWAdsMediation::GuideComplete() {
    return DataManager::IsCompleteGameGuide();
}

double CWAdsMediation::Now() {
    return engine::Engine::Current() ? engine::Time::unscaledTime() : 0.0;
}

void CWAdsMediation::Awake() {
    ShareInstance = this;
    auto* prefs = engine::Settings::Current();
    std::string stored = prefs ? prefs->GetString("AdsData") : "";
    adsRecord = AdsRecordData{};
    if (!stored.empty()) {
        if (auto record = AdsRecordData::FromJson(stored))
            adsRecord = *record;
        else
            engine::Log::Warning("AdsData unreadable, taken as a new record");
    }
    // The flag is cleared and saved at once, so the long first interval (180 s by default) applies
    // to the first start and the short one (10 s) to later starts. An unreadable record counts as
    // a first start.
    if (adsRecord.NewUse) {
        adsRecord.NewUse = false;
        SaveRecord();
        InterstitialInterval = FirstInterstitialInterval;
    } else {
        InterstitialInterval = RetainInterstitialInterval;
    }
    if (UseRemoteConfigure)
        CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Key_RemoteFetchComplete,
            {this, &CWAdsMediation::doEventReflashRemoteConfigure});
}

void CWAdsMediation::Start() {
    initInterstitial();
    if (InitSelf) StartRoutine(Initialize([](bool) {}));
}

void CWAdsMediation::OnDestroy() {
    // Has to name the same target and method as the registration in Awake, so that no notification
    // reaches a destroyed object.
    if (UseRemoteConfigure)
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Key_RemoteFetchComplete,
            {this, &CWAdsMediation::doEventReflashRemoteConfigure});
    // Another instance may have put itself here in its own Awake; that one must stay.
    if (ShareInstance == this) ShareInstance.Reset();
}

engine::Routine CWAdsMediation::Initialize(std::function<void(bool)> onComplete) {
    // Shared, so a network may hold the callback longer than this coroutine lives. Each report
    // overwrites the one before: true followed by false ends as false.
    auto result = std::make_shared<bool>(false);
    // By index: a network may change the list while it starts.
    for (size_t i = 0; i < ListRewardVideo.size(); ++i) {
        auto* net = ListRewardVideo[i].Get();
        if (!net) continue;
        // A named callback: g++ 12 ends a lambda temporary inside co_await too early.
        std::function<void(bool)> report = [result](bool ok) { *result = ok; };
        co_await net->Initialize(report);
    }
    if (onComplete) onComplete(*result);
}

void CWAdsMediation::doEventReflashRemoteConfigure(const Torvesk::Notification&) {}

void CWAdsMediation::SaveRecord() {
    if (auto* prefs = engine::Settings::Current()) prefs->SetString("AdsData", adsRecord.ToJson());
}

void CWAdsMediation::initInterstitial() {
    _intervalInterstitial = CountDownToZero ? 0 : Now();
}

// Ends the long first interval and restarts the wait. moreTime puts the start of the wait in the
// future: at clock 100 with an interval of 10, 15 more seconds allow the next interstitial from
// 125.
void CWAdsMediation::CountDownIntervalInterstitial(int moreTime) {
    InterstitialInterval = RetainInterstitialInterval;
    _intervalInterstitial = CountDownToZero ? 0 : Now() + moreTime;
}

void CWAdsMediation::ShowBanner() {
    if (AdsOff || !Flag_ShowBanner || !GuideComplete() || ListBanner.empty()) return;
    engine::Log::Info("AdsMediation ShowBanner");
    // The search begins at the front of the list each time, so earlier networks are preferred.
    // When none is ready, the first one is still asked.
    _indexBanner = 0;
    for (size_t i = 0; i < ListBanner.size(); ++i)
        if (auto* net = ListBanner[i].Get(); net && net->IsBannerReady()) {
            _indexBanner = int(i);
            break;
        }
    if (auto* net = ListBanner[_indexBanner].Get()) net->ShowBanner();
    isShowwingBanner = true;
}

void CWAdsMediation::HideBanner() {
    if (ListBanner.empty()) return;
    // The list is public and may have shrunk since the banner was shown, so the index is checked
    // before use.
    if (_indexBanner >= 0 && _indexBanner < int(ListBanner.size()))
        if (auto* net = ListBanner[_indexBanner].Get()) net->HideBanner();
    isShowwingBanner = false;
}

bool CWAdsMediation::IsShowingBanner() const {
    return isShowwingBanner && GuideComplete();
}

float CWAdsMediation::BannerHeightFor(float dpi, float canvasScale) {
    // Examples: 160 dpi gives 160 × 90 ÷ 160 + 20 = 110; 480 dpi without a canvas scale takes k =
    // 50 and gives 170.
    float k = 90;
    if (canvasScale <= 0) k = dpi > 720 ? 32.0f : dpi > 400 ? 50.0f : 90.0f;
    return dpi * k / 160.0f + 20.0f;
}

float CWAdsMediation::GetBannerHeight() const {
    if (AdsOff || !Flag_ShowBanner || !GuideComplete()) return 0;
    // Without an engine the dpi counts as 0, which leaves just the fixed 20.
    float dpi = engine::Engine::Current() ? engine::Screen::Get().dpi : 0;
    return BannerHeightFor(dpi, GetCanvasScale ? GetCanvasScale() : 0);
}

bool CWAdsMediation::IsInterstitialReady() {
    if (AdsOff) {
        engine::Log::Info("Interstitial not ready: ads are off");
        return false;
    }
    if (!GuideComplete()) {
        engine::Log::Info("Interstitial not ready: the tutorial is not complete");
        return false;
    }
    int opened = DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click);
    if (opened < 3) {
        engine::Log::Info("Interstitial not ready: " + std::to_string(opened) + " pictures opened");
        return false;
    }
    // A pacing clock at 0 stood for "long ago" on the calendar clock; on the unscaled clock,
    // which starts at 0 with the run, CountDownToZero has to say so itself.
    double elapsed = Now() - _intervalInterstitial;
    // After a wait with extra time the elapsed value can be negative, which also counts as too
    // early.
    if (!CountDownToZero && elapsed < InterstitialInterval) {
        engine::Log::Info("_intervalInterstitial " +
                          std::to_string(static_cast<long long>(std::floor(elapsed))) +
                          " 时间还不够");
        return false;
    }
    // Tries each slot at most once, starting from the current index and wrapping round: with three
    // networks and index 2 the order is 2, 0, 1. The index stays on the ready network, so a
    // following ShowInterstitial uses that one.
    for (size_t tries = 0; tries < ListInterstitial.size(); ++tries) {
        if (_indexInterstitial >= int(ListInterstitial.size()) || _indexInterstitial < 0)
            _indexInterstitial = 0;
        if (auto* net = ListInterstitial[_indexInterstitial].Get();
            net && net->IsInterstitialReady())
            return true;
        ++_indexInterstitial;
    }
    engine::Log::Info("没有插页广告准备好");
    return false;
}

// Checks neither pacing nor readiness; IsInterstitialReady does both, so it should be asked first.
void CWAdsMediation::ShowInterstitial(const std::string& EventName) {
    if (ListInterstitial.empty()) return;
    if (_indexInterstitial >= int(ListInterstitial.size()) || _indexInterstitial < 0)
        _indexInterstitial = 0;
    if (auto* analytics = TKAnalytics::instance.Get()) analytics->EventInterstitialStart(EventName);
    engine::Ref<CWAdsMediation> self(this);
    if (auto* net = ListInterstitial[_indexInterstitial].Get())
        net->ShowInterstitial(EventName, [self, EventName] {
            if (auto* analytics = TKAnalytics::instance.Get())
                analytics->EventInterstitialEnd(EventName);
            // The wait for the next interstitial counts from the network's callback, not from the
            // moment the ad was requested.
            if (auto* me = self.Get()) me->CountDownIntervalInterstitial(0);
        });
    // May step past the end of the list; both interstitial methods bring the index back to 0
    // before using it.
    ++_indexInterstitial;
}

bool CWAdsMediation::IsRewardVideoReady() {
    if (AdsOff || !GuideComplete()) return false;
    int n = int(ListRewardVideo.size());
    for (int tries = 0; tries < n; ++tries) {
        // The double modulo brings any index, negative ones too, into 0 to n - 1: with n = 3, -1
        // becomes 2 and 4 becomes 1.
        _indexRewardVideo = ((_indexRewardVideo % n) + n) % n;
        if (auto* net = ListRewardVideo[_indexRewardVideo].Get(); net && net->IsRewardVideoReady())
            return true;
        ++_indexRewardVideo;
    }
    return false;
}

void CWAdsMediation::ShowRewardVideo(IR_CALLBACK_RewardVideo callback, const std::string& SceneName,
                                     const std::string& XTimingSceneName) {
    int n = int(ListRewardVideo.size());
    if (n == 0) {
        if (callback) callback(false);
        return;
    }
    _indexRewardVideo = ((_indexRewardVideo % n) + n) % n;
    auto* net = ListRewardVideo[_indexRewardVideo].Get();
    // The callback isn't run on this path; the player gets the panel, if one is set, and the index
    // stays where it is.
    if (!net || !net->IsRewardVideoReady()) {
        if (ShowNoAdsPanel) ShowNoAdsPanel();
        return;
    }
    if (auto* analytics = TKAnalytics::instance.Get()) analytics->EventAdRewardStart(SceneName);
    engine::Ref<CWAdsMediation> self(this);
    // Callers grant their reward in the callback: whatever a network reports, it runs at most
    // once, and only for an earned reward.
    auto paid = std::make_shared<bool>(false);
    net->ShowRewardVideo(XTimingSceneName, [self, callback, paid](bool isSuccess) {
        engine::Log::Info(std::string("ShowRewardVideo  callBack ") +
                          (isSuccess ? "True" : "False"));
        if (!isSuccess || *paid) return;
        *paid = true;
        // The clock restarts before the callback, so a readiness check made inside it already sees
        // the new wait. The Ref is tested again afterwards because the callback may destroy the
        // mediation. With InterstitialIntervalWithReward the second restart adds 15 s, making 25 s
        // with the default retained interval, unless CountDownToZero is set.
        if (auto* me = self.Get()) me->CountDownIntervalInterstitial(0);
        if (callback) callback(true);
        if (auto* me = self.Get(); me && me->InterstitialIntervalWithReward)
            me->CountDownIntervalInterstitial(15);
    });
    // Moves on as soon as the video is requested, whether or not a reward follows.
    _indexRewardVideo = (_indexRewardVideo + 1) % n;
}

bool CWAdsMediation::DebugRequestRewardVideo(IR_CALLBACK_RewardVideo onResult) {
    auto* me = ShareInstance.Get();
    if (!me) {
        engine::Log::Warning("DebugRewardVideo: no ads mediation");
        return false;
    }
    engine::Log::Info("DebugRewardVideo requested");
    // The false case reaches this callback just when the rewarded list is empty, so an unearned
    // reward logs neither text.
    me->ShowRewardVideo(
        [onResult](bool ok) {
            engine::Log::Info(ok ? "DebugRewardVideo granted" : "DebugRewardVideo not granted");
            if (onResult) onResult(ok);
        },
        "Debug", "Debug");
    // True means that a mediation took the request, not that a video started.
    return true;
}
