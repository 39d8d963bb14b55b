/*
 * Compares two vectors axis by axis within eps, so a failure names the axis.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine {

inline void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace engine
