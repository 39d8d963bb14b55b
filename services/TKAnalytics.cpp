/*
 * Builds the game's analytics events and hands them to the clients in ListAnalytics. Most methods
 * compose a merged name, which carries the details, a base name and a parameter table, and pass
 * them to Send, which checks the switch, writes the debug line and reaches the clients through
 * TrackToAnalyticsClient and ForEachClient. On/off settings and free-form events go out through
 * SendBare with a name only. Awake also installs hooks in DataManager, through which the data
 * layer reports tool use, settings and Msk choices. The scene and video calls at the end are
 * forwarded directly.
 */
#include "services/TKAnalytics.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "framework/CWSaveKey.h"
#include "framework/TKDateTime.h"

namespace {

// The caller's suffix followed by "_", only when there is one.
std::string Detail(const std::string& suffix) {
    return suffix.empty() ? "" : suffix + "_";
}

// The result becomes part of an event name. The switch has no default, and a value outside the
// listed ones falls through to its number as text.
std::string BannerTypeName(TopBannerType type) {
    switch (type) {
        case TopBannerType::Facebook:
            return "Facebook";
        case TopBannerType::New:
            return "New";
        case TopBannerType::Editor:
            return "Editor";
        case TopBannerType::Rank:
            return "Rank";
        case TopBannerType::MonthDaily:
            return "MonthDaily";
        case TopBannerType::Theme:
            return "Theme";
    }
    return std::to_string(static_cast<int>(type));
}

long long Int(int v) {
    return static_cast<long long>(v);
}

}  // namespace

void TKAnalytics::Awake() {
    // The last instance to awake takes over; the hooks below look it up at call time and capture
    // nothing.
    instance = this;
    // The data layer cannot see this service: it reports through hooks that reach whichever
    // instance is live.
    DataManager::ToolUseEvent = [](ToolType tool) {
        if (auto* a = instance.Get()) a->EventToolUse(tool);
    };
    DataManager::SwitchEvent = [](const std::string& key, bool f) {
        if (auto* a = instance.Get()) a->EventSetting(key, f);
    };
    DataManager::MskEvent = [](int id) {
        if (auto* a = instance.Get()) a->EventChooseMsk(id);
    };
}

void TKAnalytics::OnDestroy() {
    // An instance that has been replaced must not clear the hooks, which now serve its successor.
    if (instance != this) return;
    instance.Reset();
    DataManager::ToolUseEvent = nullptr;
    DataManager::SwitchEvent = nullptr;
    DataManager::MskEvent = nullptr;
}

// There is nothing to start up: success is reported one frame later, so onComplete never runs
// inside the caller's own call.
engine::Routine TKAnalytics::Initialize(std::function<void(bool)> onComplete) {
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

// Analytics are on unless a configuration exists and hides them; with no configuration the answer
// is true.
bool TKAnalytics::AnalyticsSwitch() {
    auto* config = GConfigure::ShareInstance.Get();
    return !(config && config->HideAnalytics);
}

// Month first, then day and year, padded with zeros: month 3 and day 5 give "03_05_" followed by
// the four-digit year. The daily events thus get a new merged name each day under a constant base
// name.
std::string TKAnalytics::DateText() {
    auto now = TKDateTime::Now();
    return fmt::format("{:02}_{:02}_{:04}", now.Month(), now.Day(), now.Year());
}

void TKAnalytics::DebugLogString(const std::string& Event) const {
    if (DebugLog) engine::Log::Info("<color=green>" + Event + "</color>");
}

void TKAnalytics::ForEachClient(const std::function<void(Torvesk::AnalyticsClient&)>& fn) {
    // A copy: a client may change the list while it handles the event.
    auto clients = ListAnalytics;
    // Clients are held by reference handles; one that has been destroyed yields null and is
    // skipped.
    for (auto& client : clients)
        if (auto* c = client.Get()) fn(*c);
}

// Checks no switch and writes no debug line, so a caller that does not come through Send must do
// both itself.
void TKAnalytics::TrackToAnalyticsClient(const std::string& merged, const std::string& base,
                                         const Torvesk::AnalyticsParams& table) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackCustomEvent(merged, base, table); });
}

// The common path for events. The merged name has the details written into it, while the base name
// and table carry them separately, and each client chooses which form to use.
void TKAnalytics::Send(const std::string& merged, const std::string& base,
                       const Torvesk::AnalyticsParams& table) {
    if (!AnalyticsSwitch()) return;
    DebugLogString(merged);
    TrackToAnalyticsClient(merged, base, table);
}

// An empty base name and an empty table mark an event that has only its name. The switch is not
// checked here; SendSwitch and Event do so first.
void TKAnalytics::SendBare(const std::string& name) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackCustomEvent(name, "", {}); });
}

