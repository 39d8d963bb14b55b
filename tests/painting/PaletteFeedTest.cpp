/*
 * Plays through the palette: choosing a colour, tapping its regions, and what the controller does
 * once a colour is finished. A finished colour hands the selection on, leaves the palette, and the
 * last one asks for the completion. Most tests choose with ChooseColor, touch a screen point
 * worked out from layer coordinates, and step the scene so that delayed changes take effect before
 * checking. The later tests look at what hangs on the selection, namely the buttons, the tool
 * guide and the ink of the labels, and at stepping through regions without a label. Settings are
 * stored before a picture is opened, except where a change during play is the point.
 */
#include <gtest/gtest.h>

#include "MosaicSprite.h"
#include "PaintingScene.h"
#include "engine/log/Log.h"
#include "framework/CWSaveKey.h"
#include "painting/NumberLabel.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

const Color32 kGreen{30, 200, 30};

// Palette 1 red, 2 blue, 3 green: one square each.
struct PaletteScene : PaintingScene {
    int wins = 0;
    // Both settings are stored and the completion hook is set before the picture opens, so the
    // opening already runs under them.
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
    // Takes the number shown on the palette, which starts at 1, while groups are indexed from 0.
    // The squares stand 200 apart and are 100 wide: number 3 spans 400 to 500 and is touched at
    // 450, its middle. The 0.45 s lets the changes that follow a fill happen before the caller
    // checks.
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
    // A further refresh with everything finished must not ask for the completion a second time.
    s.manager->UpdateButtonColor(false);
    EXPECT_EQ(s.wins, 1) << "the completion is asked for once";
}

TEST(PaletteFeed, WithoutAutoColourTheSelectionStaysOnTheFinishedColour) {
    PaletteScene s(/*autoColor=*/false);
    s.Finish(2);
    EXPECT_EQ(s.Current(), s.Numbered(1));
    // With the automatic change on, the same step leaves two slots; here the finished colour stays
    // selected and its slot stays too.
    EXPECT_EQ(s.manager->ListBtn.size(), 3u) << "a slot without a button stays";
    // Selecting the selected colour changes nothing.
    s.manager->ChooseColor(s.Numbered(1), false, false);
    EXPECT_EQ(s.Current(), s.Numbered(1));
}

// The settings' switch turned while the picture is open applies to the next finished colour.
TEST(PaletteFeed, TheAutoColourSwitchReachesTheOpenPictureAtOnce) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Opened with the opposite setting, so a value remembered from the opening would select
        // the wrong group: on has to lead to colour 3 at index 2, off has to stay on colour 2 at
        // index 1.
        PaletteScene s(/*autoColor=*/!on);
        DataManager::SetGameData(CWSaveKey::Key_AutoColor, on);
        s.Finish(2);
        EXPECT_EQ(s.Current(), s.Numbered(on ? 2 : 1));
    }
}

TEST(PaletteFeed, FillingEveryRegionOfAMosaicByTapsAsksForTheCompletionOnce) {
    PaintingScene s;
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    int wins = 0;
    CWSVGManager::OnWinAnimation = [&](float) { ++wins; };
    s.bundles["mosaic"] = Bundle({{"0", MosaicPayload(8, 3, 7)}});
    ASSERT_TRUE(s.Open("mosaic"));
    CWSVGManager& m = *s.manager;
    // Makes sure that the seed gives a picture with enough regions for the taps to mean something.
    ASSERT_GT(m.BlockCount, 20);
    int taps = 0;
    // Goes round again for regions whose tap was refused; finished ones are skipped, so a further
    // round costs nothing once all are filled.
    for (int round = 0; round < 5; ++round)
        for (SVGColorGroup* g : m.NumberedGroups())
            for (const BlockPtr& b : g->ListBlock) {
                if (b->IsDone()) continue;
                m.ChooseColor(g, false, false);
                // The label's position serves as the tap point because the search placed it for
                // that region. It is in layer coordinates, which Screen shifts to the middle of
                // the canvas.
                const Vector2 p = b->dotPos();
                if (m.TouchPosition(PaintingScene::Screen(p.x, p.y))) ++taps;
                s.scene.harness.Step();
            }
    s.scene.harness.StepSeconds(0.5);
    // Would fail if a tap filled two regions, since fewer taps would then be enough, or if a
    // region were still open after five rounds.
    EXPECT_EQ(taps, m.BlockCount) << "each tap filled one region";
    EXPECT_EQ(static_cast<int>(m.graphData->ListBlock.size()), m.BlockCount);
    EXPECT_EQ(m.TextProgress, "100%");
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(m.CompletionRequested());
}

