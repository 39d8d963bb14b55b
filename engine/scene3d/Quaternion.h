#pragma once
// Rotations of the 3D layer. Left-handed with y up and z forward: a positive angle about y
// turns z towards x. a * b applies b in the frame already turned by a.
#include <random>

#include "engine/core/Math.h"
#include "engine/core/Matrix4.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {}; }
    // `degrees` about `axis` (any length but zero).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // z degrees about z, then x about x, then y about y, all about the parent's axes.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Turns z onto `forward` with y as close to `up` as it can be; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Uniform over all rotations.
    static Quaternion Random(std::mt19937& rng);
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle between two rotations, degrees.
    static float Angle(Quaternion a, Quaternion b);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    // The rotation part of a matrix.
    Matrix4 ToMatrix() const;
};

}  // namespace engine