void TKAnalytics::SendSwitch(const std::string& prefix, bool f) {
    if (!AnalyticsSwitch()) return;
    // For example, "Sound_" with true becomes "Sound_On", and with false "Sound_Off".
    std::string name = prefix + (f ? "On" : "Off");
    // The debug line needs both DirectInEventName here and DebugLog inside DebugLogString; the
    // event itself depends on neither.
    if (DirectInEventName) DebugLogString(name);
    SendBare(name);
}

// --- Pictures.

void TKAnalytics::EventClickGraph(const std::string& GraphID, const std::string& suffix) {
    // With id "12" and suffix "Cat" the merged name is "ClickGraph_Cat_12"; without a suffix it is
    // "ClickGraph_12". The base name here ends in an underscore, unlike that of the completion
    // event.
    Send("ClickGraph_" + Detail(suffix) + GraphID, "ClickGraph_",
         {{"ID", GraphID}, {"Category", suffix}});
}

void TKAnalytics::EventClickGraphCount(const std::string& suffix) {
    Send(suffix.empty() ? "Total_Click" : "Total_Click_" + suffix, "Total_Click",
         {{"Category", suffix}});
    // The daily click event is sent from the count, not from EventClickGraph, so a caller of this
    // method should not send it again.
    EventClickGraphToday();
}

void TKAnalytics::EventClickGraphToday() {
    Send("ClickGraphToday_" + DateText(), "ClickGraphToday", {});
}

void TKAnalytics::EventCompleteGraph(const std::string& GraphID, const std::string& suffix) {
    Send("CompleteGraph_" + Detail(suffix) + GraphID, "CompleteGraph",
         {{"ID", GraphID}, {"Category", suffix}});
    // For completions the daily event hangs on the per-picture event, not on the count as it does
    // for clicks.
    EventCompleteGraphToday();
}

void TKAnalytics::EventCompleteGraphToday() {
    Send("CompleteGraphToday_" + DateText(), "CompleteGraphToday", {});
}

void TKAnalytics::EventCompleteGraphCount(const std::string& suffix) {
    // The underscore is added only with a suffix: "Total_Complete" alone, or "Total_Complete_Cat"
    // for "Cat".
    Send(suffix.empty() ? "Total_Complete" : "Total_Complete_" + suffix, "Total_Complete",
         {{"Category", suffix}});
}

void TKAnalytics::EventDownLoad(const std::string& GraphID, const std::string& suffix) {
    Send("DownLoadGraph_" + Detail(suffix) + GraphID, "DownLoadGraph",
         {{"ID", GraphID}, {"Category", suffix}});
}

void TKAnalytics::EventDownloadGraphCount(const std::string& suffix) {
    Send(suffix.empty() ? "Total_Download" : "Total_Download_" + suffix, "Total_Download",
         {{"Category", suffix}});
}

void TKAnalytics::EventDownLoadFailed(const std::string& GraphID, const std::string& suffix) {
    // The suffix takes the place of the id in the merged name instead of preceding it; the id is
    // still in the table.
    Send("DownLoadGraphFailed_" + (suffix.empty() ? GraphID : suffix), "DownLoadGraphFailed",
         {{"ID", GraphID}, {"Category", suffix}});
}

void TKAnalytics::EventShareGraph(const std::string& GraphID, const std::string& suffix) {
    // The share achievement is a game rule, not analytics: it counts with the switch off too.
    DataManager::AddRecord_ShareGraph(GraphID);
    Send("ShareGraph_" + Detail(suffix) + GraphID, "ShareGraph",
         {{"ID", GraphID}, {"Category", suffix}});
}

void TKAnalytics::EventShareGraphCount(const std::string& suffix) {
    Send(suffix.empty() ? "Total_Share" : "Total_Share_" + suffix, "Total_Share",
         {{"Category", suffix}});
}

void TKAnalytics::EventClickTopBanner(TopBannerType type) {
    std::string name = BannerTypeName(type);
    Send("ClickTopBanner_" + name, "ClickTopBanner", {{"ClickTopBanner", name}});
}

// --- Tools.

void TKAnalytics::EventToolUse(ToolType tool) {
    Send("ToolUse_" + ToolTypeName(tool), "ToolUse", {{"tool", ToolTypeName(tool)}});
}

void TKAnalytics::EventToolBuy(ToolType tool, int value) {
    // The merged name ends in the value, so each distinct value makes its own name, while the
    // table keeps it as a number under one base name.
    Send("ToolBuy_" + ToolTypeName(tool) + "_" + std::to_string(value), "ToolBuy",
         {{"tool", ToolTypeName(tool)}, {"value", Int(value)}});
}

