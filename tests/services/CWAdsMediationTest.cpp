/*
 * Tests how the mediation picks an ad network, paces interstitials, sizes the banner and passes
 * rewards on. ScriptedNetwork stands in for a real network: tests set its readiness flags, and it
 * keeps the callbacks it is given so that a test can fire them at a chosen moment, even twice. The
 * fixture puts one such network in all three lists and records analytics events. Tutorial state
 * and picture openings live in the game data, which the mediation consults before it offers
 * interstitials.
 */
#include <gtest/gtest.h>

#include "RecordingAnalytics.h"
#include "ServicesFixture.h"
#include "engine/render/Screen.h"
#include "framework/CWAdsScene.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

namespace {

// A network whose answers the test sets and whose callbacks it calls.
class ScriptedNetwork : public CWAdsBase {
  public:
    // Nothing is ready until a test says so. Showing an ad leaves these flags as they are, so a
    // network stays ready until a test clears it.
    bool interstitialReady = false, rewardReady = false, bannerReady = false, initOk = true;
    int interstitialsShown = 0, rewardsShown = 0, bannersShown = 0, inits = 0;
    CallBackFunction closeInterstitial;
    IR_CALLBACK_RewardVideo reward;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override {
        ++inits;
        // Reports one frame later, so callers have to cope with an answer that is not immediate.
        co_await engine::NextFrame();
        onComplete(initOk);
    }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string&, CallBackFunction close) override {
        ++interstitialsShown;
        closeInterstitial = std::move(close);
    }
    bool IsRewardVideoReady() override { return rewardReady; }
    void ShowRewardVideo(const std::string&, IR_CALLBACK_RewardVideo cb) override {
        ++rewardsShown;
        reward = std::move(cb);
    }
    bool IsBannerReady() override { return bannerReady; }
    void ShowBanner() override { ++bannersShown; }
};

class Ads : public ServicesTest {
  protected:
    Ads() {
        auto* object = engine::GameObject::Create("Ads");
        ads = object->AddComponent<CWAdsMediation>();
        net = object->AddComponent<ScriptedNetwork>();
        ads->ListInterstitial = {net};
        ads->ListRewardVideo = {net};
        ads->ListBanner = {net};
        auto* analyticsObject = engine::GameObject::Create("Analytics");
        auto* analytics = analyticsObject->AddComponent<TKAnalytics>();
        client = analyticsObject->AddComponent<RecordingClient>();
        analytics->ListAnalytics = {client};
        // The first frame lets the new components start before a test uses them.
        h.Step();
    }
    ~Ads() override {
        // These hooks are static and may hold lambdas that refer to a test's locals, so they must
        // not outlive the test.
        CWAdsMediation::GetCanvasScale = nullptr;
        CWAdsMediation::ShowNoAdsPanel = nullptr;
    }

    CWAdsMediation* ads = nullptr;
    ScriptedNetwork* net = nullptr;
    RecordingClient* client = nullptr;
};

}  // namespace

TEST_F(Ads, BannerHeightRule) {
    struct Case {
        float dpi, canvasScale, expected;
    };
    // Each row fits dpi / 160 * k + 20: 800 dpi with k = 32 gives 160 + 20 = 180. A canvas scale
    // above 0 selects the tablet rule; 0 or less selects the phone rule, where k depends on dpi.
    for (auto c : std::vector<Case>{{160, 1, 110},  // tablet: always k = 90
                                    {800, 1, 470},
                                    {800, 0, 180},     // phone, above 720 dpi: k = 32
                                    {720, 0, 245},     // 720 is not above 720: k = 50
                                    {480, -1, 170},    // above 400: k = 50
                                    {400, 0, 245}}) {  // 400 is not above 400: k = 90
        EXPECT_FLOAT_EQ(CWAdsMediation::BannerHeightFor(c.dpi, c.canvasScale), c.expected)
            << c.dpi << " dpi, scale " << c.canvasScale;
    }
    engine::Screen::Get().dpi = 480;
    // With no canvas scale hook set, the phone rule applies: 480 / 160 * 50 + 20 = 170.
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 170);
    CWAdsMediation::GetCanvasScale = [] { return 1.0f; };
    // A scale of 1 switches to k = 90: 3 * 90 + 20 = 290.
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 290);

    // From here one condition at a time forces the height to 0; each is put back before the next,
    // so that none hides another.
    SetGuideDone(false);
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    SetGuideDone(true);
    ads->Flag_ShowBanner = false;
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    ads->Flag_ShowBanner = true;
    ads->AdsOff = true;
    EXPECT_EQ(ads->GetBannerHeight(), 0);
}

