#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PaintingScene.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/CWSaveKey.h"
#include "painting/PaintingHooks.h"
#include "painting/TKDrawLine.h"
#include "painting/TKDrawLineHelper.h"

using namespace Calderwyn;
using namespace painting_test;
using H = TKDrawLineHelper;

namespace {

float Length(const std::vector<Vector2>& pts) {
    float sum = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        sum += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    return sum;
}

}  // namespace

TEST(TKDrawLineHelper, PiecesAreSampledAtEqualArcLengthsOneDotTenthApart) {
    struct Case {
        Vector2 from, to, control;
        size_t points;  // ceil(L / 4) + 1 with the default dot size, at least 2
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, 0}, 26},  // straight: the midpoint control becomes the start
        {{0, 0}, {30, 40}, {0, 0}, 14},   // straight, start as control: L = 50
        {{0, 0}, {2, 0}, {1, 0}, 2},      // shorter than two steps: one new point
        {{5, 5}, {5, 5}, {5, 5}, 2},      // no length at all
        {{0, 0}, {100, 0}, {50, 60}, 0},  // a curve: checked by its spacing below
    };
    for (const Case& c : cases) {
        const auto pts = H::GetPointsWithPath(c.from, c.to, c.control, 20);
        ASSERT_GE(pts.size(), 2u);
        EXPECT_NEAR(pts.front().x, c.from.x, 1e-3f);
        EXPECT_NEAR(pts.back().x, c.to.x, 1e-2f);
        EXPECT_NEAR(pts.back().y, c.to.y, 1e-2f);
        if (c.points) {
            EXPECT_EQ(pts.size(), c.points);
        }
        if (pts.size() > 2) {
            const float step = Length(pts) / static_cast<float>(pts.size() - 1);
            EXPECT_LE(step, 4.0f + 1e-3f);
            for (size_t i = 1; i < pts.size(); ++i)
                EXPECT_NEAR(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), step,
                            0.05f * step)
                    << "equal arc lengths, point " << i;
        }
    }
}

