#pragma once
// A button component that reports the event's completion to analytics once: once per
// installation (a stored flag) and once per lifetime of the object, unless repeats are allowed.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace Analytics {

class EventCompletionTracker : public engine::Behaviour {
  public:
    std::string eventId = "Xmas2025_Completion";
    bool allowRepeat = false;
    engine::Ref<engine::Button> completeButton;

    void Start() override;
    void OnCompleteButtonClicked();
    std::string GetPrefsKey() const { return "EventTrack_" + eventId; }
    void SendAnalyticsEvent();
    void RecordCompletion(const std::string& key);
    void ResetStatus();
    bool hasReportedSession() const { return _hasReportedSession; }

  private:
    bool _hasReportedSession = false;
};

}  // namespace Analytics
