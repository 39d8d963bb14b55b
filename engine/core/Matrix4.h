#pragma once
// A 4x4 matrix, column-major as GL takes it: m[column * 4 + row]. The draw layer carries one
// per draw, so the UI's 2D maps and the 3D scene's transforms travel the same way.
#include <array>

#include "engine/core/Affine2D.h"
#include "engine/core/Math.h"

namespace engine {

struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }
    // A 2D affine map in the plane, with `z` as its depth.
    static Matrix4 FromAffine(const Affine2D& a, float z = 0) {
        return {{a.a, a.b, 0, 0, a.c, a.d, 0, 0, 0, 0, 1, 0, a.tx, a.ty, z, 1}};
    }
    // Maps the box [left, right] x [bottom, top] x [-near, -far] onto clip space.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ = -1,
                         float farZ = 1) {
        Matrix4 r;
        r.m = {2 / (right - left),
               0,
               0,
               0,
               0,
               2 / (top - bottom),
               0,
               0,
               0,
               0,
               -2 / (farZ - nearZ),
               0,
               -(right + left) / (right - left),
               -(top + bottom) / (top - bottom),
               -(farZ + nearZ) / (farZ - nearZ),
               1};
        return r;
    }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    Matrix4 operator*(const Matrix4& o) const {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        return w != 0 && w != 1 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
    }
    bool operator==(const Matrix4& o) const { return m == o.m; }
};

}  // namespace engine
