// The painting screen's HUD on the manual clock: leaving a picture through the mask and its
// snapshot (with or without one), the interstitials after back and on resume, the tool offer
// on screen, the tool grant, the token frame and the layout clear of the insets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/storage/Files.h"
#include "engine/ui/Templates.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/PaintingHooks.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/ToolGuide.h"
#include "sdk/AnalyticsLog.h"
#include "services/CWAdsMediation.h"
#include "services/LocalAnalytics.h"
#include "services/TKAnalytics.h"
#include "tests/painting/PaintingScene.h"
#include "tests/services/RecordingAnalytics.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// A network that always has an interstitial and a video, and records what it showed.
class ReadyNetwork : public CWAdsBase {
  public:
    std::vector<std::string> interstitials, videos;
    // Kept instead of called, so that a test decides when the video has been watched and can look
    // at the state before the reward.
    IR_CALLBACK_RewardVideo reward;
    bool IsInterstitialReady() override { return true; }
    void ShowInterstitial(const std::string& name, CallBackFunction close) override {
        interstitials.push_back(name);
        // The advert closes inside the call that shows it, so whatever waits for the close carries
        // on without a clock step.
        if (close) close();
    }
    bool IsRewardVideoReady() override { return true; }
    void ShowRewardVideo(const std::string& name, IR_CALLBACK_RewardVideo cb) override {
        videos.push_back(name);
        reward = std::move(cb);
    }
};

// The panel's template around a small open picture, with the UI root's part played here: the
// mask holds its continuation for fade + 1 s, the home screen is a flag.
struct Hud {
    PaintingScene world;
    GamePanel* panel = nullptr;
    GConfigure* config = nullptr;
    CWAdsMediation* ads = nullptr;
    ReadyNetwork* net = nullptr;
    RecordingClient* analytics = nullptr;
    engine::Behaviour* root = nullptr;  // the UI root's stand-in; also the start-up sequencer
    int homes = 0, uploads = 0, updates = 0, masksClosed = 0;
    // Two levels for three answers. Outer empty: a made-up path built from the save name. Outer
    // set, inner empty: the service failed. Both set: that path. Assigning an optional string
    // fills the outer level even when the string is missing, which is how the failed case is
    // expressed.
    std::optional<std::optional<std::string>> snapshot;  // what the snapshot service answers
    // Read through a lambda at each call, so a test can change the inset after the constructor has
    // run.
    float top = 0;

    Hud() {
        auto& h = world.scene.harness;
        config = GConfigure::ShareInstance.Get();
        // Hints are the only tool with an offer row here, so ShowAdsTool has a single kind to
        // settle on, and the brush serves as the kind without a row.
        config->ListToolAdsRewardConfigure = {
            {E_AdsGetRewardType::ToolHint, 1, 0, 1, 3, nullptr, 99}};
        GConfigure::IsCompleteGuideWithTool = [](E_AdsGetRewardType) { return true; };
        root = engine::GameObject::Create("UIRoot")->AddComponent<engine::Behaviour>();
        GamePanel::UICanvas = [this] { return world.scene.root; };
        // The template sets the painting hooks; the stand-ins below replace some of them.
        RegisterPaintingPrefab();
        engine::Templates::Get().Instantiate(kGameManagerPrefab, world.scene.root);
        panel = GamePanel::ShareInstance.Get();
        // The helpers of PaintingScene, Open() among them, must drive the manager that the
        // template has just made, the one the panel works with.
        world.manager = CWSVGManager::ShareInstance.Get();
        // Every tool introduced: the offers may draw any kind.
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->SetCompleteGuide();

        GamePanel::CapCanvas = [this] { return world.scene.root; };
        GamePanel::SafeAreaTopHeight = [this] { return top; };
        GamePanel::StartupSequencer = [this] { return root; };
        // A non-zero count stands for a picture having been opened; at zero, TouchColor does not
        // start the touch timer, as the offer test shows.
        GamePanel::GraphClickCount = [] { return 1; };
        // The continuation is scheduled on the engine's clock and not called at once, so tests
        // have to step through the fade and the extra second before home appears.
        PaintingHooks::ShowMask = [this](float t, std::function<void()> done) {
            root->Invoke(std::move(done), t + 1.0);
        };
        PaintingHooks::CloseMask = [this](float, std::function<void()> done) {
            ++masksClosed;
            if (done) done();
        };
        PaintingHooks::ShowCoverPanel = [this] { ++homes; };
        PaintingHooks::TakePhoto = [this](const std::string&, const std::string& save,
                                          std::function<void(std::optional<std::string>)> done,
                                          float) {
            done(snapshot ? *snapshot : std::optional<std::string>("/data/" + save + ".png"));
        };
        DataManager::UploadOneGraph = [this](const std::string&) { ++uploads; };
        // Registered under the pair of root and "updates". The destructor removes it by the same
        // pair and needs no callback for that.
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_UpdateItem,
            {root, "updates", [this](const Torvesk::Notification&) { ++updates; }});

