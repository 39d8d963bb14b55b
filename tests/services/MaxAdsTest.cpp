/*
 * Tests MaxAds, a mediation network built on the ads SDK, together with the mediation above it.
 * Initialising reports success straight away, while the SDK answers later on its own thread; the
 * unit ids are chosen and the first loads begin only after that answer has been handled on the
 * main thread. Start takes a test through all of this, after which one more second completes the
 * first loads. Per-unit scripts make loads or shows fail, and LoadTimes shows when each unit was
 * asked for.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "engine/render/Screen.h"
#include "engine/storage/Config.h"
#include "engine/ui/Button.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdsSdk.h"
#include "sdk/DeviceBuild.h"
#include "services/CWAdsMediation.h"
#include "services/MaxAds.h"

namespace {

// The mediation over one MaxAds network on the ads SDK stand-in.
class Max : public ServicesTest {
  protected:
    Max() {
        // A brand that is not blocked, so tests get the ordinary units whatever machine they run
        // on.
        sdk::DeviceBuild::Override(sdk::DeviceBuild{"Desktop", "Desktop"});
        auto* object = engine::GameObject::Create("Ads");
        ads = object->AddComponent<CWAdsMediation>();
        // Set before the first frame, so that the interstitial interval holds nothing back in
        // these tests.
        ads->CountDownToZero = true;
        net = AddNetwork(object, "");
        ads->ListBanner = ads->ListInterstitial = ads->ListRewardVideo = {net};
        // The hook captures this, so the destructor has to clear it.
        CWAdsMediation::ShowNoAdsPanel = [this] { ++noAdsPanels; };
        h.Step();
    }
    ~Max() override {
        sdk::DeviceBuild::Override(std::nullopt);
        CWAdsMediation::ShowNoAdsPanel = nullptr;
    }
    // The tag ends every unit id, as in "reward2", so that two networks can be scripted and told
    // apart.
    MaxAds* AddNetwork(engine::GameObject* object, const std::string& tag) {
        auto* n = object->AddComponent<MaxAds>();
        n->bannerIdAndroid = "banner" + tag;
        n->interstitialIDAndroid = "inter" + tag;
        n->rewardIDAndroid = "reward" + tag;
        n->bannerIdAndroidStability = "banner-s" + tag;
        n->interstitialIDAndroidStability = "inter-s" + tag;
        n->rewardIDAndroidStability = "reward-s" + tag;
        return n;
    }
    // Runs the mediation's start-up and the SDK's answer from its thread; the first ads are
    // then loading.
    void Start() {
        ads->StartRoutine(ads->Initialize([this](bool ok) { initReports.push_back(ok); }));
        Seconds(sdk.initializationSeconds);
        // Must come before the last step: the set-up is queued from the SDK's thread, and a frame
        // run too early would find nothing to do.
        sdk.WaitIdle();
        h.Step();  // the set-up queued for the main thread
    }
    // results is held by reference, so it must live as long as the ad can still report.
    void WatchReward(std::vector<bool>& results) {
        ads->ShowRewardVideo([&results](bool ok) { results.push_back(ok); }, "Shop", "x");
    }

    // Shares its name with the namespace. Before :: only namespaces and types are looked up, so
    // sdk::DeviceBuild still works inside the fixture.
    sdk::AdsSdk& sdk = sdk::AdsSdk::Get();
    CWAdsMediation* ads = nullptr;
    MaxAds* net = nullptr;
    int noAdsPanels = 0;
    std::vector<bool> initReports;
};

}  // namespace

TEST(MaxAdsBrand, BlockedBrandsInAnyCaseUseTheStabilityUnits) {
    engine::test::Harness h;
    auto* net = engine::GameObject::Create("Ads")->AddComponent<MaxAds>();
    struct Case {
        std::optional<std::string> brand;
        bool blocked;
    };
    // Case is ignored and a longer name such as PocoPhone matches too. An empty or unreadable
    // brand counts as not blocked.
    for (auto& c : std::vector<Case>{{"Redmi", true},
                                     {"XIAOMI", true},
                                     {"poco", true},
                                     {"PocoPhone", true},
                                     {"samsung", false},
                                     {"", false},
                                     {std::nullopt, false}}) {
        sdk::DeviceBuild::Override(sdk::DeviceBuild{"any", c.brand});
        EXPECT_EQ(net->IsXiaomiDevice(), c.blocked) << c.brand.value_or("(unreadable)");
    }
    sdk::DeviceBuild::Override(std::nullopt);
}

TEST_F(Max, UnitsAreChosenWhenTheSdkAnswersAndStartUpDoesNotWaitForIt) {
    // Replaces the fixture's brand before the SDK answers; the stability units below show that the
    // brand is read no earlier than this.
    sdk::DeviceBuild::Override(sdk::DeviceBuild{"Xiaomi", "Redmi"});
    sdk.initializationSeconds = 30;
    ads->StartRoutine(ads->Initialize([this](bool ok) { initReports.push_back(ok); }));
    h.Step(2);
    EXPECT_EQ(initReports, std::vector<bool>{true}) << "start-up never waits for the ads SDK";
    EXPECT_TRUE(net->RewardID.empty());
    EXPECT_FALSE(ads->IsRewardVideoReady()) << "no unit yet: nothing can be ready";

    Seconds(30);
    sdk.WaitIdle();
    h.Step();
    EXPECT_EQ(net->BannerId, "banner-s");
    EXPECT_EQ(net->InterstitialId, "inter-s");
    EXPECT_EQ(net->RewardID, "reward-s");
    EXPECT_TRUE(log.Contains("加载稳定的广告组"));
    // The units are known now, but their first loads still take 1 s.
    Seconds(1);
    EXPECT_TRUE(ads->IsRewardVideoReady());
}

TEST_F(Max, InitializingTwiceStartsTheSdkOnce) {
    // Initialises the network directly, and Start then does it again through the mediation. Both
    // calls report true, but the SDK event gets one subscriber and each unit one load.
    net->StartRoutine(net->Initialize([this](bool ok) { initReports.push_back(ok); }));
    Start();
    EXPECT_EQ(initReports, (std::vector<bool>{true, true}));
    EXPECT_EQ(sdk.OnSdkInitializedEvent.Count(), 1u);
    Seconds(1);
    EXPECT_EQ(sdk.LoadTimes("reward").size(), 1u);
    EXPECT_EQ(sdk.LoadTimes("inter").size(), 1u);
}

TEST_F(Max, FailedLoadsBackOffTwoToSixtyFourSecondsAndALoadResetsTheCount) {
    sdk.Script("inter").failLoads = 7;
    Start();
    // Eight loads of 1 s with the seven waits between them, 198 s in all. The wait doubles from 2
    // s and stays at 64 s from the sixth failure on.
    Seconds(1 + 2 + 1 + 4 + 1 + 8 + 1 + 16 + 1 + 32 + 1 + 64 + 1 + 64 + 1);
    auto times = sdk.LoadTimes("inter");
    ASSERT_EQ(times.size(), 8u);
    std::vector<double> waits;  // from each failure (a load takes 1 s) to the next load
    // Load starts are compared, so the 1 s the failed load took is subtracted: starts 3 s apart
    // mean a wait of 2 s.
    for (size_t i = 1; i < times.size(); ++i) waits.push_back(times[i] - times[i - 1] - 1);
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(net->retryAttempt, 0) << "the eighth load succeeded";
    EXPECT_TRUE(net->IsInterstitialReady());

    // The count starts again from the success: the next failure waits 2 s.
    sdk.Script("inter").failLoads = 1;
    // Closing the shown ad starts the ninth load, times[8], which fails after 1 s. The tenth
    // follows 2 s later, not 64 s.
    ads->ShowInterstitial("x");
    sdk.CloseAd();
    Seconds(1 + 2 + 1);
    times = sdk.LoadTimes("inter");
    ASSERT_EQ(times.size(), 10u);
    EXPECT_EQ(times[9] - times[8] - 1, 2);
}

TEST_F(Max, AWatchedVideoPaysOnceAndReloads) {
    Start();
    Seconds(1);
    ASSERT_TRUE(ads->IsRewardVideoReady());
    std::vector<bool> results;
    WatchReward(results);
    ASSERT_TRUE(sdk.ShowingAd());
    EXPECT_FALSE(net->IsRewardVideoReady());
    // The video lasts 5 s: at 4.75 s nothing is paid, at 5 s the reward comes while the card is
    // still open.
    Seconds(4.75);
    EXPECT_TRUE(results.empty()) << "still counting down";
    Seconds(0.25);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The player closes the card through its button.
    auto* overlay = sdk.overlay();
    ASSERT_TRUE(overlay && overlay->closeButton());
    overlay->closeButton()->Press();
    EXPECT_FALSE(sdk.ShowingAd());
    EXPECT_EQ(results, std::vector<bool>{true}) << "the close after the reward pays nothing more";
    // The first load came from the start-up, the second from the close.
    EXPECT_EQ(sdk.LoadTimes("reward").size(), 2u) << "a new video loads at once";
}

TEST_F(Max, ClosingEarlyAFailedShowOrNothingLoadedNeverPays) {
    Start();
    std::vector<bool> results;
    WatchReward(results);
    EXPECT_EQ(noAdsPanels, 1) << "nothing loaded yet";

    Seconds(1);
    WatchReward(results);
    // Stops a quarter of a second before the reward would be earned.
    Seconds(4.75);
    sdk.CloseAd();
    EXPECT_EQ(sdk.LoadTimes("reward").size(), 2u) << "closed early: a new video loads at once";
    // Lets the new video finish loading, and gives a wrongly delayed reward time to show up.
    Seconds(10);

    sdk.Script("reward").failShow = true;
    WatchReward(results);
    Seconds(10);
    EXPECT_EQ(sdk.LoadTimes("reward").size(), 3u) << "a failed show loads again";

    sdk.Script("reward").failShow = false;
    // The video now runs past its end, but the SDK sends no reward. Reaching the end is therefore
    // not enough to pay; the reward event is needed.
    sdk.Script("reward").payReward = false;
    WatchReward(results);
    Seconds(6);
    sdk.CloseAd();
    Seconds(10);
    EXPECT_TRUE(results.empty());
    // Still the one panel from the start: each later request found a loaded ad, even the one whose
    // show failed.
    EXPECT_EQ(noAdsPanels, 1);
}

TEST_F(Max, RotationSkipsANetworkWhoseUnitCannotLoad) {
    auto* second = AddNetwork(net->gameObject(), "2");
    ads->ListRewardVideo = {net, second};
    // More failures than the test has time for, so this unit never becomes ready.
    sdk.Script("reward").failLoads = 1000;
    // An empty callback is accepted.
    second->StartRoutine(second->Initialize({}));
    Start();
    Seconds(1);
    EXPECT_FALSE(net->IsRewardVideoReady());
    // The check moves the index from 0 to the second network, and the show below uses that
    // position.
    ASSERT_TRUE(ads->IsRewardVideoReady());
    EXPECT_EQ(ads->_indexRewardVideo, 1);
    std::vector<bool> results;
    WatchReward(results);
    EXPECT_EQ(sdk.ShowingAd()->unit, "reward2");
    Seconds(5);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(Max, AnInterstitialClosesOnceAndAFailedShowDoesNotClose) {
    Start();
    Seconds(1);
    int closed = 0;
    // Calls the network directly, so the callback counts its closes without the mediation in
    // between.
    net->ShowInterstitial("x", [&] { ++closed; });
    sdk.CloseAd();
    EXPECT_EQ(closed, 1);
    // No ad is showing any more, so this must neither call back nor start another load.
    sdk.CloseAd();
    EXPECT_EQ(closed, 1);

    Seconds(1);
    sdk.Script("inter").failShow = true;
    net->ShowInterstitial("x", [&] { ++closed; });
    Seconds(1);
    EXPECT_EQ(closed, 1) << "a display failure calls no close callback";
    // One load at start-up, one after the close and one after the failed show.
    EXPECT_EQ(sdk.LoadTimes("inter").size(), 3u);
}

TEST_F(Max, TheBannerStripShowsAfterItsLoadAtTheComputedHeight) {
    engine::Screen::Get().dpi = 480;
    Start();
    // Start leaves the banner still loading. The early request is not remembered, so the banner
    // has to be asked for again once it has loaded.
    ads->ShowBanner();
    EXPECT_FALSE(sdk.IsBannerShowing("banner")) << "a show before the load is dropped";
    Seconds(1);
    EXPECT_TRUE(net->flag_Bannerload);
    ads->ShowBanner();
    ASSERT_TRUE(sdk.IsBannerShowing("banner"));
    // 480 / 160 * 50 + 20 = 170. The strip on screen and the height the mediation reports must
    // agree, or the layout would leave the wrong space.
    EXPECT_FLOAT_EQ(sdk.overlay()->BannerHeightShown(), 170);
    EXPECT_FLOAT_EQ(ads->GetBannerHeight(), 170);
    ads->HideBanner();
    EXPECT_FALSE(sdk.IsBannerShowing("banner"));
}

TEST(MaxAdsSettings, DeploymentValuesComeFromTheConfig) {
    engine::test::TempDir dir;
    auto file = dir.path() / "config.json";
    std::ofstream(file)
        << R"({"SdkKey": "k-1", "rewardIDAndroid": "r-1", "bannerIdAndroidStability": "b-s"})";
    engine::test::Harness h;
    auto* net = engine::GameObject::Create("Ads")->AddComponent<MaxAds>();
    // The config has no such key, so this value must survive ReadSettings; keys that are present
    // replace their fields.
    net->interstitialIDAndroid = "kept";
    net->ReadSettings(engine::Config::Load(file));
    EXPECT_EQ(net->SdkKey, "k-1");
    EXPECT_EQ(net->rewardIDAndroid, "r-1");
    EXPECT_EQ(net->bannerIdAndroidStability, "b-s");
    EXPECT_EQ(net->interstitialIDAndroid, "kept");
}
