// The first picture's tutorial on the painting screen: its bubbles follow the stored step,
// only the event of the stored step moves it on, and its analytics reach the analytics log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/GameRecords.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Templates.h"
#include "framework/LanaguageConfigure.h"
#include "framework/Localization.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GameGuide.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/UBtnScroll.h"
#include "sdk/AnalyticsLog.h"
#include "services/LocalAnalytics.h"
#include "services/TKAnalytics.h"
#include "tests/painting/PaintingScene.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Six keeps every channel of Squares() within a byte: at i = 5 red is 30 + 175 = 205 and blue is
// 200 - 150 = 50. It also sets the progress arithmetic of the first test, where one fill is 1/6 of
// the picture.
constexpr int kColours = 6;

// Six squares of six colours in a row; colour n's square is centred at SquareAt(n).
std::string Squares() {
    SpriteMaker m;
    for (int i = 0; i < kColours; ++i)
        Square(
            m, static_cast<float>(i) * 120 - 360, -30,
            {static_cast<std::uint8_t>(30 + i * 35), 90, static_cast<std::uint8_t>(200 - i * 30)},
            60);
    return Bundle({{"0", Layer(m)}});
}
// Has to agree with the layout in Squares(): square i starts at x = i * 120 - 360 and is 60 wide,
// so its centre is i * 120 - 330, and y = -30 plus half of 60 gives 0. Numbers count from 1:
// colour 1 is at -330, colour 6 at 270.
engine::Vector2 SquareAt(int number) {
    return {static_cast<float>(number - 1) * 120 - 330, 0};
}

int Stored() {
    return DataManager::GetGuideIndex();
}
constexpr int Step(UserGuideIndex index) {
    return static_cast<int>(index);
}

// The analytics instance writing to the analytics log, and the log's guide events.
struct Analytics {
    TKAnalytics* analytics = nullptr;
    Analytics() {
        auto* object = engine::GameObject::Create("TKAnalytics");
        analytics = object->AddComponent<TKAnalytics>();
        // The local client is the only one listed, so what the guide reports ends up in the log
        // file that Events() reads back.
        analytics->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
    }
    // The events logged so far whose name starts with `prefix`, in order.
    static std::vector<std::string> Events(const std::string& prefix) {
        // Flushed first, because the file is read through a separate stream and would lack events
        // still held in the logger's buffer.
        sdk::AnalyticsLog::Get().Flush();
        std::ifstream in(sdk::AnalyticsLog::Get().File());
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);)
            if (auto json = engine::ParseJson(line)) {
                const std::string name = (*json)["event"].get<std::string>();
                // rfind with start position 0 can only match at the very beginning, so this is a
                // starts-with test; a name that has the prefix further in is left out.
                if (name.rfind(prefix, 0) == 0) names.push_back(name);
            }
        return names;
    }
};

// The painting screen's template with a six-colour picture.
struct GuideScene {
    // Declared first, so it is built before the members that create game objects and destroyed
    // after them.
    engine::test::UIScene scene;
    Analytics analytics;
    CWSVGManager* manager = nullptr;
    UBtnScroll* bar = nullptr;
    GameGuide* guide = nullptr;
    std::string bundle = Squares();
    // Engine time at which the picture reported itself open. A negative value means not yet, which
    // is what Open() waits on, and the first test measures the hint's delay from it.
    double openedAt = -1;

