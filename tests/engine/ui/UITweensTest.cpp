/*
 * Runs a move and a fade on one box side by side, then checks the move half-way and both end
 * values after 0.55 s of a 0.5 s tween.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/UITweens.h"

using namespace engine;

TEST(UITweensTest, AnchoredPositionAndFadeReachTheirEnds) {
    test::UIScene s;
    auto* rt = s.Box("Moving", nullptr, {10, 10});
    auto* img = rt->gameObject()->AddComponent<Image>();
    UITweens::AnchorPosY(rt, 100, 0.5f)->SetEase(Ease::Linear);
    UITweens::Fade(img, 0, 0.5f);
    s.harness.StepSeconds(0.25);
    // Linear easing puts y near 50 here.
    EXPECT_GT(rt->anchoredPosition().y, 10);
    EXPECT_LT(rt->anchoredPosition().y, 90);
    s.harness.StepSeconds(0.3);
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3);
    EXPECT_NEAR(img->alpha(), 0, 1e-4);
}
