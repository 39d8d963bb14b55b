/*
 * Presses a reward button and counts the lines that reach the analytics log file, to check when a
 * completion is reported. Two things hold a second report back: a memory within the running
 * session and a key in Settings that outlives a restart. The tests reach each in turn, then the
 * reset, the global analytics switch and the repeat option.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/GConfigure.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/holiday/EventCompletionTracker.h"
#include "sdk/AnalyticsLog.h"
#include "services/LocalAnalytics.h"
#include "services/TKAnalytics.h"

using namespace engine;
using Analytics::EventCompletionTracker;

namespace {

class TrackerTest : public ::testing::Test {
  protected:
    // The harness is a member, so it is fully constructed before this body creates objects in its
    // engine. LocalAnalytics is the one listed backend, so a report gives one line in the file.
    TrackerTest() {
        Log::SetEcho(false);
        auto* object = GameObject::Create("TKAnalytics");
        auto* analytics = object->AddComponent<TKAnalytics>();
        analytics->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
    }
    ~TrackerTest() override { Log::SetEcho(true); }
    // A reward button with its tracker, as the showcase has it.
    Button* MakeButton() {
        GameObject* o = CreateUIObject("BtnClaim");
        auto* b = o->AddComponent<Button>();
        // The button is assigned after the component is added but before the first frame runs, so
        // the step below already sees a complete tracker.
        o->AddComponent<EventCompletionTracker>()->completeButton = b;
        h.Step();
        return b;
    }
    std::vector<std::string> Events() {
        // The log is flushed before it is read, since lines still in its buffer would be missing
        // from the count.
        sdk::AnalyticsLog::Get().Flush();
        std::ifstream in(sdk::AnalyticsLog::Get().File());
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    test::Harness h;
    LogCapture log;
};

TEST_F(TrackerTest, TheCompletionIsReportedOncePerInstallation) {
    Button* b = MakeButton();
    b->Press();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_NE(Events()[0].find("\"Xmas2025_Completion\""), std::string::npos);
    EXPECT_EQ(Settings::Current()->GetInt("EventTrack_Xmas2025_Completion"), 1);
    EXPECT_TRUE(log.Contains("[Analytics] 发送事件: Xmas2025_Completion - 用户完成活动！"));
    b->Press();
    EXPECT_TRUE(log.Contains("本次游戏已上报过，忽略点击。"));
    EXPECT_EQ(Events().size(), 1u);

    // After a restart the stored key holds it back.
    h.Restart();
    // The analytics objects are built again here, as the constructor's set-up runs once per test
    // and not once per restart.
    auto* object = GameObject::Create("TKAnalytics");
    object->AddComponent<TKAnalytics>()->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
    Button* again = MakeButton();
    again->Press();
    EXPECT_TRUE(log.Contains("历史记录显示已完成过该活动，不再上报。"));
    // The file still holds the single line from before the restart, so the count covers both
    // sessions.
    EXPECT_EQ(Events().size(), 1u);
    // A reset lets it report once more.
    again->gameObject()->GetComponent<EventCompletionTracker>()->ResetStatus();
    EXPECT_FALSE(Settings::Current()->HasKey("EventTrack_Xmas2025_Completion"));
    // The same button reports again without another restart, so the reset has to clear the
    // session's memory as well as the stored key.
    again->Press();
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(TrackerTest, TheAnalyticsSwitchSilencesTheReport) {
    // The switch is set before the button exists, so the press is the first thing that could
    // report.
    GameObject::Create("GConfigure")->AddComponent<GConfigure>()->HideAnalytics = true;
    MakeButton()->Press();
    EXPECT_TRUE(Events().empty());
}

TEST_F(TrackerTest, WithRepeatsEveryClickReportsAndNothingIsStored) {
    Button* b = MakeButton();
    // With repeats allowed neither guard applies: two presses give two lines, and the key that
    // would block a later session is not written.
    b->gameObject()->GetComponent<EventCompletionTracker>()->allowRepeat = true;
    b->Press();
    b->Press();
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_FALSE(Settings::Current()->HasKey("EventTrack_Xmas2025_Completion"));
}

}  // namespace
