#pragma once
// The pose of an object in the 3D scene: local position, rotation and scale against the
// nearest ancestor that has one (its parent in the chain), and the world matrix, kept until
// the object or an ancestor moves.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4.h"
#include "engine/scene3d/Quaternion.h"

namespace engine {

class Transform3D : public Component {
  public:
    // The object's transform, added when it has none.
    static Transform3D* Of(GameObject* object);

    Vector3 localPosition() const { return position_; }
    Quaternion localRotation() const { return rotation_; }
    Vector3 localScale() const { return scale_; }
    void SetLocalPosition(Vector3 p) { position_ = p, Touch(); }
    void SetLocalRotation(Quaternion r) { rotation_ = r.Normalized(), Touch(); }
    void SetLocalScale(Vector3 s) { scale_ = s, Touch(); }
    void SetLocalPose(Vector3 p, Quaternion r) {
        position_ = p, rotation_ = r.Normalized(), Touch();
    }

    // Null for a root of the 3D chain.
    Transform3D* parent() const;
    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const;
    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Turns by `degrees` about `axis` given in the object's own axes.
    void Rotate(Vector3 axis, float degrees) {
        SetLocalRotation(rotation_ * Quaternion::AngleAxis(degrees, axis));
    }

  private:
    void Touch() { ++version_; }

    Vector3 position_{0, 0, 0};
    Quaternion rotation_;
    Vector3 scale_{1, 1, 1};
    std::uint64_t version_ = 1;
    // The cache: valid for this version, this parent and the parent's world stamp.
    mutable Matrix4 world_;
    mutable std::uint64_t cachedVersion_ = 0, cachedParentStamp_ = 0, stamp_ = 0;
    mutable const Transform3D* cachedParent_ = nullptr;
};

}  // namespace engine