    GuideScene() {
        DataManager::LoadData();
        LanaguageConfigure::LoadLanaguageStringManager();
        engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
        GamePanel::UICanvas = [this] { return scene.root; };
        // Whatever picture is asked for, the loader answers within the call with the six squares.
        // It captures this and reads the member bundle, so the scene must outlive any load.
        CWSVGManager::LoadPictureBundle = [this](const CGraphData&, auto done) {
            done(engine::AssetBundle::LoadFromMemory(bundle));
        };
        RegisterPaintingPrefab();
        engine::Templates::Get().Instantiate(kGameManagerPrefab, scene.root);
        // The template creates these components, so the shared instances are read only after
        // Instantiate. A template without a tutorial leaves guide null, which the first test
        // asserts against.
        manager = CWSVGManager::ShareInstance.Get();
        bar = UBtnScroll::ShareInstance.Get();
        guide = GameGuide::ShareInstance.Get();
    }
    ~GuideScene() {
        // These hooks are static and two of the lambdas hold a pointer to this scene, so they are
        // emptied before it goes; otherwise the next test could call into a dead object.
        CWSVGManager::LoadPictureBundle = nullptr;
        ClearPaintingPrefabHooks();
        GamePanel::UICanvas = nullptr;
    }
    bool Open() {
        // A failed load leaves openedAt negative, so the wait below runs out and Open() returns
        // false instead of hanging.
        manager->PlayGraph(
            PaintingScene::Entry("first"),
            [this](bool ok) {
                if (ok) openedAt = engine::Time::time();
            },
            false);
        return scene.harness.StepUntil([&] { return openedAt >= 0; }, 600);
    }
    // The hint shown, or null; fails when more than one is.
    engine::GameObject* Shown() {
        // Looks at activeInHierarchy, so a hint under a hidden parent does not count as shown.
        // With two visible hints the check fails but the loop goes on and the later one is
        // returned.
        engine::GameObject* shown = nullptr;
        for (const GuideTarget& t : guide->ListGuideTarget)
            if (t.GuideTargetObject && t.GuideTargetObject->activeInHierarchy()) {
                EXPECT_EQ(shown, nullptr) << "one hint at a time";
                shown = t.GuideTargetObject.Get();
            }
        return shown;
    }
    engine::GameObject* Hint(UserGuideIndex step) {
        for (const GuideTarget& t : guide->ListGuideTarget)
            if (t.GuideIndex == step) return t.GuideTargetObject.Get();
        return nullptr;
    }
    std::string HintText() {
        engine::GameObject* hint = Shown();
        return hint ? hint->GetComponent<GameGuideItem>()->TextContent->text() : "";
    }
    // Colour numbers start at 1 and the list at 0; at() throws for a number the picture does not
    // have.
    SVGColorGroup* Group(int number) { return manager->NumberedGroups().at(number - 1); }
    // Chooses the colour through the manager and not through the bar's button, so painting here
    // does not count as the tutorial's choosing event. The first test relies on this when it fills
    // square 6 during the choosing step.
    bool Fill(int number) {
        manager->ChooseColor(Group(number), false, false);
        return manager->TouchLayerPoint(SquareAt(number));
    }
};

}  // namespace

