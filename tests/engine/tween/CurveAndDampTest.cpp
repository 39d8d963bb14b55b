/*
 * Pins curves and damping to numbers worked out by hand. A curve is evaluated directly and then
 * used as a tween's ease through a stepped harness, while the damping function is called in plain
 * loops without an engine. Damping keeps its state in the caller's velocity variable, so the same
 * variable must be passed back on each step of one motion, beginning at zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/testing/Harness.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/tween/Tween.h"

using namespace engine;

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    // Keys out of order on purpose; slopes 2 out of the first key, 0 into the second.
    AnimationCurve curve({{2, 1, 0, 0}, {0, 0, 0, 2}});
    EXPECT_EQ(curve.keys().front().time, 0);
    // s = 0.5: h10 * span * m0 + h01 * v1 = 0.125 * 2 * 2 + 0.5
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.0f);
    // s = 0.25: h10 = 0.140625, h01 = 0.15625
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.140625f * 2 * 2 + 0.15625f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(5), 1);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Smoothstep is 3s^2 - 2s^3, so s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f) << "flat ends: smoothstep";
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    for (float t : {0.1f, 0.5f, 1.3f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-6);

    AnimationCurve steps;
    EXPECT_EQ(steps.Evaluate(0.5f), 0) << "empty";
    steps.AddKey({1, 5, 0, std::numeric_limits<float>::infinity()});
    // AddKey returns the place the key takes in time order: time 0 goes in front of the existing
    // key at 1, and time 2 goes last.
    EXPECT_EQ(steps.AddKey(0, 3), 0);
    EXPECT_EQ(steps.AddKey(2, 9), 2);
    EXPECT_EQ(steps.Evaluate(1.5f), 5) << "an infinite slope holds the value";
    EXPECT_EQ(steps.length(), 3);
}

TEST(AnimationCurve, AsTweenEase) {
    test::Harness h(0.25);
    float x = 0;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 4.0f, 1)
        ->SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    // One quarter-second frame of a one-second tween puts the curve at 0.25, so x is 4 * 0.15625 =
    // 0.625.
    h.Step();
    EXPECT_FLOAT_EQ(x, 4 * 0.15625f);
}

TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    const float dt = 1.0f / 60;
    float value = 0, velocity = 0;
    Vector2 v2{0, 0}, vel2{};
    Vector3 v3{10, 0, 0}, vel3{};
    float previous = value;
    for (int i = 0; i < 240; ++i) {
        value = SmoothDamp(value, 10, velocity, 0.3f, kNoSpeedLimit, dt);
        v2 = SmoothDamp(v2, Vector2{3, 4}, vel2, 0.3f, kNoSpeedLimit, dt);
        v3 = SmoothDamp(v3, Vector3{0, 0, 0}, vel3, 0.3f, kNoSpeedLimit, dt);
        ASSERT_GE(value, previous) << "frame " << i;
        ASSERT_LE(value, 10.0f) << "frame " << i;
        // The target (3, 4) lies 5 from the origin, so a greater length would be an overshoot; the
        // slack is for rounding.
        ASSERT_LE(v2.Magnitude(), 5.0f + 1e-5f);
        ASSERT_GE(v3.x, 0.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_NEAR(v2.x, 3, 1e-3);
    EXPECT_NEAR(v2.y, 4, 1e-3);
    EXPECT_NEAR(v3.x, 0, 1e-3);

    // Half way after roughly the smooth time, as a critically damped spring should be.
    float half = 0, hv = 0;
    // 18 steps of 1/60 s make 0.3 s, the smooth time passed in.
    for (int i = 0; i < 18; ++i) half = SmoothDamp(half, 10, hv, 0.3f, kNoSpeedLimit, dt);
    EXPECT_GT(half, 5);
    EXPECT_LT(half, 9);
}

TEST(SmoothDamp, SpeedLimitAndStillTime) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 60; ++i) {
        float next = SmoothDamp(value, 100, velocity, 0.1f, 10, 1.0f / 60);
        // Ten units a second allow at most 10 / 60, about 0.167, in one step.
        EXPECT_LE(next - value, 10.0f / 60 + 1e-4f);
        value = next;
    }
    EXPECT_GT(value, 8) << "about a second at ten units a second, after speeding up";
    EXPECT_LE(value, 10);

    // No time passing: nothing moves and the velocity stays a number, also at the target.
    float still = 5, sv = 0;
    EXPECT_EQ(SmoothDamp(still, 5, sv, 0.3f, kNoSpeedLimit, 0), 5);
    EXPECT_EQ(sv, 0);
    Vector2 at{1, 1}, av{};
    EXPECT_EQ(SmoothDamp(at, at, av, 0.3f, kNoSpeedLimit, 0), at);
    EXPECT_FALSE(std::isnan(av.x));
}