        auto* adsObject = engine::GameObject::Create("Ads");
        ads = adsObject->AddComponent<CWAdsMediation>();
        net = adsObject->AddComponent<ReadyNetwork>();
        // The same network serves both lists, so each advert the mediation shows is recorded in
        // one place.
        ads->ListInterstitial = {net};
        ads->ListRewardVideo = {net};
        ads->CountDownToZero = true;
        auto* analyticsObject = engine::GameObject::Create("Analytics");
        analytics = analyticsObject->AddComponent<RecordingClient>();
        // Two clients receive each event: the recording one answers Count() from memory, and the
        // local one writes the log file that the interstitial test reads.
        analyticsObject->AddComponent<TKAnalytics>()->ListAnalytics = {
            analytics, analyticsObject->AddComponent<LocalAnalytics>()};

        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 200, 0, kBlue, 100);
        world.bundles["hud"] = Bundle({{"0", Layer(m)}});
        // One frame lets the freshly created components start before a test touches them.
        h.Step();
    }
    ~Hud() {
        // The hooks and the listener are static state that outlives this object, while their
        // lambdas point into it. They must all be dropped here, since the next Hud, sometimes in
        // the same test, starts from them.
        Torvesk::CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_UpdateItem,
                                                                   {root, "updates", nullptr});
        ClearPaintingPrefabHooks();
        PaintingHooks::Clear();
        GamePanel::UICanvas = GamePanel::CapCanvas = nullptr;
        GamePanel::SafeAreaTopHeight = nullptr;
        GamePanel::StartupSequencer = nullptr;
        GamePanel::GraphClickCount = nullptr;
        // Also drops the timers a test has put in, whose lambdas refer to that test's local
        // counters.
        GamePanel::AdsTool = {};
        GConfigure::IsCompleteGuideWithTool = nullptr;
        DataManager::UploadOneGraph = nullptr;
    }
    bool Open() { return world.Open("hud"); }
    // The interstitial's rules: three clicks counted (theme taps count), the tutorial complete.
    void InterstitialsAllowed() {
        for (int i = 0; i < 3; ++i)
            DataManager::AddGraphAnalytices(AnalyticsGraphType::Click, "Theme");
        DataManager::CompleteGameGuide();
    }
};

}  // namespace

TEST(GamePanel, BackGoesHomeThroughTheMaskAndUploadsOnlyWithASnapshot) {
    struct Case {
        const char* name;
        std::optional<std::string> snapshot;
        int uploads;
    };
    for (const Case& c : {Case{"written", "/data/hudc.png", 1}, Case{"failed", std::nullopt, 0}}) {
        SCOPED_TRACE(c.name);
        // A new Hud for each case, so the counters start from zero and the tutorial is incomplete
        // again.
        Hud hud;
        auto& h = hud.world.scene.harness;
        ASSERT_TRUE(hud.Open());
        hud.snapshot = c.snapshot;
        // A precondition: back logs GameSkip only while the tutorial is unfinished, so a completed
        // one would make the count of 1 below impossible.
        ASSERT_FALSE(DataManager::IsCompleteGameGuide());

        hud.panel->OnClickBack();
        // Play stops at the press itself, before the mask has covered the screen.
        EXPECT_FALSE(hud.world.manager->Flag_Playing);
        EXPECT_TRUE(DataManager::IsCompleteGameGuide()) << "back during the tutorial ends it";
        EXPECT_EQ(hud.analytics->Count("Guide__GameSkip"), 1);
        hud.panel->OnClickBack();  // the back key while the mask fades in: the same request
        h.StepSeconds(1.4);
        EXPECT_EQ(hud.homes, 0) << "the mask fades in and holds first";
        EXPECT_TRUE(hud.panel->gameObject()->activeSelf());
        // Together 1.6 s since the press. Nothing had happened at 1.4 s, so the mask's
        // continuation ran between the two checks and did all the leaving at once.
        h.StepSeconds(0.2);
        EXPECT_EQ(hud.homes, 1);
        EXPECT_FALSE(hud.panel->gameObject()->activeSelf());
        // Only the upload depends on the snapshot. Going home, the list refresh and the closing of
        // the mask happen once in both cases, even after two presses.
        EXPECT_EQ(hud.uploads, c.uploads);
        EXPECT_EQ(hud.updates, 1);
        EXPECT_EQ(hud.masksClosed, 1);
        EXPECT_EQ(hud.world.manager->_AssetBundle, nullptr) << "hiding let the bundle go";
        EXPECT_EQ(hud.analytics->Count("Guide__GameSkip"), 1);
    }
}

