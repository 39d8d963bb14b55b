#pragma once
// Box colliders and the ray cast against them: the nearest hit wins.
#include <optional>

#include "engine/core/Component.h"
#include "engine/scene3d/Camera3D.h"

namespace engine {

class Transform3D;

class BoxCollider : public Behaviour {
  public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};  // in the object's own units
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Transform3D* transform = nullptr;
    Vector3 point;
    float distance = 0;
};

namespace Physics3D {
// The nearest enabled collider that the ray meets within `maxDistance`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f);
}  // namespace Physics3D

}  // namespace engine
