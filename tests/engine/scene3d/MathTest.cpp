#include <gtest/gtest.h>

#include "Expect3D.h"

#include <random>

#include "engine/scene3d/Matrix3D.h"
#include "engine/scene3d/Noise.h"
#include "engine/scene3d/Quaternion.h"

namespace engine {
namespace {

TEST(QuaternionTest, EulerTurnsAboutTheParentsAxesZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +y turns z onto x
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // +x turns y onto z
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +z turns x onto y
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first (x onto y), then x (y onto z)
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x first (y onto z), then y (z onto x)
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(QuaternionTest, ProductAppliesTheRightFactorInTheTurnedFrame) {
    Quaternion a = Quaternion::Euler(0, 90, 0), b = Quaternion::Euler(90, 0, 0);
    // b first about the object's own x, then a: the same as (a * b) on the vector.
    ExpectNear((a * b) * Vector3{0, 1, 0}, a * (b * Vector3{0, 1, 0}));
    ExpectNear((a * b) * Vector3{0, 1, 0}, {1, 0, 0});
    ExpectNear((a * a.Inverse()) * Vector3{0.3f, 0.4f, 0.5f}, {0.3f, 0.4f, 0.5f});
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    for (Vector3 dir :
         {Vector3{1, 0, 1}, Vector3{-3, 0, 0.5f}, Vector3{0, 0, -1}, Vector3{1, 2, 0}}) {
        Quaternion q = Quaternion::LookRotation(dir);
        ExpectNear(q * Vector3{0, 0, 1}, dir.Normalized());
        Vector3 up = q * Vector3{0, 1, 0}, right = q * Vector3{1, 0, 0};
        EXPECT_NEAR(right.y, 0, 1e-4f);  // no roll
        EXPECT_GT(up.y, 0);
    }
    ExpectNear(Quaternion::LookRotation({0, 0, 1}) * Vector3{0, 1, 0}, {0, 1, 0});
    // Straight up still gives a rotation that points there.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
}

TEST(QuaternionTest, SlerpHalfwayAndTheShortWay) {
    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0, 0.01f);
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity()), 0, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 0, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 0, 0.01f);
}

TEST(QuaternionTest, RandomRotationsFavourNoDirection) {
    std::mt19937 rng(1);
    Vector3 sum;
    for (int i = 0; i < 10000; ++i) {
        Quaternion q = Quaternion::Random(rng);
        float len = std::sqrt(Quaternion::Dot(q, q));
        ASSERT_NEAR(len, 1, 1e-4f);
        sum += q * Vector3{0, 0, 1};
    }
    EXPECT_LT((sum / 10000).Magnitude(), 0.03f);
}

TEST(Matrix3DTest, PerspectiveMapsNearAndFarAndInverseUndoes) {
    Matrix4 p = Matrix3D::Perspective(60, 1.5f, 0.5f, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1, 1e-3f);
    Matrix4 m = Matrix3D::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    ExpectNear((Matrix3D::Inverse(m) * m).MultiplyPoint({5, -6, 7}), {5, -6, 7}, 1e-3f);
}

TEST(NoiseTest, SmoothAndWithinZeroToOne) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 4000; ++i) {
        float x = i * 0.173f, y = i * 0.071f;
        float n = Noise::Perlin(x, y);
        lo = std::min(lo, n), hi = std::max(hi, n);
        EXPECT_LT(std::fabs(Noise::Perlin(x + 0.001f, y) - n), 0.01f);
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    EXPECT_GT(hi - lo, 0.5f);  // it does vary
    EXPECT_EQ(Noise::Perlin(3.3f, 4.4f), Noise::Perlin(3.3f, 4.4f));
}

}  // namespace
}  // namespace engine