TEST_F(Ads, FirstRunWaitsThreeMinutesThenTenSecondsAfterEachInterstitial) {
    net->interstitialReady = true;
    EXPECT_EQ(ads->InterstitialInterval, 180);
    // The network is ready throughout, so only the interval can hold the ad back. The log line
    // gives the seconds passed so far, 179 of 180.
    Seconds(179);
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_TRUE(log.Contains("_intervalInterstitial 179 时间还不够"));
    Seconds(1);
    ASSERT_TRUE(ads->IsInterstitialReady());

    ads->ShowInterstitial(CWAdsScene::Interstitial_GraphBack);
    EXPECT_EQ(net->interstitialsShown, 1);
    EXPECT_EQ(client->events, (std::vector<std::string>{"Interstitial_AD_Start_GraphBack"}));
    ASSERT_TRUE(net->closeInterstitial);
    // The close, not the show, sends the end event, and the short interval of 10 s replaces the
    // first 180 s.
    net->closeInterstitial();
    EXPECT_EQ(client->events.back(), "Interstitial_AD_End_GraphBack");
    EXPECT_EQ(ads->InterstitialInterval, 10);
    Seconds(9.75);
    EXPECT_FALSE(ads->IsInterstitialReady());
    Seconds(0.25);
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(Ads, TheWallClockDoesNotMoveThePacing) {
    net->interstitialReady = true;
    h.wall().Advance(3600);  // the player sets the clock forward an hour
    EXPECT_FALSE(ads->IsInterstitialReady());
    // The wall clock now stands an hour behind its start. Only the 180 s stepped next count, so
    // the ad is ready on time.
    h.wall().Advance(-7200);
    Seconds(180);
    EXPECT_TRUE(ads->IsInterstitialReady()) << "a clock set back must not hold ads off";
}

TEST_F(Ads, InterstitialsWaitForTheTutorialAndThreeOpenings) {
    net->interstitialReady = true;
    ads->CountDownToZero = true;
    // Called again because the fixture has already started the component, and the changed flag has
    // to be taken in.
    ads->initInterstitial();
    EXPECT_TRUE(ads->IsInterstitialReady()) << "with CountDownToZero the interval always passes";

    SetGuideDone(false);
    EXPECT_FALSE(ads->IsInterstitialReady());
    SetGuideDone(true);
    // Fresh game data has no openings counted and no finished tutorial, so the tutorial is marked
    // done again. Two openings are too few, and the third lets the ad through.
    DataManager::gameData = std::make_shared<GameData>();
    SetGuideDone(true);
    OpenPicture();
    OpenPicture();
    EXPECT_FALSE(ads->IsInterstitialReady());
    OpenPicture();
    EXPECT_TRUE(ads->IsInterstitialReady());

    net->interstitialReady = false;
    // Removes earlier lines, so that the message checked below must come from this call.
    log.Clear();
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_TRUE(log.Contains("没有插页广告准备好"));
}

TEST_F(Ads, RotationFindsTheReadyNetworkAndMovesPastIt) {
    auto* second = engine::GameObject::Create("Net2")->AddComponent<ScriptedNetwork>();
    ads->ListInterstitial = {net, second};
    ads->CountDownToZero = true;
    ads->initInterstitial();
    second->interstitialReady = true;
    // The readiness check does the searching: it steps from index 0 over the idle network and
    // leaves the index on the ready one.
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_EQ(ads->_indexInterstitial, 1);
    ads->ShowInterstitial("x");
    EXPECT_EQ(second->interstitialsShown, 1);
    EXPECT_EQ(net->interstitialsShown, 0);
    // The index may rest one past the end, at 2 for two networks. The next show wraps it to 0 and
    // goes to that network by position, though its ready flag is false.
    EXPECT_EQ(ads->_indexInterstitial, 2);
    ads->ShowInterstitial("x");
    EXPECT_EQ(net->interstitialsShown, 1) << "past the end the rotation starts again";

    ads->ListRewardVideo = {net, second};
    second->rewardReady = true;
    EXPECT_TRUE(ads->IsRewardVideoReady());
    EXPECT_EQ(ads->_indexRewardVideo, 1);
    ads->ShowRewardVideo([](bool) {}, "s", "x");
    EXPECT_EQ(second->rewardsShown, 1);
    // The rewarded index wraps as soon as the ad is shown, so it reads 0 here where the
    // interstitial one read 2.
    EXPECT_EQ(ads->_indexRewardVideo, 0);
}

TEST_F(Ads, RewardedCallbackComesOnceWithTrueOrNever) {
    int noAds = 0;
    CWAdsMediation::ShowNoAdsPanel = [&] { ++noAds; };
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };

    ads->ShowRewardVideo(record, "s", "x");
    EXPECT_EQ(noAds, 1) << "nothing loaded: the no-ads panel, and no callback";
    EXPECT_EQ(ads->_indexRewardVideo, 0);
    EXPECT_EQ(net->rewardsShown, 0);

    net->rewardReady = net->interstitialReady = true;
    // Well beyond the first 180 s wait, so that a later delay can come from the reward alone.
    Seconds(500);
    ads->ShowRewardVideo(record, CWAdsScene::Reward_DailyGift, "x");
    EXPECT_EQ(client->events.back(), "AdRewardStart_Reward_DailyGift");
    ASSERT_TRUE(net->reward);
    // The network may report more than once. false is swallowed, the first true reaches the caller
    // and the second true is dropped.
    net->reward(false);
    EXPECT_TRUE(results.empty()) << "a network's false never reaches the caller";
    net->reward(true);
    net->reward(true);
    EXPECT_EQ(results, std::vector<bool>{true});

    // The next interstitial waits 25 s after the reward.
    Seconds(24.75);
    // 24.75 s after the reward is still too early; 25 s is enough.
    EXPECT_FALSE(ads->IsInterstitialReady());
    Seconds(0.25);
    EXPECT_TRUE(ads->IsInterstitialReady());

    // An empty list differs from a list with nothing loaded: the caller is told false at once.
    ads->ListRewardVideo.clear();
    ads->ShowRewardVideo(record, "s", "x");
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "no rewarded network at all";
}