void TKAnalytics::EventHint(const std::string& GraphID) {
    Send("UseToolHint_" + GraphID, "UseToolHint", {{"Id", GraphID}});
}

void TKAnalytics::EventHintAdsOne() {
    Send("HintAdsOne", "HintAdsOne", {});
}

void TKAnalytics::EventHintAdsTwo() {
    Send("HintAdsTwo", "HintAdsTwo", {});
}

void TKAnalytics::EventToolColorFill(const std::string& GraphID) {
    // This method bypasses Send to log a different text, so it has to check the switch itself.
    if (!AnalyticsSwitch()) return;
    // Two underscores in a row: the name the analytics backend has always received. Its
    // debug line has only the base name.
    DebugLogString("UseToolColorFill_");
    TrackToAnalyticsClient("UseToolColorFill__" + GraphID, "UseToolColorFill_", {{"Id", GraphID}});
}

void TKAnalytics::EventToolColorFillAdsOne() {
    Send("ToolColorFillAdsOne", "ToolColorFillAdsOne", {});
}

void TKAnalytics::EventToolColorFillAdsMore() {
    Send("EventToolColorFillAdsMore", "EventToolColorFillAdsMore", {});
}

// --- Screens, purchases and settings.

void TKAnalytics::EventShowRate() {
    Send("Rate", "Rate", {});
}

void TKAnalytics::EventChooseMsk(int id) {
    // Called through the DataManager hook as well; an id of 4 gives "Msk_4", with 4 as a number in
    // the table.
    Send("Msk_" + std::to_string(id), "Msk", {{"id", Int(id)}});
}

void TKAnalytics::EventBuyTheme(const std::string& id) {
    if (!AnalyticsSwitch()) return;
    std::string name = "BuyTheme_" + id;
    DebugLogString(name);
    DebugLogString(name);
    TrackToAnalyticsClient(name, "BuyTheme", {{"ThemeId", id}});
}

void TKAnalytics::EventShowShopPanel() {
    Send("ShowShopPanel", "ShowShopPanel", {});
}

void TKAnalytics::EventVibrate(bool f) {
    SendSwitch("Vibrate_", f);
}
void TKAnalytics::EventAutoJumpColor(bool f) {
    SendSwitch("AutoJumpColor_", f);
}
void TKAnalytics::EventSound(bool f) {
    SendSwitch("Sound_", f);
}
void TKAnalytics::EventLayerColor(bool f) {
    SendSwitch("LayerColor_", f);
}

// Reached from DataManager's switch hook with the save key of the changed setting. The music key
// is reported as "Sound_", and a key that matches none of the four sends nothing.
void TKAnalytics::EventSetting(const std::string& key, bool f) {
    if (key == CWSaveKey::Key_Vibrate)
        EventVibrate(f);
    else if (key == CWSaveKey::Key_Music)
        EventSound(f);
    else if (key == CWSaveKey::Key_AutoColor)
        EventAutoJumpColor(f);
    else if (key == CWSaveKey::Key_LayerColor)
        EventLayerColor(f);
}

void TKAnalytics::EventGuide(const std::string& GuideContext) {
    // The base name already ends in an underscore and another joins the context, so "3" becomes
    // "Guide__3".
    Send("Guide__" + GuideContext, "Guide_", {{"GuideContext", GuideContext}});
}

void TKAnalytics::EventGuideProgess(const std::string& id, float p) {
    // The whole percent, fraction dropped toward zero.
    Send("GuideProgess_" + id + "_" + std::to_string(static_cast<int>(p * 100)), "GuideProgess",
         {});
}

// --- Ads.

void TKAnalytics::EventAdRewardStart(const std::string& Scenename) {
    Send("AdRewardStart_" + Scenename, "AdRewardStart", {{"Scenename", Scenename}});
}

void TKAnalytics::EventAdRewardEnd(const std::string& Scenename) {
    Send("AdRewardEnd" + Scenename + "_" + Scenename, "AdRewardEnd" + Scenename,
         {{"Scenename", Scenename}});
}

void TKAnalytics::EventInterstitialStart(const std::string& Scenename) {
    Send("Interstitial_AD_Start_" + Scenename, "Interstitial_AD_Start", {{"Scenename", Scenename}});
}

void TKAnalytics::EventInterstitialEnd(const std::string& Scenename) {
    Send("Interstitial_AD_End_" + Scenename, "Interstitial_AD_End", {{"Scenename", Scenename}});
}

// --- Rewards.

