/*
 * Casts a ray against the oriented boxes that enabled BoxColliders have put in the World3D list.
 * Raycast takes the ray into each box's local space, lets Slab find the entry there, and brings
 * the hit point back to the world to compare distances. Nothing is cached, so a call sees the
 * transforms as they are at that moment.
 */
#include "engine/scene3d/Physics3D.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Matrix3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"

namespace engine {

void BoxCollider::OnEnable() {
    World3D::Join(World3D::Get().colliders, this);
}

void BoxCollider::OnDisable() {
    World3D::Leave(World3D::Get().colliders, this);
}

namespace {
// The ray parameter where a ray (in box space) enters the box, if it does.
std::optional<float> Slab(Vector3 o, Vector3 d, Vector3 mn, Vector3 mx) {
    float t0 = -1e30f, t1 = 1e30f;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {mn.x, mn.y, mn.z}, hi[3] = {mx.x, mx.y, mx.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it either lies between them
        // or misses; this also avoids dividing by almost zero.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < lo[i] || os[i] > hi[i]) return std::nullopt;
            continue;
        }
        float a = (lo[i] - os[i]) / ds[i], b = (hi[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        // Inside the box means inside all three slabs, so the latest entry and the earliest exit
        // count. For a unit box and a ray from z = -3 along +z, the z slab gives 2.5 and 3.5.
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return std::nullopt;
    }
    // The whole box lies behind the origin.
    if (t1 < 0) return std::nullopt;
    return t0 >= 0 ? t0 : 0.0f;  // a ray starting inside hits at once
}
}  // namespace

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    for (auto& ref : World3D::Get().colliders) {
        BoxCollider* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Transform3D* t = Transform3D::Of(c->gameObject());
        Matrix4 inv = t->worldToLocal();
        Vector3 o = inv.MultiplyPoint(ray.origin);
        // The direction is left unnormalised, so one parameter fits the ray in both spaces under
        // any scale.
        Vector3 d = Matrix3D::MultiplyVector(inv, ray.direction);
        Vector3 h = c->size * 0.5f;
        auto s = Slab(o, d, c->center - h, c->center + h);
        if (!s) continue;
        Vector3 point = t->TransformPoint(o + d * *s);
        // Measured in the world, because the slab parameter is a length only for a unit direction.
        float distance = Vector3::Distance(point, ray.origin);
        // At equal distances the collider met first in the list stays.
        if (distance > maxDistance || (best && distance >= best->distance)) continue;
        best = RaycastHit{c, t, point, distance};
    }
    return best;
}

}  // namespace engine
