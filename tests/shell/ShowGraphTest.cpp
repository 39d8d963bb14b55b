/*
 * Checks where a tapped picture leads. DecideShowGraph is first tested alone, as a table from
 * facts to route; the ShowGraph fixture then sends the same choices through a UI root and reads
 * which panel came up. Painting and rewarded videos are replaced by hooks that record the request,
 * and a test ends a video itself by calling the stored callback. Panels change over frames, so the
 * harness has to be stepped between an action and its check. The last test drives PlayGraph2 on a
 * UI root of its own, with a picture bundle that fails to load.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// Pins the order in which the facts are weighed. A finished picture wins over the ad lock, an
// earlier unlock lifts the lock, and direct videos win over the auto-play. A new route or fact
// needs a row here, and the row's text is what a failure prints.
TEST(ShowGraphRoute, DecisionTable) {
    using R = ShowGraphRoute;
    struct Row {
        const char* what;
        ShowGraphFacts facts;
        R route;
    };
    // Each set of facts names only what differs from the defaults, so `none` is a picture without
    // a record and without a lock.
    ShowGraphFacts none;
    ShowGraphFacts started{.hasRecord = true, .fraction = 0.4f};
    ShowGraphFacts finished{.hasRecord = true, .fraction = 1};
    ShowGraphFacts zero{.hasRecord = true, .fraction = 0};
    ShowGraphFacts adsCard{.adsKind = true};
    ShowGraphFacts adsDirect{.adsKind = true, .adsGetGraphDirect = true};
    ShowGraphFacts adsAuto{.adsKind = true, .autoPlay = true};
    ShowGraphFacts dailyLocked{.dailyNeedsAds = true};
    // adsKind stays true after an unlock; it is adsGet that lifts the lock. With the fraction left
    // at its default the route is Loading, and with 0.5 below it is ContinueTips.
    ShowGraphFacts unlocked{.hasRecord = true, .adsKind = true, .adsGet = true};
    ShowGraphFacts unlockedStarted{
        .hasRecord = true, .fraction = 0.5f, .adsKind = true, .adsGet = true};
    // Locked and finished at once: if the lock were looked at first, this would give AdsCard.
    ShowGraphFacts finishedLocked{.hasRecord = true, .fraction = 1, .adsKind = true};
    ShowGraphFacts directAndAuto{.adsKind = true, .adsGetGraphDirect = true, .autoPlay = true};
    const Row rows[] = {
        {"no record", none, R::Loading},
        {"a record at 0", zero, R::Loading},
        {"started", started, R::ContinueTips},
        {"finished", finished, R::CompleteTips},
        {"finished beats the ad lock", finishedLocked, R::CompleteTips},
        {"ad-locked: the card", adsCard, R::AdsCard},
        {"ad-locked daily picture", dailyLocked, R::AdsCard},
        {"ad-locked, direct videos", adsDirect, R::VideoNow},
        {"ad-locked under the auto-play", adsAuto, R::VideoNowQuiet},
        {"direct videos win over the auto-play", directAndAuto, R::VideoNow},
        {"unlocked before, not started", unlocked, R::Loading},
        {"unlocked before, started", unlockedStarted, R::ContinueTips},
    };
    for (const Row& row : rows) EXPECT_EQ(DecideShowGraph(row.facts), row.route) << row.what;
}

// The roads through the UI root, with the picture card's template, the tips panel and a
// rewarded video standing in for the ads service.
struct ShowGraph : ::testing::Test {
    // Has to stay above `ui`, because members are initialised in the order of declaration and `ui`
    // is read from it.
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    std::vector<std::string> started;  // pictures the card asked to paint
    std::vector<std::pair<std::string, std::string>> videos;
    // The callback of the latest video request. A test calls it with true for a watched video and
    // false for a skipped one; a new request replaces it.
    IR_CALLBACK_RewardVideo pendingVideo;

    void SetUp() override {
        // Only the id is noted and the bool callback is not called, so the opening goes no further
        // than the request to paint.
        GraphPanel::hooks.PlayGraph = [this](const CGraphDataPtr& e, std::function<void(bool)>) {
            started.push_back(e->GraphID);
        };
        // Keeps the callback instead of answering at once, so that a test can look at the screen
        // while the video is still pending.
        UIManager::RewardVideo = [this](IR_CALLBACK_RewardVideo done, const std::string& scene,
                                        const std::string& placement) {
            videos.emplace_back(scene, placement);
            pendingVideo = std::move(done);
        };
        // Home has to be up before a picture is opened, or the checks that it closes or stays
        // would prove nothing.
        ui->ShowCoverPanel();
        root.harness.Step();
    }
    // A local picture of the given kind. It counts as never opened unless the test has created a
    // record under the same id in DataManager.
    static CGraphDataPtr Entry(const std::string& id, GetGraphType kind = GetGraphType::common) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->getGraphType = kind;
        e->location = GraphLocation::Local;
        return e;
    }
    // Two frames pass before the test looks, so the checks after Open describe the screen two
    // frames after the tap.
    void Open(const CGraphDataPtr& e) {
        ui->ShowGraph(e, {10, 20}, {300, 300}, nullptr, {300, 300});
        root.harness.Step(2);
    }
    // None stands for two states: no card panel exists yet, or there is one and its current view
    // is None.
    GraphPanel::View CardView() {
        return ui->_UGraphPanel ? ui->_UGraphPanel->Current : GraphPanel::View::None;
    }
    bool HomeShown() { return ui->uCoverPanel->gameObject()->activeSelf(); }
    bool TipsShown() { return ui->ImageClickTipsPanel->gameObject()->activeSelf(); }
};

TEST_F(ShowGraph, ANewPictureOpensTheLoadingViewOverTheLoadingPanelAndClosesHome) {
    Open(Entry("fresh"));
    EXPECT_EQ(CardView(), GraphPanel::View::Loading);
    EXPECT_TRUE(ui->LoadingGraph) << "the loading panel came up";
    // The card moves in and shows its indicator, which closes home, before the engine is
    // asked.
    EXPECT_TRUE(started.empty());
    root.harness.StepSeconds(1);
    EXPECT_FALSE(HomeShown());
    // The request to paint falls within this second step. Comparing the whole list also shows that
    // it was made once only.
    root.harness.StepSeconds(1);
    EXPECT_EQ(started, (std::vector<std::string>{"fresh"}));
}

// A record at 0.5 takes the ContinueTips route: the tips panel comes up over home and there is no
// card until the player chooses to continue. From there the opening runs like that of a new
// picture, and home closes within a second.
TEST_F(ShowGraph, AStartedPictureAsksFirstAndThenContinues) {
    DataManager::CreateGraphData("half")->CompletePercent = 0.5f;
    Open(Entry("half"));
    EXPECT_TRUE(TipsShown());
    EXPECT_EQ(CardView(), GraphPanel::View::None);
    EXPECT_TRUE(HomeShown());
    ui->ImageClickTipsPanel->OnClickContinue();
    root.harness.Step();
    EXPECT_EQ(CardView(), GraphPanel::View::Loading);
    root.harness.StepSeconds(1);
    EXPECT_FALSE(HomeShown());
}

// Whether the confirmation sheet shows the group of `confirm`.
bool Asks(const ConfirmPanel& panel, ConfirmType confirm) {
    // The first group of the wanted type decides. A group without a root object counts as not
    // shown, and so does a type that has no group.
    for (const ConfirmGroup& group : panel.ListConfirmGroup)
        if (group.confirm == confirm) return group.GameRoot && group.GameRoot->activeSelf();
    return false;
}

// Replay and delete on the sheet ask first; replay then opens the emptied picture afresh.
TEST_F(ShowGraph, TheSheetsReplayAndDeleteAskForConfirmationFirst) {
    DataManager::CreateGraphData("half")->CompletePercent = 0.5f;
    Open(Entry("half"));
    ASSERT_TRUE(TipsShown());
    ui->ImageClickTipsPanel->OnClickReplay();
    // The confirmation panel need not exist right after the tap, so the test waits for it within a
    // bound.
    ASSERT_TRUE(root.harness.StepUntil([&] { return bool(ui->UConfirmPanel); }, 30));
    EXPECT_TRUE(Asks(*ui->UConfirmPanel, ConfirmType::CT_Restart));
    EXPECT_EQ(DataManager::LoadGraphData("half", false)->CompletePercent, 0.5f)
        << "nothing gone before yes";
    ui->UConfirmPanel->OnClickRestart();
    // The reset record has the fraction 0, which is the Loading route of the table, so the picture
    // opens without asking again.
    root.harness.Step();
    EXPECT_EQ(DataManager::LoadGraphData("half", false)->CompletePercent, 0) << "reset to 0%";
    EXPECT_FALSE(TipsShown());
    EXPECT_EQ(CardView(), GraphPanel::View::Loading) << "opened from scratch";

    // Back to home with no card open, so that the last checks speak of the delete and not of what
    // the replay left behind.
    ui->_UGraphPanel->Close();
    ui->ShowCoverPanel();
    DataManager::CreateGraphData("kept")->CompletePercent = 0.3f;
    Open(Entry("kept"));
    ui->ImageClickTipsPanel->OnClickDelete();
    // The replay above has already brought up a confirmation panel, so its existence alone would
    // prove nothing; the wait also asks for the delete group to be the active one.
    ASSERT_TRUE(root.harness.StepUntil(
        [&] { return ui->UConfirmPanel && Asks(*ui->UConfirmPanel, ConfirmType::CT_Delete); }, 30));
    ui->UConfirmPanel->OnClickDelete();
    // Time for the tips sheet to leave. The record can still be loaded after the delete, with its
    // percentage at 0.
    root.harness.StepSeconds(0.5);
    EXPECT_EQ(DataManager::LoadGraphData("kept", false)->CompletePercent, 0);
    EXPECT_FALSE(TipsShown()) << "the sheet slid out";
    EXPECT_TRUE(HomeShown());
}

// The tips choose again when continue is clicked and do not keep the answer from when they opened.
// `record` is the object DataManager works with, so a write to it counts at once: at 1 the click
// gives the Complete view and paints nothing, while 0.2 written before the second click gives
// Loading.
TEST_F(ShowGraph, AFinishedPictureOpensTheFinishedCardUnlessItWasResetMeanwhile) {
    auto record = DataManager::CreateGraphData("done");
    record->CompletePercent = 1;
    Open(Entry("done"));
    ASSERT_TRUE(TipsShown());
    ui->ImageClickTipsPanel->OnClickContinue();
    root.harness.Step();
    EXPECT_EQ(CardView(), GraphPanel::View::Complete);
    EXPECT_FALSE(ui->LoadingGraph);
    EXPECT_TRUE(started.empty());

    ui->_UGraphPanel->Close();
    Open(Entry("done"));
    record->CompletePercent = 0.2f;  // reset from elsewhere while the tips were up
    ui->ImageClickTipsPanel->OnClickContinue();
    root.harness.Step();
    EXPECT_EQ(CardView(), GraphPanel::View::Loading);
    EXPECT_TRUE(ui->LoadingGraph);
}

// Confetti is off while the card flips, comes on at the height of TopPos and goes off with the
// card. The callback handed to ShowAnimationComplete runs inside Close, as no frame passes before
// it is checked.
TEST_F(ShowGraph, AJustFinishedPicturesCardThrowsConfettiFromItsTopUntilItCloses) {
    GraphPanel* card = ui->UGraphPanel();
    ASSERT_NE(card, nullptr);
    bool closed = false;
    card->ShowAnimationComplete(Entry("done"), [&] { closed = true; });
    GameObject* confetti = card->CompletePS.Get();
    ASSERT_TRUE(confetti);
    EXPECT_FALSE(confetti->activeInHierarchy()) << "the card flips first";
    ASSERT_TRUE(root.harness.StepUntil([&] { return confetti->activeInHierarchy(); }, 200));
    ASSERT_TRUE(confetti && confetti->activeInHierarchy());
    ASSERT_TRUE(card->TopPos);
    // Only the height is compared; the horizontal place is left open.
    EXPECT_NEAR(RectOf(confetti)->position().y, RectOf(card->TopPos.Get())->position().y, 0.01);
    auto* ps = confetti->GetComponent<UIParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // After 0.4 s both bursts must have been thrown and none of their particles may have expired,
    // or the count would not be 100.
    root.harness.StepSeconds(0.4);
    EXPECT_EQ(ps->particleCount(), 100) << "both bursts";
    card->Close();
    EXPECT_FALSE(confetti->activeSelf());
    EXPECT_TRUE(closed);
}

// The lock is lifted by a record, not by the card. A skipped video leaves no record, so the next
// tap asks for a video again; a watched one creates the record with AdsGet set, and later openings
// read that.
TEST_F(ShowGraph, AnAdLockedPictureWaitsForAWatchedVideo) {
    Open(Entry("locked", GetGraphType::ads));
    ASSERT_EQ(videos.size(), 1u) << "direct videos are the default";
    // The scene is "UnlockGraph" followed by the picture's id, here "locked"; the placement is the
    // same for any id.
    EXPECT_EQ(videos[0], (std::pair<std::string, std::string>{"UnlockGraphlocked", "UnlockGraph"}));
    EXPECT_EQ(CardView(), GraphPanel::View::None);
    pendingVideo(false);
    root.harness.Step();
    EXPECT_EQ(CardView(), GraphPanel::View::None) << "a skipped video opens nothing";
    // Called with false, LoadGraphData gives null for a picture without a record, so the check
    // itself does not create one.
    EXPECT_EQ(DataManager::LoadGraphData("locked", false), nullptr);

    Open(Entry("locked", GetGraphType::ads));
    pendingVideo(true);
    root.harness.Step(2);
    auto record = DataManager::LoadGraphData("locked", false);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->AdsGet);
    EXPECT_EQ(CardView(), GraphPanel::View::Loading);
    EXPECT_TRUE(ui->LoadingGraph);

    // Unlocked once, it opens like any other picture.
    videos.clear();
    ui->_UGraphPanel->Close();
    Open(Entry("locked", GetGraphType::ads));
    EXPECT_TRUE(videos.empty());
}

// Two routes for the same kind of picture with direct videos off: the card with its offer, then
// the video at once when the auto-play is on. The quiet route ends in the same Loading view, but
// without the loading panel.
TEST_F(ShowGraph, WithoutDirectVideosTheCardOffersTheVideoAndTheAutoPlayWatchesQuietly) {
    root.config->AdsGetGraphDirect = false;
    Open(Entry("card", GetGraphType::ads));
    EXPECT_EQ(CardView(), GraphPanel::View::AdsGet);
    EXPECT_TRUE(videos.empty());
    EXPECT_TRUE(HomeShown()) << "home closes once the video is watched";

    ui->_UGraphPanel->Close();
    ui->ShowCoverPanel();
    UIManager::IsAutoPlay = [] { return true; };
    Open(Entry("auto", GetGraphType::ads));
    // The card above asked for no video, so the single request belongs to the auto-play.
    ASSERT_EQ(videos.size(), 1u);
    pendingVideo(true);
    root.harness.Step(2);
    EXPECT_EQ(CardView(), GraphPanel::View::Loading);
    EXPECT_FALSE(ui->LoadingGraph) << "no loading panel for the auto-play";
}

}  // namespace

namespace {

// One step is 0.05 s, so the 10 steps below make 0.5 s and the 40 after them 2 s more. Home must
// stay under the mask until the picture is known to open; here it does not, and the player finds
// home again with a notice.
TEST(PlayGraph2, TheMaskCoversTheOpeningAndAServerPictureWithoutNetworkLeavesThePlayerHome) {
    shell_test::UIRoot root{0.05};
    root.config->JumpGuidePanel = true;  // no tutorial picture of the first screen in between
    UIManager* ui = root.ui;
    std::vector<std::string> asked;
    // Answers at once with no bundle, as a failed download would, and notes the id so that the
    // moment and the number of requests can be checked.
    Calderwyn::CWSVGManager::LoadPictureBundle =
        [&](const CGraphData& entry, std::function<void(engine::AssetBundlePtr)> done) {
            asked.push_back(entry.GraphID);
            done(nullptr);
        };
    ui->ShowCoverPanel();
    root.harness.Step();
    auto entry = std::make_shared<CGraphData>();
    entry->GraphID = "again";
    entry->location = GraphLocation::Internet;
    ui->PlayGraph2(entry, false);
    root.harness.Step(10);  // half a second: the mask fades in over the home screen
    EXPECT_TRUE(ui->MaskInactive->activeSelf());
    EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeSelf());
    EXPECT_TRUE(asked.empty()) << "the picture opens once the mask is up";
    root.harness.Step(40);  // 1 s of fade and 1 s more
    ASSERT_EQ(asked, (std::vector<std::string>{"again"}));
    root.harness.Step(2);
    EXPECT_FALSE(ui->MaskInactive->activeSelf()) << "the mask closes after the attempt";
    EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeSelf()) << "back home, not a blank screen";
    ASSERT_EQ(ui->Parent_NoAdsPanel->ChildCount(), 1) << "with the no-network notice";
    EXPECT_EQ(ui->Parent_NoAdsPanel->Child(0)->name(), "NoNetworkPanel");
}

}  // namespace