void TKAnalytics::EventAchievement(const std::string& id, int index) {
    // Id "a" with index 2 gives "Achievement_a_2"; the table holds the same two values separately.
    Send("Achievement_" + id + "_" + std::to_string(index), "Achievement",
         {{"Achievement", id}, {"Index", Int(index)}});
}

void TKAnalytics::EventGameRewardCommonShow() {
    Send("GameRewardCommonShow", "GameRewardCommonShow", {});
}
void TKAnalytics::EventGameRewardCommonClick() {
    Send("GameRewardCommonClick", "GameRewardCommonClick", {});
}
void TKAnalytics::EventGameRewardAdsShow() {
    Send("GameRewardAdsShow", "GameRewardAdsShow", {});
}
void TKAnalytics::EventGameRewardAdsClick() {
    Send("GameRewardAdsClick", "GameRewardAdsClick", {});
}
void TKAnalytics::EventGameRewardAdsWatch() {
    Send("GameRewardAdsWatch", "GameRewardAdsWatch", {});
}

void TKAnalytics::EventGameRewardAdsWatchWtihIndex(int Index) {
    // No table goes along, so the index exists only in the merged name, which the Firebase client
    // sends when there are no parameters.
    Send("GameRewardAdsWatchIndex_" + std::to_string(Index), "GameRewardAdsWatchIndex", {});
}

void TKAnalytics::EventDailyGetOrdinary(int Count) {
    // The count is part of the merged name alone: 3 is sent under a different name from 4.
    Send("DailyOrdinay_" + std::to_string(Count), "DailyOrdinay", {});
}

void TKAnalytics::EventDailyGetPremuim(int Count) {
    Send("DailyPremuim_" + std::to_string(Count), "DailyPremuim", {});
}

// --- Tracking consent.

void TKAnalytics::EventTrackingAllowNot() {
    Send("TrackingAllowNot", "TrackingAllowNot", {});
}
void TKAnalytics::EventTrackingAllow() {
    Send("TrackingAllow", "TrackingAllow", {});
}
void TKAnalytics::EventTrackingAllowATTNot() {
    Send("TrackingAllowATTNot", "TrackingAllowATTNot", {});
}
void TKAnalytics::EventTrackingAllowATT() {
    Send("TrackingAllowATT", "TrackingAllowATT", {});
}

// --- Sign-in and cloud.

void TKAnalytics::EventShowSign() {
    Send("ShowSignInPannel", "ShowSignInPannel", {});
}

void TKAnalytics::EventSignInProvier(const std::string& provider) {
    Send("SignIn_" + provider, "SignIn", {});
}

void TKAnalytics::EventSignInSuccessProvier(const std::string& provider) {
    Send("SignInSuccess_" + provider, "SignInSuccess", {});
}

void TKAnalytics::EventSignInFailed(const std::string& provider, const std::string& error) {
    // The error text goes into the merged name as received, so every different text makes a
    // different event name.
    Send("SignInFailed_" + provider + "_" + error, "SignInFailed", {});
}

void TKAnalytics::EventSignInSilent(const std::string& provider) {
    Send("SignInSilent_" + provider, "SignInSilent", {});
}

void TKAnalytics::EventSignInSilentFailed(const std::string& provider, const std::string& error) {
    Send("SignInSilentFailed_" + provider + "_" + error, "SignInSilentFailed", {});
}

void TKAnalytics::EventFixUploadGraph(int count) {
    // The count is written into the name, and the base name stays the same for all counts.
    Send("FixUploadGraph_" + std::to_string(count), "FixUploadGraph", {});
}

void TKAnalytics::Event(const std::string& s) {
    // SendBare has no check of its own, so the switch is tested here. The text is sent unchanged
    // as the event name, without a debug line.
    if (!AnalyticsSwitch()) return;
    SendBare(s);
}

// --- Forwarded calls.

void TKAnalytics::TrackSceneBegin(const std::string& SceneName) {
    // This call and the four after it pass their argument straight to each live client, without
    // Send, so they consult no switch and write no debug line.
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackSceneBegin(SceneName); });
}
void TKAnalytics::TrackSceneEnd(const std::string& SceneName) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackSceneEnd(SceneName); });
}
void TKAnalytics::TrackVideoOffer(const std::string& Position) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackVideoOffer(Position); });
}
void TKAnalytics::TrackVideoStart(const std::string& Position) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackVideoStart(Position); });
}
void TKAnalytics::TrackVideoComplete(const std::string& Position) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackVideoComplete(Position); });
}
void TKAnalytics::TrackVideoSkip(const std::string& Position) {
    ForEachClient([&](Torvesk::AnalyticsClient& c) { c.TrackVideoSkip(Position); });
}
