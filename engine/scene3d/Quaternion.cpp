/*
 * Builds, combines and applies rotations stored as quaternions. AngleAxis is the base for Euler,
 * which chains three of its results with the product, and LookRotation goes through a rotation
 * matrix instead. Rotating a vector, ToMatrix and Angle rely on unit length, which the builders
 * here keep up to rounding. Degenerate input such as a zero axis or a zero direction gives the
 * identity.
 */
#include "engine/scene3d/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0) return {};
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts on a vector first, hence z, then x, then y; another order gives
    // another rotation.
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) return {};
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-10f) {
        // Forward along up: any right will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 0, 1}, f);
        // The two cross products leave the part of the helper axis that is perpendicular to f.
        // Looking straight up gives right (1, 0, 0) and up (0, 0, -1).
        r = Vector3::Cross(f, r);
    }
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    float trace = m00 + m11 + m22;
    // Each branch takes the root of a component known to be large and divides by it. With a
    // positive trace w is above 0.5; using w near a half turn would divide by almost zero.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {  // the short way round
        // A quaternion and its negative are the same rotation, so turning the sign changes just
        // the path.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) is close to zero and the weights below would lose their precision. Over so
    // small an arc a straight blend, normalised again, is as good.
    if (d > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return q.Normalized();
    }
    float theta = std::acos(Mathf::Clamp(d, -1, 1));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .Normalized();
}

// u1 shares the unit length between two pairs of components and the other draws are angles within
// them. As a² + b² = 1, the result needs no normalising.
Quaternion Quaternion::Random(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0, 1);
    float u1 = u(rng), u2 = u(rng) * 2 * Mathf::PI, u3 = u(rng) * 2 * Mathf::PI;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The sign is dropped because q and -q are one rotation. The dot product is the cosine of half
    // the angle, so 0.7071 means 90 degrees.
    float d = std::fabs(Dot(a, b));
    // Rounding can push the dot product above 1, where acos gives no number.
    return d >= 1 ? 0 : 2 * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Right for unit quaternions; any other length would scale the vector as well.
Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w (q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A length of almost zero has no direction to keep, so it becomes the identity.
    return m > 1e-8f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
}

Matrix4 Quaternion::ToMatrix() const {
    // The images of the three axes are the columns of the matrix, which is stored column by
    // column.
    Vector3 c0 = *this * Vector3{1, 0, 0}, c1 = *this * Vector3{0, 1, 0},
            c2 = *this * Vector3{0, 0, 1};
    return {{c0.x, c0.y, c0.z, 0, c1.x, c1.y, c1.z, 0, c2.x, c2.y, c2.z, 0, 0, 0, 0, 1}};
}

}  // namespace engine
