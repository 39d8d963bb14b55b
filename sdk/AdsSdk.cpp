/*
 * Plays the part of an ads SDK: it starts up after a delay, loads ads by unit on timers, shows
 * them through AdOverlay and raises the events a game listens to. A full-screen ad goes from Load
 * to FinishLoad, then ShowFullScreen, then OnCountdownEnded for a rewarded one, and ends in
 * CloseAd. State per unit lives in units_, while showing_ holds the single full-screen ad on
 * screen. Initialisation has to finish before a load can succeed. Neither units_ nor showing_ has
 * a lock, so everything but the initialised event belongs on the main thread.
 */
#include "sdk/AdsSdk.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "sdk/AdOverlay.h"

namespace sdk {
namespace {

// Names for the log only; the last return covers a value outside the enum.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

}  // namespace

AdsSdk::AdsSdk(engine::Engine& engine) : engine_(engine) {}

AdsSdk::~AdsSdk() {
    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // first.
    WaitIdle();
}

AdsSdk& AdsSdk::Get() {
    return engine::Engine::Get().Service<AdsSdk>();
}

void AdsSdk::WaitIdle() {
    // Returns at once if the thread has not been started, even when a start is still pending. An
    // OnSdkInitializedEvent listener must not call this, since a thread cannot join itself.
    if (initThread_.joinable()) initThread_.join();
}

AdUnitScript& AdsSdk::Script(const std::string& unit) {
    return UnitOf(unit).script;
}

// Finds a unit or creates it with a copy of defaultScript, so later changes to defaultScript do
// not reach units already used. References into a std::map survive insertions, which lets callers
// keep one while other units are added.
AdsSdk::Unit& AdsSdk::UnitOf(const std::string& unit) {
    auto it = units_.find(unit);
    if (it == units_.end()) {
        Unit fresh;
        fresh.script = defaultScript;
        it = units_.emplace(unit, std::move(fresh)).first;
    }
    return it->second;
}

// Revenue stays 0 unless the event stands for a paid impression, so listeners can add it up
// without counting a load or a close.
AdInfo AdsSdk::Info(const std::string& unit, bool paid) {
    AdInfo info;
    info.AdUnitIdentifier = unit;
    if (paid) info.Revenue = UnitOf(unit).script.revenue;
    return info;
}

void AdsSdk::InitializeSdk() {
    // This flag is never reset, so further calls do nothing, including after a call made while
    // answerInitialization was false.
    if (initializing_) return;
    initializing_ = true;
    if (verbose_) engine::Log::Info("ads sdk: initialising");
    if (!answerInitialization) return;
    // The phone SDK reports from its own thread: so does this one.
    engine_.Delayed().Add(
        initializationSeconds,
        [this] {
            // Assigning to a joinable std::thread would end the program, so an earlier one is
            // joined first.
            WaitIdle();
            initThread_ = std::thread([this] {
                // Set before the event so that a listener already sees IsInitialized as true. The
                // release store pairs with the acquire load there.
                initialized_.store(true, std::memory_order_release);
                OnSdkInitializedEvent.Invoke();
            });
        },
        true);
}

// --- Banner.

void AdsSdk::CreateBanner(const std::string& unit, BannerPosition) {
    Unit& u = UnitOf(unit);
    // Creating the same banner twice starts no second load.
    if (u.banner) return;
    u.banner = true;
    Load(unit, AdFormat::Banner);
}

void AdsSdk::SetBannerBackgroundColor(const std::string& unit, engine::Color colour) {
    UnitOf(unit).bannerColour = colour;
}

void AdsSdk::ShowBanner(const std::string& unit) {
    Unit& u = UnitOf(unit);
    // A banner has to be created before it can be shown; otherwise the call is ignored.
    if (!u.banner) return;
    u.bannerVisible = true;
    Overlay().SetBanner(true, BannerHeight ? BannerHeight() : 50.0f);
}

void AdsSdk::HideBanner(const std::string& unit) {
    Unit& u = UnitOf(unit);
    u.bannerVisible = false;
    // Uses overlay_ directly, because Overlay() would build the whole overlay just to hide a
    // strip.
    if (overlay_) overlay_->SetBanner(false, 0);
}

bool AdsSdk::IsBannerShowing(const std::string& unit) const {
    auto it = units_.find(unit);
    // Needs both the unit's own flag and a visible strip on the overlay.
    return it != units_.end() && it->second.bannerVisible && overlay_ && overlay_->BannerVisible();
}

// --- Loading.

void AdsSdk::LoadInterstitial(const std::string& unit) {
    Load(unit, AdFormat::Interstitial);
}

void AdsSdk::LoadRewardedAd(const std::string& unit) {
    Load(unit, AdFormat::Rewarded);
}

bool AdsSdk::IsInterstitialReady(const std::string& unit) const {
    // Looks the unit up with find, so asking about an unknown unit does not create it.
    auto it = units_.find(unit);
    return !unit.empty() && it != units_.end() && it->second.loaded;
}

bool AdsSdk::IsRewardedAdReady(const std::string& unit) const {
    // The loaded flag is kept per unit and not per format, so both questions have the same answer.
    return IsInterstitialReady(unit);
}

std::vector<double> AdsSdk::LoadTimes(const std::string& unit) const {
    auto it = units_.find(unit);
    return it == units_.end() ? std::vector<double>{} : it->second.loadTimes;
}

void AdsSdk::Load(const std::string& unit, AdFormat format) {
    Unit& u = UnitOf(unit);
    // A load already under way is not doubled, and a loaded full-screen ad is not loaded again
    // until a show has used it up. LoadTimes therefore lists only loads that really started.
    if (u.loading || (u.loaded && format != AdFormat::Banner)) return;
    u.loading = true;
    u.loadTimes.push_back(engine::Time::unscaledTime());
    engine_.Delayed().Add(
        u.script.loadSeconds, [this, unit, format] { FinishLoad(unit, format); }, true);
}

void AdsSdk::FinishLoad(const std::string& unit, AdFormat format) {
    Unit& u = UnitOf(unit);
    // Cleared before any event, so a failure listener can ask for the next load right away.
    u.loading = false;
    ErrorInfo error;
    // Checked when the load ends, not when it starts. With the default times a load begun together
    // with InitializeSdk ends at 1 second, after the start-up due at 0.5, and can succeed.
    if (!IsInitialized())
        error = {-1, "the SDK is not initialised"};
    else if (unit.empty())
        error = {-5603, "no ad unit"};
    else if (u.script.failLoads > 0) {
        // Counts down only for failures it causes itself: with failLoads at 2, two loads report no
        // fill and the third succeeds.
        --u.script.failLoads;
        error = {204, "no fill"};
    }
    // A non-empty message is what marks a failure, so each error above must carry one.
    if (!error.Message.empty()) {
        if (verbose_)
            engine::Log::Info(std::string("ads sdk: ") + FormatName(format) + " " + unit +
                              " failed to load: " + error.Message);
        switch (format) {
            case AdFormat::Banner:
                Banner.OnAdLoadFailedEvent.Invoke(unit, error);
                // Banners refresh by themselves.
                engine_.Delayed().Add(
                    30, [this, unit] { Load(unit, AdFormat::Banner); }, true);
                break;
            // Full-screen formats get no retry here; the listener has to request the next load.
            case AdFormat::Interstitial:
                Interstitial.OnAdLoadFailedEvent.Invoke(unit, error);
                break;
            case AdFormat::Rewarded:
                Rewarded.OnAdLoadFailedEvent.Invoke(unit, error);
                break;
        }
        return;
    }
    // Set before the events, so a listener can show the ad from inside its loaded event.
    u.loaded = true;
    switch (format) {
        case AdFormat::Banner:
            Banner.OnAdLoadedEvent.Invoke(unit, Info(unit, false));
            // A banner's impression is paid as soon as it loads; full-screen ads pay when
            // displayed or when watched to the end.
            Banner.OnAdRevenuePaidEvent.Invoke(unit, Info(unit, true));
            break;
        case AdFormat::Interstitial:
            Interstitial.OnAdLoadedEvent.Invoke(unit, Info(unit, false));
            break;
        case AdFormat::Rewarded:
            Rewarded.OnAdLoadedEvent.Invoke(unit, Info(unit, false));
            break;
    }
}

// --- Showing.

void AdsSdk::ShowInterstitial(const std::string& unit, const std::string&, const std::string&) {
    ShowFullScreen(unit, AdFormat::Interstitial);
}

void AdsSdk::ShowRewardedAd(const std::string& unit, const std::string&, const std::string&) {
    ShowFullScreen(unit, AdFormat::Rewarded);
}

void AdsSdk::ShowFullScreen(const std::string& unit, AdFormat format) {
    Unit& u = UnitOf(unit);
    ErrorInfo error;
    // The order matters: a request made while another ad is up is refused first and leaves this
    // unit's ad loaded for later.
    if (showing_)
        error = {-23, "another ad is showing"};
    else if (!u.loaded)
        error = {-24, "no ad loaded"};
    else if (u.script.failShow)
        error = {-4205, "the ad failed to display"};
    // A show that starts, or that fails on the ad itself, uses the ad up.
    if (!showing_) u.loaded = false;
    if (!error.Message.empty()) {
        if (verbose_)
            engine::Log::Info(std::string("ads sdk: ") + FormatName(format) + " " + unit +
                              " failed to display: " + error.Message);
        // As on a phone, the failure is reported after the call, not inside it.
        engine_.Delayed().Add(
            0,
            [this, unit, format, error] {
                if (format == AdFormat::Interstitial)
                    Interstitial.OnAdDisplayFailedEvent.Invoke(unit, error, Info(unit, false));
                else
                    Rewarded.OnAdDisplayFailedEvent.Invoke(unit, error, Info(unit, false));
            },
            true);
        return;
    }
    // Recorded before the displayed event, so a listener that tries to show another ad is refused.
    // This must also stay below the line that clears loaded, which tests showing_.
    showing_ = Showing{format, unit, u.script.videoSeconds, false};
    // What is on screen is always logged: it is the desktop's record of an impression.
    engine::Log::Info(std::string("ads sdk: showing ") + FormatName(format) + " " + unit);
    Overlay().OpenCard(format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement",
                       u.script.videoSeconds);
    if (format == AdFormat::Interstitial)
        Interstitial.OnAdDisplayedEvent.Invoke(unit, Info(unit, true));
    else
        Rewarded.OnAdDisplayedEvent.Invoke(unit, Info(unit, false));
}

std::optional<AdsSdk::Showing> AdsSdk::ShowingAd() const {
    if (!showing_) return std::nullopt;
    Showing s = *showing_;
    // The stored record keeps the full length, so the live seconds are taken from the overlay into
    // the copy.
    if (overlay_) s.remaining = overlay_->Remaining();
    return s;
}

void AdsSdk::OnCountdownEnded() {
    // Only a rewarded ad pays, and only once. Closing before the count-down ends means this is not
    // reached and no reward is given.
    if (!showing_ || showing_->format != AdFormat::Rewarded || showing_->earned) return;
    if (!UnitOf(showing_->unit).script.payReward) return;
    showing_->earned = true;
    // Copied because a listener may close the ad, which resets showing_ before the second event is
    // raised.
    std::string unit = showing_->unit;
    engine::Log::Info("ads sdk: rewarded video " + unit + " watched to its end");
    Rewarded.OnAdRevenuePaidEvent.Invoke(unit, Info(unit, true));
    Rewarded.OnAdReceivedRewardEvent.Invoke(unit, Reward{}, Info(unit, true));
}

void AdsSdk::CloseAd() {
    if (!showing_) return;
    // The record is copied and cleared, and the card closed, before the hidden event. A listener
    // can then show the next ad at once without being refused or having its card closed.
    Showing closed = *showing_;
    showing_.reset();
    if (overlay_) overlay_->CloseCard();
    engine::Log::Info("ads sdk: " + std::string(FormatName(closed.format)) + " " + closed.unit +
                      " closed");
    if (closed.format == AdFormat::Interstitial)
        Interstitial.OnAdHiddenEvent.Invoke(closed.unit, Info(closed.unit, false));
    else
        Rewarded.OnAdHiddenEvent.Invoke(closed.unit, Info(closed.unit, false));
}

// Builds the overlay on first use and again if the Ref has become empty. DontDestroyOnLoad keeps
// the object across scene changes.
AdOverlay& AdsSdk::Overlay() {
    if (!overlay_) {
        auto* object = engine::CreateUIObject("AdsOverlay");
        engine::DontDestroyOnLoad(object);
        auto* overlay = object->AddComponent<AdOverlay>();
        overlay->owner = this;
        overlay->Build();
        overlay_ = overlay;
    }
    return *overlay_;
}

}  // namespace sdk