TEST(GamePanel, InterstitialsFollowBackAndAResumeWhileThePanelShows) {
    Hud hud;
    auto& h = hud.world.scene.harness;
    ASSERT_TRUE(hud.Open());
    hud.InterstitialsAllowed();
    // Pausing and resuming go through the engine, as they would on a device. The advert is
    // recorded by the time the second call returns, with no step in between.
    h.engine().SetApplicationPaused(true);
    h.engine().SetApplicationPaused(false);
    EXPECT_EQ(hud.net->interstitials, std::vector<std::string>{"GamePauseResume"});

    hud.panel->OnClickBack();
    EXPECT_EQ(hud.analytics->Count("Guide__GameSkip"), 0) << "the tutorial was already complete";
    h.StepSeconds(1.6);
    ASSERT_EQ(hud.homes, 1);
    // The advert after back is checked a few frames after home is reached, not at the same moment.
    h.Step(3);
    EXPECT_EQ(hud.net->interstitials, (std::vector<std::string>{"GamePauseResume", "GraphBack"}));
    // The file is read directly below, so buffered events must be on disk first. The names are
    // searched with their quotes, which rules out a longer name that merely contains one.
    sdk::AnalyticsLog::Get().Flush();
    std::ifstream in(LocalAnalytics::File());
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(log.find("\"Interstitial_AD_Start_GamePauseResume\""), std::string::npos);
    EXPECT_NE(log.find("\"Interstitial_AD_Start_GraphBack\""), std::string::npos);
    // Back at home the panel hears no resume.
    h.engine().SetApplicationPaused(true);
    h.engine().SetApplicationPaused(false);
    EXPECT_EQ(hud.net->interstitials.size(), 2u);

    // Leaving a finished picture: home through the mask, with no snapshot, upload or ad.
    ASSERT_TRUE(hud.Open());
    hud.snapshot = std::nullopt;
    int snapshots = 0;
    // Counts calls and never runs the continuation, so a way home that waited for a photo would
    // not arrive and homes would stay at 1.
    PaintingHooks::TakePhoto = [&](auto&&...) { ++snapshots; };
    hud.panel->CompleteBack();
    h.StepSeconds(1.6);
    h.Step(3);
    EXPECT_EQ(hud.homes, 2);
    EXPECT_FALSE(hud.panel->gameObject()->activeSelf());
    EXPECT_EQ(hud.updates, 2);
    EXPECT_EQ(snapshots, 0);
    // Still the one upload from the first back; the finished picture adds none.
    EXPECT_EQ(hud.uploads, 1);
    EXPECT_EQ(hud.net->interstitials.size(), 2u);
}