TEST(TKDrawLineHelper, CellsAreListedColumnByColumnWithinHalfADot) {
    // 512 x 512 with 16-unit cells: 32 x 32 cells centred at -248 + 16 k.
    EXPECT_EQ(H::GridCount(512, 16), 32) << "the cells laid, not one more";
    EXPECT_EQ(H::GridCount(0, 16), 0);
    EXPECT_EQ(H::GridCount(10, 16), 1);
    // A point on the centre of cell (row 16, column 16) reaches the four cells beside it
    // (16 units away) but not the diagonal ones (22.6 > 20).
    const auto cells = H::GetInnerGrid(512, 512, 16, {{8, 8}}, 40);
    const std::vector<Vector2> want{{16, 15}, {15, 16}, {16, 16}, {17, 16}, {16, 17}};
    EXPECT_EQ(cells, want);
    // Exactly 20 units away is in; a hair beyond is out.
    auto has = [](const std::vector<Vector2>& list, Vector2 cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    EXPECT_TRUE(has(H::GetInnerGrid(512, 512, 16, {{28, 8}}, 40), {16, 16}));
    EXPECT_FALSE(has(H::GetInnerGrid(512, 512, 16, {{28.01f, 8}}, 40), {16, 16}));
    EXPECT_TRUE(H::GetInnerGrid(512, 512, 16, {}, 40).empty());
}

// The cells handed on are mapped by the controller onto the picture as (index + 1/2) / count
// of its size. With the cells tiling the panel, every cell listed for a point lies, on the
// picture, within the dot's reach of that point mapped proportionally, up to the far corner.
TEST(TKDrawLineHelper, CellCentresMapProportionallyOntoThePicture) {
    const float pictureW = 2048, pictureH = 1536;
    for (Vector2 panel : {Vector2{512, 384}, Vector2{500, 375}, Vector2{301, 700}}) {
        SCOPED_TRACE(panel.x);
        const int cols = H::GridCount(panel.x, 16), rows = H::GridCount(panel.y, 16);
        const float sx = pictureW / panel.x, sy = pictureH / panel.y;
        for (Vector2 p : {Vector2{-panel.x / 2 + 3, -panel.y / 2 + 3}, Vector2{0, 0},
                          Vector2{panel.x / 2 - 3, panel.y / 2 - 3}}) {
            const auto cells = H::GetInnerGrid(panel.x, panel.y, 16, {p}, 40);
            ASSERT_FALSE(cells.empty());
            const float cw = pictureW / cols, ch = pictureH / rows;
            for (const Vector2& cell : cells) {
                const float x = cell.y * cw + cw / 2 - pictureW / 2;
                const float y = cell.x * ch + ch / 2 - pictureH / 2;
                const float dx = (x - p.x * sx) / sx, dy = (y - p.y * sy) / sy;
                EXPECT_LE(dx * dx + dy * dy, 20 * 20 + 1e-2f) << "cell " << cell.x << "," << cell.y;
            }
        }
    }
}

namespace {

// Red squares R1..R3 in a row and R4 off to the right, blue B above them, and a white W
// below: the brush panel covers the picture one to one, so a panel point is a layer point.
struct BrushScene : PaintingScene {
    engine::InjectedInput* input = nullptr;
    TKDrawLine* line = nullptr;
    engine::Image* progress = nullptr;
    int sounds = 0;

    BrushScene() {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        input = &engine::Input::Get().UseInjected();
        engine::EventSystem::Get();
        scene.root->AddComponent<engine::GraphicRaycaster>();
        SpriteMaker m;
        Square(m, -600, 0, kRed, 200);
        Square(m, -300, 0, kRed, 200);
        Square(m, 0, 0, kRed, 200);
        Square(m, 400, 0, kRed, 200);
        Square(m, -300, 400, kBlue, 200);
        Square(m, -600, -500, kWhite, 400);
        bundles["brush"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("brush"));
        DataManager::SetToolCount(ToolType::Brush, 5);
        PaintingHooks::PlaySound = [this](const std::string& clip) { sounds += clip == "reward"; };
        auto* panel = engine::CreateUIObject("BrushPanel", scene.root);
        engine::RectOf(panel)->SetSizeDelta({2048, 2048});
        panel->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        panel->SetActive(false);
        line = panel->AddComponent<TKDrawLine>();
        progress = engine::CreateUIObject("Ink", scene.root)->AddComponent<engine::Image>();
        progress->raycastTarget = false;
        line->ImageProgress = progress;
        panel->SetActive(true);
        scene.harness.Step();
    }
    ~BrushScene() { PaintingHooks::Clear(); }
    SVGColorBlock* Red(size_t i) { return Numbered(0)->ListBlock.at(i).get(); }
    SVGColorBlock* Blue() { return Numbered(1)->ListBlock.at(0).get(); }
    std::vector<int>& Order() { return manager->graphData->ListBlock; }
    // A mouse drag along y from x0 to x1 in 20-pixel steps, one frame each; no release.
    void Drag(float x0, float x1, float y) {
        input->Press(Screen(x0, y));
        scene.harness.Step();
        const float dir = x1 > x0 ? 1 : -1;
        for (float x = x0 + 20 * dir; dir * (x1 - x) >= 0; x += 20 * dir) {
            input->Move(Screen(x, y));
            scene.harness.Step();
        }
    }
    void Release(float x, float y) {
        input->Release(Screen(x, y));
        scene.harness.Step();
    }
};

}  // namespace

TEST(TKDrawLine, AMouseStrokeFillsTheRegionsItCrossesHalfASecondAfterTheRelease) {
    BrushScene s;
    EXPECT_EQ(s.line->ListPool.size(), 100u) << "the pool is made when the panel starts";
    s.input->Press(PaintingScene::Screen(-500, 100));
    s.scene.harness.Step();
    s.input->Release(PaintingScene::Screen(-500, 100));
    s.scene.harness.Step(40);
    EXPECT_TRUE(s.line->ListPathPosition.empty()) << "a press without a drag adds nothing";
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 5);

    auto* particle = engine::CreateUIObject("CompleteParticle", s.scene.root);
    particle->SetActive(false);
    s.line->CompleteParticle = particle;
    s.Drag(-500, 100, 100);
    EXPECT_FALSE(s.line->ListUse.empty()) << "the trail of dots";
    EXPECT_LT(s.progress->fillAmount(), 1);
    EXPECT_GT(s.progress->fillAmount(), 0);
    s.Release(100, 100);
    // Frame by frame: nothing is handed on before half a second has passed.
    const double released = engine::Time::time();
    int frames = 0;
    while (s.Order().empty() && frames < 60) {
        s.scene.harness.Step();
        ++frames;
    }
    const double waited = engine::Time::time() - released;
    EXPECT_GE(waited, 0.5 - 1e-9);
    EXPECT_LT(waited, 0.5 + 2.0 / 60);
    EXPECT_EQ(s.Order(),
              (std::vector<int>{s.Red(0)->BlockID, s.Red(1)->BlockID, s.Red(2)->BlockID}))
        << "exactly the three red regions the stroke crossed";
    EXPECT_FALSE(s.Red(3)->IsDone());
    EXPECT_FALSE(s.Blue()->IsDone());
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 4);
    EXPECT_EQ(s.sounds, 1);
    // The particle plays over the middle of the stroke's touches (-480 .. 100 along y = 100).
    EXPECT_TRUE(particle->activeSelf());
    const engine::Vector3 at = engine::RectOf(particle)->position();
    EXPECT_NEAR(at.x, PaintingScene::Screen(-190, 100).x, 0.5f);
    EXPECT_NEAR(at.y, PaintingScene::Screen(-190, 100).y, 0.5f);

    // One stroke per opening: another drag is ignored until the panel is enabled again.
    s.Drag(-300, 0, 500);
    s.Release(0, 500);
    s.scene.harness.StepSeconds(1);
    EXPECT_FALSE(s.Blue()->IsDone());
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 4);

    // Reopened, a stroke over the unnumbered white fills nothing (and still costs one).
    s.line->gameObject()->SetActive(false);
    EXPECT_TRUE(s.line->ListUse.empty()) << "the dots went back to the pool";
    s.line->gameObject()->SetActive(true);
    EXPECT_EQ(s.progress->fillAmount(), 1) << "ink full again";
    s.Drag(-500, -300, -300);
    s.Release(-300, -300);
    s.scene.harness.StepSeconds(1);
    EXPECT_EQ(s.Order().size(), 3u);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 3);
}

