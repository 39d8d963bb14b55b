/*
 * Runs the painting tools against one small picture: the hint, the bucket that fills a colour, the
 * dropper that fills an area and the brush that fills along a stroke. Each tool looks at its count
 * first and sends the player to the shop at zero. A use lowers the count, and the filling tools
 * also add to the recorded fill order and the progress. The scene turns shop, tip, event and win
 * calls into records that the tests read.
 */
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "framework/CWSaveKey.h"
#include "painting/PaintingHooks.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Red A (0..100) and B (120..220), blue C (0..100 x 150..250), and an unnumbered white W
// (-20..10 x 105..135) between A and C: three numbered regions and one without a label.
struct ToolScene : PaintingScene {
    SVGColorBlock *a = nullptr, *b = nullptr, *c = nullptr;
    // Each shop call as its tag and second argument. The tests expect tag 2 for the hint, 3 for
    // the bucket, 4 for the dropper and 5 for the brush.
    std::vector<std::pair<int, float>> shops;
    int tips = 0, bucketEvents = 0, hintEvents = 0, wins = 0;

    // The picture opens with its labels placed by jobs; the tools then use `jobs` or not.
    explicit ToolScene(bool jobs = true) {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 120, 0, kRed, 100);
        Square(m, 0, 150, kBlue, 100);
        // W is nearer to the tap of the area fill than B is, so it must be left out for its
        // missing label and not for its distance.
        Square(m, -20, 105, kWhite, 30);
        bundles["tools"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("tools"));
        a = Numbered(0)->ListBlock.at(0).get();
        b = Numbered(0)->ListBlock.at(1).get();
        c = Numbered(1)->ListBlock.at(0).get();
        GConfigure::ShareInstance->UseJobs = jobs;
        // Five of each leave room for several uses; a test that wants the shop sets the count to 0
        // itself.
        for (ToolType t : {ToolType::Hint, ToolType::Bucket, ToolType::Dropper, ToolType::Brush})
            DataManager::SetToolCount(t, 5);
        PaintingHooks::ShowShopWithTag = [this](int tag, float t) { shops.push_back({tag, t}); };
        PaintingHooks::ShowHintBucketTips = [this] { ++tips; };
        PaintingHooks::EventToolColorFill = [this](const std::string&) { ++bucketEvents; };
        PaintingHooks::EventHint = [this](const std::string&) { ++hintEvents; };
        CWSVGManager::OnWinAnimation = [this](float) { ++wins; };
    }
    // The hooks hold a pointer to this scene, so they are emptied before it goes.
    ~ToolScene() { PaintingHooks::Clear(); }
    static int Count(ToolType t) { return DataManager::GetToolCount(t); }
    // Ids of the filled regions in the order of filling. It is a reference, so a test always reads
    // the current list.
    std::vector<int>& Order() { return manager->graphData->ListBlock; }
};

}  // namespace

TEST(Tools, HintCostsOneOnlyWhenThereIsARegionToShow) {
    ToolScene s;
    CWSVGManager& m = *s.manager;
    DataManager::SetToolCount(ToolType::Hint, 0);
    // The count is tested before the colour: with no hints left and no colour chosen the shop
    // opens and no tip shows, which is why the tip count below is 1 and not 2.
    m.FindColor();
    EXPECT_EQ(s.shops, (std::vector<std::pair<int, float>>{{2, 0.75f}}));
    DataManager::SetToolCount(ToolType::Hint, 5);
    m.FindColor();
    EXPECT_EQ(s.tips, 1) << "no colour selected";
    m.ChooseColor(s.Numbered(0), false, false);
    m.FindColor();
    EXPECT_EQ(ToolScene::Count(ToolType::Hint), 4);
    EXPECT_EQ(s.hintEvents, 1);
    EXPECT_TRUE(s.Order().empty()) << "a hint fills nothing";
    // Setting the flags by hand finishes red without a tool or a tap, so the count and the fill
    // order stay as they were.
    s.a->Flag_Color = s.b->Flag_Color = true;
    m.FindColor();
    EXPECT_EQ(ToolScene::Count(ToolType::Hint), 4) << "nothing left to show costs nothing";
    EXPECT_EQ(s.hintEvents, 1);
}

