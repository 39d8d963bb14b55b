// The picture card on its template under the UI root, on the manual clock: its size for an
// artwork, its flight time, the opening of a picture that fails or never answers, and the
// ad unlock.
#include <gtest/gtest.h>

#include "UIRootFixture.h"
#include "data/DataManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWSaveKey.h"
#include "screens/painting/GraphPanel.h"
#include "shell/UIManager.h"

namespace {

// Tests the picture card, from its size arithmetic up to whole openings answered by hand. The two
// geometry tests call static functions and need no UI. The others share a fixture that brings up
// the home screen and replaces the engine's open request and the reward video with hooks that
// store their callbacks. A test opens the card, steps the manual clock, then calls a stored
// callback with true or false and reads the card's flags, active objects and saved record.
TEST(CardGeometry, TheCardFitsA512WideOr7168HighBox) {
    struct Row {
        float sw, sh, w, h;
    };
    // The smaller of the two scales wins: 512 x 1024 shrinks by 716.8 / 1024 = 0.7 to 358.4 wide.
    // A width of 0 beside 1024 is taken as 2048 x 1024, a quarter of which is 512 x 256.
    const Row rows[] = {
        {512, 1024, 358.4f, 716.8f},  // tall: held at 716.8 high
        {1024, 512, 512, 256},
        {1000, 1400, 512, 716.8f},  // exactly 1.4: both rules agree
        {0, 1024, 512, 256},        // a side of 0 counts as 2048
        {0, 0, 512, 512},
    };
    for (const Row& r : rows) {
        const CardGeometry g = CardGeometry::Of(r.sw, r.sh);
        EXPECT_NEAR(g.w, r.w, 1e-3) << r.sw << "x" << r.sh;
        EXPECT_NEAR(g.h, r.h, 1e-3) << r.sw << "x" << r.sh;
    }
    // The mask is 2 smaller than the card each way, 358.4 - 2 = 356.4, and the holder is the
    // card's longer edge.
    const CardGeometry tall = CardGeometry::Of(512, 1024);
    EXPECT_NEAR(tall.MaskSize().x, 356.4f, 1e-3);
    EXPECT_NEAR(tall.MaskSize().y, 714.8f, 1e-3);
    EXPECT_NEAR(tall.Holder(), 716.8f, 1e-3);
    EXPECT_NEAR(CardGeometry::Of(1024, 512).Holder(), 512, 1e-3);
}

// Distance is measured from (0, 20): a start at (0, 620) is 600 away and takes 600 / 2000 = 0.3 s.
// A start 2000 away would need 1 s and is cut to 0.4.
TEST(CardGeometry, TheFlightTakesItsDistanceOver2000WithinAFifthToTwoFifthsOfASecond) {
    EXPECT_FLOAT_EQ(GraphPanel::FlightTime({0, 20}), 0.2f);
    EXPECT_FLOAT_EQ(GraphPanel::FlightTime({0, 620}), 0.3f);
    EXPECT_FLOAT_EQ(GraphPanel::FlightTime({2000, 20}), 0.4f);
    EXPECT_FLOAT_EQ(GraphPanel::FlightTime({0, 9000}), 0.4f);
}

struct PictureCard : ::testing::Test {
    shell_test::UIRoot root;
    // Initialised from root, so it has to stay declared after it.
    UIManager* ui = root.ui;
    GraphPanel* card = nullptr;
    std::vector<std::function<void(bool)>> asked;  // the engine's open requests
    std::vector<std::function<void(bool)>> videos;

    void SetUp() override {
        // The logo gives way to the home screen first, so that it cannot do so mid-test.
        root.config->JumpGuidePanel = true;
        root.harness.StepSeconds(3);
        card = ui->UGraphPanel();
        ASSERT_NE(card, nullptr);
        // The request stays unanswered until a test calls the stored callback, so the test picks
        // both outcome and moment.
        GraphPanel::hooks.PlayGraph = [this](const CGraphDataPtr&, std::function<void(bool)> d) {
            asked.push_back(std::move(d));
        };
        UIManager::RewardVideo = [this](IR_CALLBACK_RewardVideo done, const std::string&,
                                        const std::string&) { videos.push_back(std::move(done)); };
        ui->ShowCoverPanel();
        root.harness.Step();
    }
    static CGraphDataPtr Entry(const std::string& id, float w = 512, float h = 1024) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->SvgWidth = w;
        e->SvgHeight = h;
        e->location = GraphLocation::Local;
        return e;
    }
    bool Shown() const { return card->gameObject()->activeSelf(); }
    bool NoNetworkShown() const {
        engine::GameObject* parent = ui->Parent_NoAdsPanel.Get();
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            if (parent->Child(i)->name() == "NoNetworkPanel") return true;
        return false;
    }
};

