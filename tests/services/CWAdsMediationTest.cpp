#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "framework/CWAdsScene.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

namespace {

class ScriptedNetwork : public CWAdsBase {
  public:
    bool interstitialReady = false, rewardReady = false, bannerReady = false;
    int interstitialsShown = 0, bannersShown = 0;
    CallBackFunction closeInterstitial;
    IR_CALLBACK_RewardVideo reward;
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string&, CallBackFunction close) override {
        ++interstitialsShown;
        closeInterstitial = std::move(close);
    }
    bool IsRewardVideoReady() override { return rewardReady; }
    void ShowRewardVideo(const std::string&, IR_CALLBACK_RewardVideo cb) override {
        reward = std::move(cb);
    }
    bool IsBannerReady() override { return bannerReady; }
    void ShowBanner() override { ++bannersShown; }
};

class RecordingClient : public Torvesk::AnalyticsClient {
  public:
    std::vector<std::string> events;
    void TrackCustomEvent(const std::string& merged, const std::string&,
                          const Torvesk::AnalyticsParams&) override {
        events.push_back(merged);
    }
};

class Ads : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        CWAdsMediation::IsCompleteGameGuide = [this] { return guideDone; };
        CWAdsMediation::GraphClickCount = [this] { return opened; };
        CWAdsMediation::GetCanvasScale = nullptr;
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
        h.Step();
    }
    void TearDown() override {
        CWAdsMediation::IsCompleteGameGuide = nullptr;
        CWAdsMediation::GraphClickCount = nullptr;
    }
    void AdvanceWall(double seconds) { h.wall().Advance(seconds); }

    engine::test::Harness h;
    bool guideDone = true;
    int opened = 3;
    CWAdsMediation* ads = nullptr;
    ScriptedNetwork* net = nullptr;
    RecordingClient* client = nullptr;
    engine::LogCapture log;
};

}  // namespace

TEST_F(Ads, BannerHeightRule) {
    struct Case {
        float dpi, canvasScale, expected;
    };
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
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 170);
    CWAdsMediation::GetCanvasScale = [] { return 1.0f; };
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 290);
    CWAdsMediation::GetCanvasScale = nullptr;

    guideDone = false;
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    guideDone = true;
    ads->Flag_ShowBanner = false;
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    ads->Flag_ShowBanner = true;
    ads->AdsOff = true;
    EXPECT_EQ(ads->GetBannerHeight(), 0);
}

TEST_F(Ads, InterstitialGating) {
    net->interstitialReady = true;
    // First run of the app: the first gap is 180 s.
    EXPECT_EQ(ads->InterstitialInterval, 180);
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_TRUE(log.Contains("时间还不够"));
    AdvanceWall(179);
    EXPECT_FALSE(ads->IsInterstitialReady());
    AdvanceWall(1);
    EXPECT_TRUE(ads->IsInterstitialReady());

    guideDone = false;
    EXPECT_FALSE(ads->IsInterstitialReady());
    guideDone = true;
    opened = 2;
    EXPECT_FALSE(ads->IsInterstitialReady());
    opened = 3;
    ads->AdsOff = true;
    EXPECT_FALSE(ads->IsInterstitialReady());
    ads->AdsOff = false;
    net->interstitialReady = false;
    log.Clear();
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_TRUE(log.Contains("没有插页广告准备好"));
}

TEST_F(Ads, ShowingAnInterstitialReportsItAndRestartsThePacingAtItsClose) {
    net->interstitialReady = true;
    AdvanceWall(200);
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial(CWAdsScene::Interstitial_GraphBack);
    EXPECT_EQ(net->interstitialsShown, 1);
    EXPECT_EQ(client->events, (std::vector<std::string>{"Interstitial_AD_Start_GraphBack"}));
    ASSERT_TRUE(net->closeInterstitial);
    net->closeInterstitial();
    EXPECT_EQ(client->events.back(), "Interstitial_AD_End_GraphBack");
    EXPECT_EQ(ads->InterstitialInterval, 10);
    EXPECT_FALSE(ads->IsInterstitialReady());
    AdvanceWall(10);
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(Ads, RewardedVideoPushesTheNextInterstitialBack) {
    bool none = false;
    ads->ShowRewardVideo([&](bool) { none = true; }, "s", "x");
    EXPECT_FALSE(none) << "no video ready: the callback is not called";

    net->rewardReady = net->interstitialReady = true;
    AdvanceWall(500);
    std::vector<bool> results;
    ads->ShowRewardVideo([&](bool ok) { results.push_back(ok); }, "Shop", "x");
    EXPECT_EQ(client->events.back(), "AdRewardStart_Shop");
    ASSERT_TRUE(net->reward);
    net->reward(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    AdvanceWall(24);
    EXPECT_FALSE(ads->IsInterstitialReady());
    AdvanceWall(1);
    EXPECT_TRUE(ads->IsInterstitialReady());

    ads->ListRewardVideo.clear();
    ads->ShowRewardVideo([&](bool ok) { results.push_back(ok); }, "s", "x");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(Ads, LaterRunsWaitTenSecondsAndBannerNeedsTheTutorial) {
    EXPECT_EQ(engine::Settings::Current()->GetString("AdsData"), "{\n    \"NewUse\": false\n}");
    auto* second = engine::GameObject::Create("Ads2")->AddComponent<CWAdsMediation>();
    EXPECT_EQ(second->InterstitialInterval, 10);

    guideDone = false;
    ads->ShowBanner();
    EXPECT_EQ(net->bannersShown, 0);
    guideDone = true;
    ads->ShowBanner();
    EXPECT_EQ(net->bannersShown, 1);
    EXPECT_TRUE(ads->IsShowingBanner());
    ads->HideBanner();
    EXPECT_FALSE(ads->IsShowingBanner());
}