TEST(TKDrawLine, RunningOutOfInkEndsTheStrokeWhileTheButtonIsStillDown) {
    BrushScene s;
    s.line->MaxPoint = 30;  // 30 path points, 4 units apart: about 120 units of stroke
    int calls = 0;
    TKDrawLine::BrushPointHook = [&](int row, int col, const std::vector<Vector2>& cells,
                                     float dot) {
        ++calls;
        EXPECT_EQ(row, 128);
        EXPECT_EQ(col, 128);
        EXPECT_EQ(dot, 40);
        s.manager->BrushPoint(row, col, cells, dot);
    };
    s.Drag(-500, 100, 100);
    EXPECT_FALSE(s.line->flag_Switch) << "handed on with the button still down";
    const size_t held = s.line->ListPathPosition.size();
    EXPECT_GE(held, 30u);
    EXPECT_LT(held, 40u) << "the piece that crosses the allowance stays whole, nothing after";
    s.scene.harness.StepSeconds(0.2);
    EXPECT_EQ(s.progress->fillAmount(), 0);
    s.Release(100, 100);
    s.scene.harness.StepSeconds(1);
    EXPECT_EQ(calls, 1) << "lifting after the ink ran out hands nothing on again";
    EXPECT_EQ(s.Order(), std::vector<int>{s.Red(0)->BlockID});
    TKDrawLine::BrushPointHook = nullptr;
}

TEST(TKDrawLine, TheFirstPointDrawsNothingAndEachLaterOneDrawsItsPiece) {
    BrushScene s;
    TKDrawLine& l = *s.line;
    l.addPointWithTouches(PaintingScene::Screen(0, 0));
    EXPECT_TRUE(l.ListUse.empty());
    EXPECT_EQ(l.ListPathPosition.size(), 1u);
    // Halfway towards the finger: a straight run of 40 units, one dot every 4.
    l.addPointWithTouches(PaintingScene::Screen(80, 0));
    EXPECT_EQ(l.ListUse.size(), 10u);
    EXPECT_EQ(l.ListPathPosition.size(), 11u);
    const Vector2 last = engine::RectOf(l.ListUse.back().Get())->anchoredPosition();
    EXPECT_NEAR(last.x, 40, 1e-3f);
    EXPECT_EQ(engine::RectOf(l.ListUse.back().Get())->sizeDelta(), (Vector2{40, 40}));
    EXPECT_EQ(l.fromPoint, (Vector2{40, 0}));
    l.addPointWithTouches(PaintingScene::Screen(40, 0));
    EXPECT_EQ(l.ListUse.size(), 10u) << "the position of the last drawn point adds nothing";
    EXPECT_LT(l.ListPool.size(), 100u) << "dots come from the pool";
}
