#pragma once
// Smooth damping: moves a value towards a target like a critically damped spring, so it
// eases in and settles without overshooting. `velocity` is kept by the caller between calls;
// `smoothTime` is roughly the time to reach the target; `maxSpeed` caps the speed. With a
// `deltaTime` of 0 nothing moves. The forms without `deltaTime` use the running engine's
// frame time.
#include <limits>

#include "engine/core/Math.h"

namespace engine {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = kNoSpeedLimit);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed = kNoSpeedLimit);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed = kNoSpeedLimit);

}  // namespace engine
