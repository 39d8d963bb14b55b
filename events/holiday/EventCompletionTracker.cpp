/*
 * Turns a press of the completion button into one analytics event and remembers it twice: in a
 * member for this object's life and in a stored integer for later runs. Unless repeats are
 * allowed, both are checked before sending, and both are written after it.
 */
#include "events/holiday/EventCompletionTracker.h"

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "services/TKAnalytics.h"

namespace Analytics {

void EventCompletionTracker::Start() {
    if (engine::Button* b = completeButton.Get()) {
        engine::Ref<EventCompletionTracker> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnCompleteButtonClicked();
        });
    }
}

void EventCompletionTracker::OnCompleteButtonClicked() {
    if (_hasReportedSession && !allowRepeat) {
        engine::Log::Info("本次游戏已上报过，忽略点击。");
        return;
    }
    // By default "EventTrack_Xmas2025_Completion"; another eventId gets its own key and so its own
    // record.
    const std::string key = GetPrefsKey();
    engine::Settings* settings = engine::Settings::Current();
    if (!allowRepeat && settings && settings->HasKey(key)) {
        engine::Log::Info("历史记录显示已完成过该活动，不再上报。");
        return;
    }
    SendAnalyticsEvent();
    RecordCompletion(key);
}

// Sends without looking at either flag; the checks are in OnCompleteButtonClicked.
void EventCompletionTracker::SendAnalyticsEvent() {
    engine::Log::Info("[Analytics] 发送事件: " + eventId + " - 用户完成活动！");
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance()) analytics->Event(eventId);
}

void EventCompletionTracker::RecordCompletion(const std::string& key) {
    _hasReportedSession = true;
    // With repeats allowed nothing is stored, so these presses don't block a later run.
    if (allowRepeat) return;
    if (engine::Settings* settings = engine::Settings::Current()) {
        settings->SetInt(key, 1);
        settings->Save();
    }
}

void EventCompletionTracker::ResetStatus() {
    const std::string key = GetPrefsKey();
    if (engine::Settings* settings = engine::Settings::Current();
        settings && settings->HasKey(key)) {
        settings->DeleteKey(key);
        settings->Save();
        engine::Log::Info("重置成功: " + key);
    }
    _hasReportedSession = false;
}

}  // namespace Analytics