// The request list is still empty at 1.05 s, when flight and indicator are done, and holds one
// entry by 2.05 s.
TEST_F(PictureCard, TheLoadingCardGrowsFromItsThumbnailToTheCentreAndThenAsksTheEngine) {
    bool closedHome = false;
    card->ShowLoading(Entry("tall"), {300, -500}, {200, 200}, nullptr, {200, 200},
                      [&] { closedHome = true; });
    engine::RectTransform* mask = engine::RectOf(card->TargetGraphMask.Get());
    EXPECT_NEAR(mask->position().x, 300, 0.01) << "the card starts on the thumbnail";
    EXPECT_EQ(mask->sizeDelta(), (engine::Vector2{200, 200}));
    root.harness.StepSeconds(1.05);
    EXPECT_TRUE(closedHome) << "the indicator shows";
    EXPECT_EQ(mask->anchoredPosition(), GraphPanel::TP);
    EXPECT_NEAR(mask->sizeDelta().x, 356.4f, 0.01);
    EXPECT_NEAR(mask->sizeDelta().y, 714.8f, 0.01);
    EXPECT_NEAR(engine::RectOf(card->TargetGraphRoot.Get())->sizeDelta().x, 716.8f, 0.01);
    EXPECT_TRUE(asked.empty());
    root.harness.StepSeconds(1);
    ASSERT_EQ(asked.size(), 1u) << "a second after the indicator";
    asked[0](true);
    root.harness.StepSeconds(3);
    EXPECT_FALSE(Shown()) << "the card landed and went";
}

// A false answer and silence for LoadTimeLimit must end alike. The opening's callback closes the
// home screen, so finding it active afterwards shows the failure brought it back.
TEST_F(PictureCard, APictureThatFailsOrNeverOpensSendsThePlayerHomeWithTheNoNetworkNotice) {
    for (bool answers : {true, false}) {
        asked.clear();
        ui->ShowLoadingGraphPanel();
        card->ShowLoading(Entry(answers ? "broken" : "silent"), {}, {}, nullptr, {},
                          [&] { ui->CloseCoverPanel(); });
        root.harness.StepSeconds(2.5);
        ASSERT_EQ(asked.size(), 1u);
        ASSERT_FALSE(ui->uCoverPanel->gameObject()->activeSelf());
        if (answers)
            asked[0](false);
        else
            root.harness.StepSeconds(GraphPanel::LoadTimeLimit);
        root.harness.StepSeconds(1);
        EXPECT_FALSE(Shown()) << answers;
        EXPECT_FALSE(ui->LoadingGraph) << answers << ": the overlay went";
        EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeSelf()) << answers;
        EXPECT_TRUE(NoNetworkShown()) << answers;
        // A late answer of the failed opening changes nothing.
        if (!answers) asked[0](true);
        root.harness.StepSeconds(3);
        EXPECT_FALSE(Shown()) << answers;
    }
}

TEST_F(PictureCard, TheUnlockVideoPlaysOncePerTapAndUnlocksThePictureWhenEarned) {
    // Cleared first, so the true read at the end can only come from the unlock.
    DataManager::SetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph, false);
    bool watched = false;
    card->ShowAdsGet(Entry("locked"), {}, {}, nullptr, {}, [&] { watched = true; });
    root.harness.StepSeconds(1.2);
    ASSERT_TRUE(card->AdsGetRoot->activeSelf());
    card->OnClickAdsGetGraph();
    card->OnClickAdsGetGraph();
    // The second tap finds a video pending and is ignored; the false answer below makes the button
    // usable again.
    ASSERT_EQ(videos.size(), 1u) << "a double tap plays one video";
    videos[0](false);
    EXPECT_TRUE(card->flag_ShowAds) << "not earned: the card stays";
    EXPECT_FALSE(watched);
    EXPECT_EQ(DataManager::LoadGraphData("locked", false), nullptr);
    card->OnClickAdsGetGraph();
    ASSERT_EQ(videos.size(), 2u);
    videos[1](true);
    GraphDataPtr record = DataManager::LoadGraphData("locked", false);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->AdsGet);
    EXPECT_TRUE(record->ListBlock.empty());
    EXPECT_TRUE(DataManager::GetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph));
    EXPECT_TRUE(watched);
    // The clock has not moved since the video was answered, so the request went out inside that
    // callback, without the wait of the plain loading card.
    EXPECT_EQ(asked.size(), 1u) << "the picture opens";
    EXPECT_TRUE(card->flag_ShowLoading);
    EXPECT_FALSE(card->flag_ShowAds);
}

// The second opening comes three frames into the first and takes over: the replaced callback never
// runs, and the ad root stays hidden past the time it would have appeared.
TEST_F(PictureCard, EachOpeningRunsOneModeAndKeepsOnlyTheLastCallback) {
    int first = 0, second = 0;
    card->ShowAdsGet(Entry("a"), {}, {}, nullptr, {}, [&] { ++first; });
    root.harness.Step(3);
    card->ShowLoading(Entry("a"), {}, {}, nullptr, {}, [&] { ++second; });
    EXPECT_FALSE(card->flag_ShowAds);
    EXPECT_TRUE(card->flag_ShowLoading);
    root.harness.StepSeconds(2.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(card->AdsGetRoot->activeSelf());
}

}  // namespace
