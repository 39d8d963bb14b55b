/*
 * Plays the popup animation frame by frame: the panel scales up from a starting size while an
 * optional mask fades in, and a callback reports the end. A shared fixture supplies a hidden panel
 * and a hidden mask on a canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWUIAnimUtil.h"

using namespace engine;
using Torvesk::Core::UI::CWUIAnimUtil;

namespace {

// The harness is declared first because members are built in order of declaration, and the objects
// below need it running.
struct Popup {
    test::Harness harness;
    GameObject* canvas = CreateUIObject("Canvas");
    RectTransform* panel = RectOf(CreateUIObject("Panel", canvas));
    Image* mask = CreateUIObject("Mask", canvas)->AddComponent<Image>();
    Popup() {
        canvas->AddComponent<Canvas>();
        panel->gameObject()->SetActive(false);
        mask->gameObject()->SetActive(false);
        // Starts opaque, so the later check for alpha 0 shows that the popup resets the mask
        // itself.
        mask->SetColor({0, 0, 0, 1});
    }
};

TEST(CWUIAnimUtil, PanelGrowsWithItsEaseWhileTheMaskFadesInThenReportsOnce) {
    Popup p;
    int done = 0;
    auto seq = CWUIAnimUtil::PopupWithMask(p.panel, p.mask, 0.35f, 0.6f, 0.65f, Ease::OutBack,
                                           [&] { ++done; });
    ASSERT_TRUE(seq);
    EXPECT_TRUE(p.panel->gameObject()->activeSelf());
    EXPECT_TRUE(p.mask->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(p.panel->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(p.panel->localScale().z, 0.6f);
    EXPECT_FLOAT_EQ(p.mask->color().a, 0);

    float largest = 0;
    // The frame limit ends the loop if the callback never comes.
    while (done == 0 && Time::frameCount() < 100) {
        p.harness.Step();
        // The overshoot exists only in frames along the way, so the peak has to be recorded as
        // they pass.
        largest = std::max(largest, p.panel->localScale().x);
        if (done == 0) {
            EXPECT_LT(p.mask->color().a, 0.65f);
        }
    }
    EXPECT_EQ(done, 1);
    EXPECT_GT(largest, 1.0f) << "out-back overshoots before settling";
    EXPECT_FLOAT_EQ(p.panel->localScale().x, 1);
    EXPECT_FLOAT_EQ(p.mask->color().a, 0.65f);
    // Extra time after the end would expose a second report.
    p.harness.StepSeconds(0.5);
    EXPECT_EQ(done, 1);
}

TEST(CWUIAnimUtil, WithoutAMaskOnlyThePanelAnimates) {
    Popup p;
    int done = 0;
    CWUIAnimUtil::PopupWithMask(p.panel, nullptr, 0.2f, 0.5f, 0.65f, Ease::Linear, [&] { ++done; });
    p.harness.StepSeconds(0.1);
    // Halfway through 0.2 s, a linear ease from 0.5 to 1 stands at 0.75; the tolerance allows for
    // whole frames.
    EXPECT_NEAR(p.panel->localScale().y, 0.75f, 0.05f);
    p.harness.StepSeconds(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(p.panel->localScale().y, 1);
    EXPECT_FALSE(p.mask->gameObject()->activeSelf()) << "an unrelated mask is left alone";
}

}  // namespace
