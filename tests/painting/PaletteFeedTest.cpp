#include <gtest/gtest.h>

#include "MosaicSprite.h"
#include "PaintingScene.h"
#include "framework/CWSaveKey.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

const Color32 kGreen{30, 200, 30};

// Palette 1 red, 2 blue, 3 green: one square each.
struct PaletteScene : PaintingScene {
    int wins = 0;
    explicit PaletteScene(bool autoColor = true) {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        DataManager::SetGameData(CWSaveKey::Key_AutoColor, autoColor);
        CWSVGManager::OnWinAnimation = [this](float) { ++wins; };
        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 200, 0, kBlue, 100);
        Square(m, 400, 0, kGreen, 100);
        bundles["three"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("three"));
    }
    SVGColorGroup* Current() { return manager->GetCurrentSVGColorGroup(); }
    void Finish(int number) {
        SVGColorGroup* g = Numbered(number - 1);
        manager->ChooseColor(g, false, false);
        EXPECT_TRUE(manager->TouchPosition(Screen(200.0f * (number - 1) + 50, 50))) << number;
        scene.harness.StepSeconds(0.45);
    }
};

}  // namespace

TEST(PaletteFeed, AFinishedColourHandsOnToTheNextWrappingAroundThenToTheCompletionOnce) {
    PaletteScene s;
    s.Finish(2);
    EXPECT_EQ(s.Current(), s.Numbered(2)) << "2 finished: on to 3";
    ASSERT_EQ(s.manager->ListBtn.size(), 2u) << "the finished slot leaves the palette";
    s.Finish(3);
    EXPECT_EQ(s.Current(), s.Numbered(0)) << "3 was last: round to 1";
    EXPECT_EQ(s.wins, 0);
    s.Finish(1);
    EXPECT_EQ(s.Current(), nullptr) << "nothing left: deselected";
    EXPECT_EQ(s.wins, 1);
    EXPECT_TRUE(s.manager->ListBtn.empty());
    EXPECT_EQ(s.manager->TextProgress, "100%");
    s.scene.harness.Step(10);
    s.manager->UpdateButtonColor(false);
    EXPECT_EQ(s.wins, 1) << "the completion is asked for once";
}

TEST(PaletteFeed, WithoutAutoColourTheSelectionStaysOnTheFinishedColour) {
    PaletteScene s(/*autoColor=*/false);
    s.Finish(2);
    EXPECT_EQ(s.Current(), s.Numbered(1));
    EXPECT_EQ(s.manager->ListBtn.size(), 3u) << "a slot without a button stays";
    // Selecting the selected colour changes nothing.
    s.manager->ChooseColor(s.Numbered(1), false, false);
    EXPECT_EQ(s.Current(), s.Numbered(1));
}

TEST(PaletteFeed, FillingEveryRegionOfAMosaicByTapsAsksForTheCompletionOnce) {
    PaintingScene s;
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    int wins = 0;
    CWSVGManager::OnWinAnimation = [&](float) { ++wins; };
    s.bundles["mosaic"] = Bundle({{"0", MosaicPayload(8, 3, 7)}});
    ASSERT_TRUE(s.Open("mosaic"));
    CWSVGManager& m = *s.manager;
    ASSERT_GT(m.BlockCount, 20);
    int taps = 0;
    for (int round = 0; round < 5; ++round)
        for (SVGColorGroup* g : m.NumberedGroups())
            for (const BlockPtr& b : g->ListBlock) {
                if (b->IsDone()) continue;
                m.ChooseColor(g, false, false);
                const Vector2 p = b->dotPos();
                if (m.TouchPosition(PaintingScene::Screen(p.x, p.y))) ++taps;
                s.scene.harness.Step();
            }
    s.scene.harness.StepSeconds(0.5);
    EXPECT_EQ(taps, m.BlockCount) << "each tap filled one region";
    EXPECT_EQ(static_cast<int>(m.graphData->ListBlock.size()), m.BlockCount);
    EXPECT_EQ(m.TextProgress, "100%");
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(m.CompletionRequested());
}
