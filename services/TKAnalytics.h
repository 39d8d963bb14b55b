#pragma once
// The one place that names analytics events: each typed method builds the event's full name,
// base name and parameters and hands them to every client of ListAnalytics, in order. Every
// event asks the analytics switch first; game rules that ride on an event (the share count)
// run whether the switch is on or off.
#include <functional>
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "data/ToolType.h"
#include "engine/core/Engine.h"
#include "framework/AnalyticsClient.h"
#include "framework/IInitializable.h"

class TKAnalytics : public engine::Behaviour, public IInitializable {
  public:
    // The live instance, or none (then nothing is sent).
    static inline engine::Ref<TKAnalytics> instance;
    static TKAnalytics* ShareInstance() { return instance.Get(); }

    // For the four settings events: whether their debug line is written.
    bool DirectInEventName = true;
    // Writes every event name to the log.
    bool DebugLog = false;
    std::vector<engine::Ref<Torvesk::AnalyticsClient>> ListAnalytics;

    // Also installs the data layer's analytics hooks (tool use, settings switches, mask).
    void Awake() override;
    void OnDestroy() override;
    // Ready on its first resumption: it waits for nothing.
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;

    // False only while the game configuration hides analytics.
    static bool AnalyticsSwitch();

    // Pictures.
    void EventClickGraph(const std::string& GraphID, const std::string& suffix);
    void EventClickGraphCount(const std::string& suffix);
    void EventClickGraphToday();
    void EventCompleteGraph(const std::string& GraphID, const std::string& suffix);
    void EventCompleteGraphToday();
    void EventCompleteGraphCount(const std::string& suffix);
    void EventDownLoad(const std::string& GraphID, const std::string& suffix);
    void EventDownloadGraphCount(const std::string& suffix);
    void EventDownLoadFailed(const std::string& GraphID, const std::string& suffix);
    void EventShareGraph(const std::string& GraphID, const std::string& suffix);
    void EventShareGraphCount(const std::string& suffix);
    void EventClickTopBanner(TopBannerType type);

    // Tools.
    void EventToolUse(ToolType tool);
    void EventToolBuy(ToolType tool, int value);
    void EventHint(const std::string& GraphID);
    void EventHintAdsOne();
    void EventHintAdsTwo();
    void EventToolColorFill(const std::string& GraphID);
    void EventToolColorFillAdsOne();
    void EventToolColorFillAdsMore();

    // Screens, purchases and settings.
    void EventShowRate();
    void EventChooseMsk(int id);
    void EventBuyTheme(const std::string& id);
    void EventShowShopPanel();
    void EventVibrate(bool f);
    void EventAutoJumpColor(bool f);
    void EventSound(bool f);
    void EventLayerColor(bool f);
    // The event of a settings switch by its stored key ("Vibrate", "Music", "AutoColor",
    // "LayerColor"); other keys send nothing.
    void EventSetting(const std::string& key, bool f);
    void EventGuide(const std::string& GuideContext);
    void EventGuideProgess(const std::string& id, float p);

    // Ads.
    void EventAdRewardStart(const std::string& Scenename);
    void EventAdRewardEnd(const std::string& Scenename);
    void EventInterstitialStart(const std::string& Scenename);
    void EventInterstitialEnd(const std::string& Scenename);

    // Rewards.
    void EventAchievement(const std::string& id, int index);
    void EventGameRewardCommonShow();
    void EventGameRewardCommonClick();
    void EventGameRewardAdsShow();
    void EventGameRewardAdsClick();
    void EventGameRewardAdsWatch();
    void EventGameRewardAdsWatchWtihIndex(int Index);
    void EventDailyGetOrdinary(int Count);
    void EventDailyGetPremuim(int Count);

    // Tracking consent.
    void EventTrackingAllowNot();
    void EventTrackingAllow();
    void EventTrackingAllowATTNot();
    void EventTrackingAllowATT();

    // Sign-in and cloud.
    void EventShowSign();
    void EventSignInProvier(const std::string& provider);
    void EventSignInSuccessProvier(const std::string& provider);
    void EventSignInFailed(const std::string& provider, const std::string& error);
    void EventSignInSilent(const std::string& provider);
    void EventSignInSilentFailed(const std::string& provider, const std::string& error);
    void EventFixUploadGraph(int count);

    // A plain named event without base name or parameters.
    void Event(const std::string& s);

    // Forwarded to every client as they are; not behind the switch.
    void TrackSceneBegin(const std::string& SceneName);
    void TrackSceneEnd(const std::string& SceneName);
    void TrackVideoOffer(const std::string& Position);
    void TrackVideoStart(const std::string& Position);
    void TrackVideoComplete(const std::string& Position);
    void TrackVideoSkip(const std::string& Position);

    void DebugLogString(const std::string& Event) const;
    // Hands one finished event to every client.
    void TrackToAnalyticsClient(const std::string& merged, const std::string& base,
                                const Torvesk::AnalyticsParams& table);

    // Today as "MM_dd_yyyy" on the local clock.
    static std::string DateText();

  private:
    // The common pattern: switch, debug line, clients.
    void Send(const std::string& merged, const std::string& base,
              const Torvesk::AnalyticsParams& table);
    // Merged name only, no base name, no parameters, straight to the clients.
    void SendBare(const std::string& name);
    void SendSwitch(const std::string& prefix, bool f);
    void ForEachClient(const std::function<void(Torvesk::AnalyticsClient&)>& fn);
};
