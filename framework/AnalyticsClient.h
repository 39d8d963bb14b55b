#pragma once
// Base of the analytics service: every report is a no-op here.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace Torvesk {

using AnalyticsValue = std::variant<long long, double, std::string>;
// An event's parameters in the order they were added; that order is what gets sent.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsClient : public engine::Behaviour {
  public:
    // The client sends parameter tables under the base name instead of flat merged names.
    bool ParemetesWithDictionary = false;

    virtual void TrackSceneBegin(const std::string& /*SceneName*/) {}
    virtual void TrackSceneEnd(const std::string& /*SceneName*/) {}
    virtual void TrackLevelStart(const std::string& /*LevelName*/, int /*LevelIndex*/) {}
    virtual void TrackLevelWin(const std::string& /*LevelName*/, int /*LevelIndex*/) {}
    virtual void TrackLevelFailed(const std::string& /*LevelName*/, int /*LevelIndex*/) {}
    virtual void TrackLevelQuit(const std::string& /*LevelName*/, int /*LevelIndex*/) {}
    virtual void TrackVideoOffer(const std::string& /*Position*/) {}
    virtual void TrackVideoStart(const std::string& /*Position*/) {}
    virtual void TrackVideoComplete(const std::string& /*Position*/) {}
    virtual void TrackVideoSkip(const std::string& /*Position*/) {}
    virtual void TrackCustomEvent(const std::string& /*EventNameMerge*/,
                                  const std::string& /*EventName*/,
                                  const AnalyticsParams& /*dict*/) {}
};

}  // namespace Torvesk
