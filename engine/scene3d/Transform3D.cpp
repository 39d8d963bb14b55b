/*
 * Computes world poses lazily along a chain of ancestors. Setters bump a version, and localToWorld
 * rebuilds its matrix when that version, the parent or the parent's stamp differs from what it
 * cached, so moving an ancestor needs no notice to its descendants.
 */
#include "engine/scene3d/Transform3D.h"

#include "engine/scene3d/Matrix3D.h"

namespace engine {

namespace {
// Shared by all transforms, so no two rebuilds get the same stamp; 0 is left to mean "never
// built".
std::uint64_t nextStamp = 1;
}

Transform3D* Transform3D::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* t = object->GetComponent<Transform3D>()) return t;
    return object->AddComponent<Transform3D>();
}

Transform3D* Transform3D::parent() const {
    for (GameObject* o = gameObject()->Parent(); o; o = o->Parent())
        if (auto* t = o->GetComponent<Transform3D>()) return t;
    return nullptr;
}

const Matrix4& Transform3D::localToWorld() const {
    const Transform3D* p = parent();
    std::uint64_t parentStamp = 0;
    if (p) {
        // Refreshes the ancestors first; the parent's stamp and matrix read below would otherwise
        // be stale.
        p->localToWorld();
        parentStamp = p->stamp_;
    }
    if (stamp_ == 0 || cachedVersion_ != version_ || cachedParent_ != p ||
        cachedParentStamp_ != parentStamp) {
        Matrix4 local = Matrix3D::TRS(position_, rotation_, scale_);
        world_ = p ? p->world_ * local : local;
        cachedVersion_ = version_;
        cachedParent_ = p;
        cachedParentStamp_ = parentStamp;
        stamp_ = nextStamp++;
    }
    return world_;
}

Matrix4 Transform3D::worldToLocal() const {
    return Matrix3D::Inverse(localToWorld());
}

Vector3 Transform3D::position() const {
    return Matrix3D::Translation(localToWorld());
}

// Composed from quaternions rather than taken from the matrix, so scale has no effect on it.
Quaternion Transform3D::rotation() const {
    const Transform3D* p = parent();
    return p ? p->rotation() * rotation_ : rotation_;
}

void Transform3D::SetPosition(Vector3 world) {
    const Transform3D* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform3D::SetRotation(Quaternion world) {
    const Transform3D* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform3D::InverseTransformPoint(Vector3 world) const {
    return worldToLocal().MultiplyPoint(world);
}

}  // namespace engine