namespace {

// A palette button as the controller sees it: it records what it is told.
struct RecordingButton : PaletteButton {
    // One entry per call, in order, so a test can see how often the button was told as well as
    // what.
    std::vector<std::pair<SVGColorGroup*, bool>> told;
    void SetChooseButton(SVGColorGroup* group, bool First) override {
        told.emplace_back(group, First);
    }
};

// Gives null for a region without a label object, so callers that expect a label must know it has
// one.
NumberLabel* LabelOf(const BlockPtr& b) {
    return b->TextObject ? b->TextObject->GetComponent<NumberLabel>() : nullptr;
}

// Opens a row of 100-unit squares, one of each colour given, 200 units apart.
bool OpenRow(PaintingScene& s, const std::string& id, std::initializer_list<Color32> colours) {
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    SpriteMaker m;
    float x = 0;
    // A colour given twice makes one group with two regions, so the number of groups can be
    // smaller than the number of squares.
    for (Color32 c : colours) {
        Square(m, x, 0, c, 100);
        x += 200;
    }
    s.bundles[id] = Bundle({{"0", Layer(m)}});
    return s.Open(id);
}

}  // namespace

TEST(PaletteFeed, ARefreshTellsEveryButtonAndTheToolGuideTheSelectedColour) {
    PaletteScene s;
    std::vector<int> helped;
    CWSVGManager::ColorBlockHelper = [&](int blocks) { helped.push_back(blocks); };
    auto* button = engine::CreateUIObject("Button", s.scene.root)->AddComponent<RecordingButton>();
    s.manager->ListBtn[0]->SetBtn(button);
    // Attaching a button also sets its link back to the slot; attaching null further down has to
    // clear that link.
    EXPECT_EQ(button->ParentData, s.manager->ListBtn[0].get());
    s.manager->ChooseColor(s.Numbered(2), false, false);
    ASSERT_EQ(button->told.size(), 1u);
    // The button sits in the slot of colour 1 but is told of colour 3: buttons learn which colour
    // is selected, not just whether it is their own.
    EXPECT_EQ(button->told[0], std::make_pair(s.Numbered(2), false));
    // The guide receives a number of regions, and green has a single one.
    EXPECT_EQ(helped, std::vector<int>{1});
    s.manager->ChooseColor(nullptr, false, false);
    EXPECT_EQ(helped.size(), 1u) << "nothing selected: the guide is not told";
    s.manager->ListBtn[0]->SetBtn(nullptr);
    EXPECT_EQ(button->ParentData, nullptr);
    // The hook is static and refers to a local vector, and the scene does not clear it on its own.
    CWSVGManager::ColorBlockHelper = nullptr;
}

TEST(PaletteFeed, AColoursOpenLabelsTurnWhiteAndTheLastOnesBlackAgain) {
    PaintingScene s;
    ASSERT_TRUE(OpenRow(s, "labels", {kRed, kRed, kBlue}));
    CWSVGManager& manager = *s.manager;
    SVGColorGroup* red = s.Numbered(0);
    SVGColorGroup* blue = s.Numbered(1);
    ASSERT_EQ(red->ListBlock.size(), 2u);
    // Only the flag is set, without a real fill, so nothing else about the region or its label
    // changes.
    red->ListBlock[0]->Flag_Color = true;  // filled: its label stays as it is
    const Color filledInk = LabelOf(red->ListBlock[0])->color();
    manager.ChangeNumberColor(red->c);
    EXPECT_EQ(LabelOf(red->ListBlock[1])->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(LabelOf(red->ListBlock[0])->color(), filledInk);
    EXPECT_EQ(manager.ListHightNumber.size(), 1u);
    manager.ChangeNumberColor(blue->c);
    EXPECT_EQ(LabelOf(red->ListBlock[1])->color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(LabelOf(blue->ListBlock[0])->color(), (Color{1, 1, 1, 1}));
    // The list holds only the labels that are white now: red's open label left it when blue's came
    // in, so it does not grow.
    EXPECT_EQ(manager.ListHightNumber.size(), 1u);
}

TEST(PaletteFeed, TheUnlabelledRegionAidVisitsThemForwardAndBackward) {
    struct Case {
        int step;
        std::vector<int> order;  // colour numbers selected, from 1
    };
    // Four calls over three colours show the wrap in both directions: forward goes from 3 back to
    // 1, backward from 1 to 3.
    for (const Case& c : {Case{1, {1, 2, 3, 1}}, Case{-1, {1, 3, 2, 1}}}) {
        SCOPED_TRACE(c.step);
        PaintingScene s;
        ASSERT_TRUE(OpenRow(s, "aid", {kRed, kBlue, kGreen, kWhite}));
        // The first three colours' regions lost their labels; the fourth keeps its own.
        for (int i = 0; i < 3; ++i) s.Numbered(i)->ListBlock[0]->TextObject = nullptr;
        engine::LogCapture log;
        std::vector<int> order;
        for (size_t k = 0; k < c.order.size(); ++k) {
            if (c.step > 0)
                s.manager->NextUnNumber();
            else
                s.manager->LastUnNumber();
            const auto groups = s.manager->NumberedGroups();
            const auto at =
                std::find(groups.begin(), groups.end(), s.manager->GetCurrentSVGColorGroup());
            // With nothing selected the search ends behind the last group and gives the group
            // count plus one, which matches no expected order.
            order.push_back(static_cast<int>(at - groups.begin()) + 1);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(log.Count("颜色 RGBA("), static_cast<int>(c.order.size()));
    }
}