TEST(GameGuide, TheFirstPictureWalksThroughChoosingZoomingAndPaintingThenCompletes) {
    GuideScene s;
    ASSERT_NE(s.guide, nullptr) << "the screen has its tutorial";
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    // Puts the tutorial just before its first bubble: the step that follows GuidePanelContinue is
    // Guide_TapToChooseColor.
    DataManager::SetGuide(Step(UserGuideIndex::GuidePanelContinue));
    ASSERT_TRUE(s.Open());
    ASSERT_EQ(s.manager->NumberedGroups().size(), static_cast<size_t>(kColours));

    // The first hint comes 3.25 s after the labels are placed, and not before.
    double shownAt = -1;
    s.scene.harness.StepUntil(
        [&] {
            if (s.Shown()) shownAt = engine::Time::time();
            return shownAt >= 0;
        },
        600);
    ASSERT_GE(shownAt, 0);
    // The allowance of 1.5 / 60 is 25 ms either way, so the bubble may be off by a frame's
    // rounding but not by a noticeable delay.
    EXPECT_NEAR(shownAt - s.openedAt, 3.25, 1.5 / 60);
    EXPECT_EQ(s.Shown(), s.Hint(UserGuideIndex::Guide_TapToChooseColor));
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Guide_TapToChooseColor));
    EXPECT_EQ(s.HintText(), "Tap a colour to choose it");
    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(s.HintText(), "点击选择一种颜色") << "the bubble follows the player's language";
    LocalizationManager::SetCurrentLanguage("English");

    // Zooming and painting before a colour was chosen move nothing on.
    input.Hover({540, 960});
    input.Wheel(1);
    s.scene.harness.Step(2);
    ASSERT_TRUE(s.Fill(6));
    s.scene.harness.Step(2);
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Guide_TapToChooseColor));
    EXPECT_EQ(s.Shown(), s.Hint(UserGuideIndex::Guide_TapToChooseColor));

    // The button's own click handler is what the choosing step listens for, in contrast to Fill().
    s.bar->ButtonOf(s.Group(1))->OnClickColor();
    s.scene.harness.Step();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Guide_PinchToZoom));
    EXPECT_EQ(s.Shown(), s.Hint(UserGuideIndex::Guide_PinchToZoom));
    EXPECT_EQ(s.HintText(), "Pinch or scroll to zoom") << "a mouse scrolls where a finger pinches";
    // Gives the pop animation time to end, since the scale is compared with exactly 1.
    s.scene.harness.Step(60);
    EXPECT_EQ(engine::RectOf(s.Shown()->GetComponent<GameGuideItem>()->GuideItemRoot.Get())
                  ->localScale()
                  .x,
              1)
        << "the bubble has popped open";

    // A wheel run is one zoom: its first notch moves the tutorial on.
    input.Wheel(1);
    s.scene.harness.Step();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Guide_TapToPaintColor));
    EXPECT_EQ(s.Shown(), s.Hint(UserGuideIndex::Guide_TapToPaintColor));

    // Square 6 is already painted, so a different square is needed for a new fill.
    ASSERT_TRUE(s.Fill(1));
    s.scene.harness.Step();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Complete));
    EXPECT_TRUE(DataManager::IsCompleteGameGuide());
    EXPECT_EQ(s.Shown(), nullptr);
    EXPECT_FALSE(s.guide->gameObject()->activeSelf()) << "the tutorial is put away";
    // One event for each hint as it is shown, numbered from 0, then one for the end: four in all,
    // the count checked again after completion.
    EXPECT_EQ(Analytics::Events("Guide__"),
              (std::vector<std::string>{"Guide__GameStep0", "Guide__GameStep1", "Guide__GameStep2",
                                        "Guide__GameComplete"}));
    // The early fill of square 6 made 1/6, about 17 %, which is below the first mark. Square 1
    // makes 2/6, about 33 %, and passes 25 %.
    EXPECT_EQ(Analytics::Events("GuideProgess_"),
              (std::vector<std::string>{"GuideProgess_first_25"}))
        << "two of six colours painted";

    // Completion is final: the next picture's steps and later events do nothing.
    s.guide->ShowNextGuide();
    s.bar->ButtonOf(s.Group(2))->OnClickColor();
    s.scene.harness.Step();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Complete));
    EXPECT_EQ(Analytics::Events("Guide__").size(), 4u);
}

// A tutorial object made in the test, with hints for the steps given.
struct BareGuide {
    engine::test::Harness harness;
    Analytics analytics;
    GameGuide* guide = nullptr;
    explicit BareGuide(std::vector<UserGuideIndex> steps) {
        engine::Log::SetEcho(false);
        DataManager::LoadData();
        guide = engine::GameObject::Create("GameGuide")->AddComponent<GameGuide>();
        for (UserGuideIndex step : steps)
            guide->ListGuideTarget.push_back({step, engine::GameObject::Create("Hint")});
        // Called after the hints are listed, because it hides the ones it finds in the list.
        guide->ResetGuide();
    }
    bool ShownAt(size_t i) { return guide->ListGuideTarget.at(i).GuideTargetObject->activeSelf(); }
};

