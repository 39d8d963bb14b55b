#pragma once
// The one place that names analytics events: each typed method builds the event's full name,
// base name and parameters and hands them to every client of ListAnalytics, in order.
#include <string>
#include <vector>

#include "data/ToolType.h"
#include "engine/core/Engine.h"
#include "framework/AnalyticsClient.h"

class TKAnalytics : public engine::Behaviour {
  public:
    // The live instance, or none (then nothing is sent).
    static inline engine::Ref<TKAnalytics> instance;

    bool DebugLog = false;
    std::vector<engine::Ref<Torvesk::AnalyticsClient>> ListAnalytics;

    // Also installs the data layer's analytics hooks (tool use, settings switches, mask).
    void Awake() override;
    void OnDestroy() override;

    void EventClickGraph(const std::string& GraphID, const std::string& suffix);
    void EventClickGraphCount(const std::string& suffix);
    void EventClickGraphToday();
    void EventCompleteGraph(const std::string& GraphID, const std::string& suffix);
    void EventCompleteGraphToday();
    void EventCompleteGraphCount(const std::string& suffix);
    void EventHint(const std::string& GraphID);
    void EventToolColorFill(const std::string& GraphID);
    void EventToolUse(ToolType tool);
    void EventVibrate(bool f);
    void EventAutoJumpColor(bool f);
    void EventSound(bool f);
    void EventLayerColor(bool f);
    // The event of a settings switch by its stored key ("Vibrate", "Music", "AutoColor",
    // "LayerColor"); other keys send nothing.
    void EventSetting(const std::string& key, bool f);
    void EventChooseMsk(int id);
    void EventGuideProgess(const std::string& id, float p);
    void EventInterstitialStart(const std::string& Scenename);
    void EventInterstitialEnd(const std::string& Scenename);
    void EventAdRewardStart(const std::string& Scenename);

    // Hands one finished event to every client.
    void TrackToAnalyticsClient(const std::string& merged, const std::string& base,
                                const Torvesk::AnalyticsParams& table);

    // Today as "MM_dd_yyyy" on the local clock.
    static std::string DateText();

  private:
    void Send(const std::string& merged, const std::string& base,
              const Torvesk::AnalyticsParams& table);
    void SendSwitch(const std::string& prefix, bool f);
};