TEST(GamePanel, TheToolOfferCountsDownPulsesAndAnAcceptedOfferGrantsTwiceAfterTheVideo) {
    Hud hud;
    auto& h = hud.world.scene.harness;
    ASSERT_TRUE(hud.Open());
    int ends = 0;
    // Called when an offer ends, whether it ran out or was accepted; the two endings in this test
    // bring the count to 1 and then 2.
    GamePanel::AdsTool.Timer_Global = [&](CallBackFunction) { ++ends; };
    GamePanel* p = hud.panel;
    p->ShowAdsTool();
    ASSERT_TRUE(p->DoubleADsRewardRoot->gameObject()->activeSelf());
    ASSERT_EQ(p->adsGetRewardType, E_AdsGetRewardType::ToolHint);
    // Row 0 of the panel's list is the hint's. Its frame is the one that pulses, and the frame of
    // row 1 must stay hidden.
    engine::RectTransform* pulse =
        engine::RectOf(p->ListDoubleAdsRewardConfigure[0].FrameRoot.Get());
    EXPECT_TRUE(pulse->gameObject()->activeSelf());
    EXPECT_FALSE(p->ListDoubleAdsRewardConfigure[1].FrameRoot->activeSelf());

    // While the frame shows, fills do not restart the touch timer.
    int touches = 0;
    GamePanel::AdsTool.Timer_Touch = [&](CallBackFunction) { ++touches; };
    p->TouchColor();
    EXPECT_EQ(touches, 0);

    // Collects the text only when it changes, so the list is the sequence of numbers a player
    // sees, without regard to how many frames each one lasts.
    std::vector<std::string> shown{p->DoubleAdsCountDown->text()};
    double pulseAt = -1;
    const double start = engine::Time::time();
    // Runs a little past the 12.9 s at which the frame goes, so the checks below see the offer
    // finished.
    while (engine::Time::time() - start < 13.5) {
        h.Step();
        if (shown.back() != p->DoubleAdsCountDown->text())
            shown.push_back(p->DoubleAdsCountDown->text());
        // Keeps only the first moment the scale leaves 1; the margin of 0.001 stops rounding noise
        // from counting as a pulse.
        if (pulseAt < 0 && pulse->localScale().x > 1.001f) pulseAt = engine::Time::time() - start;
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_NEAR(pulseAt, 5.0, 0.05) << "the pulse starts five seconds in";
    EXPECT_FALSE(p->DoubleADsRewardRoot->gameObject()->activeSelf()) << "gone after 12.9 s";
    EXPECT_EQ(ends, 1);
    p->TouchColor();
    EXPECT_EQ(touches, 1) << "the frame has gone: fills restart the timer";
    GamePanel::GraphClickCount = [] { return 0; };
    p->TouchColor();
    EXPECT_EQ(touches, 1) << "before any picture was opened fills never start it";

    // Accepted: the offer ends at the tap; the grant follows the paid video.
    p->ShowAdsTool();
    h.Step(10);
    const int before = DataManager::GetToolCount(ToolType::Hint);
    p->OnClickAdsGetHint();
    EXPECT_EQ(ends, 2) << "the scheduler's cool-down starts at the tap";
    EXPECT_FALSE(p->DoubleADsRewardRoot->gameObject()->activeSelf());
    ASSERT_EQ(hud.net->videos, std::vector<std::string>{"ToolAdsGetDoubleReward"});
    // Opening the video pays nothing yet. The count may change only after the network's callback
    // reports it as watched.
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), before);
    hud.net->reward(true);
    // The pop-up flies to the tool's button; the tools arrive as it lands, 2.75 s later.
    ASSERT_TRUE(p->ScriptRewardTips);
    EXPECT_TRUE(p->ScriptRewardTips->TipsRoot->gameObject()->activeSelf());
    h.StepSeconds(2.7);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), before);
    // 2.7 s and 0.1 s bracket the landing at 2.75 s, so the tools are shown to arrive with the
    // pop-up and not with the reward callback.
    h.StepSeconds(0.1);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), before + 3);
    const engine::Vector3 landed = p->ScriptRewardTips->TipsRoot->position();
    const engine::Vector3 button =
        engine::RectOf(p->ListDoubleAdsRewardConfigure[0].ToolObject.Get())->position();
    EXPECT_NEAR(landed.x, button.x, 1);
    EXPECT_NEAR(landed.y, button.y, 1);
    EXPECT_EQ(hud.analytics->events.back(), "HintAdsTwo");
    engine::RectTransform* counter = p->ListDoubleAdsRewardConfigure[0].NumberFrame.Get();
    ASSERT_NE(counter, nullptr);
    // 3.0 s after the reward, a quarter of a second after landing, the counter is at its largest;
    // 0.6 s later it must be back at rest.
    h.StepSeconds(0.2);
    EXPECT_NEAR(counter->localScale().x, 1.2f, 0.02f) << "the tool counter pulses";
    h.StepSeconds(0.6);
    EXPECT_NEAR(counter->localScale().x, 1.0f, 0.001f);

    // A kind that has no offer row grants nothing.
    const int brushes = DataManager::GetToolCount(ToolType::Brush);
    p->ShowAdsDoubleRewardAnimation(E_AdsGetRewardType::ToolBrush, true);
    p->ShowAdsDoubleRewardAnimation(E_AdsGetRewardType::Diamond, false);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), brushes);
}

