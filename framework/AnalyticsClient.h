#pragma once
// Base of the analytics service: every report is a no-op here.
#include <map>
#include <string>
#include <variant>

#include "engine/core/Engine.h"

namespace Torvesk {

using AnalyticsValue = std::variant<long long, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class AnalyticsClient : public engine::Behaviour {
  public:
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
