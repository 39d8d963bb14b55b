#pragma once
// 3D matrices as the draw layer takes them (column-major Matrix4): translation-rotation-scale,
// the left-handed perspective (the camera looks along +z) and a general inverse.
#include "engine/core/Matrix4.h"
#include "engine/scene3d/Quaternion.h"

namespace engine::Matrix3D {

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
// Depth -1 at `nearZ`, 1 at `farZ`, both in front of the camera.
Matrix4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
// Identity when the matrix has no inverse.
Matrix4 Inverse(const Matrix4& m);
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 v) {
    return {m.m[0] * v.x + m.m[4] * v.y + m.m[8] * v.z, m.m[1] * v.x + m.m[5] * v.y + m.m[9] * v.z,
            m.m[2] * v.x + m.m[6] * v.y + m.m[10] * v.z};
}
inline Vector3 Translation(const Matrix4& m) {
    return {m.m[12], m.m[13], m.m[14]};
}

}  // namespace engine::Matrix3D
