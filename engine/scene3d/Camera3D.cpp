/*
 * Picks the main camera from the world's list and maps between screen pixels and world space.
 * Sizes are read from the target texture or the screen on each call, so a resize takes effect at
 * once. ScreenPointToRay and WorldToScreenPoint use the same half-angle tangent and aspect and
 * must change together.
 */
#include "engine/scene3d/Camera3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene3d/Matrix3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"

namespace engine {

Camera3D* Camera3D::main() {
    Camera3D* first = nullptr;
    // List entries may resolve to null, and disabled cameras are passed over.
    for (auto& r : World3D::Get().cameras)
        if (Camera3D* c = r.Get(); c && c->IsActiveAndEnabled()) {
            if (c->gameObject()->tag == "MainCamera") return c;
            if (!first) first = c;
        }
    return first;
}

int Camera3D::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::Get().width();
}

int Camera3D::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::Get().height();
}

float Camera3D::aspect() const {
    // A height of 0 gives 1 instead of a division by zero.
    return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1;
}

Matrix4 Camera3D::viewMatrix() const {
    Transform3D* t = gameObject()->GetComponent<Transform3D>();
    if (!t) return {};
    // Rigid: the inverse of the camera's pose without scale.
    return Matrix3D::Inverse(Matrix3D::TRS(t->position(), t->rotation(), {1, 1, 1}));
}

Matrix4 Camera3D::projectionMatrix() const {
    return Matrix3D::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Ray Camera3D::ScreenPointToRay(Vector2 s) const {
    Transform3D* t = gameObject()->GetComponent<Transform3D>();
    Vector3 origin = t ? t->position() : Vector3{};
    Quaternion rot = t ? t->rotation() : Quaternion{};
    float th = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float nx = pixelWidth() > 0 ? s.x / pixelWidth() * 2 - 1 : 0;
    float ny = pixelHeight() > 0 ? s.y / pixelHeight() * 2 - 1 : 0;
    // At 60 degrees and 1920x1080, the point (1920, 540) gives nx 1, ny 0 and local (1.03, 0, 1)
    // before rotation.
    Vector3 local{nx * th * aspect(), ny * th, 1};
    return {origin, (rot * local).Normalized()};
}

Vector3 Camera3D::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = viewMatrix().MultiplyPoint(world);
    // A point in the camera's own plane cannot be projected. A negative z in the result marks a
    // point behind the camera, with x and y mirrored.
    if (v.z == 0) return {0, 0, 0};
    float th = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float nx = v.x / (v.z * th * aspect()), ny = v.y / (v.z * th);
    return {(nx + 1) * 0.5f * pixelWidth(), (ny + 1) * 0.5f * pixelHeight(), v.z};
}

void Camera3D::OnEnable() {
    World3D::Join(World3D::Get().cameras, this);
}

void Camera3D::OnDisable() {
    World3D::Leave(World3D::Get().cameras, this);
}

}  // namespace engine
