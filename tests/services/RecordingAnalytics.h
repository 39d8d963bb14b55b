#pragma once
// An analytics client that keeps the merged name of every event it is sent.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/AnalyticsClient.h"

class RecordingClient : public Torvesk::AnalyticsClient {
  public:
    std::vector<std::string> events;
    void TrackCustomEvent(const std::string& merged, const std::string&,
                          const Torvesk::AnalyticsParams&) override {
        events.push_back(merged);
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};
