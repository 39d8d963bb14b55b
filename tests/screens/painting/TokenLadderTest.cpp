// The day's token ladder on a fixed wall clock: steps, the cool-down and its count-down, the
// end of the day's steps, a clock set back, and the step used only when the tip credits.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/testing/ScopedTimeZone.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/TokenRewardTemplate.h"
#include "services/CWAdsMediation.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

// An ad network whose callbacks run inside the call, so a click on the ladder is settled without
// stepping frames. `videos` counts the rewarded videos shown and `earn` is the result each one
// reports.
class PaidNetwork : public CWAdsBase {
  public:
    int videos = 0;
    bool earn = true;
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial(const std::string&, CallBackFunction close) override {
        if (close) close();
    }
    bool IsRewardVideoReady() override { return true; }
    void ShowRewardVideo(const std::string&, IR_CALLBACK_RewardVideo cb) override {
        ++videos;
        cb(earn);
    }
};

// 1767225600 is a multiple of 86400, so midnight UTC; `Ladder` sets the zone to UTC to make this
// ten o'clock in local time too.
constexpr std::int64_t kTen = 1767225600 + 10 * 3600;  // 10:00:00

// The ladder's panel over a paying ad network, with the wall clock set before the data is loaded.
// `utc` is declared first, so the zone is in place before the scene is built and outlives it. A
// `tip` of -1 means none is open.
struct Ladder {
    engine::test::ScopedTimeZone utc{"UTC"};
    engine::test::UIScene scene;
    TokenRewardInGame* ladder = nullptr;
    PaidNetwork* net = nullptr;
    int tip = -1;
    Ladder() {
        scene.harness.wall().SetUnix(kTen);
        DataManager::LoadData();
        DataManager::CompleteGameGuide();
        engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
        auto* ads = engine::GameObject::Create("Ads")->AddComponent<CWAdsMediation>();
        net = ads->gameObject()->AddComponent<PaidNetwork>();
        ads->ListRewardVideo = {net};
        ads->CountDownToZero = true;
        ladder = BuildTokenRewardPanel(scene.root);
        // The hook holds `this`, so the destructor has to clear it.
        TokenRewardInGame::ShowTokenRewardTip = [this](int reward) { tip = reward; };
        scene.harness.Step();
        ladder->gameObject()->SetActive(true);
        scene.harness.Step();
    }
    ~Ladder() { TokenRewardInGame::ShowTokenRewardTip = nullptr; }
    // The tip closes (any way) and credits its tokens.
    void CloseTip() {
        // Tokens first, then the event; it is the event that uses up the step, which is why a
        // watched video alone leaves the index as it was.
        DataManager::ChangeToken(tip);
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(
            MsgEvent::Msg_TokenRewardInGamePabel, Torvesk::MakeNotificationData({{"reward", tip}}));
        tip = -1;
    }
    std::string CountDown() const { return ladder->ListText_CountDown[0]->text(); }
};

}  // namespace

TEST(TokenLadder, AClaimCoolsDownFiveMinutesAndTheFifthEndsTheDay) {
    Ladder l;
    ASSERT_EQ(DataManager::GetInGameRewardIndex(), 1);
    EXPECT_TRUE(l.ladder->GetRoot->activeSelf());
    EXPECT_EQ(l.ladder->TextMoney->text(), "X5");
    const int tokens = DataManager::GetToken();
    l.ladder->OnClickWatch();
    ASSERT_EQ(l.tip, 5);
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 1) << "the step waits for the tip";
    l.CloseTip();
    EXPECT_EQ(DataManager::GetToken(), tokens + 5);
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 2);
    l.scene.harness.Step();
    EXPECT_TRUE(l.ladder->CDRoot->activeSelf());
    EXPECT_FALSE(l.ladder->GetRoot->activeSelf());
    EXPECT_EQ(l.CountDown(), "05:00");
    l.ladder->OnClickWatch();
    EXPECT_EQ(l.net->videos, 1) << "no video while cooling down";

    // 299 seconds is one short of the 5 * 60 = 300 second wait, so the two checks pin its exact
    // end.
    l.scene.harness.wall().SetUnix(kTen + 299);
    l.ladder->Reflash();
    EXPECT_TRUE(l.ladder->CDRoot->activeSelf()) << "not ready at 10:04:59";
    l.scene.harness.wall().SetUnix(kTen + 300);
    l.ladder->Reflash();
    EXPECT_TRUE(l.ladder->GetRoot->activeSelf()) << "ready at 10:05:00";

    // Step n is claimed at 300 * n seconds, the shortest wait after the claim before it: step 2 at
    // 10:10:00, step 5 at 10:25:00.
    for (int step = 2; step <= 5; ++step) {
        l.scene.harness.wall().SetUnix(kTen + 300 * step);
        l.ladder->Reflash();
        l.ladder->OnClickWatch();
        l.CloseTip();
    }
    EXPECT_EQ(l.ladder->HasRewardToGet(), 0);
    EXPECT_TRUE(l.ladder->CompleteRoot->activeSelf());
    EXPECT_FALSE(l.ladder->GetRoot->activeSelf());
    // No count-down after the last step, though it was claimed just now.
    EXPECT_FALSE(l.ladder->CDRoot->activeSelf());
}

TEST(TokenLadder, AClockSetBackWaitsNoLongerThanTheCoolDownAndAQuitKeepsTheStep) {
    Ladder l;
    l.ladder->OnClickWatch();
    l.CloseTip();
    // Against the old end time of 10:05:00 the wait would be 3600 + 300 = 3900 seconds; it must be
    // cut to 300.
    l.scene.harness.wall().SetUnix(kTen - 3600);  // an hour back
    l.ladder->Reflash();
    EXPECT_TRUE(l.ladder->CDRoot->activeSelf());
    l.scene.harness.wall().SetUnix(kTen - 3600 + 300);
    l.ladder->Reflash();
    EXPECT_TRUE(l.ladder->GetRoot->activeSelf()) << "ready five minutes after the change";

    // A video watched but its tip never closed (the app quit): the step stays.
    l.ladder->OnClickWatch();
    EXPECT_EQ(l.tip, 10);
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 2);
    // A failed video changes nothing.
    l.net->earn = false;
    l.tip = -1;
    engine::Destroy(l.ladder->gameObject());
    l.scene.harness.Step();
    EXPECT_EQ(DataManager::GetInGameRewardIndex(), 2);
}

TEST(TokenLadder, BadStepsAreDroppedAndAMissingStepCountsAsFinished) {
    Ladder l;
    // Neither added row may stay: one begins with 0, the other carries -1. The panel's own five
    // steps are left.
    l.ladder->ListReward.push_back({0, 5, {}});
    l.ladder->ListReward.push_back({9, -1, {}});
    l.ladder->CheckTable();
    EXPECT_EQ(l.ladder->ListReward.size(), 5u);
    // Step 7 is past the five in the table, so no row matches; it must read as a finished day.
    DataManager::SetInGameRewardIndex(7);
    l.ladder->Reflash();
    EXPECT_EQ(l.ladder->HasRewardToGet(), 0);
    EXPECT_TRUE(l.ladder->CompleteRoot->activeSelf());
}