TEST(Tools, BucketFillsTheColourAtOnceAndIsReportedOnlyWhenUsed) {
    ToolScene s;
    CWSVGManager& m = *s.manager;
    DataManager::SetToolCount(ToolType::Bucket, 0);
    m.FillCurrentColor();
    EXPECT_EQ(s.shops, (std::vector<std::pair<int, float>>{{3, 0.75f}}));
    DataManager::SetToolCount(ToolType::Bucket, 5);
    m.FillCurrentColor();
    EXPECT_EQ(s.tips, 1);
    EXPECT_EQ(s.bucketEvents, 0) << "no colour: the bucket was not used";
    EXPECT_EQ(ToolScene::Count(ToolType::Bucket), 5);

    m.ChooseColor(s.Numbered(0), false, false);
    // One call fills both red squares in region order and costs one for the whole colour. Two
    // regions of three make 66.7 percent, shown as 66.
    m.FillCurrentColor();
    EXPECT_TRUE(s.a->Flag_Color && s.b->Flag_Color) << "filled at once, no reveal";
    EXPECT_FALSE(s.a->TextObject->activeSelf());
    EXPECT_EQ(s.Order(), (std::vector<int>{s.a->BlockID, s.b->BlockID}));
    EXPECT_EQ(m.TextProgress, "66%");
    EXPECT_TRUE(s.saver->IsDirty());
    EXPECT_EQ(ToolScene::Count(ToolType::Bucket), 4);
    EXPECT_EQ(s.bucketEvents, 1);
    EXPECT_EQ(m.GetCurrentSVGColorGroup(), s.Numbered(1)) << "the palette moved on";

    // Red is finished but can still be picked. The bucket then lowers the count from 4 to 3 and
    // adds nothing to the order.
    m.ChooseColor(s.Numbered(0), false, false);
    m.FillCurrentColor();
    EXPECT_EQ(ToolScene::Count(ToolType::Bucket), 3) << "a colour with nothing left still costs";
    EXPECT_EQ(s.Order().size(), 2u);

    m.ChooseColor(s.Numbered(1), false, false);
    // Blue has a single region, the last of the three, so this call also completes the picture: it
    // sets the time stamp and leaves the saver clean, where the red fill left it dirty.
    m.FillCurrentColor();
    EXPECT_EQ(m.TextProgress, "100%");
    EXPECT_EQ(s.wins, 1) << "the last colour starts the completion";
    EXPECT_NE(m.graphData->completionTimestamp, 0);
    EXPECT_FALSE(s.saver->IsDirty()) << "saved at once";
    // The wait gives a delayed step time to run, so that a second win would show.
    s.scene.harness.StepSeconds(1.5);
    EXPECT_EQ(s.wins, 1);
}

// Both forms of the area fill: probes around the tap reach A and C (two colours), not B
// (74 units away) and never the unlabelled W under a probe.
TEST(Tools, AreaFillReachesEveryLabelledRegionOfAnyColourInItsDisc) {
    for (bool jobs : {true, false}) {
        SCOPED_TRACE(jobs ? "jobs" : "no jobs");
        // Each form gets a new scene, because fills, tool counts and recorded calls must start
        // afresh.
        ToolScene s(jobs);
        CWSVGManager& m = *s.manager;
        DataManager::SetToolCount(ToolType::Dropper, 0);
        m.OnClickDropper();
        EXPECT_EQ(s.shops, (std::vector<std::pair<int, float>>{{4, 0.75f}}));
        DataManager::SetToolCount(ToolType::Dropper, 5);
        m.ChooseColor(s.Numbered(0), false, false);
        // The tap lies 25 units from both A, which ends at y = 100, and C, which begins at 150.
        // B's nearest corner (120, 100) is 70 across and 25 down, about 74 units. Red is selected,
        // yet blue C fills too.
        const Vector2 tap = PaintingScene::Screen(50, 125);
        m.Tool_Dropper_TouchPosition(tap.x, tap.y);
        EXPECT_EQ(ToolScene::Count(ToolType::Dropper), 4);
        EXPECT_EQ(s.Order(), (std::vector<int>{s.a->BlockID, s.c->BlockID}));
        EXPECT_TRUE(s.a->IsDone() && s.c->IsDone());
        EXPECT_FALSE(s.b->IsDone());
        EXPECT_EQ(m.TextProgress, "66%");
        // By 1.1 s both reveals are finished and the tool's end step has run.
        s.scene.harness.StepSeconds(1.1);
        EXPECT_EQ(m.GetCurrentSVGColorGroup(), nullptr) << "the end step deselects";
        EXPECT_TRUE(s.a->Flag_Color && s.c->Flag_Color);

        // A tap that reaches nothing still costs one.
        const Vector2 far = PaintingScene::Screen(600, 600);
        m.Tool_Dropper_TouchPosition(far.x, far.y);
        EXPECT_EQ(ToolScene::Count(ToolType::Dropper), 3);
        EXPECT_EQ(s.Order().size(), 2u);
        EXPECT_EQ(s.wins, 0);
    }
}