TEST(GameGuide, TheNextStepFollowsTheStoredOneAndAHintsPlaceIsItsStepNumber) {
    struct Case {
        int stored;
        UserGuideIndex next;
    };
    // Each stored value leads to the next step of the chain. The match is exact: 22 lies between
    // two steps but is not rounded to either, and the final 100, like a negative value, has
    // nothing after it.
    for (const Case c :
         {Case{0, UserGuideIndex::ShowGuidePanel}, Case{1, UserGuideIndex::GuidePanelContinue},
          Case{10, UserGuideIndex::Guide_TapToChooseColor},
          Case{21, UserGuideIndex::Guide_PinchToZoom},
          Case{25, UserGuideIndex::Guide_TapToPaintColor}, Case{28, UserGuideIndex::Complete},
          Case{100, UserGuideIndex::None}, Case{22, UserGuideIndex::None},
          Case{-3, UserGuideIndex::None}})
        EXPECT_EQ(GameGuide::NextGuideIndex(c.stored), c.next) << c.stored;

    // Two hints for step 21: the later one is the step's, numbered by its place.
    BareGuide g({UserGuideIndex::Guide_PinchToZoom, UserGuideIndex::Guide_TapToChooseColor,
                 UserGuideIndex::Guide_TapToChooseColor});
    EXPECT_FALSE(g.ShownAt(0) || g.ShownAt(1) || g.ShownAt(2)) << "all hidden at the start";
    DataManager::SetGuide(Step(UserGuideIndex::GuidePanelContinue));
    g.guide->ShowNextGuide();
    EXPECT_FALSE(g.ShownAt(1));
    EXPECT_TRUE(g.ShownAt(2));
    // The event carries the hint's index in the list, 2, and not the step's value, 21.
    EXPECT_EQ(Analytics::Events("Guide__"), (std::vector<std::string>{"Guide__GameStep2"}));
    g.guide->ResetGuide();
    EXPECT_FALSE(g.ShownAt(2));
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Guide_TapToChooseColor)) << "a reset keeps the step";
}

TEST(GameGuide, AStoredStepWithoutAHintCompletesTheTutorialAtOnce) {
    BareGuide g({UserGuideIndex::Guide_TapToChooseColor});
    DataManager::SetGuide(Step(UserGuideIndex::None));
    // The only listed hint is for another step, so there is nothing to show and the guide goes
    // straight to its end. No GameStep event is logged, only the completion.
    g.guide->ShowNextGuide();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Complete));
    EXPECT_FALSE(g.ShownAt(0));
    EXPECT_EQ(Analytics::Events("Guide__"), (std::vector<std::string>{"Guide__GameComplete"}));
}

TEST(GameGuide, EachFillReportsAtMostTheNextProgressMark) {
    BareGuide g({});
    g.guide->ListGuide_Progress = {0.25f, 0.5f};
    // The first 0.6 is past both marks yet reports only 25; the second 0.6 reports 50. By 0.9 and
    // 1.0 the list is used up and nothing more is sent.
    for (float p : {0.6f, 0.6f, 0.9f, 1.0f}) g.guide->AnalyticsGuideImageProgress("g1", p);
    EXPECT_EQ(Analytics::Events("GuideProgess_"),
              (std::vector<std::string>{"GuideProgess_g1_25", "GuideProgess_g1_50"}));
    // Counts the marks already reported, so here it equals the length of the list.
    EXPECT_EQ(g.guide->_IndexProgress, 2);
}

// Back before the end finishes the tutorial as skipped; after the end, back reports nothing.
TEST(GameGuide, LeavingMidwaySkipsTheRestOnce) {
    BareGuide g({UserGuideIndex::Guide_TapToChooseColor, UserGuideIndex::Guide_PinchToZoom});
    DataManager::SetGuide(Step(UserGuideIndex::GuidePanelContinue));
    g.guide->ShowNextGuide();
    ASSERT_TRUE(g.ShownAt(0));
    GameGuide::SkipGuide();
    EXPECT_EQ(Stored(), Step(UserGuideIndex::Complete));
    EXPECT_FALSE(g.ShownAt(0));
    GameGuide::SkipGuide();
    // Skipping stores the same final step as finishing but logs GameSkip in place of GameComplete,
    // and the second hint, never shown, has no event.
    EXPECT_EQ(Analytics::Events("Guide__"),
              (std::vector<std::string>{"Guide__GameStep0", "Guide__GameSkip"}));
}
