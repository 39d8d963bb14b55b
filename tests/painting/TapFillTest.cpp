/*
 * Drives tap-to-fill on a small picture of three squares, from the probe points laid round a tap
 * to the saved progress. The scene opens the picture and turns picture points into screen taps;
 * the manager then picks one region of the selected colour and starts its reveal. An accepted tap
 * uses up its frame, so the scene's tap helper steps the harness before the next one. Colour, zoom
 * and tap source have to be set first, since they decide whether a tap counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PaintingScene.h"
#include "data/LocalFileManager.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/CWSaveKey.h"
#include "painting/TouchColor.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Red A (0..100) and B (120..220) with a gap of 20, blue C above A: three numbered regions.
struct TapScene : PaintingScene {
    // Plain pointers into the manager's colour groups, which own the regions, so they hold only
    // while the picture stays open. a and b share red, number 0, in that order; c is the first
    // region of blue, number 1.
    SVGColorBlock *a = nullptr, *b = nullptr, *c = nullptr;
    TapScene() {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 120, 0, kRed, 100);
        Square(m, 0, 300, kBlue, 100);
        bundles["taps"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("taps"));
        a = Numbered(0)->ListBlock.at(0).get();
        b = Numbered(0)->ListBlock.at(1).get();
        c = Numbered(1)->ListBlock.at(0).get();
    }
    // Zoom 1 in a range of 1 to 4 gives the widest probe disc, 50 units, so a tap can reach across
    // the 20-unit gap into the neighbour.
    void SmallestZoom() {
        manager->minZoom = manager->currentZoom = 1;
        manager->maxZoom = 4;
    }
    // The result is taken before the step, and the step ends the frame so that the next call is
    // not turned away as a second tap in it.
    bool Tap(float x, float y) {
        const bool filled = manager->TouchPosition(Screen(x, y));
        scene.harness.Step();
        return filled;
    }
};

}  // namespace

TEST(TapFill, ProbeRingsRunFromTenUnitsAtTheLargestZoomToFiftyAtTheSmallest) {
    TapScene s;
    CWSVGManager& m = *s.manager;
    struct Case {
        float zoom, radius;
        size_t points;
    };
    // The radius falls in a straight line with the zoom: 2.5 is halfway between 1 and 4, so its
    // radius is halfway between 50 and 10, which is 30. The counts fit one centre point plus eight
    // per 2.5-unit ring: 4 rings give 33, 12 rings 97 and 20 rings 161.
    for (const Case& c : {Case{4, 10, 33}, Case{1, 50, 161}, Case{2.5f, 30, 97}}) {
        m.minZoom = 1;
        m.maxZoom = 4;
        m.currentZoom = c.zoom;
        EXPECT_FLOAT_EQ(m.ProbeRadius(), c.radius);
        m.BuildProbes({100, 100});
        ASSERT_EQ(m.ListDetectPos.size(), c.points) << c.zoom;
        EXPECT_EQ(m.ListDetectPos.front(), Vector2(100, 100)) << "the tap point first";
        EXPECT_NEAR(m.ListDetectPos[1].x, 100 + 2.5f, 1e-4) << "ring 1 at 2.5 units, angle 0";
        const Vector2 last = m.ListDetectPos.back();
        EXPECT_NEAR(std::hypot(last.x - 100, last.y - 100), c.radius, 1e-3)
            << "the outermost ring last, so it is tested first";
    }
}

TEST(TapFill, TheFirstCandidateInRegionOrderWinsAndOneTapFillsOneRegion) {
    TapScene s;
    CWSVGManager& m = *s.manager;
    EXPECT_FALSE(s.Tap(50, 50)) << "no colour selected";
    m.ChooseColor(s.Numbered(0), false, false);
    EXPECT_FALSE(s.Tap(50, 350)) << "blue under the tap, red selected and out of reach";
    EXPECT_FALSE(s.Tap(-30, 50)) << "30 units outside: beyond the 10-unit disc";
    // (125, 50) is 25 units from A's right edge and (95, 50) is 25 units from B's left edge, so
    // with the 50-unit disc either tap has both red squares in reach and the region order decides.
    s.SmallestZoom();
    // The tap lies in B, but a probe 50 units out reaches A, which comes first.
    EXPECT_TRUE(s.Tap(125, 50));
    EXPECT_TRUE(s.a->Flag_Coloring);
    EXPECT_FALSE(s.b->IsDone()) << "one region per tap";
    // ListBlock takes the region's id as the reveal starts, not when it ends.
    EXPECT_EQ(m.graphData->ListBlock, (std::vector<int>{s.a->BlockID}));
    // A is being revealed, so it is no candidate: the same tap now fills B.
    EXPECT_TRUE(s.Tap(95, 50));
    EXPECT_TRUE(s.b->Flag_Coloring);
    EXPECT_FALSE(s.Tap(95, 50)) << "both red regions are taken";
}

TEST(TapFill, AFillRecordsTheOrderFractionAndTextRevealsFor04SecondsAndIsSaved) {
    TapScene s;
    CWSVGManager& m = *s.manager;
    m.ChooseColor(s.Numbered(0), false, false);
    const double tapTime = engine::Time::time();
    ASSERT_TRUE(s.Tap(50, 50));
    // One region of three is 33.3 percent: the text drops the fraction, the stored value keeps it.
    EXPECT_EQ(m.TextProgress, "33%");
    EXPECT_FLOAT_EQ(m.graphData->CompletePercent, 1.0f / 3);
    EXPECT_FALSE(s.a->TextObject->activeSelf()) << "the label goes at once";
    s.scene.harness.StepUntil([&] { return s.a->Flag_Color; }, 60);
    // The clock was read before the tap's own frame, so the tolerance allows one and a half frames
    // of 1/60 s.
    EXPECT_NEAR(engine::Time::time() - tapTime, 0.4, 1.5 / 60);
    EXPECT_FALSE(s.a->Flag_Coloring);
    EXPECT_TRUE(s.a->Flag_ColorMask) << "its finished mask shows it";

    const auto file = LocalFileManager::GetPath("taps");
    // The reveal already took about 0.4 s, so the two waits look at about 2.9 s and 3.5 s after
    // the tap. The save is delayed and has to land between them.
    s.scene.harness.StepSeconds(2.5);
    EXPECT_TRUE(LocalFileManager::LoadPaintingProgress("taps").empty()) << "not yet";
    s.scene.harness.StepSeconds(0.6);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("taps"), (std::vector<int>{s.a->BlockID}));
    // The list under this key is stored as text, where the fraction 1/3 appears as 0.333.
    const std::string list = s.scene.harness.engine().Prefs().GetString("s");
    EXPECT_NE(list.find("\"taps\""), std::string::npos) << list;
    EXPECT_NE(list.find("0.333"), std::string::npos) << list;
}

TEST(TapFill, OnlyTheActiveTapSourceFillsAndOnlyOncePerFrame) {
    TapScene s;
    CWSVGManager& m = *s.manager;
    s.SmallestZoom();
    m.ChooseColor(s.Numbered(0), false, false);
    // A refused source does not use up the frame: the next call comes in the same frame and still
    // fills.
    EXPECT_FALSE(m.TouchPosition(PaintingScene::Screen(50, 50), TapSource::TouchColor))
        << "the zoom view is the tap source";
    EXPECT_TRUE(m.TouchPosition(PaintingScene::Screen(50, 50)));
    // B is free and right under this point, so only the limit of one tap per frame can turn it
    // down.
    EXPECT_FALSE(m.TouchPosition(PaintingScene::Screen(170, 50))) << "a second tap this frame";
    s.scene.harness.Step();
    m.ActiveTapSource = TapSource::TouchColor;
    EXPECT_FALSE(m.TouchPosition(PaintingScene::Screen(170, 50)));
    EXPECT_TRUE(m.TouchPosition(PaintingScene::Screen(170, 50), TapSource::TouchColor));
}

TEST(TapFill, AMouseReleaseOverThePictureTapsUnlessAnIgnoredControlIsOnTop) {
    TapScene s;
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    engine::EventSystem::Get();
    s.scene.root->AddComponent<engine::GraphicRaycaster>();
    auto* puzzle = s.scene.Box("Puzzle", s.scene.root, {1080, 1920});
    // With an alpha of 0 the cover stays invisible but still gives the raycaster something to hit.
    puzzle->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    // The button is centred on the middle of B and made after the full-screen cover, so it lies
    // above the cover there.
    auto* button = s.scene.Box("Button", s.scene.root, {100, 100}, {170, 50});
    button->gameObject()->layer = "Ignore";
    button->gameObject()->AddComponent<engine::Image>();
    s.scene.root->AddComponent<TouchColor>();
    CWSVGManager& m = *s.manager;
    m.ChooseColor(s.Numbered(0), false, false);
    // Press and release go into separate frames, so that the button is seen to go down and then
    // up; the tap comes with the release.
    auto click = [&](float x, float y) {
        input.MouseButton(0, true, PaintingScene::Screen(x, y));
        s.scene.harness.Step();
        input.MouseButton(0, false, PaintingScene::Screen(x, y));
        s.scene.harness.Step();
    };
    click(50, 50);
    EXPECT_FALSE(s.a->IsDone()) << "the zoom view is the tap source";
    m.ActiveTapSource = TapSource::TouchColor;
    click(170, 50);
    EXPECT_FALSE(s.b->IsDone()) << "the ignored control is on top";
    click(50, 50);
    EXPECT_TRUE(s.a->Flag_Coloring);
}

TEST(TapFill, ADirectFillRecoloursOnlyItsRegionAsAFullRedrawWould) {
    TapScene s;
    CWSVGManager& m = *s.manager;
    m.ColorDirect = true;
    m.ChooseColor(s.Numbered(0), false, false);
    s.scene.harness.Step();
    CWSVGIMAGE& image = *s.a->Image;
    // auto drops any reference, so this is a copy that the fill cannot change.
    const auto before = image.mesh().colors;
    ASSERT_TRUE(s.Tap(50, 50));
    EXPECT_TRUE(s.a->Flag_Color);
    const auto after = image.mesh().colors;
    ASSERT_EQ(after.size(), before.size());
    size_t changed = 0;
    for (size_t i = 0; i < after.size(); ++i) changed += !(after[i] == before[i]);
    EXPECT_EQ(changed, 4u) << "the four corners of the filled square";
    // Marking the vertices dirty makes the next frame build the whole mesh again. If the direct
    // fill wrote other colours than the rebuild, the region would change its look at the next
    // redraw.
    image.SetVerticesDirty();
    s.scene.harness.Step();
    const auto rebuilt = image.mesh().colors;
    ASSERT_EQ(rebuilt.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(rebuilt[i] == after[i]) << i;
}
