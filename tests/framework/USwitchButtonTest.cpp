/*
 * Exercises a toggle switch whose knob slides along a track, calling its pointer handlers directly
 * with made-up positions. SetStatus with true as its second argument places the knob at once and
 * reports nothing, which gives the tests a known start. Clicks and drag ends change the status
 * immediately, but the knob slides only as the harness is stepped. ActionSwitch appends to calls,
 * so a test can tell a real change from a mere slide back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/USwitchButton.h"

using namespace engine;

namespace {

const Color kOnFrame{0, 1, 0, 1}, kOffFrame{0.5f, 0.5f, 0.5f, 1};
const Color kOnKnob{1, 1, 1, 1}, kOffKnob{0.8f, 0.8f, 0.8f, 1};

// A 100-wide track with a 40-wide knob: on at x = 50 - 6 - 20 = 24, off at -24.
class SwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* track = CreateUIObject("Track", canvas);
        RectOf(track)->SetSizeDelta({100, 50});
        GameObject* knob = CreateUIObject("Knob", track);
        RectOf(knob)->SetSizeDelta({40, 40});
        sw = track->AddComponent<USwitchButton>();
        sw->ImageFrame = track->AddComponent<Image>();
        sw->ImageButton = knob->AddComponent<Image>();
        sw->OnFrameColor = kOnFrame;
        sw->OffFrameColor = kOffFrame;
        sw->OnButtonColor = kOnKnob;
        sw->OffButtonColor = kOffKnob;
        sw->ActionSwitch = [this](bool on) { calls.push_back(on); };
    }
    // Measured from the middle of the track, so the sign tells the side.
    float KnobX() const { return RectOf(sw->ImageButton.Get())->anchoredPosition().x; }
    PointerEventData At(float x) {
        PointerEventData e;
        e.position = {x, 0};
        return e;
    }
    // Takes no harness step, so the knob is still where the pointer left it when this returns; the
    // slide to an end comes with later steps.
    void Drag(float from, float to) {
        auto a = At(from), b = At(to);
        sw->OnBeginDrag(a);
        sw->OnDrag(b);
        sw->OnEndDrag(b);
    }

    // A member, so the engine already runs when SetUp creates the objects.
    test::Harness harness;
    USwitchButton* sw = nullptr;
    std::vector<bool> calls;
};

TEST_F(SwitchTest, InitSetsTheLookAtOnceAndTellsNobody) {
    sw->SetStatus(true, true);
    EXPECT_FLOAT_EQ(sw->OffsetPositionX, 24);
    EXPECT_TRUE(sw->GetStatus());
    EXPECT_FLOAT_EQ(KnobX(), 24);
    EXPECT_EQ(sw->ImageFrame->color(), kOnFrame);
    EXPECT_EQ(sw->ImageButton->color(), kOnKnob);
    sw->SetStatus(false, true);
    EXPECT_FLOAT_EQ(KnobX(), -24);
    EXPECT_EQ(sw->ImageFrame->color(), kOffFrame);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SwitchTest, ClicksToggleAnimatingAndReportEachChange) {
    sw->SetStatus(false, true);
    PointerEventData e;
    sw->OnPointerClick(e);
    EXPECT_TRUE(sw->GetStatus());
    EXPECT_EQ(calls, std::vector<bool>{true});
    // A single step must land strictly between the ends, which proves that the knob neither jumps
    // nor stays put.
    harness.Step();
    EXPECT_GT(KnobX(), -24);
    EXPECT_LT(KnobX(), 24) << "slides over SwitchTime";
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(KnobX(), 24);
    EXPECT_EQ(sw->ImageFrame->color(), kOnFrame);
    EXPECT_EQ(sw->ImageButton->color(), kOnKnob);

    sw->OnPointerClick(e);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(sw->GetStatus());
    EXPECT_FLOAT_EQ(KnobX(), -24);
    EXPECT_EQ(sw->ImageFrame->color(), kOffFrame);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(SwitchTest, DragFollowsThePointerWithinTheTrackAndSettlesBySide) {
    sw->SetStatus(false, true);
    // Only the pointer's movement counts, not where it started: 10 to the right of the start takes
    // the knob from -24 to -14.
    auto begin = At(500), move = At(510);
    sw->OnBeginDrag(begin);
    sw->OnDrag(move);
    EXPECT_FLOAT_EQ(KnobX(), -14);
    auto far = At(900);
    // 400 from the start would put the knob at 376, so it stops at the on position, 24.
    sw->OnDrag(far);
    EXPECT_FLOAT_EQ(KnobX(), 24) << "clamped to the track";
    sw->OnEndDrag(far);
    EXPECT_TRUE(sw->GetStatus());
    EXPECT_EQ(calls, std::vector<bool>{true});
    harness.StepSeconds(0.2);

    // Exactly the middle counts as on; a drag that ends on the same side only slides back.
    Drag(0, -24);
    // The knob went from 24 to 24 - 24 = 0. The status was on already, so nothing new is reported.
    EXPECT_TRUE(sw->GetStatus());
    EXPECT_FLOAT_EQ(KnobX(), 0);
    EXPECT_EQ(calls, std::vector<bool>{true});
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(KnobX(), 24);

    // 24 - 30 = -6 is left of the middle, so the switch turns off although the knob is far from
    // its off position.
    Drag(0, -30);
    EXPECT_FALSE(sw->GetStatus());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

}  // namespace
