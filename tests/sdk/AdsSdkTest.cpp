/*
 * Drives the ads SDK, its overlay card and the analytics log through simulated time that the tests
 * step by hand. The SDK answers initialisation from a thread of its own, so a test first steps
 * past the due time and then calls WaitIdle before it reads any result. Loads and video countdowns
 * follow the stepped time, and showing an ad uses up the loaded one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdsSdk.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/FirebaseApp.h"

namespace {

struct Sdk : ::testing::Test {
    Sdk() : h(0.25) { engine::Log::SetEcho(false); }
    // Declared before ads, because members are built in this order and the harness must exist when
    // the singleton is fetched.
    engine::test::Harness h;
    sdk::AdsSdk& ads = sdk::AdsSdk::Get();
};

}  // namespace

TEST_F(Sdk, InitialisationFinishesOnAnotherThreadAndLoadsWaitForIt) {
    // Atomic because the callback writes it on the SDK's thread.
    std::atomic<bool> fromOtherThread{false};
    auto main = std::this_thread::get_id();
    ads.OnSdkInitializedEvent.Add([&] { fromOtherThread = std::this_thread::get_id() != main; });
    std::vector<std::string> failures;
    ads.Rewarded.OnAdLoadFailedEvent.Add(
        [&](const std::string& unit, sdk::ErrorInfo) { failures.push_back(unit); });

    // The load ends (at 1 s) before the SDK is due to answer, whatever its thread does.
    ads.initializationSeconds = 1.5;
    ads.LoadRewardedAd("r");
    ads.InitializeSdk();
    h.StepSeconds(1);
    EXPECT_FALSE(ads.IsInitialized());
    // 1 s + 0.5 s reaches the 1.5 s at which the answer is due; WaitIdle then lets the SDK's
    // thread finish, so the checks below read settled values.
    h.StepSeconds(0.5);
    ads.WaitIdle();
    EXPECT_TRUE(fromOtherThread);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(failures, std::vector<std::string>{"r"}) << "a load before initialisation fails";

    // The unit that failed can be loaded again: still pending after 0.75 s, ready at 1 s.
    ads.LoadRewardedAd("r");
    h.StepSeconds(0.75);
    EXPECT_FALSE(ads.IsRewardedAdReady("r"));
    h.StepSeconds(0.25);
    EXPECT_TRUE(ads.IsRewardedAdReady("r"));
}

TEST_F(Sdk, ScriptedSdkThatNeverAnswers) {
    ads.answerInitialization = false;
    int answers = 0;
    ads.OnSdkInitializedEvent.Add([&] { ++answers; });
    ads.InitializeSdk();
    h.StepSeconds(60);
    ads.WaitIdle();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(ads.IsInitialized());
}

TEST_F(Sdk, ARewardedCardCountsDownPaysAtItsEndAndClosesOnItsButton) {
    ads.InitializeSdk();
    h.StepSeconds(1);
    ads.WaitIdle();
    ads.Script("r").videoSeconds = 3;
    ads.LoadRewardedAd("r");
    h.StepSeconds(1);
    std::vector<std::string> events;
    ads.Rewarded.OnAdDisplayedEvent.Add([&](const auto&, auto) { events.push_back("displayed"); });
    ads.Rewarded.OnAdRevenuePaidEvent.Add([&](const auto&, sdk::AdInfo info) {
        events.push_back(info.Revenue > 0 ? "paid" : "unpaid");
    });
    ads.Rewarded.OnAdReceivedRewardEvent.Add(
        [&](const auto&, auto, auto) { events.push_back("reward"); });
    ads.Rewarded.OnAdHiddenEvent.Add([&](const auto&, auto) { events.push_back("hidden"); });

    ads.ShowRewardedAd("r");
    ASSERT_TRUE(ads.overlay() && ads.overlay()->CardOpen());
    EXPECT_FALSE(ads.IsRewardedAdReady("r")) << "showing uses the loaded ad";
    h.StepSeconds(1);
    // 3 s of video less the 1 s stepped.
    EXPECT_DOUBLE_EQ(ads.ShowingAd()->remaining, 2);
    h.StepSeconds(2);
    EXPECT_TRUE(ads.ShowingAd()->earned);
    // The end of the countdown leaves the card open. The press closes it and sends the hidden
    // event within the call, as no frame is stepped before the checks.
    ads.overlay()->closeButton()->Press();
    EXPECT_FALSE(ads.overlay()->CardOpen());
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "paid", "reward", "hidden"}));
}

TEST_F(Sdk, AnalyticsLinesAreAppendedInOrder) {
    auto& log = sdk::AnalyticsLog::Get();
    sdk::FirebaseApp::Get().LogEvent("a", {{"k", "v"}, {"b", "1"}});
    log.Append(R"({"event":"b"})");
    log.Flush();
    std::ifstream in(log.File());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Parameters keep the order they were given in; sorting by key would put b before k.
    EXPECT_EQ(first, R"({"event":"a","params":{"k":"v","b":"1"}})");
    EXPECT_EQ(second, R"({"event":"b"})");
    EXPECT_EQ(log.File(), h.dataDir() / "analytics.jsonl");
}

TEST_F(Sdk, TheCloseButtonTakesAClickInTheTopRightCorner) {
    ads.InitializeSdk();
    h.StepSeconds(1);
    ads.WaitIdle();
    ads.LoadInterstitial("i");
    h.StepSeconds(1);
    ads.ShowInterstitial("i");
    h.Step();
    auto& input = engine::Input::Get().UseInjected();
    // Screen points count from the lower-left corner.
    float inset = sdk::AdOverlay::kCloseInset + sdk::AdOverlay::kCloseSize / 2;
    // The button's centre lies inset from both the right and the top edge; y grows upwards, so the
    // top is 1920.
    engine::Vector2 close{1080 - inset, 1920 - inset};
    input.Press({540, 960});
    input.Release({540, 960});
    h.Step(2);
    EXPECT_TRUE(ads.ShowingAd()) << "a click on the card itself does nothing";
    // Press and release fall in separate frames here, and the card closes after the release.
    input.Press(close);
    h.Step();
    input.Release(close);
    h.Step();
    EXPECT_FALSE(ads.ShowingAd());
}
