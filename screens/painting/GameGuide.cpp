#include "screens/painting/GameGuide.h"

#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "services/TKAnalytics.h"

using namespace Torvesk;

void GameGuide::Awake() {
    ShareInstance = this;
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_Guide, CWOnNotificationDelegate(this, &GameGuide::OnGuideEvent));
}

void GameGuide::OnDestroy() {
    if (ShareInstance == this) ShareInstance.Reset();
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_Guide, CWOnNotificationDelegate(this, &GameGuide::OnGuideEvent));
}

void GameGuide::ResetGuide() {
    CurrentStep = -1;
    int saved = LoadIndex ? LoadIndex() : -1;
    Complete = StepCount > 0 && saved >= StepCount - 1;
}

void GameGuide::ShowNextGuide() {
    if (Complete) return;
    int saved = LoadIndex ? LoadIndex() : CurrentStep;
    int next = saved + 1;
    if (next >= StepCount) {
        Complete = true;
        return;
    }
    CurrentStep = next;
    if (SaveIndex) SaveIndex(next);
}

void GameGuide::AnalyticsGuideImageProgress(const std::string& id, float p) {
    if (NextThreshold >= int(ProgressThresholds.size()) || p < ProgressThresholds[NextThreshold])
        return;
    float threshold = ProgressThresholds[NextThreshold];
    ++NextThreshold;
    if (auto* analytics = TKAnalytics::instance.Get()) analytics->EventGuideProgess(id, threshold);
}

void GameGuide::OnGuideEvent(const Notification& notification) {
    if (notification.GetInt("GuideIndex", -1) == CurrentStep) ShowNextGuide();
}
