/*
 * Drives the painting screen's palette bar with pictures of 40 single-square colours, so one tap
 * finishes a colour and the bar has twice as many slots as its pool has buttons. `PaletteScene`
 * builds the screen, serves the pictures from memory and finds groups and buttons by colour
 * number. The tests on it scroll the bar, finish a colour or leave halfway through its removal,
 * stepping the harness's clock because buttons are bound and animated as frames pass. The last
 * test needs no scene and checks only the ink of the numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/UBtnScroll.h"
#include "tests/painting/PaintingScene.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

constexpr int kColours = 40;

// A picture of `colours` squares, one colour each, eight to a row; colour n is at SquareAt(n).
std::string Squares(int colours, int seed) {
    SpriteMaker m;
    for (int i = 0; i < colours; ++i) {
        // Blue rises by 5 from 20 to 215 at i = 39, so no two squares share a colour and each gets
        // its own group. The seed shifts only red, which keeps the two pictures different; red and
        // green end at 219 at most, within a byte.
        const Color32 c{static_cast<std::uint8_t>(20 + (i * 53 + seed) % 200),
                        static_cast<std::uint8_t>(20 + (i * 17) % 200),
                        static_cast<std::uint8_t>(20 + i * 5)};
        Square(m, static_cast<float>(i % 8) * 100 - 400, static_cast<float>(i / 8) * 100 - 400, c,
               60);
    }
    return Bundle({{"0", Layer(m)}});
}
// The centre of a colour's square: the first corner is at -400 and half of the 60-unit side gives
// -370. Number 3 is i = 2, so (-170, -370).
engine::Vector2 SquareAt(int number) {
    const int i = number - 1;
    return {static_cast<float>(i % 8) * 100 - 370, static_cast<float>(i / 8) * 100 - 370};
}

// The painting screen's scene object on a 1080-wide canvas, with two 40-colour pictures.
struct PaletteScene {
    engine::test::UIScene scene;
    CWSVGManager* manager = nullptr;
    UBtnScroll* bar = nullptr;
    std::map<std::string, std::string> bundles;
    int opened = 0;

    PaletteScene() {
        DataManager::LoadData();
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        DataManager::SetGameData(CWSaveKey::Key_AutoColor, true);
        DataManager::SetGameData(CWSaveKey::Key_Vibrate, true);
        engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
        // The hooks hold `this`, so the scene must stay where it was built; the destructor clears
        // them before the members they read are gone.
        GamePanel::UICanvas = [this] { return scene.root; };
        GamePanel::GraphClickCount = [] { return 1; };
        bundles["one"] = Squares(kColours, 0);
        bundles["two"] = Squares(kColours, 7);
        CWSVGManager::LoadPictureBundle = [this](const CGraphData& data, auto done) {
            done(engine::AssetBundle::LoadFromMemory(bundles.at(data.GraphID)));
        };
        RegisterPaintingPrefab();
        engine::Templates::Get().Instantiate(kGameManagerPrefab, scene.root);
        manager = CWSVGManager::ShareInstance.Get();
        bar = UBtnScroll::ShareInstance.Get();
    }
    ~PaletteScene() {
        CWSVGManager::LoadPictureBundle = nullptr;
        ClearPaintingPrefabHooks();
        GamePanel::UICanvas = nullptr;
        GamePanel::GraphClickCount = nullptr;
    }
    // Counts from the value before the call, so a second picture in the same scene isn't taken as
    // open because of the first. A failed opening adds nothing and ends as false when the wait
    // runs out.
    bool Open(const std::string& id) {
        const int before = opened;
        manager->PlayGraph(
            PaintingScene::Entry(id), [this](bool ok) { opened += ok; }, false);
        return scene.harness.StepUntil([&] { return opened > before; }, 600);
    }
    // Colour numbers start at 1; `at` throws for 0 or a number past the last instead of reading
    // outside the list.
    SVGColorGroup* Group(int number) { return manager->NumberedGroups().at(number - 1); }
    ColorButton* Button(int number) { return bar->ButtonOf(Group(number)); }
    engine::RectTransform* Content() { return bar->Scroll->content.Get(); }
    // The bar scrolled to content x, as a drag leaves it; the scroll view reports the move.
    void ScrollTo(float x) {
        Content()->SetAnchoredPositionX(x);
        scene.harness.Step();
    }
    // Buttons put away stay in `ListBtn` inactive, so the pool's size says nothing about how many
    // are in use.
    int Shown() {
        int n = 0;
        for (const auto& b : bar->ListBtn) n += b && b->gameObject()->activeSelf();
        return n;
    }
};

}  // namespace

TEST(PaletteBar, ScrollingRebindsPooledButtonsAndTheSelectedColourKeepsItsButton) {
    PaletteScene s;
    ASSERT_TRUE(s.Open("one"));
    ASSERT_EQ(s.bar->ListBtnData.size(), static_cast<size_t>(kColours));
    ASSERT_EQ(s.bar->ListBtn.size(), 20u) << "the screen's pool";
    // From the edges noted below, a slot is 1182 - 1018 = 164 units and the left pad is 1018 - 6 *
    // 164 = 34.
    const float slot = s.bar->btnWidth + s.bar->Spacing;
    EXPECT_FLOAT_EQ(s.bar->ContentWidth(), s.bar->LeftPad + kColours * slot + s.bar->RightPad);
    // 1080 units of viewport and half a button: the slots whose left edge is within reach.
    EXPECT_TRUE(s.Button(7)) << "its left edge is at 1018";
    EXPECT_FALSE(s.Button(8)) << "its left edge is at 1182";
    EXPECT_EQ(s.Shown(), 7);

    // The window reaches half a button past the right edge: slot 8's left edge 1 unit inside
    // it, then 1 unit beyond.
    const float edge8 = s.bar->LeftPad + 7 * slot;
    const float reach = 1080 + s.bar->btnHalfWidth;
    s.ScrollTo(reach - edge8 - 1);
    EXPECT_TRUE(s.Button(8));
    s.ScrollTo(reach - edge8 + 1);
    EXPECT_FALSE(s.Button(8));

    s.Button(2)->OnClickColor();
    ASSERT_EQ(s.manager->GetCurrentSVGColorGroup(), s.Group(2));
    ColorButton* selected = s.Button(2);
    EXPECT_TRUE(selected->Bc1->gameObject()->activeSelf());
    EXPECT_FALSE(s.Button(1)->Bc1->gameObject()->activeSelf());

    // A fling across the whole bar, a screen at a time, and back.
    const size_t records = s.bar->ListDataPool.size();
    // The content x at which the bar's right end meets the viewport's right edge. It is negative,
    // as the content is wider than 1080.
    const float far = 1080 - s.bar->ContentWidth();
    for (float x = 0; x >= far; x -= 300) {
        s.ScrollTo(x);
        EXPECT_EQ(s.Button(2), selected) << "the selected colour keeps its button at " << x;
        // Buttons that leave the window must go inactive again; without that the count would climb
        // towards 20.
        EXPECT_LE(s.Shown(), 9) << x;
    }
    // Steps of 300 can stop short of the end, so go there exactly.
    s.ScrollTo(far);
    EXPECT_TRUE(s.Button(kColours)) << "the last colours got buttons";
    EXPECT_FALSE(s.Button(20)) << "the middle ones gave theirs back";
    EXPECT_EQ(s.Button(2), selected);
    EXPECT_EQ(s.bar->ListBtn.size(), 20u) << "scrolling made no button";
    EXPECT_EQ(s.bar->ListDataPool.size(), records) << "scrolling made no slot record";
    ColorButton* last = s.Button(kColours);
    // A reused button must take on its new slot's group, number and position together.
    EXPECT_EQ(last->Group, s.Group(kColours));
    EXPECT_EQ(last->TextNumber->text(), std::to_string(kColours));
    EXPECT_FLOAT_EQ(last->rt->anchoredPosition().x, s.bar->ListBtnData.back()->pos.x);

    s.ScrollTo(0);
    EXPECT_EQ(s.manager->GetCurrentSVGColorGroup(), s.Group(2)) << "the selection survives";
    EXPECT_EQ(s.Button(2), selected);
    EXPECT_TRUE(s.Button(2)->Bc1->gameObject()->activeSelf());
    EXPECT_TRUE(s.Button(1));
    EXPECT_EQ(s.bar->ListBtn.size(), 20u);
}

TEST(PaletteBar, AFinishedColoursRingRunsDownThenItsButtonShrinksAwayAndTheBarCloses) {
    PaletteScene s;
    ASSERT_TRUE(s.Open("one"));
    ColorButton* button = s.Button(3);
    button->OnClickColor();
    const float width = s.bar->ContentWidth();
    const float full = button->DefaultSize.x;
    engine::LogCapture log;
    ASSERT_TRUE(s.manager->TouchLayerPoint(SquareAt(3)));

    // The ring starts with the fill's refresh and runs down; a pause, then the shrink.
    double ringStart = -1, ringEnd = -1, shrinkStart = -1, gone = -1;
    // Each time is taken on the first frame that shows its event, and -1 means not seen yet. The
    // loop gives up after 240 frames, 4 seconds at 60 a second.
    for (int frame = 0; frame < 240 && gone < 0; ++frame) {
        s.scene.harness.Step();
        const double t = engine::Time::time();
        const bool linked = s.Button(3) == button;
        if (ringStart < 0 && button->Fill() < 1) ringStart = t;
        if (ringEnd < 0 && button->Fill() <= 0) ringEnd = t;
        if (shrinkStart < 0 && button->rt->sizeDelta().x < full) shrinkStart = t;
        if (!linked || !button->gameObject()->activeSelf()) gone = t;
    }
    ASSERT_GE(ringStart, 0);
    ASSERT_GE(gone, 0);
    const double frame = 1.0 / 60;
    // Events are seen only once a frame has run, so the bounds give way by up to 1.5 frames, 0.025
    // s: the 0.2 s pause passes from 0.175 to 0.225.
    EXPECT_GE(ringEnd - ringStart, 0.25 - 1.5 * frame);
    EXPECT_LE(ringEnd - ringStart, 0.5 + frame);
    EXPECT_NEAR(shrinkStart - ringEnd, 0.2, 1.5 * frame);
    EXPECT_NEAR(gone - shrinkStart, 0.25, 1.5 * frame);
    EXPECT_EQ(log.Count("AndoridVibration: vibrate"), 1);
    EXPECT_EQ(s.manager->GetCurrentSVGColorGroup(), s.Group(4)) << "on to the next colour";
    EXPECT_EQ(s.bar->ListBtnData.size(), static_cast<size_t>(kColours - 1));
    EXPECT_FLOAT_EQ(s.bar->ContentWidth(), width - s.bar->btnWidth - s.bar->Spacing);
    EXPECT_FALSE(button->flag_Animation);
    // The next colours slid left into the gap.
    EXPECT_FLOAT_EQ(s.Button(4)->rt->anchoredPosition().x,
                    s.bar->LeftPad + 2 * (s.bar->btnWidth + s.bar->Spacing) + s.bar->btnWidth / 2);
}

// Leaving the picture cuts a removal short wherever it is; the next picture's bar binds every
// button afresh and nothing of the old removal reaches it.
TEST(PaletteBar, LeavingDuringARemovalThenOpeningAnotherPictureRebindsEveryButton) {
    struct Case {
        const char* name;
        bool shrinking;  // left during the shrink, else during the ring
    };
    for (const Case c : {Case{"mid-ring", false}, Case{"mid-shrink", true}}) {
        SCOPED_TRACE(c.name);
        PaletteScene s;
        ASSERT_TRUE(s.Open("one"));
        ColorButton* button = s.Button(1);
        button->OnClickColor();
        ASSERT_TRUE(s.manager->TouchLayerPoint(SquareAt(1)));
        // The limits lie well inside each phase: a ring still above 0 hasn't ended, and a size
        // under 0.6 of the default is clearly shrinking.
        ASSERT_TRUE(s.scene.harness.StepUntil(
            [&] {
                return c.shrinking ? button->rt->sizeDelta().x < button->DefaultSize.x * 0.6f
                                   : button->Fill() < 0.6f && button->Fill() > 0;
            },
            120));
        GamePanel::ShareInstance->gameObject()->SetActive(false);
        s.scene.harness.Step();
        GamePanel::ShareInstance->gameObject()->SetActive(true);
        ASSERT_TRUE(s.Open("two"));
        // Longer than a whole removal, at most 0.5 + 0.2 + 0.25 = 0.95 s, so one that outlived the
        // leaving would have taken its slot by now.
        s.scene.harness.StepSeconds(1);

        ASSERT_EQ(s.bar->ListBtnData.size(), static_cast<size_t>(kColours)) << "nothing removed";
        EXPECT_EQ(s.bar->ListBtn.size(), 20u);
        int bound = 0;
        for (const SlotPtr& slot : s.bar->ListBtnData) {
            auto* b = static_cast<ColorButton*>(slot->btn.Get());
            if (!b) continue;
            ++bound;
            EXPECT_EQ(b->Group, slot->Group);
            EXPECT_EQ(b->ParentData, slot.get());
            EXPECT_FALSE(b->flag_Animation) << slot->Number;
            // The shrink alters the size and the ring alters `Fill`, so a button reused from a cut
            // removal must have both restored.
            EXPECT_EQ(b->rt->sizeDelta(), b->DefaultSize) << slot->Number;
            EXPECT_FLOAT_EQ(b->TextNumber->color().a, 1) << slot->Number;
            EXPECT_FLOAT_EQ(b->Fill(), 1) << slot->Number;
            EXPECT_FLOAT_EQ(slot->DataWidth, s.bar->btnWidth);
        }
        EXPECT_EQ(bound, 7);
        EXPECT_EQ(s.manager->GetCurrentSVGColorGroup(), nullptr) << "no stale hand-over";
    }
}

TEST(ColorButton, LightColoursGetBlackNumbers) {
    // One channel over the limit is enough: 0.95 * 255 = 242 turns the number black, while 0.9 *
    // 255 = 229.5 in all three stays under 230 and keeps it white.
    const float up = 230.0f / 255.0f;
    struct Case {
        engine::Color c;
        bool black;
    };
    for (const Case& k : {Case{{1, 0.9f, 0.5f, 1}, true}, Case{{0.2f, 0.2f, 0.95f, 1}, true},
                          Case{{0.9f, 0.9f, 0.9f, 1}, false}, Case{{0.1f, 0.1f, 0.1f, 1}, false}}) {
        const engine::Color ink = ColorButton::NumberColor(k.c, up);
        EXPECT_EQ(ink.r, k.black ? 0.0f : 1.0f) << k.c.r << " " << k.c.g << " " << k.c.b;
        EXPECT_EQ(ink.a, 1.0f);
    }
}