TEST(GamePanel, TheTokenFrameAddsTheTokensOnceAndShowsTheNewBalance) {
    Hud hud;
    auto& h = hud.world.scene.harness;
    ASSERT_TRUE(hud.Open());
    GamePanel* p = hud.panel;
    const int before = DataManager::GetToken();
    int calls = 0;
    // The callback changes the balance itself and the panel only decides when to call it. A second
    // call would add 10 instead of 5.
    p->ShowTokenFrame(5, [&] {
        ++calls;
        DataManager::ChangeToken(5);
    });
    EXPECT_TRUE(p->TokenRewardFrame->gameObject()->activeSelf());
    // The old balance is on show first, so the player can see it rise. The text is compared again
    // once the tokens are in.
    EXPECT_EQ(p->TextTokenReward->text(), std::to_string(before));
    EXPECT_EQ(calls, 0) << "the tokens arrive once the frame has come in";
    h.StepSeconds(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->ListTokenAddText[0]->text(), "+5");
    h.StepSeconds(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DataManager::GetToken(), before + 5);
    EXPECT_EQ(p->TextTokenReward->text(), std::to_string(before + 5));
    EXPECT_FALSE(p->TokenRewardFrame->gameObject()->activeSelf());
}

TEST(GamePanel, ThreeOpeningsLeaveTheTopBlockOneInsetBelowItsDesign) {
    Hud hud;
    // Set before the first opening, while the panel is still at its designed place, which the next
    // line records as the reference.
    hud.top = 44;
    const float designed = hud.panel->Target->anchoredPosition().y + 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(hud.Open()) << i;
        hud.panel->OnClickBack();
        hud.world.scene.harness.StepSeconds(1.6);
        ASSERT_FALSE(hud.panel->gameObject()->activeSelf());
    }
    ASSERT_TRUE(hud.Open());
    // This is the fourth opening. An inset taken from the current position each time would have
    // added up to designed - 176; taking it from the design gives designed - 44 however often the
    // panel opens.
    EXPECT_FLOAT_EQ(hud.panel->Target->anchoredPosition().y, designed - 44);
}

TEST(GamePanel, DownloadCountsAtThePressAndSavesEachCopyOrShowsTheFailure) {
    engine::test::TempDir pictures;
    // In place before anything is saved, so the gallery is a temporary folder and not the user's
    // own pictures.
    engine::test::ScopedEnv picturesDir("XDG_PICTURES_DIR", pictures.path().string());
    Hud hud;
    auto& h = hud.world.scene.harness;
    // The picture belongs to a collection, so that its downloads are counted.
    auto entry = PaintingScene::Entry("hud");
    entry->ListCategory = {GraphCategory::animals};
    // Added to the data as well as given a category, since the download counts and the event name,
    // DownLoadGraph_animals_hud, depend on the collection.
    DataManager::CData->ListAllData.push_back(entry);
    ASSERT_TRUE(hud.Open());
    // Plants the file that painting would have left as the picture's snapshot, so the download has
    // something to copy.
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "hudc.png", "\x89PNG snapshot"));
    int failedTips = 0;
    GamePanel::ShowDownloadFailedTip = [&] { ++failedTips; };
    const std::filesystem::path album = pictures.path() / "Velantrine";
    // Can be called only after a first download has made the album folder; the iterator throws on
    // a folder that does not exist.
    auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(album),
                             std::filesystem::directory_iterator());
    };

    hud.panel->OnClickDownLoad();
    hud.panel->OnClickDownLoad();  // within the same second: a second file
    EXPECT_EQ(files(), 2);
    EXPECT_EQ(failedTips, 0);
    EXPECT_EQ(hud.analytics->Count("DownLoadGraph_animals_hud"), 2);
    EXPECT_EQ(hud.analytics->Count("Total_Download_all"), 2);

    // A gallery that cannot be written: still counted and reported, then the failure.
    std::ofstream(pictures.path() / "file") << "x";
    // The pictures folder now names an ordinary file, so no album can be created beneath it and
    // saving must fail.
    setenv("XDG_PICTURES_DIR", (pictures.path() / "file").c_str(), 1);
    hud.panel->OnClickDownLoad();
    EXPECT_EQ(failedTips, 1);
    EXPECT_EQ(hud.analytics->Count("DownLoadGraphFailed_animals"), 1);
    // The count is taken at the press, so the failed attempt is the third, while the album still
    // holds two files.
    EXPECT_EQ(DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Download), 3);
    EXPECT_EQ(files(), 2);
    // Cleared by hand: the destructor of Hud does not reset this hook, and its lambda refers to a
    // counter that ends with the test.
    GamePanel::ShowDownloadFailedTip = nullptr;
}
