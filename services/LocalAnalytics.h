#pragma once
// An analytics client that records every event as handed over, without waiting for any SDK:
// one line {"event": merged name, "base": base name, "params": {...}} in the analytics log
// ("<data>/analytics.jsonl"), parameters typed and in table order. For runs without the
// analytics SDK, and to see exactly what the game reports.
#include <filesystem>

#include "framework/AnalyticsClient.h"

class LocalAnalytics : public Torvesk::AnalyticsClient {
  public:
    void TrackCustomEvent(const std::string& EventNameMerge, const std::string& EventName,
                          const Torvesk::AnalyticsParams& dict) override;
    static std::filesystem::path File();
};
