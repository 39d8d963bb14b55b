/*
 * Moves a float or vector one time step towards its target and updates the caller's velocity, the
 * only state carried from call to call. The float form does the maths itself. The vector forms
 * share Damp, which takes the same steps but caps by length and tests for overshoot with a dot
 * product. The forms without a time step read it from the running engine and pass it on.
 */
#include "engine/tween/SmoothDamp.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct Spring {
    float omega, decay;
};

// The exponential decay of a critically damped spring, by its Taylor approximation.
Spring MakeSpring(float smoothTime, float deltaTime) {
    float omega = 2.0f / std::max(0.0001f, smoothTime);
    float x = omega * deltaTime;
    // With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and the decay is about 0.670,
    // close to exp(-0.4).
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negated test so that a NaN step also returns here, with velocity untouched.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    Spring spring = MakeSpring(smoothTime, deltaTime);
    V change = current - target;
    V goal = target;
    float maxChange = maxSpeed * smoothTime;
    float length = change.Magnitude();
    // Scaling the whole vector caps its length and keeps its direction, which a cap on each
    // component would not.
    if (length > maxChange) change = change * (maxChange / length);
    target = current - change;
    V temp = (velocity + change * spring.omega) * deltaTime;
    velocity = (velocity - temp * spring.omega) * spring.decay;
    V output = target + (change + temp) * spring.decay;
    // Never past the goal: stop on it.
    if (V::Dot(goal - current, output - goal) > 0) {
        output = goal;
        velocity = V{};
    }
    return output;
}

// Without an engine the step is 0, so the value stays where it is.
float DeltaTime() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().deltaTime : 0.0f;
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0)) return current;
    // The floor also keeps maxChange infinite when there is no speed limit, since infinity times 0
    // would be NaN.
    smoothTime = std::max(0.0001f, smoothTime);
    Spring spring = MakeSpring(smoothTime, deltaTime);
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    // The spring pulls towards this nearer target while goal keeps the real one. From 0 to 100
    // with maxSpeed 10 and smoothTime 0.5, change is -5 and target becomes 5.
    target = current - change;
    float temp = (velocity + spring.omega * change) * deltaTime;
    velocity = (velocity - spring.omega * temp) * spring.decay;
    float output = target + (change + temp) * spring.decay;
    // Never past the goal: stop on it.
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = 0;
    }
    return output;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, DeltaTime());
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, DeltaTime());
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, DeltaTime());
}

}  // namespace engine
