#include "services/TKAnalytics.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "framework/CWSaveKey.h"
#include "framework/TKDateTime.h"

namespace {

// The caller's suffix followed by "_", only when there is one.
std::string Detail(const std::string& suffix) {
    return suffix.empty() ? "" : suffix + "_";
}

}  // namespace

void TKAnalytics::Awake() {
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
    if (instance != this) return;
    instance.Reset();
    DataManager::ToolUseEvent = nullptr;
    DataManager::SwitchEvent = nullptr;
    DataManager::MskEvent = nullptr;
}

std::string TKAnalytics::DateText() {
    auto now = TKDateTime::Now();
    return fmt::format("{:02}_{:02}_{:04}", now.Month(), now.Day(), now.Year());
}

void TKAnalytics::TrackToAnalyticsClient(const std::string& merged, const std::string& base,
                                         const Torvesk::AnalyticsParams& table) {
    for (auto& client : ListAnalytics)
        if (auto* c = client.Get()) c->TrackCustomEvent(merged, base, table);
}

void TKAnalytics::Send(const std::string& merged, const std::string& base,
                       const Torvesk::AnalyticsParams& table) {
    if (DebugLog) engine::Log::Info("<color=green>" + merged + "</color>");
    TrackToAnalyticsClient(merged, base, table);
}

void TKAnalytics::SendSwitch(const std::string& prefix, bool f) {
    Send(prefix + (f ? "On" : "Off"), "", {});
}

void TKAnalytics::EventClickGraph(const std::string& GraphID, const std::string& suffix) {
    Send("ClickGraph_" + Detail(suffix) + GraphID, "ClickGraph_",
         {{"ID", GraphID}, {"Category", suffix}});
}

void TKAnalytics::EventClickGraphCount(const std::string& suffix) {
    Send(suffix.empty() ? "Total_Click" : "Total_Click_" + suffix, "Total_Click",
         {{"Category", suffix}});
    EventClickGraphToday();
}

void TKAnalytics::EventClickGraphToday() {
    Send("ClickGraphToday_" + DateText(), "ClickGraphToday", {});
}

void TKAnalytics::EventCompleteGraph(const std::string& GraphID, const std::string& suffix) {
    Send("CompleteGraph_" + Detail(suffix) + GraphID, "CompleteGraph",
         {{"ID", GraphID}, {"Category", suffix}});
    EventCompleteGraphToday();
}

void TKAnalytics::EventCompleteGraphToday() {
    Send("CompleteGraphToday_" + DateText(), "CompleteGraphToday", {});
}

void TKAnalytics::EventCompleteGraphCount(const std::string& suffix) {
    Send(suffix.empty() ? "Total_Complete" : "Total_Complete_" + suffix, "Total_Complete",
         {{"Category", suffix}});
}

void TKAnalytics::EventHint(const std::string& GraphID) {
    Send("UseToolHint_" + GraphID, "UseToolHint", {{"Id", GraphID}});
}

void TKAnalytics::EventToolColorFill(const std::string& GraphID) {
    // Two underscores in a row: the name the analytics backend has always received.
    Send("UseToolColorFill__" + GraphID, "UseToolColorFill_", {{"Id", GraphID}});
}

void TKAnalytics::EventToolUse(ToolType tool) {
    Send("ToolUse_" + ToolTypeName(tool), "ToolUse", {{"tool", ToolTypeName(tool)}});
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

void TKAnalytics::EventChooseMsk(int id) {
    Send("Msk_" + std::to_string(id), "Msk", {{"id", static_cast<long long>(id)}});
}

void TKAnalytics::EventInterstitialStart(const std::string& Scenename) {
    Send("Interstitial_AD_Start_" + Scenename, "Interstitial_AD_Start", {{"Scenename", Scenename}});
}

void TKAnalytics::EventInterstitialEnd(const std::string& Scenename) {
    Send("Interstitial_AD_End_" + Scenename, "Interstitial_AD_End", {{"Scenename", Scenename}});
}

void TKAnalytics::EventAdRewardStart(const std::string& Scenename) {
    Send("AdRewardStart_" + Scenename, "AdRewardStart", {{"Scenename", Scenename}});
}

void TKAnalytics::EventGuideProgess(const std::string& id, float p) {
    Send("GuideProgess_" + id + "_" + std::to_string(static_cast<int>(p * 100)), "GuideProgess",
         {});
}
