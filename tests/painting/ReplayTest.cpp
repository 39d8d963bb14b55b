#include <gtest/gtest.h>

#include "MosaicSprite.h"
#include "ReplayFixture.h"
#include "engine/log/Log.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Loads the picture once with an empty order to learn its regions, then stores them shuffled
// as the fill order and starts the replay that is measured.
std::vector<int> PrepareShuffled(ReplayScene& s, const std::string& id, unsigned seed) {
    ReplayScene::SaveOrder(id, {});
    s.Show(id);
    EXPECT_TRUE(s.UntilColouring(600));
    const auto order = s.ShuffledIds(seed);
    ReplayScene::SaveOrder(id, order);
    s.Show(id);
    EXPECT_TRUE(s.UntilColouring(600));
    return order;
}

}  // namespace

// However many regions and whatever the frame rate, the colouring follows the player's order
// and ends 8 s after it began, visible within a frame; the full picture, the record button and
// the logo follow.
TEST(CWSVGFill, TheReplayTakesEightSecondsInFillOrderWhateverTheRegionCount) {
    struct Case {
        const char* name;
        engine::SpritePayload picture;
        double dt;
        size_t minRegions;
    };
    const Case cases[] = {
        {"30 regions at 60 fps", Tiles(6, 5), 1.0 / 60, 30},
        {"30 regions at 30 fps", Tiles(6, 5), 1.0 / 30, 30},
        {"large picture at 60 fps", MosaicPayload(78, 3, 2024), 1.0 / 60, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayScene s(c.dt);
        s.bundles["p"] = Bundle({{"0", c.picture}});
        const auto order = PrepareShuffled(s, "p", 7);
        ASSERT_GE(order.size(), c.minRegions);
        EXPECT_EQ(s.ShownPrefix(order), 0) << "grey when the colouring begins";
        const double t0 = s.startTime;
        int shown = 0;
        double lastShownAt = 0;
        for (int frame = 0; frame < 2000 && shown < static_cast<int>(order.size()); ++frame) {
            s.harness.Step();
            const int now = s.ShownPrefix(order);
            ASSERT_GE(now, shown) << "always a growing prefix of the fill order";
            if (now > shown) lastShownAt = engine::Time::time() - t0;
            shown = now;
        }
        ASSERT_EQ(shown, static_cast<int>(order.size()));
        // The last region is marked at 8 s and shows from the next frame.
        EXPECT_NEAR(lastShownAt, 8.0, 1e-4);
        s.harness.Step();
        EXPECT_FALSE(s.fill->BtnRecord->gameObject()->activeSelf());
        s.harness.StepSeconds(1.5);
        for (SVGColorBlock* b : s.Regions()) EXPECT_TRUE(b->Flag_Color) << "the full picture";
        EXPECT_FALSE(s.fill->ListSVG[0]->flag_CompleteColor);
        s.harness.StepSeconds(0.55);
        EXPECT_TRUE(s.fill->BtnRecord->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(s.fill->BtnRecord->color().a, 1);
        EXPECT_TRUE(s.fill->ImageLogo->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(engine::RectOf(s.fill->ImageLogo.Get())->anchoredPosition().x, 0);
        EXPECT_EQ(s.finished, 1) << "only the measured replay ran to its end";
    }
}

TEST(CWSVGFill, AnEmptyOrderShowsTheFullPictureAndARemovedWatermarkStaysHidden) {
    ReplayScene s;
    s.bundles["p"] = Bundle({{"0", Tiles(3, 2)}});
    ReplayScene::SaveOrder("p", {});
    DataManager::AddRemoveWaterMark("p");
    s.Show("p");
    ASSERT_TRUE(s.UntilColouring());
    s.harness.StepSeconds(1.0);
    for (SVGColorBlock* b : s.Regions()) EXPECT_FALSE(b->Flag_Color);
    s.harness.StepSeconds(0.6);
    for (SVGColorBlock* b : s.Regions()) EXPECT_TRUE(b->Flag_Color);
    s.harness.StepSeconds(0.5);
    EXPECT_EQ(s.finished, 1);
    EXPECT_TRUE(s.fill->BtnRecord->gameObject()->activeSelf());
    EXPECT_FALSE(s.fill->ImageLogo->gameObject()->activeSelf());
}

// Layers take pool entries 1, 2, ... in load order (colour layers, then line layers); entry 0
// only anchors the pool. A server picture without a bundle gets the network notice.
TEST(CWSVGFill, LayersUseThePoolFromEntryOneAndAMissingServerBundleGetsTheNotice) {
    ReplayScene s;
    SpriteMaker line;
    line.Tri(0, 0, kBlack, 40);
    s.bundles["p"] = Bundle({{"0", Tiles(2, 2)},
                             {"1", Tiles(1, 2)},
                             {"2", Tiles(2, 1)},
                             {"l0", Layer(line)},
                             {"l1", Layer(line)}});
    ReplayScene::SaveOrder("p", {0, 100001, 200000});
    s.Show("p");
    ASSERT_TRUE(s.UntilColouring());
    ASSERT_EQ(s.fill->ListAllSVG.size(), 6u);
    EXPECT_FALSE(s.fill->ListAllSVG[0]->gameObject()->activeSelf());
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_TRUE(s.fill->ListAllSVG[i]->gameObject()->activeSelf());
        EXPECT_EQ(s.fill->ListSVG[i - 1], s.fill->ListAllSVG[i]);
    }
    EXPECT_TRUE(s.fill->ListSVG[3]->flag_Line);
    EXPECT_EQ(s.fill->ListSVG[3]->layerID, 0) << "line layer indexes start again at 0";
    EXPECT_EQ(s.fill->FindBlock(200000)->Image, s.fill->ListSVG[2]);

    s.Show("gone", GraphLocation::Internet);
    s.harness.Step(5);
    EXPECT_EQ(s.noNetwork, 1);
    EXPECT_EQ(s.started, 1);
}

// Ids of regions an older bundle had are passed over and reported once; the others replay
// over the full time.
TEST(CWSVGFill, FillOrderIdsWithoutARegionAreLeftOutAndLoggedOnce) {
    ReplayScene s;
    s.bundles["p"] = Bundle({{"0", Tiles(3, 2)}});
    const std::vector<int> order{4, 77, 0, 100005, 2, 99};
    ReplayScene::SaveOrder("p", order);
    engine::LogCapture log;
    s.Show("p");
    ASSERT_TRUE(s.UntilColouring());
    EXPECT_EQ(log.Count("name no region"), 1);
    EXPECT_TRUE(log.Contains("3 ids")) << "77, 100005 and 99";
    s.harness.StepSeconds(8.05);
    EXPECT_EQ(s.ShownPrefix(order), 3);
    EXPECT_FALSE(s.fill->FindBlock(1)->Flag_Color) << "not in the order: grey until the end";
    s.harness.StepSeconds(2);
    EXPECT_EQ(log.Count("name no region"), 1);
    EXPECT_EQ(s.finished, 1);
}

// A replay started while one runs replaces it: the old one's closing steps never reach the
// layers the new one uses. Closing the card ends the replay for good.
TEST(CWSVGFill, ANewReplayOrClosingTheCardStopsTheRunningOne) {
    ReplayScene s;
    s.bundles["p"] = Bundle({{"0", Tiles(6, 5)}});
    const auto order = PrepareShuffled(s, "p", 3);
    s.harness.StepSeconds(7);
    ASSERT_GT(s.ShownPrefix(order), 20);
    s.fill->OnClickFillColor();  // again, with no after-fill call
    ASSERT_TRUE(s.UntilColouring());
    EXPECT_EQ(s.ShownPrefix(order), 0) << "the new replay starts grey";
    // The first replay would have ended its colouring at 8 s and shown the whole picture 1.5 s
    // later; the new one is still colouring then.
    s.harness.StepSeconds(4);
    const int midway = s.ShownPrefix(order);
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 20);
    EXPECT_TRUE(s.fill->ListSVG[0]->flag_CompleteColor);
    s.harness.StepSeconds(6);
    EXPECT_EQ(s.finished, 0) << "a replay again calls no after-fill";
    EXPECT_TRUE(s.fill->BtnRecord->gameObject()->activeSelf());

    // Closing the card mid-way: nothing moves on, not even after it is shown again.
    s.Show("p");
    ASSERT_TRUE(s.UntilColouring());
    s.harness.StepSeconds(3);
    const int atClose = s.ShownPrefix(order);
    s.card->SetActive(false);
    s.harness.StepSeconds(12);
    s.card->SetActive(true);
    s.harness.StepSeconds(12);
    int marked = 0;
    for (SVGColorBlock* b : s.Regions()) marked += b->Flag_Color || b->Flag_Coloring;
    EXPECT_LE(marked, atClose + 1);
    EXPECT_FALSE(s.fill->Coloring());
    EXPECT_FALSE(s.fill->BtnRecord->gameObject()->activeSelf());
    EXPECT_EQ(s.finished, 0);
}
