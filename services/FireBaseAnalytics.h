#pragma once
// The analytics client of the analytics SDK: sends each event once the SDK has been set up
// (CWFirebase); an event sent before that is lost. Without parameters, or with
// ParemetesWithDictionary off, the event goes under its merged name alone; otherwise under its
// base name with one text parameter per table entry, in table order.
#include "framework/AnalyticsClient.h"

class FireBaseAnalytics : public Torvesk::AnalyticsClient {
  public:
    void TrackCustomEvent(const std::string& EventNameMerge, const std::string& EventName,
                          const Torvesk::AnalyticsParams& dict) override;
};
