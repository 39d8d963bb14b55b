#pragma once
// The desktop analytics backend: every event becomes one JSON line appended to
// <data>/analytics.jsonl.
#include <filesystem>

#include "framework/AnalyticsClient.h"

class LocalAnalytics : public Torvesk::AnalyticsClient {
  public:
    void TrackCustomEvent(const std::string& EventNameMerge, const std::string& EventName,
                          const Torvesk::AnalyticsParams& dict) override;
    static std::filesystem::path File();
};