TEST_F(Ads, LaterRunsWaitTenSecondsAndBannerNeedsTheTutorial) {
    // The fixture's mediation has stored that the first run is over. The second one reads that
    // from the same settings and starts with 10 s instead of 180.
    EXPECT_EQ(engine::Settings::Current()->GetString("AdsData"), "{\n    \"NewUse\": false\n}");
    auto* second = engine::GameObject::Create("Ads2")->AddComponent<CWAdsMediation>();
    EXPECT_EQ(second->InterstitialInterval, 10);

    SetGuideDone(false);
    ads->ShowBanner();
    EXPECT_EQ(net->bannersShown, 0);
    SetGuideDone(true);
    ads->ShowBanner();
    // bannerReady is still false: the tutorial decides here, not the network's readiness.
    EXPECT_EQ(net->bannersShown, 1);
    EXPECT_TRUE(ads->IsShowingBanner());
    ads->HideBanner();
    EXPECT_FALSE(ads->IsShowingBanner());
}

TEST_F(Ads, InitializeStartsEveryRewardedNetworkInTurnAndKeepsTheLastReport) {
    auto* second = engine::GameObject::Create("Net2")->AddComponent<ScriptedNetwork>();
    second->initOk = false;
    ads->ListRewardVideo = {net, second};
    std::vector<bool> reports;
    ads->StartRoutine(ads->Initialize([&](bool ok) { reports.push_back(ok); }));
    // Each network takes a frame to report. The caller hears once, after the last one, so the
    // second network's false hides the first one's true.
    h.Step(4);
    EXPECT_EQ(net->inits, 1);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(reports, std::vector<bool>{false});

    ads->ListRewardVideo.clear();
    ads->StartRoutine(ads->Initialize([&](bool ok) { reports.push_back(ok); }));
    // No frame is stepped: with nothing to wait for, the routine reports while it is being
    // started.
    EXPECT_EQ(reports, (std::vector<bool>{false, false})) << "no network: false";
}
