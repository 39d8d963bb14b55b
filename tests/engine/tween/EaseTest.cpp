/*
 * Checks the easing functions as pure functions of a time from 0 to 1, with no engine or tween
 * involved. Endpoints are tested across the whole enum, the shapes by a table of known values, and
 * the optional overshoot and period arguments by comparing results.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The cast relies on enum values running without gaps from 0 to Custom; an ease added after
    // Custom would escape this loop.
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6) << EaseName(ease);
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6) << EaseName(ease);
    }
}

TEST(Ease, SpotValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The InOut eases are sampled off centre, because their two mirrored halves meet at 0.5
    // whatever the power. InOutQuad shows both halves: 2 * 0.25^2 = 0.125 and 1 - 2 * 0.25^2 =
    // 0.875. OutBounce is read at 0.5 and 0.9 to land in two different bounces.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6) << EaseName(c.ease) << " " << c.t;
}

TEST(Ease, ShapeParameters) {
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0, 0), 0.125f, 1e-6) << "no overshoot: cubic";
    // InBack is t^2 * ((s + 1) * t - s): overshoot 3 gives -0.162 at 0.3, deeper than about -0.08
    // by default.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f, 3, 0), EaseValue(Ease::InBack, 0.3f));
    // A longer period swings more slowly: the first crossing of 1 comes later.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, 1, 0.3f),
              EaseValue(Ease::OutElastic, 0.1f, 1, 0.6f));
}