TEST(Tools, BrushFillsEachRegionItsCellsReachOnceAndCompletesOnce) {
    for (bool jobs : {true, false}) {
        SCOPED_TRACE(jobs ? "jobs" : "no jobs");
        ToolScene s(jobs);
        CWSVGManager& m = *s.manager;
        DataManager::SetToolCount(ToolType::Brush, 0);
        m.OnClickBrush();
        EXPECT_EQ(s.shops, (std::vector<std::pair<int, float>>{{5, 0.8f}}));
        DataManager::SetToolCount(ToolType::Brush, 5);
        // The call takes the grid's size in cells, the touched cells and the cell size: 64 cells
        // of 32 units span 2048, with the origin in the middle.
        m.BrushPoint(64, 64, {}, 32);
        EXPECT_EQ(ToolScene::Count(ToolType::Brush), 4) << "an empty stroke costs one";
        EXPECT_TRUE(s.Order().empty());
        // 32-unit cells: (row 32, column 32) is centred at (16, 16), column 33 at (48, 16);
        // both lie in A. Row 37 column 32 is centred at (16, 176), in C.
        m.BrushPoint(64, 64, {{32, 32}, {32, 33}, {37.9f, 32.9f}}, 32);
        // A is listed once though two cells hit it. The third cell's 37.9 and 32.9 lose their
        // fractions, so it counts as row 37, column 32: x = (32 - 32) * 32 + 16 = 16 and y = (37 -
        // 32) * 32 + 16 = 176.
        EXPECT_EQ(s.Order(), (std::vector<int>{s.a->BlockID, s.c->BlockID}));
        EXPECT_EQ(ToolScene::Count(ToolType::Brush), 3);
        // Row 32 column 36 (centre (144, 16)) lies in B: the last region.
        m.BrushPoint(64, 64, {{32, 36}}, 32);
        EXPECT_EQ(s.wins, 0) << "the completion waits for the end step";
        // The end steps of the strokes all fall in this wait, and the picture is full by then, so
        // each of them could report the win.
        s.scene.harness.StepSeconds(1.1);
        EXPECT_EQ(s.wins, 1);
        EXPECT_EQ(m.TextProgress, "100%");
        s.scene.harness.StepSeconds(1.1);
        EXPECT_EQ(s.wins, 1) << "both end steps lead to one completion";
    }
}

TEST(Tools, ToolPanelsOpenForTheirToolAndCloseBackToPainting) {
    ToolScene s;
    CWSVGManager& m = *s.manager;
    auto* holder = engine::CreateUIObject("UseToolPanel", s.scene.root);
    holder->SetActive(false);
    m.UseToolPanel = holder;
    m.ShowToolPanel(ToolType::Dropper);
    EXPECT_TRUE(holder->activeSelf()) << "opened even without a panel for the tool";
    auto* dropper = engine::CreateUIObject("Dropper", holder)->AddComponent<ToolPanel>();
    dropper->Tool = ToolType::Dropper;
    auto* brush = engine::CreateUIObject("Brush", holder)->AddComponent<ToolPanel>();
    brush->Tool = ToolType::Brush;
    m.ListToolPanel = {dropper, brush};
    m.ChooseColor(s.Numbered(0), false, false);
    // The panel is found by its Tool value, and the other one in the list ends up closed.
    m.OnClickBrush();
    EXPECT_TRUE(brush->gameObject()->activeSelf());
    EXPECT_FALSE(dropper->gameObject()->activeSelf());
    EXPECT_EQ(m.GetCurrentSVGColorGroup(), nullptr) << "opening a tool deselects";
    m.OnClickHideToolPanel();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(ToolScene::Count(ToolType::Brush), 5) << "closed without a use";
    // The dropper overlay's pick reaches the controller through its hook.
    m.OnClickDropper();
    const Vector2 tap = PaintingScene::Screen(50, 50);
    // The hook is a static function that has to be filled by now; the assertion stops the test
    // before an empty one is called.
    ASSERT_TRUE(ToolPanel::Tool_Dropper_TouchPosition);
    // The pick fills, pays and closes the panels within the call: no frame passes before the
    // checks.
    ToolPanel::Tool_Dropper_TouchPosition(tap);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(ToolScene::Count(ToolType::Dropper), 4);
    EXPECT_TRUE(s.a->IsDone());
}
